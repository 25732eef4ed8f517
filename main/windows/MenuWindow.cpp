/*
 * Shows the options panel over the quest: two sound toggles and two ways out, each asking for
 * confirmation first. Both ways end in leaveQuest, which starts the fade and raises the layer's
 * waiter; ending the quest also sets a global flag beforehand. The end prompt is a window of its
 * own, put on the layer while the menu is hidden. Until close runs, the layer's menu_open stays
 * set and the hero stays frozen, whichever of these windows is showing.
 */
#include "windows/MenuWindow.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/Shape.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

constexpr double TOGGLE_Y = 75;
// Three units higher than the toggles alone would ask: the face's letters sit low in their
// line, and at 55 the word's foot would touch the music symbol.
constexpr double AUDIO_Y = 52;
constexpr int EXIT_FADE_FRAMES = 30;

// The button's width includes buttonPadding, which is taken off first so that the face, not the
// padded box, is centred on centreX.
void centreButton(pf::DisplayObject& button, double centreX, double y) {
    button.x = centreX - (button.width() - global::buttonPadding) / 2;
    button.y = y;
}

// The width is set from the measured text before x is worked out, since x depends on it. The
// height follows the font size: size 16 gives 24.
Ptr<pf::TextField> centredText(const std::string& text, int size, double centreX, double y) {
    auto field = windowkit::averiaTextField(text, size);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(size + 8);
    field->x = centreX - field->width() / 2;
    field->y = y;
    field->mouseEnabled = false;
    return field;
}

Ptr<pf::Bitmap> picture(const std::string& symbol) {
    auto bitmap = assets::AssetLibrary::instance().bitmap(symbol);
    bitmap->mouseEnabled = false;
    return bitmap;
}

}  // namespace

MenuWindow::MenuWindow() {
    addChild(windowkit::newWindow(0, 0, WIDTH, HEIGHT));
    addChild(centredText("Options", 20, WIDTH / 2.0, 15));
    addChild(centredText("Audio", 16, WIDTH / 2.0, AUDIO_Y));

    closeButton = windowkit::newButton("X");
    // Discounting the padding leaves the face's right edge 15 units inside the window's.
    closeButton->x = WIDTH - 15 - (closeButton->width() - global::buttonPadding);
    closeButton->y = 15;
    closeButton->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { cancelClick(); });
    addChild(closeButton);

    bgm_sym = picture("bgmsymbol");
    se_sym = picture("sesymbol");
    bgm_mute = picture("mutesymbol");
    se_mute = picture("mutesymbol");
    // Needs both marks to exist already, as it sets the visibility of each.
    showVolumes();
    bgmToggle = makeToggle(bgm_sym, bgm_mute, 0.3 * WIDTH, &MenuWindow::bgmClick);
    seToggle = makeToggle(se_sym, se_mute, 0.7 * WIDTH, &MenuWindow::seClick);

    exit_button = windowkit::newButton("Save and Exit");
    centreButton(*exit_button, WIDTH / 2.0, 130);
    exit_button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { exitClick(); });
    addChild(exit_button);
    end_button = windowkit::newButton("End Quest");
    centreButton(*end_button, WIDTH / 2.0, 180);
    end_button->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { endClick(); });
    addChild(end_button);

    buildEndWindow();
}

Ptr<pf::Container> MenuWindow::makeToggle(const Ptr<pf::Bitmap>& symbol, const Ptr<pf::Bitmap>& mark, double centreX,
                                          void (MenuWindow::*onTap)()) {
    auto toggle = std::make_shared<pf::Container>();
    // Placed by the picture's own width, before it is scaled.
    toggle->x = centreX - symbol->width() / 2;
    toggle->y = TOGGLE_Y;
    symbol->scaleX = symbol->scaleY = SYMBOL_SCALE;
    mark->scaleX = mark->scaleY = SYMBOL_SCALE;
    // A nearly transparent rectangle over the scaled picture makes its gaps tappable too. With
    // mouseChildren off, the tap belongs to the toggle and not to a picture or the box.
    auto box = std::make_shared<pf::Shape>();
    box->graphics.beginFill(0xFFFFFF, 0.01);
    box->graphics.drawRect(0, 0, symbol->width(), symbol->height());
    box->graphics.endFill();
    toggle->addChild(symbol);
    toggle->addChild(mark);
    toggle->addChild(box);
    toggle->mouseChildren = false;
    toggle->addEventListener(pf::PointerEventType::Click, [this, onTap](pf::PointerEvent&) { (this->*onTap)(); });
    addChild(toggle);
    return toggle;
}

void MenuWindow::buildEndWindow() {
    // The centre of 0 is provisional: both lines are moved to the real middle once the window's
    // width is known.
    auto question = centredText("End this quest to start a new one?", 16, 0, 15);
    auto warning = centredText("(This has the same effect as dieing)", 16, 0, 45);
    // The warning is nearly as wide as the window: the window grows to keep both lines clear of
    // its border, and stays centred on the screen with its buttons either side of its middle.
    const double widest = std::max(question->textWidth(), warning->textWidth());
    // Rounded up so that no part of a unit is lost: a widest line of 250.3 counts as 251, plus
    // END_TEXT_ROOM on each side. END_WIDTH is the least width.
    const int width = std::max(END_WIDTH, static_cast<int>(std::ceil(widest)) + 2 * END_TEXT_ROOM);
    const double middle = width / 2.0;
    // Stored before placeEndWindow is called, which reads it to centre the window.
    endWidth_ = width;
    endWindow = windowkit::newWindow(0, 0, width, END_HEIGHT);
    placeEndWindow();
    for (const auto& line : {question, warning}) {
        line->x = middle - line->width() / 2;
        endWindow->addChild(line);
    }
    endYesButton = windowkit::newButton("Yes");
    centreButton(*endYesButton, middle - 50, 75);
    endYesButton->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { endYes(); });
    endNoButton = windowkit::newButton("No");
    centreButton(*endNoButton, middle + 50, 75);
    endNoButton->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { endNo(); });
    endWindow->addChild(endYesButton);
    endWindow->addChild(endNoButton);
}

void MenuWindow::placeEndWindow() {
    endWindow->x = static_cast<int>(global::WINDOWS_SCREEN_WIDTH / 2.0 - endWidth_ / 2.0);
    endWindow->y = static_cast<int>(global::WINDOWS_SCREEN_HEIGHT / 2.0 - 90);
}

// Undoes what opening the menu did: the hero's freeze was taken under this menu's pointer, so it
// must be released with the same one. The layer must exist, as it is used without a test.
void MenuWindow::close() {
    WindowClass& layer = *global::windows;
    visible = false;
    layer.menu_open = false;
    if (global::hero) global::hero->freeze_movement.release(this);
    layer.hud().showUIButtons();
}

void MenuWindow::cancelClick() { close(); }

void MenuWindow::exitClick() {
    global::windows->confirmation().areYouSure([this](pf::PointerEvent&) { yesExit(); }, [this](pf::PointerEvent&) { noExit(); },
                                               this);
}

// Leaves endingQuest as it is, unlike endYes.
void MenuWindow::yesExit() { leaveQuest(); }

void MenuWindow::noExit() {
    // Back to the map, not to the menu.
    global::windows->confirmation().AYSwindow->visible = false;
    close();
}

// The mark means anything other than full volume, so 0.5 shows it as 0 does. Without audio both
// marks show.
void MenuWindow::showVolumes() {
    bgm_mute->visible = !global::audio || global::audio->bgm_transform.volume != 1;
    se_mute->visible = !global::audio || global::audio->se_transform.volume != 1;
}

// A toggle turns its sound on while its mark shows, off otherwise: a volume the store left
// between 0 and 1 shows the mark and a tap gives full sound.
void MenuWindow::bgmClick() {
    if (!global::audio) return;
    // The mark's visibility is the toggle's state, so showVolumes has to follow each change. From
    // volume 1 the mark is hidden and a tap gives 0; the mark then shows, and the next tap gives
    // 1.
    global::audio->bgm_transform.volume = bgm_mute->visible ? 1 : 0;
    global::audio->applyMusicVolume();
    showVolumes();
}

void MenuWindow::seClick() {
    if (!global::audio) return;
    global::audio->se_transform.volume = se_mute->visible ? 1 : 0;
    global::audio->applyEffectVolume();
    showVolumes();
}

void MenuWindow::endClick() {
    playSe(SE_SHOW_WINDOW);
    visible = false;
    // Added to the layer because a child of the hidden menu would be hidden with it. menu_open is
    // left set, which lets dismiss still find the prompt.
    global::windows->addChild(endWindow);
}

void MenuWindow::endYes() {
    // Set before the waiter goes up, so the flag is in place by the time the exit is acted on.
    global::endingQuest = true;
    leaveQuest();
}

void MenuWindow::endNo() {
    // Still open, the hero still held: the player is back in the menu.
    endWindow->removeFromParent();
    visible = true;
}

void MenuWindow::leaveQuest() {
    WindowClass& layer = *global::windows;
    // Once an exit is pending, a further request must not start the fade again.
    if (layer.wait_for_exit_to_menu) return;
    // The fade is an optional hook; without it the waiter is still raised.
    if (layer.exitFade.start) layer.exitFade.start(EXIT_FADE_FRAMES);
    layer.wait_for_exit_to_menu = true;
}

void MenuWindow::dismiss() {
    WindowClass& layer = *global::windows;
    // Tests menu_open and not visible, because the menu is invisible while the end prompt stands
    // in for it. Both prompts are put away before close hands control back to the map, or one
    // could stay up over the fight.
    if (!layer.menu_open) return;
    endWindow->removeFromParent();
    if (layer.confirmation().AYSwindow) layer.confirmation().AYSwindow->visible = false;
    close();
}
