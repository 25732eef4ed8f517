// The title's medal window: the grid of the 28 medals with their count, and the name and
// description of the one tapped last.
#include <algorithm>

#include "core/ScreenMetrics.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "save/MedalBook.h"
#include "save/StoreKeys.h"
#include "title/Medal.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

// Builds the medal window once and afterwards only shows, hides and refills it. createMedalsWindow
// must run before the other methods, which use the holder and text fields it makes.
// updateMedalsWindow replaces the icons and the count; showing the window does not refill it, so a
// change to the medals needs that call. Opening disarms the picture buttons and OK arms them
// again.
constexpr int WINDOW_WIDTH = 400;
constexpr int WINDOW_HEIGHT = 310;
constexpr double GRID_X = 20;
constexpr double GRID_Y = 40;
constexpr int GRID_COLUMNS = 7;
constexpr double GRID_PITCH = 55;
constexpr double COUNT_X = 340;
// Comes to 140, left of the OK button, whose centre is at 340.
constexpr double TEXT_CENTRE = WINDOW_WIDTH * 0.35;
constexpr double NAME_ABOVE_BOTTOM = 65;
constexpr double DESC_ABOVE_BOTTOM = 40;
constexpr double OK_CENTRE = WINDOW_WIDTH * 0.85;
constexpr double OK_TOP = 260;
constexpr double TEXT_MARGIN = 8;

// The width fits the text given here only. After a later setText it has to be measured again, as
// centreOn and updateMedalsWindow do.
Ptr<pf::TextField> fittedText(const std::string& text, int size, double height) {
    auto field = windowkit::averiaTextField(text, size);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(height);
    field->mouseEnabled = false;
    return field;
}

// Centred on x, but never reaching left past the window's frame: the longest descriptions
// are wider than twice the room left of their centre.
void centreOn(pf::TextField& field, double centreX) {
    field.setWidth(field.textWidth() + 4);
    // A field 200 wide starts at 140 - 100 = 40. One 300 wide would start at -10, so it is held at
    // 8 and runs further to the right instead.
    field.x = std::max(TEXT_MARGIN, centreX - field.width() / 2);
}

}  // namespace

void TitleScreen::createMedalsWindow() {
    medal_window = windowkit::newWindow((ScreenMetrics::STAGE_WIDTH - WINDOW_WIDTH) / 2,
                                        (ScreenMetrics::STAGE_HEIGHT - WINDOW_HEIGHT) / 2, WINDOW_WIDTH, WINDOW_HEIGHT, false);
    auto title = fittedText("Medals", 18, 26);
    title->x = WINDOW_WIDTH / 2.0 - title->width() / 2;
    title->y = 8;
    medal_window->addChild(title);

    // Stands in until updateMedalsWindow writes the real count.
    medalsTotal = fittedText("0 / 28", 14, 20);
    medalsTotal->x = COUNT_X;
    medalsTotal->y = 12;
    medal_window->addChild(medalsTotal);

    medalsHolder = std::make_shared<pf::Container>();
    medalsHolder->x = GRID_X;
    medalsHolder->y = GRID_Y;
    medal_window->addChild(medalsHolder);

    // The name and description start empty and hidden, and are filled when a medal is selected.
    med_name = fittedText("", 14, 20);
    med_name->y = WINDOW_HEIGHT - NAME_ABOVE_BOTTOM;
    med_name->visible = false;
    med_desc = fittedText("", 14, 20);
    med_desc->y = WINDOW_HEIGHT - DESC_ABOVE_BOTTOM;
    med_desc->visible = false;
    medal_window->addChild(med_name);
    medal_window->addChild(med_desc);

    auto ok = windowkit::newButton("OK");
    windowkit::centreButtonOn(*ok, OK_CENTRE, OK_TOP);
    ok->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) {
        medal_window->visible = false;
        enableButtons();
    });
    medal_window->addChild(ok);
    // Medals change what the window shows, so it is not drawn once and kept.
    medal_window->cacheAsBitmap = false;
    if (global::global_windows) global::global_windows->addChild(medal_window);
}

void TitleScreen::updateMedalsWindow() {
    pf::LocalStore& store = *global::saveData;
    // A store without a medal list gets an empty one before the icons are made and the count is
    // taken.
    if (!store.has(StoreKeys::MEDALS)) store.set(StoreKeys::MEDALS, pf::StoreValue::array());
    medalsHolder->removeChildren();
    // The icons were just removed from the grid, so the selection must not go on holding one of
    // them.
    selMedal.reset();
    for (int id = 1; id <= MEDAL_COUNT; ++id) {
        auto medal = std::make_shared<Medal>(id);
        // Ids start at 1, hence the - 1. Medal 10 gives 9 % 7 = 2 and 9 / 7 = 1, so it stands at x
        // 110, y 55 in the holder, and the 28 fill four rows.
        medal->x = GRID_PITCH * ((id - 1) % GRID_COLUMNS);
        medal->y = GRID_PITCH * ((id - 1) / GRID_COLUMNS);
        medalsHolder->addChild(medal);
    }
    medalsTotal->setText(std::to_string(MedalBook::earnedCount()) + " / " + std::to_string(MEDAL_COUNT));
    medalsTotal->setWidth(medalsTotal->textWidth() + 4);
}

void TitleScreen::showMedalsWindow() {
    playSe(SE_SHOW_WINDOW);
    medal_window->visible = true;
    disableButtons();
}

void TitleScreen::selectMedal(const Ptr<Medal>& medal) {
    selMedal = medal;
    med_name->setText(medal->medal_name);
    med_desc->setText(medal->medal_desc);
    // Centred only after both texts are set, because centreOn measures the text the field holds.
    centreOn(*med_name, TEXT_CENTRE);
    centreOn(*med_desc, TEXT_CENTRE);
    med_name->visible = true;
    med_desc->visible = true;
}

void TitleScreen::deselectMedal() {
    // With nothing selected since the last refill there is no medal to reset. selMedal itself is
    // kept below; only the medal's look and the two texts are undone.
    if (!selMedal) return;
    selMedal->deselect();
    med_name->visible = false;
    med_desc->visible = false;
}
