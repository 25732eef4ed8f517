// The window manager's hosting of the "You found:" pop-up, kept beside the pop-up's own code.
#include "core/Audio.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/Tweener.h"
#include "windows/TreasureWindow.h"
#include "windows/WindowClass.h"

namespace {

constexpr double PARKED_Y = -200;
constexpr double SHOWN_Y = 5;
constexpr int SLIDE = 10;

}  // namespace

void WindowClass::createTreasureWindow() {
    treasureWindow = std::make_shared<TreasureWindow>();
    treasureWindow->y = PARKED_Y;
    addChild(treasureWindow);
}

// A second find while it shows sends it back above the screen to slide in again, and restarts
// its countdown. The chest that called has released its own hold on the hero already; the
// first Escape Wings open their help, which holds the hero under its own.
void WindowClass::showTreasureWindow(const ChestContent& found) {
    if (!treasureWindow) return;
    if (global::audio) global::audio->play_se(SE_SHOW_WINDOW);
    treasureWindow->y = PARKED_Y;
    pf::tweens().to(treasureWindow, SLIDE, {{pf::TweenProperty::Y, SHOWN_Y}}, pf::Ease::EaseOutQuad);
    treasureWindow->setItem(found);
    treasureWinTime = TREASURE_TIME;
    if (found.isWings() && !global::helpWings) showHelpWings();
}

void WindowClass::closeTreasureWindow() {
    pf::tweens().to(treasureWindow, SLIDE, {{pf::TweenProperty::Y, PARKED_Y}}, pf::Ease::EaseInQuad);
    treasureWinTime = 0;
}

// The tap that follows an opening at once (the player still tapping at the chest) would hide
// the find before it could be seen, so the map's taps leave the pop-up alone for its first
// second; a fight or a descent still closes it at any time.
void WindowClass::closeTreasureWindowForTap() {
    if (treasureWinTime > TREASURE_TIME - TREASURE_READ_TIME) return;
    closeTreasureWindow();
}

void WindowClass::countDownTreasureWindow() {
    if (treasureWinTime > 0 && --treasureWinTime <= 0) closeTreasureWindow();
}
