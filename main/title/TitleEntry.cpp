// Into a quest from the title, Enter (with its starting-floor chooser) and Continue, and the
// way back after it.
#include <string>

#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/ScreenMetrics.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "save/BankedProgress.h"
#include "save/SaveData.h"
#include "save/StoreKeys.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

// Leads from the title into a quest and back. Enter either opens the floor chooser or goes
// straight to floor 1; both ways end in startOnFloor, which sets the floor and fades into newFade,
// while Continue fades into loadFade. The ways in do nothing while a fade runs. The chooser is
// built from the deepest floor in the store, so it is rebuilt whenever that may have changed, as
// in returnToTitleScreen.
constexpr int CHOOSER_WIDTH = 300;
constexpr int CHOOSER_HEIGHT = 340;
constexpr int FIRST_CHOOSER_FLOOR = 9;  // the first merchant floor below the first floor
constexpr double COLUMN_CENTRES[] = {60, 150, 240};
constexpr int PER_COLUMN = 4;
constexpr double FIRST_ROW_TOP = 50;
constexpr double ROW_STEP = 60;
constexpr double CANCEL_TOP = 300;

// Read from the store at each call, so no copy can go stale after a quest or a deletion.
int deepestFloor() { return BankedProgress::read(*global::saveData, *global::game_items).deepestFloor; }

}  // namespace

void TitleScreen::newQuest() {
    if (fading()) return;
    playSe(SE_BUTTON_CLICK);
    // A deepest floor of 9 opens the chooser; 8 goes straight to floor 1. The buttons then stay
    // disarmed until Cancel or the return from the quest.
    if (deepestFloor() >= FIRST_CHOOSER_FLOOR) {
        playSe(SE_SHOW_WINDOW);
        disableButtons();
        if (!floor_window) createChooseFloorWindow();
        floor_window->visible = true;
        return;
    }
    beginOnFirstFloor();
}

void TitleScreen::newQuestOnFirstFloor() {
    if (fading()) return;
    playSe(SE_BUTTON_CLICK);
    beginOnFirstFloor();
}

void TitleScreen::beginOnFirstFloor() {
    // Only a missing entry is written; a depth already reached is kept.
    if (!global::saveData->has(StoreKeys::DEEPEST_FLOOR)) global::saveData->set(StoreKeys::DEEPEST_FLOOR, 0);
    startOnFloor(1);
}

void TitleScreen::startOnFloor(int floor) {
    // Checked before current_floor is written. fadeInto would refuse a second fade as well, but by
    // then a late tap would have changed the floor of the quest about to start.
    if (fading()) return;
    global::current_floor = floor;
    fadeInto(&TitleScreen::newFade);
}

void TitleScreen::loadQuest() {
    if (fading()) return;
    playSe(SE_BUTTON_CLICK);
    // The saved quest is not checked here; loadFade does that at the middle frame and brings the
    // title back if it fails.
    fadeInto(&TitleScreen::loadFade);
}

void TitleScreen::cancelFloorSelection() {
    if (floor_window) floor_window->visible = false;
    enableButtons();
}

void TitleScreen::createChooseFloorWindow() {
    WindowClass& layer = *global::global_windows;
    // The old window leaves the layer first, or it would stay there beside the new one.
    if (floor_window) layer.removeChild(floor_window.get());
    // Emptied so that floors not offered this time leave a null entry, not a button of the old
    // window.
    floor_buttons = {};
    floor_window = windowkit::newWindow(static_cast<int>(ScreenMetrics::STAGE_WIDTH / 2 - CHOOSER_WIDTH / 2),
                                        static_cast<int>(ScreenMetrics::STAGE_HEIGHT / 2 - CHOOSER_HEIGHT / 2), CHOOSER_WIDTH,
                                        CHOOSER_HEIGHT, false);
    auto heading = windowkit::averiaTextField("Choose Starting Floor", 18);
    heading->setWidth(heading->textWidth() + 4);
    heading->setHeight(26);
    heading->x = CHOOSER_WIDTH / 2.0 - heading->width() / 2;
    heading->y = 15;
    floor_window->addChild(heading);

    const int deepest = deepestFloor();
    for (std::size_t i = 0; i < START_FLOORS.size(); ++i) {
        const int floor = START_FLOORS[i];
        // Floor 1 is offered at any depth. A deepest floor of 20 gives 1, 9 and 19.
        if (floor != 1 && deepest < floor) continue;
        std::string label = " ";
        label += std::to_string(floor);
        label += ' ';
        auto button = windowkit::newButton(label);
        // The place follows from the index in START_FLOORS, filling columns downwards, so a floor
        // keeps its spot whichever others are offered. Floor 49 has index 5: column 5 / 4 = 1,
        // centred on 150, and row 5 % 4 = 1, with its top at 50 + 60 = 110.
        windowkit::centreButtonOn(*button, COLUMN_CENTRES[i / PER_COLUMN], FIRST_ROW_TOP + ROW_STEP * (i % PER_COLUMN));
        button->addEventListener(pf::PointerEventType::Click, [this, floor](pf::PointerEvent&) { startOnFloor(floor); });
        floor_window->addChild(button);
        floor_buttons[i] = button;
    }
    auto cancel = windowkit::newButton("Cancel");
    windowkit::centreButtonOn(*cancel, CHOOSER_WIDTH / 2.0, CANCEL_TOP);
    cancel->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { cancelFloorSelection(); });
    floor_window->addChild(cancel);
    floor_buttons[START_FLOORS.size()] = cancel;
    layer.addChild(floor_window);
}

void TitleScreen::returnToTitleScreen() {
    pf::Container& stage = *global::game_stage;
    // Index 0 puts the title beneath everything else on the stage. shared_from_this needs the
    // title to be owned by a shared pointer.
    stage.addChildAt(shared_from_this(), 0);
    if (!stage.contains(global::global_windows.get())) stage.addChild(global::global_windows);
    setEnterContinueButton();
    createChooseFloorWindow();
    // Medals earned in the quest show in their earned look from now on.
    updateMedalsWindow();
    // Needed after a start from the chooser, which left the buttons disarmed; if they are still
    // armed, this changes nothing.
    enableButtons();
}
