#include "windows/PotionWindow.h"

#include "assets/AssetLibrary.h"
#include "windows/WindowClass.h"

PotionWindow::PotionWindow() {
    potions = WindowClass::newWindow(0, PANEL_HEIGHT, wid - 32, PANEL_HEIGHT);
    addChild(potions);
    // Right of the panel, level with its open top, so it stays in view while the panel is closed.
    button = assets::AssetLibrary::instance().clip("potionButton");
    button->gotoAndStop(1);
    button->x = wid - 32;
    button->y = 0;
    button->mouseChildren = false;
    button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { buttonTap(); });
    addChild(button);
}

void PotionWindow::show() {
    SLIDE.slide(potions, *button, true);
    potionsShowing = true;
}

void PotionWindow::hide() {
    SLIDE.slide(potions, *button, false);
    potionsShowing = false;
}

void PotionWindow::buttonTap() {
    if (!SlidingPanel::toggleTapCounts()) return;
    if (potionsShowing)
        hide();
    else
        show();
}
