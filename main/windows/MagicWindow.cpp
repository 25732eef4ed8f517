#include "windows/MagicWindow.h"

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "platform/Tweener.h"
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
    pf::tweens().to(magics, WindowClass::SLIDE_FRAMES, {{pf::TweenProperty::X, 0}}, pf::Ease::EaseOutQuad);
    button->gotoAndStop(2);
    magicsShowing = true;
}

void MagicWindow::hide() {
    pf::tweens().to(magics, WindowClass::SLIDE_FRAMES, {{pf::TweenProperty::X, PANEL_WIDTH}}, pf::Ease::EaseOutQuad);
    button->gotoAndStop(1);
    magicsShowing = false;
}

void MagicWindow::buttonTap() {
    // Under an open window the list is away; the toggle neither moves nor sounds.
    if (global::windows && global::windows->uiDisabled) return;
    if (global::audio) global::audio->play_se(SE_SHOW_WINDOW);
    if (magicsShowing)
        hide();
    else
        show();
}
