/*
 * Builds the potion bar's panel and toggle, and gives the bar each slot's place and its icons,
 * looked up by id in the shared item records.
 */
#include "windows/PotionWindow.h"

#include "core/GameItems.h"
#include "core/global.h"
#include "windows/ItemIcon.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

Ptr<Item> potionOf(int id) { return global::game_items ? global::game_items->find(ITEM_CONSUMABLE, id) : nullptr; }

}  // namespace

PotionWindow::PotionWindow() : SlidingBar(pf::TweenProperty::Y, PANEL_HEIGHT, SLOTS) {
    // With wid at 388 the panel takes 356 units, and the last 32 are the toggle's.
    potions = windowkit::newWindow(0, PANEL_HEIGHT, wid - 32, PANEL_HEIGHT);
    addChild(potions);
    auto row = std::make_shared<pf::Container>();
    row->x = 20;
    row->y = 18;
    potions->addChild(row);
    buildSlots(*row);
    // Right of the panel, level with its open top, so it stays in view while the panel is closed.
    button = makeToggle("potionButton");
    button->x = wid - 32;
    button->y = 0;
    addChild(button);
    update();
}

// Ids count from 1: potion 1 sits at x 0, potion 6 at 275.
void PotionWindow::placeSlot(pf::Container& slot, int id) const { slot.x = SPACING * (id - 1); }

Ptr<pf::DisplayObject> PotionWindow::placeholderIcon(int id) const {
    const Ptr<Item> item = potionOf(id);
    return item ? std::make_shared<ItemIcon>(item) : nullptr;
}

// Null when none are held. The icon's count is fixed when it is built, so the tap reads the
// record's amount afresh.
Ptr<pf::DisplayObject> PotionWindow::heldIcon(int id) {
    const Ptr<Item> item = potionOf(id);
    if (!item || item->amount <= 0) return nullptr;
    auto icon = std::make_shared<ItemIcon>(item, true, item->amount);
    icon->addEventListener(pf::PointerEventType::Click, [this, item](pf::PointerEvent&) {
        slotTap(item->amount > 0, [item](WindowClass& layer) {
            layer.itemUse().usePotion(item);
            layer.updateItemWindow();
        });
    });
    return icon;
}
