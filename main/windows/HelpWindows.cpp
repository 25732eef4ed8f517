// The help windows shown once per player, and the Escape Wings prompt.
#include "core/SoundIds.h"
#include "dungeon/Hero.h"
#include "platform/LocalStore.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

using namespace windowkit;
using pf::PointerEventType;

}  // namespace

Ptr<pf::Container> WindowClass::helpWindow(int width, int height, const std::string& title, const std::string& body,
                                           pf::Rect bodyBox, void (WindowClass::*onOk)()) {
    auto window = newWindow(static_cast<int>(layerWidth() / 2 - width / 2.0), static_cast<int>(layerHeight() / 2 - height / 2.0),
                            width, height, false);
    auto heading = averiaTextField(title, 20);
    heading->setWidth(heading->textWidth() + 2);
    heading->setHeight(30);
    heading->x = width / 2.0 - heading->textWidth() / 2;
    heading->y = 15;
    auto text = averiaTextField(body, 14);
    text->setWordWrap(true);
    text->x = bodyBox.x;
    text->y = bodyBox.y;
    text->setWidth(bodyBox.width);
    text->setHeight(bodyBox.height);
    auto ok = newButton("OK");
    centreButtonOn(*ok, width / 2.0, height - 40);
    ok->addEventListener(PointerEventType::Click, [this, onOk](pf::PointerEvent&) { (this->*onOk)(); });
    window->addChild(heading);
    window->addChild(text);
    window->addChild(ok);
    addChild(window);
    return window;
}

void WindowClass::createHelpWindows() {
    helpWinWings = helpWindow(300, 350, "You found the Escape Wings!",
                              "Using the Escape Wings takes you out of the cave, along with any ARTIFACTS and STAT GEMS "
                              "you've found.",
                              {100, 50, 190, 100}, &WindowClass::wingsHelpOKClick);
    helpWinShop = helpWindow(300, 190, "You reached a new Shop!",
                             "When re-entering the cave you'll be able to start at this shop now!", {100, 60, 190, 60},
                             &WindowClass::shopHelpOKClick);
    helpWinLowHealth = helpWindow(300, 170, "Careful, you're health's low!",
                                  "Be sure to use your Escape Wings while you still live to keep your artifacts and stat gems!",
                                  {100, 50, 190, 80}, &WindowClass::healthHelpOKClick);
}

void WindowClass::createWingsWindow() {
    useWingsWin = newWindow(static_cast<int>(layerWidth() / 2 - 100), static_cast<int>(layerHeight() / 2 - 80), 200, 160, false);
    auto heading = averiaTextField("Use the Escape Wings?", 16);
    heading->setWidth(heading->textWidth() + 2);
    heading->setHeight(30);
    heading->x = 100 - heading->textWidth() / 2;
    heading->y = 15;
    auto yes = newButton("Yes");
    auto no = newButton("No");
    centreButtonOn(*yes, 60, 120);
    centreButtonOn(*no, 140, 120);
    useWingsWin->addChild(heading);
    useWingsWin->addChild(yes);
    useWingsWin->addChild(no);
    addChild(useWingsWin);
}

void WindowClass::openHelp(const Ptr<pf::Container>& window, bool& flag, const std::string& storeKey) {
    flag = true;
    // Kept for the next flush (the next descent's save or an exit).
    if (global::saveData) global::saveData->set(storeKey, true);
    playSe(SE_SHOW_WINDOW);
    window->visible = true;
    if (global::hero) global::hero->freeze_movement.take(window.get());
    hideUIButtons();
}

void WindowClass::closeHelp(const Ptr<pf::Container>& window) {
    window->visible = false;
    if (global::hero) global::hero->freeze_movement.release(window.get());
    showUIButtons();
}

void WindowClass::showHelpWings() { openHelp(helpWinWings, global::helpWings, "helpWings"); }
void WindowClass::showHelpShop() { openHelp(helpWinShop, global::helpShop, "helpShop"); }
void WindowClass::showHelpLowHealth() { openHelp(helpWinLowHealth, global::helpHealth, "helpHealth"); }
void WindowClass::wingsHelpOKClick() { closeHelp(helpWinWings); }
void WindowClass::shopHelpOKClick() { closeHelp(helpWinShop); }
void WindowClass::healthHelpOKClick() { closeHelp(helpWinLowHealth); }
