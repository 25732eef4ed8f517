#include "windows/TreasureWindow.h"

#include "windows/WindowClass.h"

namespace {

Ptr<pf::TextField> centredLine(const std::string& text, int size, double y) {
    auto field = WindowClass::averiaTextField(text, size);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(20);
    field->x = TreasureWindow::WIDTH / 2.0 - field->textWidth() / 2;
    field->y = y;
    return field;
}

}  // namespace

TreasureWindow::TreasureWindow() {
    addChild(WindowClass::newWindow(0, 0, WIDTH, HEIGHT));
    addChild(centredLine("You found:", 14, 8));
    addChild(centredLine("(Tap to View)", 12, 75));
    iconAndNameHolder = std::make_shared<pf::Container>();
    iconAndNameHolder->x = 10;
    iconAndNameHolder->y = 28;
    nameTF = WindowClass::averiaTextField("", 16);
    nameTF->setWordWrap(true);
    nameTF->setWidth(120);
    nameTF->setHeight(50);
    nameTF->x = 46;
    nameTF->y = 4;
    iconAndNameHolder->addChild(nameTF);
    addChild(iconAndNameHolder);
}
