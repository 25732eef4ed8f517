#include "windows/WindowClass.h"

#include "core/global.h"

WindowClass::WindowClass() {
    // The layer passes taps through; its windows and buttons take them.
    mouseEnabled = false;
}

WindowClass::~WindowClass() = default;

void WindowClass::initiate() {
    if (initiated_) return;
    initiated_ = true;
    black = std::make_shared<pf::Shape>();
    black->alpha = 0.5;

    // Each builder adds on top of the last: this order is the stacking order.
    hud_.createTopMenu();
    hud_.createUIButtons({.options = [this] { uiMenuClick(); }, .inventory = [this] { uiInvClick(); }});
    createTreasureWindow();
    createStatusWindow();
    createInventoryWindow();
    hud_.createHUD();
    createShopWindow();
    createEquipmentWindow();
    confirmation_.createAYSWindow();
    createMenuWindow();
    createHelpWindows();
    createWingsWindow();
    effects_.createNotEnoughMP();
    layOut();
}
