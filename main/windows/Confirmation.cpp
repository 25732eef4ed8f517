/*
 * Builds the yes/no prompt and, on request, shows it with the asker's handlers on its buttons.
 * createAYSWindow has to run first, since areYouSure relies on the window and both buttons being
 * there.
 */
#include "windows/Confirmation.h"

#include "core/SoundIds.h"
#include "windows/MenuWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;
using pf::PointerEventType;

void Confirmation::createAYSWindow() {
    AYSwindow = newWindow(0, 0, 160, 100, false);
    layer_.centre(AYSwindow, 160, 100);
    yes_button = newButton("Yes");
    no_button = newButton("No");
    centreButtonOn(*yes_button, 50, 50);
    centreButtonOn(*no_button, 110, 50);
    AYS_text = averiaTextField("Are You Sure?", 18);
    AYS_text->setWidth(AYS_text->textWidth() + 4);
    AYS_text->setHeight(20);
    // Centred on x 80, the middle of the 160-wide window. The width is set first because this line
    // reads it: a text 100 wide would start at 30.
    AYS_text->x = 80 - AYS_text->width() / 2;
    AYS_text->y = 18;
    AYSwindow->addChild(yes_button);
    AYSwindow->addChild(no_button);
    AYSwindow->addChild(AYS_text);
    layer_.addChild(AYSwindow);
}

void Confirmation::areYouSure(TapHandler yes, TapHandler no, const void* key) {
    if (!global::battle) {
        playSe(SE_SHOW_WINDOW);
        layer_.menu_open = true;
        AYSwindow->visible = true;
        if (layer_.menu_window) layer_.menu_window->visible = false;
    }
    yes_button->addEventListener(PointerEventType::Click, std::move(yes), key);
    no_button->addEventListener(PointerEventType::Click, std::move(no), key);
}
