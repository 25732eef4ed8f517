#include "windows/MenuWindow.h"

#include "core/global.h"
#include "dungeon/Hero.h"
#include "windows/WindowClass.h"

namespace {

void centreButton(pf::DisplayObject& button, double centreX, double y) {
    button.x = centreX - (button.width() - global::buttonPadding) / 2;
    button.y = y;
}

Ptr<pf::TextField> centredTitle(const std::string& text, int size, double y) {
    auto field = WindowClass::averiaTextField(text, size);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(size + 8);
    field->x = MenuWindow::WIDTH / 2.0 - field->width() / 2;
    field->y = y;
    return field;
}

}  // namespace

MenuWindow::MenuWindow() {
    addChild(WindowClass::newWindow(0, 0, WIDTH, HEIGHT));
    addChild(centredTitle("Options", 20, 15));
    addChild(centredTitle("Audio", 16, 55));
    close_button = WindowClass::newButton("X");
    close_button->x = WIDTH - 15 - (close_button->width() - global::buttonPadding);
    close_button->y = 15;
    close_button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { close(); });
    exit_button = WindowClass::newButton("Save and Exit");
    centreButton(*exit_button, WIDTH / 2.0, 130);
    exit_button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { askSaveAndExit(); });
    end_button = WindowClass::newButton("End Quest");
    centreButton(*end_button, WIDTH / 2.0, 180);
    addChild(close_button);
    addChild(exit_button);
    addChild(end_button);
}

void MenuWindow::close() {
    WindowClass& layer = *global::windows;
    visible = false;
    layer.menu_open = false;
    global::hero->freeze_movement.release(this);
    layer.showUIButtons();
}

void MenuWindow::askSaveAndExit() {
    // "No" returns the player to the map, not to the menu; "Yes" is the exit's to answer.
    global::windows->areYouSure([](pf::PointerEvent&) {},
                                [this](pf::PointerEvent&) {
                                    global::windows->AYSwindow->visible = false;
                                    close();
                                },
                                this);
}
