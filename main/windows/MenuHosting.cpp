// The window manager's hosting of the options menu.
#include "core/SoundIds.h"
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
