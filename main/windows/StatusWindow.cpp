#include "windows/StatusWindow.h"

#include "core/global.h"
#include "windows/WindowClass.h"

StatusWindow::StatusWindow() {
    addChild(WindowClass::newWindow(0, 0, WIDTH, HEIGHT));
    nameTF = WindowClass::averiaTextField("", 12);
    nameTF->x = 39;
    nameTF->y = 6;
    nameTF->setWidth(116);
    nameTF->setHeight(14);
    addChild(nameTF);
}

void StatusWindow::update() { nameTF->setText(global::statusObject ? global::statusObject->name : ""); }
