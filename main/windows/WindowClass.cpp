#include "windows/WindowClass.h"

#include "windows/WindowKit.h"

using namespace windowkit;
using pf::PointerEventType;

WindowClass::WindowClass() {
    // The layer passes taps through; its windows and buttons take them.
    mouseEnabled = false;
    item_animation = std::make_shared<pf::Container>();
}

WindowClass::~WindowClass() {
    if (global::STAGE && listeningForUiRelease_) global::STAGE->removeEventListenerByKey(PointerEventType::Release, this);
}

void WindowClass::initiate() {
    if (initiated_) return;
    initiated_ = true;
    black = std::make_shared<pf::Shape>();
    black->alpha = 0.5;

    // Each builder adds on top of the last: this order is the stacking order.
    createTopMenu();
    createUIButtons();
    createTreasureWindow();
    createStatusWindow();
    createInventoryWindow();
    createHUD();
    createShopWindow();
    createEquipmentWindow();
    createAYSWindow();
    createMenuWindow();
    createHelpWindows();
    createWingsWindow();
    createNotEnoughMP();
    layOut();
}
