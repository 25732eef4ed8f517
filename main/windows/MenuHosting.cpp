// The window manager's hosting of the options menu and the wings prompt: the two ways the
// player asks to leave a quest. They only raise the exits' waiters (title/QuestExits).
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "windows/MenuWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;

void WindowClass::createMenuWindow() {
    menu_window = std::make_shared<MenuWindow>();
    menu_window->visible = false;
    addChild(menu_window);
}

void WindowClass::uiMenuClick() {
    // Never over a message: the final boss's last words must lead to the escape, not a save.
    if (hud_.uiDisabled || messages_.msg_window || !mayLeaveQuest()) return;
    if (global::hero) global::hero->freeze_movement.take(menu_window.get());
    playSe(SE_SHOW_WINDOW);
    menu_open = true;
    menu_window->showVolumes();
    menu_window->visible = true;
    hud_.hideUIButtons();
}

void WindowClass::closeMenuForFight() {
    if (menu_window) menu_window->dismiss();
}

bool WindowClass::mayLeaveQuest() const {
    if (global::battle) return false;
    if (global::hero && global::hero->descending()) return false;
    return !(exitFade.running && exitFade.running());
}

void WindowClass::yesWings() {
    if (!mayLeaveQuest()) return;
    playSe(SE_WINGS);
    useWingsWin->visible = false;
    wait_for_wings_exit = true;
    // The wings lift the hero off; their 12th step starts the fade.
    effects_.startWingsAnimation();
    if (global::hero) global::hero->freeze_movement.release(useWingsWin.get());
}

void WindowClass::noWings() {
    if (global::hero) global::hero->freeze_movement.release(useWingsWin.get());
    useWingsWin->visible = false;
    hud_.showUIButtons();
}
