#include "windows/WindowClass.h"

#include "platform/FrameDispatcher.h"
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
    // The layer is laid out once for the screen it starts on, and its panels hide by sliding
    // past that screen's edges. When the window later takes another shape, the device shows
    // more than the layout covers: cut the layer to its own screen so nothing slid out shows
    // (or takes a tap) in the margins.
    scrollRect = pf::Rect{0, 0, layerWidth(), layerHeight()};
    black = std::make_shared<pf::Shape>();
    black->graphics.beginFill(0x000000, 1);
    black->graphics.drawRect(0, 0, layerWidth(), layerHeight());
    black->graphics.endFill();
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

    pf::frames().add(this, [this] { masterUpdate(); }, shared_from_this());
}
