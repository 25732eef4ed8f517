/*
 * Builds the equipment screen once in the constructor; after that only worn icons, texts, glows
 * and visibility change. Taps on worn icons and on ring slots lead to updateNewStats, which works
 * out the twelve values after the change and shows those that differ. Three fields carry the state
 * between taps: selItem is the selected worn icon, itemWinSelItem the item last compared, and
 * selRingSlot the slot a ring would go into. Icons and numbers are refreshed separately, by
 * updateEquippedItems and update, so a change of gear made elsewhere needs both.
 */
#include "windows/EquipmentWindow.h"

#include <string>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/Item.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "items/ItemInfo.h"
#include "items/UseRules.h"
#include "platform/Shape.h"
#include "windows/ItemWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

using pf::PointerEventType;

constexpr double FADED = 0.5;
constexpr double FIGURE_SCALE = 1.2;
constexpr double GUY_X = 275;
constexpr double GUY_Y = 40;
constexpr double GLOW_INSET = -1;  // the frame's art reaches one unit round the icon

// The slots round the figure, in stacking order, placed in the figure's holder.
struct SlotRecord {
    // The index shared by slots, slotBacks, emptyIcons, equippedItemHolders and the hero's
    // all_equipment, so it must stay within 1 to 10.
    int slot;
    const char* emptyPicture;
    double x;
    double y;
};
// clang-format off
constexpr SlotRecord SLOTS[] = {
    {.slot = 1, .emptyPicture = "emptyweapon", .x = -40, .y = 90},
    {.slot = 3, .emptyPicture = "emptybody", .x = 9, .y = 37},
    {.slot = 2, .emptyPicture = "emptyhelmet", .x = 9, .y = -10},
    {.slot = 4, .emptyPicture = "emptylegs", .x = 9, .y = 95},
    {.slot = 5, .emptyPicture = "emptyhands", .x = 58, .y = 38},
    {.slot = 6, .emptyPicture = "emptyoffhand", .x = 58, .y = 90},
    {.slot = 7, .emptyPicture = "emptyboots", .x = 9, .y = 148},
    {.slot = 8, .emptyPicture = "emptyring", .x = -90, .y = 70},
    {.slot = 9, .emptyPicture = "emptyring", .x = -90, .y = 120},
    {.slot = 10, .emptyPicture = "emptycharm", .x = -90, .y = 20},
};
// clang-format on

struct StatRow {
    const char* label;
    const char* icon;
};
// clang-format off
constexpr StatRow MAIN_STATS[] = {
    {.label = "ATK", .icon = "atticon"},
    {.label = "DEF", .icon = "deficon"},
    {.label = "INT", .icon = "inticon"},
    {.label = "AGI", .icon = "agiicon"},
};
// clang-format on
const char* const ELEMENT_ATTACK_ICONS[] = {"attfireicon", "attwatericon", "attairicon", "attearthicon"};
// Both icon lists are read by row and must keep the element order of the values: fire, water, air,
// earth.
const char* const ELEMENT_DEFENCE_ICONS[] = {"deffireicon", "defwatericon", "defairicon", "defearthicon"};

assets::AssetLibrary& library() { return assets::AssetLibrary::instance(); }

// The twelve compared values, in window order, of the hero or of an item (same field names):
// the four main stats, then the attacks and the defences in element order.
template <class Values>
std::array<int, EquipmentWindow::VALUES> compared(const Values& v) {
    // The four main stats fill entries 0 to 3 and the other eight start at zero. The loops then
    // continue from entry 4, attacks in 4 to 7 and defences in 8 to 11, the same numbering
    // buildElementBox uses for its fields.
    std::array<int, EquipmentWindow::VALUES> values{v.att, v.def, v.intel, v.agi};
    std::size_t at = std::size(MAIN_STATS);
    for (Element e : ELEMENTS) values[at++] = v.elemAtt[e];
    for (Element e : ELEMENTS) values[at++] = v.elemDef[e];
    return values;
}

// Null while the window layer or its inventory does not exist, so callers test the result before
// using it.
ItemWindow* inventory() { return global::windows && global::windows->item_window ? global::windows->item_window.get() : nullptr; }

// Pictures ignore the mouse by default so that they don't take taps meant for what lies around
// them; buildSlots turns it back on for the slot backs.
Ptr<pf::Bitmap> picture(const std::string& symbol, double x, double y, double scale = 1) {
    auto bitmap = library().bitmap(symbol);
    bitmap->x = x;
    bitmap->y = y;
    bitmap->scaleX = bitmap->scaleY = scale;
    bitmap->mouseEnabled = false;
    return bitmap;
}

Ptr<pf::TextField> label(const std::string& text, int size, double x, double y) {
    auto field = windowkit::averiaTextField(text, size);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(size + 6);
    field->x = x;
    field->y = y;
    field->mouseEnabled = false;
    return field;
}

}  // namespace

EquipmentWindow::EquipmentWindow() {
    winBack = windowkit::newWindow(0, 0, WIDTH, HEIGHT);
    addChild(winBack);
    guyHolder = std::make_shared<pf::Container>();
    guyHolder->x = GUY_X;
    guyHolder->y = GUY_Y;
    equipment_guy = picture("equipmentguy", 0, 0, FIGURE_SCALE);
    equipment_guy->alpha = FADED;
    guyHolder->addChild(equipment_guy);
    addChild(guyHolder);
    buildSlots();
    buildMainStats();
    buildElementBox();

    // The two glows are made here but get no parent yet. The first is later added to the selected
    // icon and the second to a ring slot, so their inset counts from that parent's corner.
    equip_glow_one = picture("equipmentslotglow", GLOW_INSET, GLOW_INSET);
    ringGlow = picture("ringglow", GLOW_INSET, GLOW_INSET);

    closeButton = windowkit::newButton("X");
    // The button's width includes padding that is left out here, so its edge without the padding
    // ends 12 units from the window's right side, at x 388.
    closeButton->x = WIDTH - 12 - (closeButton->width() - global::buttonPadding);
    closeButton->y = 12;
    closeButton->addEventListener(PointerEventType::Click, [this](pf::PointerEvent&) {
        // Looked up at each tap, not at construction, because onClose is set after the window is
        // built; with none set the tap does nothing.
        if (onClose) onClose();
    });
    addChild(closeButton);
}

void EquipmentWindow::buildSlots() {
    for (const SlotRecord& record : SLOTS) {
        auto slot = std::make_shared<pf::Container>();
        slot->x = record.x;
        slot->y = record.y;
        auto back = picture("itembacknormal", 0, 0);
        auto empty = picture(record.emptyPicture, ItemIcon::PICTURE_INSET, ItemIcon::PICTURE_INSET);
        back->alpha = empty->alpha = FADED;
        // The faded pictures take the taps of an empty ring slot; other slots have no listener.
        back->mouseEnabled = true;
        auto holder = std::make_shared<pf::Container>();
        // A worn icon scales itself by itemScale; the holder undoes the slot's own scale.
        holder->scaleX = holder->scaleY = 1 / global::itemScale;
        slot->addChild(back);
        slot->addChild(empty);
        slot->addChild(holder);
        slot->scaleX = slot->scaleY = global::itemScale;
        const int index = record.slot;
        // Only rings have a choice of slot, so only these two listen. The index is captured by
        // value because the loop variable is gone when the tap comes.
        if (index == RING_SLOT_1 || index == RING_SLOT_2)
            slot->addEventListener(PointerEventType::Click, [this, index](pf::PointerEvent&) { ringSlotClicked(index); });
        slots[index] = slot;
        slotBacks[index] = back;
        emptyIcons[index] = empty;
        // Worn icons go into this holder and not straight into the slot, so updateEquippedItems
        // can empty it without removing the faded pictures beneath.
        equippedItemHolders[index] = holder;
        guyHolder->addChild(slot);
    }
}

Ptr<pf::TextField> EquipmentWindow::valueField(double x, double y, double width) {
    auto field = windowkit::customTextField("", 1, 10);
    // With automatic sizing off, the field keeps its column whatever number is written into it.
    field->setAutoSize(false);
    field->setWidth(width);
    field->setHeight(14);
    field->x = x;
    field->y = y;
    field->mouseEnabled = false;
    return field;
}

void EquipmentWindow::buildMainStats() {
    mainStatHolder = std::make_shared<pf::Container>();
    mainStatHolder->x = 15;
    mainStatHolder->y = 15;
    for (int row = 0; row < 4; ++row) {
        const double y = 16.0 * row;
        mainStatHolder->addChild(picture(MAIN_STATS[row].icon, 0, y + 2, 1.5));
        mainStatHolder->addChild(label(MAIN_STATS[row].label, 14, 15, y - 3));
        // The current value takes x 52 to 84 and the compared one starts at 84, so the two stand
        // side by side without overlapping. The row number is also the index into the twelve
        // values.
        valueTexts[row] = valueField(52, y, 32);
        newValueTexts[row] = valueField(84, y, 42);
        newValueTexts[row]->visible = false;
        mainStatHolder->addChild(valueTexts[row]);
        mainStatHolder->addChild(newValueTexts[row]);
    }
    addChild(mainStatHolder);
}

void EquipmentWindow::buildElementBox() {
    constexpr double BOX_WIDTH = 166, BOX_HEIGHT = 74, COLUMN = 83;
    elemBox = std::make_shared<pf::Container>();
    elemBox->x = 13;
    elemBox->y = 98;
    auto frame = std::make_shared<pf::Shape>();
    frame->graphics.beginFill(0x6A4A2A, 1);
    frame->graphics.drawRect(0, 0, BOX_WIDTH, BOX_HEIGHT);
    frame->graphics.endFill();
    frame->graphics.beginFill(0xE6D2A4, 1);
    frame->graphics.drawRect(1, 1, BOX_WIDTH - 2, BOX_HEIGHT - 2);
    frame->graphics.endFill();
    frame->mouseEnabled = false;
    elemBox->addChild(frame);
    // The face's letters sit low in their line: the headings start above the box's edge so that
    // their feet stay clear of the fire row's icons.
    constexpr double HEADING_Y = -2;
    elemBox->addChild(label("Elem Atk", 12, 6, HEADING_Y));
    elemBox->addChild(label("Elem Def", 12, COLUMN + 6, HEADING_Y));
    // The last row starts at 15 + 42 = 57 and its 14-high fields end at 71, inside the box's 74.
    for (int row = 0; row < 4; ++row) {
        // Rows close enough that all four stay inside the box, over the details panel.
        const double y = 15 + 14.0 * row;
        for (int column = 0; column < 2; ++column) {
            const double x = 4 + COLUMN * column;
            // Turns column and row into the index used by compared: the third row of the defence
            // column gives 4 + 4 + 2 = 10, the air defence.
            const int value = 4 + 4 * column + row;
            elemBox->addChild(picture((column == 0 ? ELEMENT_ATTACK_ICONS : ELEMENT_DEFENCE_ICONS)[row], x, y + 2, 1.2));
            valueTexts[value] = valueField(x + 19, y, 24);
            newValueTexts[value] = valueField(x + 42, y, 40);
            newValueTexts[value]->visible = false;
            elemBox->addChild(valueTexts[value]);
            elemBox->addChild(newValueTexts[value]);
        }
    }
    addChild(elemBox);
}

// ---------------------------------------------------------------------------------------

std::array<int, EquipmentWindow::VALUES> EquipmentWindow::heroValues() { return compared(*global::hero); }

std::array<int, EquipmentWindow::VALUES> EquipmentWindow::itemValues(const Item& item) { return compared(item); }

void EquipmentWindow::update() {
    // Without a hero there is nothing to show; the fields keep their text and the HUD is not
    // refreshed either.
    if (!global::hero) return;
    const auto values = heroValues();
    for (int i = 0; i < VALUES; ++i) valueTexts[i]->setText(std::to_string(values[i]));
    if (global::windows) global::windows->hud().updateHud();
}

void EquipmentWindow::updateEquippedItems() {
    // The frame is the window's own: it never goes down with an icon, and nothing keeps
    // pointing at an icon that is gone.
    if (selItem) selItem->removeChild(equip_glow_one.get());
    selItem.reset();
    if (!global::hero) return;
    for (int slot = 1; slot <= CHARM_SLOT; ++slot) {
        equippedItemHolders[slot]->removeChildren();
        const Ptr<Item>& worn = global::hero->all_equipment[slot];
        // The holder was emptied first, so a slot with nothing worn is left showing its faded
        // picture.
        if (!worn) continue;
        auto icon = std::make_shared<ItemIcon>(worn);
        ItemIcon* raw = icon.get();
        // The listener belongs to the icon, so capturing a shared pointer to that same icon would
        // keep it alive forever. It captures the raw pointer and takes a shared one only when the
        // tap arrives.
        icon->addEventListener(PointerEventType::Click, [this, raw, slot](pf::PointerEvent&) {
            wornIconTapped(std::static_pointer_cast<ItemIcon>(raw->shared_from_this()), slot);
        });
        equippedItemHolders[slot]->addChild(icon);
    }
}

// Clears the comparison but leaves selItem and its frame alone; updateNewStats and takeOff drop
// those themselves.
void EquipmentWindow::deselectItem(bool keepRingSlot) {
    for (const auto& field : newValueTexts) field->visible = false;
    if (global::itemInfo) global::itemInfo->hideDetails();
    if (keepRingSlot) return;
    selRingSlot = 0;
    ringGlow->removeFromParent();
}

// Picks the slot for a ring from the pack: the one already chosen if it is to be kept, else the
// first free one, else the first. With slot 8 worn and 9 free it gives 9; with both worn it gives
// 8. The hero must exist, which updateNewStats checks beforehand.
int EquipmentWindow::chooseRingSlot(bool keep) const {
    if (keep && (selRingSlot == RING_SLOT_1 || selRingSlot == RING_SLOT_2)) return selRingSlot;
    const auto& worn = global::hero->all_equipment;
    if (!worn[RING_SLOT_1]) return RING_SLOT_1;
    if (!worn[RING_SLOT_2]) return RING_SLOT_2;
    return RING_SLOT_1;
}

int EquipmentWindow::targetSlotOf(const Item& item) const {
    // From weapon to boots the type number is itself the slot number.
    if (item._type >= ITEM_WEAPON && item._type <= ITEM_BOOTS) return item._type;
    // With no target chosen yet, a ring counts as going into slot 8.
    if (item._type == ITEM_RING) return selRingSlot == RING_SLOT_2 ? RING_SLOT_2 : RING_SLOT_1;
    if (item._type == ITEM_CHARM) return CHARM_SLOT;
    return 0;
}

void EquipmentWindow::markRingTarget(int slot) {
    selRingSlot = slot;
    slots[slot]->addChild(ringGlow);
}

void EquipmentWindow::updateNewStats(const Ptr<Item>& item, bool fromSlot, bool keepRingSlot) {
    if (!item || !global::hero) return;
    // ringSlotClicked reads this to repeat the comparison for the other slot, and then passes this
    // very field in as the item.
    itemWinSelItem = item;
    // Must come before the comparison, because the loop at the end only shows fields and never
    // hides one left over from the previous item.
    deselectItem(keepRingSlot);
    // An item from the pack ends the selection of a worn one, so the frame comes off the old icon
    // before the pointer to it is dropped.
    if (!fromSlot && selItem) {
        selItem->removeChild(equip_glow_one.get());
        selItem.reset();
    }
    // The details sit low in the window; a tall item's rows close up to stay inside its frame.
    if (global::itemInfo) global::itemInfo->showItem(*item, HEIGHT - global::itemInfo->y);
    // Wings and eyes get their details but no comparison.
    if (item->_type == ITEM_WINGS || item->_type == ITEM_EYE) return;

    const auto now = heroValues();
    auto next = now;
    const auto own = itemValues(*item);
    if (fromSlot) {
        // Taking off subtracts the item's own values: an attack of 20 with a worn weapon of 5
        // shows "> 15" in the LOWER colour.
        for (int i = 0; i < VALUES; ++i) next[i] -= own[i];
    } else {
        for (int i = 0; i < VALUES; ++i) next[i] += own[i];
        // The ring target has to be settled before targetSlotOf, which reads selRingSlot to find
        // the ring that would be replaced.
        if (item->_type == ITEM_RING) markRingTarget(chooseRingSlot(keepRingSlot));
        const int slot = targetSlotOf(*item);
        if (slot > 0)
            if (const Ptr<Item>& worn = global::hero->all_equipment[slot]) {
                const auto out = itemValues(*worn);
                // Putting on adds the new item and subtracts the one it replaces: attack 20, a new
                // weapon of 8 and a worn one of 5 give 23. An empty slot subtracts nothing.
                for (int i = 0; i < VALUES; ++i) next[i] -= out[i];
            }
    }
    for (int i = 0; i < VALUES; ++i) {
        // Only the net result counts, so replacing an item by one with an equal value leaves that
        // field hidden.
        if (next[i] == now[i]) continue;
        pf::TextField& field = *newValueTexts[i];
        pf::TextFormat format = field.format();
        format.color = next[i] > now[i] ? HIGHER : LOWER;
        field.setFormat(format);
        field.setText("> " + std::to_string(next[i]));
        field.visible = true;
    }
}

void EquipmentWindow::wornIconTapped(const Ptr<ItemIcon>& icon, int slot) {
    // The first tap made this icon selItem, so a match means the second tap, which takes the item
    // off.
    if (icon == selItem) {
        takeOff(icon, slot);
        return;
    }
    // A worn ring tapped while a ring from the pack waits for its slot chooses that slot
    // instead (the ring slot hears the same tap).
    if (selRingSlot != 0 && icon->_item->_type == ITEM_RING) return;
    if (ItemWindow* pack = inventory()) pack->deselectItem();
    playSe(SE_BUTTON_CLICK);
    if (selItem) selItem->removeChild(equip_glow_one.get());
    selItem = icon;
    icon->addChild(equip_glow_one);
    // Passing true for fromSlot also keeps updateNewStats from clearing the selection just made.
    updateNewStats(icon->_item, true);
}

void EquipmentWindow::takeOff(const Ptr<ItemIcon>& icon, int slot) {
    if (ItemWindow* pack = inventory()) pack->deselectItem();
    playSe(SE_UNEQUIP);
    // The hero changes first, because update at the end reads the values from him.
    UseRules::takeOff(*global::hero, slot);
    icon->removeChild(equip_glow_one.get());
    // Removes just this icon instead of rebuilding all slots. The caller's shared pointer keeps it
    // alive through this line and the reset of selItem.
    equippedItemHolders[slot]->removeChild(icon.get());
    selItem.reset();
    deselectItem();
    if (ItemWindow* pack = inventory()) pack->update();
    update();
}

void EquipmentWindow::ringSlotClicked(int slot) {
    // Acts only while a ring waits for its slot; otherwise selRingSlot is 0 and the tap is
    // ignored.
    if (selRingSlot == 0 || !itemWinSelItem) return;
    playSe(SE_BUTTON_CLICK);
    markRingTarget(slot);
    // Keeping the ring slot is essential here: without it the target just marked would be cleared
    // and chosen afresh, so with both rings worn a tap on slot 9 would fall back to 8.
    updateNewStats(itemWinSelItem, false, true);
}
