#include "windows/MagicWindow.h"

#include "assets/AssetLibrary.h"
#include "windows/WindowClass.h"

MagicWindow::MagicWindow() {
    magics = WindowClass::newWindow(PANEL_WIDTH, 0, PANEL_WIDTH, hei - 32);
    addChild(magics);
    // Under the panel, its right edge where the open panel's right edge lies.
    button = assets::AssetLibrary::instance().clip("magicButton");
    button->gotoAndStop(1);
    button->x = PANEL_WIDTH - button->width();
    button->y = hei - 32;
    button->mouseChildren = false;
    button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { buttonTap(); });
    addChild(button);
}

void MagicWindow::show() {
    SLIDE.slide(magics, *button, true);
    magicsShowing = true;
}

void MagicWindow::hide() {
    SLIDE.slide(magics, *button, false);
    magicsShowing = false;
}

void MagicWindow::buttonTap() {
    if (!SlidingPanel::toggleTapCounts()) return;
    if (magicsShowing)
        hide();
    else
        show();
}
