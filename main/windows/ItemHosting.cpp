// The window manager's hosting of the inventory and the equipment window.
#include "core/SoundIds.h"
#include "dungeon/Hero.h"
#include "windows/PotionWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;

// The item screens fill these holders when they land; until then they are empty and hidden.
void WindowClass::createInventoryWindow() {
    item_window = std::make_shared<pf::Container>();
    item_window->visible = false;
    item_window->x = layerWidth() / 2 - 260;
    item_window->y = layerHeight() - 150;
    addChild(item_window);
}

void WindowClass::createEquipmentWindow() {
    equip_window = std::make_shared<pf::Container>();
    equip_window->visible = false;
    equip_window->x = layerWidth() / 2 - 200;
    equip_window->y = -5;
    addChild(equip_window);
}

void WindowClass::showItemWindow() {
    if (uiDisabled || global::battle) return;
    // An empty holder has no close button: opening it would strand the hero without buttons.
    if (item_window->numChildren() == 0) return;
    if (global::hero) global::hero->freeze_movement.take(item_window.get());
    equip_window->visible = true;
    playSe(SE_SHOW_WINDOW);
    item_window->visible = true;
    hideUIButtons();
}

void WindowClass::closeEquipmentAndItems() {
    if (global::hero) global::hero->freeze_movement.release(item_window.get());
    item_window->visible = false;
    equip_window->visible = false;
    showUIButtons();
}

void WindowClass::uiInvClick() { showItemWindow(); }

// Every change to the pack comes through here; the potion bar shows what is left. The inventory
// rebuilds its own list here too once it exists.
void WindowClass::updateItemWindow() {
    if (potionWindow) potionWindow->update();
}
