#include "windows/PotionWindow.h"

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "items/ItemIcon.h"
#include "windows/WindowClass.h"

PotionWindow::PotionWindow() {
    potions = WindowClass::newWindow(0, PANEL_HEIGHT, wid - 32, PANEL_HEIGHT);
    addChild(potions);
    auto row = std::make_shared<pf::Container>();
    row->x = 20;
    row->y = 18;
    potions->addChild(row);
    for (int k = 1; k <= SLOTS; ++k) {
        auto slot = std::make_shared<pf::Container>();
        slot->x = SPACING * (k - 1);
        const Ptr<Item> item = global::game_items ? global::game_items->find(ITEM_CONSUMABLE, k) : nullptr;
        if (item) {
            auto placeholder = std::make_shared<ItemIcon>(item);
            placeholder->alpha = PLACEHOLDER_ALPHA;
            placeholder->mouseEnabled = false;
            slot->addChild(placeholder);
        }
        holders[k] = slot;
        row->addChild(slot);
    }
    // Right of the panel, level with its open top, so it stays in view while the panel is closed.
    button = assets::AssetLibrary::instance().clip("potionButton");
    button->gotoAndStop(1);
    button->x = wid - 32;
    button->y = 0;
    button->mouseChildren = false;
    button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { buttonTap(); });
    addChild(button);
    update();
}

void PotionWindow::show() {
    SLIDE.slide(potions, *button, true);
    potionsShowing = true;
}

void PotionWindow::hide() {
    SLIDE.slide(potions, *button, false);
    potionsShowing = false;
}

void PotionWindow::update() {
    for (int k = 1; k <= SLOTS; ++k) {
        pf::Container& slot = *holders[k];
        if (slot.numChildren() > 1) slot.removeChildren(1);
        const Ptr<Item> item = global::game_items ? global::game_items->find(ITEM_CONSUMABLE, k) : nullptr;
        if (!item || item->amount <= 0) continue;
        auto icon = std::make_shared<ItemIcon>(item, true, item->amount);
        icon->addEventListener(pf::PointerEventType::Click, [this, item](pf::PointerEvent&) { itemTap(item); });
        slot.addChild(icon);
    }
}

void PotionWindow::buttonTap() {
    if (!SlidingPanel::toggleTapCounts()) return;
    if (potionsShowing)
        hide();
    else
        show();
}

void PotionWindow::itemTap(const Ptr<Item>& item) {
    WindowClass* layer = global::windows.get();
    // Sliding away under a window that opened, the bar takes no more taps.
    if (layer == nullptr || layer->uiDisabled || item->amount <= 0) return;
    if (global::audio) global::audio->play_se(SE_ARROW_CLICK);
    layer->usePotion(item);
    layer->updateItemWindow();
    update();
}
