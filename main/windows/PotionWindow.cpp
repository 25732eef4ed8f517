#include "windows/PotionWindow.h"

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "platform/Tweener.h"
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
    pf::tweens().to(potions, WindowClass::SLIDE_FRAMES, {{pf::TweenProperty::Y, 0}}, pf::Ease::EaseOutQuad);
    button->gotoAndStop(2);
    potionsShowing = true;
}

void PotionWindow::hide() {
    pf::tweens().to(potions, WindowClass::SLIDE_FRAMES, {{pf::TweenProperty::Y, PANEL_HEIGHT}}, pf::Ease::EaseOutQuad);
    button->gotoAndStop(1);
    potionsShowing = false;
}

void PotionWindow::buttonTap() {
    // Under an open window the bar is away; the toggle neither moves nor sounds.
    if (global::windows && global::windows->uiDisabled) return;
    if (global::audio) global::audio->play_se(SE_SHOW_WINDOW);
    if (potionsShowing)
        hide();
    else
        show();
}
