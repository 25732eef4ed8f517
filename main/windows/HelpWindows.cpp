// The help windows shown once per player, and the Escape Wings prompt.
#include <algorithm>

#include "core/GameConstants.h"
#include "core/SoundIds.h"
#include "dungeon/Hero.h"
#include "platform/LocalStore.h"
#include "windows/EquipmentWindow.h"
#include "windows/ItemWindow.h"
#include "windows/MenuWindow.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

using namespace windowkit;
using pf::PointerEventType;

constexpr double WINGS_CELL_Y = 24.0 * ITEM_WINGS;  // the Escape Wings' cell of the item sheet
constexpr double MAP_CELL = 35;
constexpr double KEEP_Y = 224;  // the wings help's second text, under the two captions

// One cell of a sheet, clipped out, scaled and placed; it takes no taps.
Ptr<pf::Bitmap> cellPicture(const std::string& sheet, pf::Rect cell, double scale, double x, double y) {
    auto picture = library().bitmap(sheet);
    picture->scrollRect = cell;
    picture->scaleX = picture->scaleY = scale;
    picture->x = x;
    picture->y = y;
    picture->mouseEnabled = false;
    return picture;
}

// Pictures and texts added after a help window's OK go beneath it: the OK stays on top.
void underOk(pf::Container& window, const Ptr<pf::DisplayObject>& part) { window.addChildAt(part, window.numChildren() - 1); }

Ptr<pf::Bitmap> wingsPicture(double x, double y) { return cellPicture("allitems", {0, WINGS_CELL_Y, 24, 24}, 3, x, y); }

// A help text, word-wrapped, its lines set close enough that each text fits its box.
Ptr<pf::TextField> bodyText(const std::string& body) {
    constexpr double LINE = 19;
    auto text = windowkit::averiaTextField(body, 14);
    pf::TextFormat format = text->format();
    format.leading = std::min(0.0, LINE - text->lineHeight());
    text->setFormat(format);
    text->setWordWrap(true);
    text->mouseEnabled = false;
    return text;
}

// A caption centred on x.
Ptr<pf::TextField> captionOn(const std::string& text, double centreX, double y) {
    auto field = windowkit::averiaTextField(text, 14);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(18);
    field->x = centreX - field->width() / 2;
    field->y = y;
    field->mouseEnabled = false;
    return field;
}

}  // namespace

Ptr<pf::Container> WindowClass::helpWindow(int width, int height, const std::string& title, const std::string& body,
                                           pf::Rect bodyBox, void (WindowClass::*onOk)()) {
    auto window = newWindow(0, 0, width, height, false);
    centre(window, width, height);
    auto heading = averiaTextField(title, 20);
    heading->setWidth(heading->textWidth() + 2);
    heading->setHeight(30);
    heading->x = width / 2.0 - heading->textWidth() / 2;
    heading->y = 15;
    auto text = bodyText(body);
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
    underOk(*helpWinWings, wingsPicture(20, 50));
    underOk(*helpWinWings, cellPicture("artifactchest", {0, 0, MAP_CELL, MAP_CELL}, 2, 65, 135));
    underOk(*helpWinWings, captionOn("Artifact", 100, 200));
    underOk(*helpWinWings, cellPicture("statgems", {0, MAP_CELL, MAP_CELL, MAP_CELL}, 2, 165, 135));
    underOk(*helpWinWings, captionOn("Stat Gem", 200, 200));
    auto keep = bodyText(
        "You get to keep these items so that the next time you explore the cave, you're better "
        "prepared and can go even deeper!");
    // Four lines of it: a little higher than the captions leave room for, the last line stands
    // clear above the OK instead of beside it.
    keep->x = 20;
    keep->y = KEEP_Y;
    keep->setWidth(260);
    keep->setHeight(100);
    keep->mouseEnabled = false;
    underOk(*helpWinWings, keep);
    helpWinShop =
        helpWindow(300, 190, "You reached a new Shop!", "When re-entering the cave you'll be able to start at this shop now!",
                   {100, 60, 190, 60}, &WindowClass::shopHelpOKClick);
    underOk(*helpWinShop, cellPicture("shop", {0, 0, MAP_CELL, MAP_CELL}, 2, 20, 50));
    helpWinLowHealth = helpWindow(300, 170, "Careful, you're health's low!",
                                  "Be sure to use your Escape Wings while you still live to keep your artifacts and stat gems!",
                                  {100, 50, 190, 80}, &WindowClass::healthHelpOKClick);
    underOk(*helpWinLowHealth, wingsPicture(20, 50));
}

void WindowClass::createWingsWindow() {
    useWingsWin = newWindow(0, 0, 200, 160, false);
    centre(useWingsWin, 200, 160);
    auto heading = averiaTextField("Use the Escape Wings?", 16);
    heading->setWidth(heading->textWidth() + 2);
    heading->setHeight(30);
    heading->x = 100 - heading->textWidth() / 2;
    heading->y = 15;
    auto yes = newButton("Yes");
    auto no = newButton("No");
    centreButtonOn(*yes, 60, 120);
    centreButtonOn(*no, 140, 120);
    yes->addEventListener(PointerEventType::Click, [this](pf::PointerEvent&) { yesWings(); });
    no->addEventListener(PointerEventType::Click, [this](pf::PointerEvent&) { noWings(); });
    useWingsWin->addChild(heading);
    useWingsWin->addChild(wingsPicture(64, 40));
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
    hud_.hideUIButtons();
}

// Releases only this window's hold, and brings the buttons back only if no other window that
// put them away is still open.
void WindowClass::closeHelp(const Ptr<pf::Container>& window) {
    window->visible = false;
    if (global::hero) global::hero->freeze_movement.release(window.get());
    if (!modalOpenBesides(window.get())) hud_.showUIButtons();
}

bool WindowClass::modalOpenBesides(const pf::DisplayObject* window) const {
    const pf::DisplayObject* modals[] = {
        item_window.get(),  equip_window.get(), shop_window.get(),      menu_window.get(), confirmation_.AYSwindow.get(),
        helpWinWings.get(), helpWinShop.get(),  helpWinLowHealth.get(), useWingsWin.get()};
    for (const pf::DisplayObject* modal : modals)
        if (modal && modal != window && modal->visible) return true;
    return false;
}

void WindowClass::showWingsWindow() {
    playSe(SE_SHOW_WINDOW);
    closeEquipmentAndItems();
    hud_.hideUIButtons();
    useWingsWin->visible = true;
    if (global::hero) global::hero->freeze_movement.take(useWingsWin.get());
}

void WindowClass::showHelpWings() { openHelp(helpWinWings, global::helpWings, "helpWings"); }
void WindowClass::showHelpShop() { openHelp(helpWinShop, global::helpShop, "helpShop"); }
void WindowClass::showHelpLowHealth() { openHelp(helpWinLowHealth, global::helpHealth, "helpHealth"); }
void WindowClass::wingsHelpOKClick() { closeHelp(helpWinWings); }
void WindowClass::shopHelpOKClick() { closeHelp(helpWinShop); }
void WindowClass::healthHelpOKClick() { closeHelp(helpWinLowHealth); }
