#include "windows/TreasureWindow.h"

#include <algorithm>

#include "core/global.h"
#include "windows/ContentIcon.h"
#include "windows/MagicWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

Ptr<pf::TextField> centredLine(const std::string& text, int size, double y) {
    auto field = windowkit::averiaTextField(text, size);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(20);
    field->x = TreasureWindow::WIDTH / 2.0 - field->textWidth() / 2;
    field->y = y;
    field->mouseEnabled = false;
    return field;
}

}  // namespace

TreasureWindow::TreasureWindow() {
    addChild(windowkit::newWindow(0, 0, WIDTH, HEIGHT));
    addChild(centredLine("You found:", 14, 8));
    addChild(centredLine("(Tap to View)", 12, 75));
    iconAndNameHolder = std::make_shared<pf::Container>();
    iconAndNameHolder->x = 10;
    iconAndNameHolder->y = 28;
    icon = std::make_shared<pf::Container>();
    iconAndNameHolder->addChild(icon);
    nameTF = windowkit::averiaTextField("", 16);
    // Our face's lines are taller than the pop-up allows: at their own spacing a name's second
    // line would crowd "(Tap to View)", so the lines are set closer.
    pf::TextFormat format = nameTF->format();
    format.leading = std::min(0.0, NAME_LINE - nameTF->lineHeight());
    nameTF->setFormat(format);
    nameTF->setWordWrap(true);
    nameTF->setWidth(NAME_WIDTH);
    nameTF->setHeight(50);
    nameTF->x = NAME_X;
    nameTF->y = 4;
    nameTF->mouseEnabled = false;
    iconAndNameHolder->addChild(nameTF);
    addChild(iconAndNameHolder);
    // The whole pop-up is the button.
    mouseChildren = false;
    addEventListener(
        pf::PointerEventType::Click, [this](pf::PointerEvent&) { onTap(); }, this);
}

void TreasureWindow::setItem(const ChestContent& found) {
    if (icon) iconAndNameHolder->removeChild(icon.get());
    nameTF->setText(found.name());
    icon = ContentIcon::make(found, true);
    item = found;
    iconAndNameHolder->x = WIDTH / 2.0 - (NAME_X + nameTF->textWidth()) / 2;
    iconAndNameHolder->addChild(icon);
}

// A spell slides the spell list in (already in, it stays); an item opens the inventory on it,
// which refuses while the buttons are away or a fight runs.
void TreasureWindow::onTap() {
    WindowClass* layer = global::windows.get();
    if (!layer) return;
    if (item.spell && layer->magicWindow)
        layer->magicWindow->show();
    else if (item.item)
        layer->showItemWindow(item.item);
    layer->closeTreasureWindow();
}
