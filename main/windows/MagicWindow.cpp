#include "windows/MagicWindow.h"

#include "core/global.h"
#include "platform/Tweener.h"
#include "windows/WindowClass.h"

MagicWindow::MagicWindow() {
    magics = WindowClass::newWindow(PANEL_WIDTH, 0, PANEL_WIDTH, hei - 32);
    addChild(magics);
    button = WindowClass::newButton("<");
    // Under the panel, its art's right edge where the open panel's right edge lies.
    button->x = PANEL_WIDTH - (button->width() - global::buttonPadding);
    button->y = hei - 32;
    button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { toggle(); });
    addChild(button);
}

void MagicWindow::toggle() {
    if (global::windows && global::windows->uiDisabled) return;
    magicsShowing = !magicsShowing;
    pf::tweens().to(magics, WindowClass::SLIDE_FRAMES, {{pf::TweenProperty::X, magicsShowing ? 0.0 : PANEL_WIDTH}},
                    pf::Ease::EaseOutQuad);
}
