#include "windows/PotionWindow.h"

#include "core/global.h"
#include "platform/Tweener.h"
#include "windows/WindowClass.h"

PotionWindow::PotionWindow() {
    potions = WindowClass::newWindow(0, PANEL_HEIGHT, wid - 32, PANEL_HEIGHT);
    addChild(potions);
    button = WindowClass::newButton("^");
    // Right of the panel, level with its open top, so it stays in view while the panel is closed.
    button->x = wid - 32;
    button->y = 0;
    button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { toggle(); });
    addChild(button);
}

void PotionWindow::toggle() {
    if (global::windows && global::windows->uiDisabled) return;
    potionsShowing = !potionsShowing;
    pf::tweens().to(potions, WindowClass::SLIDE_FRAMES, {{pf::TweenProperty::Y, potionsShowing ? 0.0 : PANEL_HEIGHT}},
                    pf::Ease::EaseOutQuad);
}
