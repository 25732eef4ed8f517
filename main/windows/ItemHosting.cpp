// The window manager's hosting of the inventory and the equipment window.
#include "core/Item.h"
#include "core/SoundIds.h"
#include "dungeon/Hero.h"
#include "items/ItemInfo.h"
#include "windows/EquipmentWindow.h"
#include "windows/ItemWindow.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;

namespace {

constexpr double INFO_X = 20;
constexpr double INFO_Y = 175;

}  // namespace

void WindowClass::createInventoryWindow() {
    // The layer owns the window, so its actions may hold the layer plainly.
    item_window = std::make_shared<ItemWindow>([this](const Ptr<Item>& item) { itemWinSelectItem(item); },
                                               [this](const Ptr<Item>& item) { itemUse_.useItem(item); });
    item_window->visible = false;
    addChild(item_window);
}

void WindowClass::createEquipmentWindow() {
    equip_window = std::make_shared<EquipmentWindow>();
    equip_window->onClose = [this] { closeEquipmentButtonTap(); };
    equip_window->visible = false;
    equip_window->y = -5;
    addChild(equip_window);
}

// The equipment window's visibility answers for both windows, as showItemWindow and
// closeEquipmentAndItems switch the two together.
bool WindowClass::itemWindowsOpen() const { return equip_window && equip_window->visible; }

void WindowClass::showItemWindow(const Ptr<Item>& item) {
    // hideUIButtons sets uiDisabled at the end of this method, so a second call while the windows
    // are open stops here and does not take the freeze again.
    if (hud_.uiDisabled || global::battle || !item_window || !equip_window) return;
    // The item window's pointer is the key for the freeze; closeEquipmentAndItems must release
    // with the same one.
    if (global::hero) global::hero->freeze_movement.take(item_window.get());
    equip_window->visible = true;
    equip_window->updateEquippedItems();
    if (global::itemInfo) {
        global::itemInfo->x = INFO_X;
        global::itemInfo->y = INFO_Y;
        global::itemInfo->hideDetails();
        // The info panel is a shared global, so it is placed and attached anew at each opening,
        // with its details hidden.
        equip_window->addChild(global::itemInfo);
    }
    playSe(SE_SHOW_WINDOW);
    item_window->visible = true;
    // Selected only after the window has been made visible; a call without an item, as from the
    // inventory button, selects nothing here.
    if (item) item_window->selectSpecificItem(item);
    hud_.hideUIButtons();
}

void WindowClass::closeEquipmentAndItems() {
    if (global::hero) global::hero->freeze_movement.release(item_window.get());
    if (equip_window) {
        equip_window->deselectItem();
        equip_window->visible = false;
    }
    if (item_window) {
        item_window->deselectItem();
        item_window->visible = false;
    }
    // Also clears uiDisabled, without which showItemWindow would refuse to open the windows again.
    hud_.showUIButtons();
}

void WindowClass::closeEquipmentButtonTap() { closeEquipmentAndItems(); }

void WindowClass::itemWinSelectItem(const Ptr<Item>& item) {
    if (!item) return;
    // The same list serves two hosts: with the equipment window up, a pick drops that window's own
    // selection and shows the item's stats there; otherwise an open shop gets the item. With
    // neither open, the pick has no effect here.
    if (itemWindowsOpen()) {
        equip_window->deselectItem();
        equip_window->updateNewStats(item);
    } else if (shopShowing()) {
        shop_window->selectOwnedItem(item);
    }
}

// Every change to the pack comes through here: the list and, through it, the potion bar.
void WindowClass::updateItemWindow() {
    if (item_window) item_window->update();
}

void WindowClass::updateEquipmentWindow() {
    // Before the equipment window has been created, the HUD's bars and figures are refreshed
    // directly instead.
    if (equip_window)
        equip_window->update();
    else
        hud_.updateHud();
}

// Slot 0 stands in until the equipment window exists.
int WindowClass::equipmentRingSlot() const { return equip_window ? equip_window->selRingSlot : 0; }

void WindowClass::uiInvClick() { showItemWindow(); }
