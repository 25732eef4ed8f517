/*
 * Answers the quest's reports by updating windows, starting fights and swapping floors, and passes
 * a lost quest's fade on to the title screen. The flow object holds no state of its own; what it
 * reads and changes lives in the global registry. A descent takes three reports: stairsReached
 * shades the screen and starts the hero down, floorDue replaces the floor, and floorReached
 * handles what the arrival brings and takes the snapshot. The last of these relies on the floor
 * number and tileset being those of the new floor.
 */
#include "title/QuestFlow.h"

#include <cstddef>

#include "battle/Battle.h"
#include "core/global.h"
#include "dungeon/ChestContent.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "platform/Container.h"
#include "save/SaveData.h"
#include "title/FloorDescent.h"
#include "title/QuestStart.h"
#include "title/TitleScreen.h"
#include "windows/ContentIcon.h"
#include "windows/LayerCover.h"
#include "windows/MagicWindow.h"
#include "windows/QuestLayer.h"
#include "windows/WindowClass.h"

namespace {

// Static storage keeps the pointer handed to both listeners valid until uninstall clears it.
QuestFlow flow;

// Frees the pixels only; the Tileset itself stays in place for the next floor. A layer with no
// picture yet is passed over.
void disposePicture(const Ptr<Tileset>& layer) {
    if (layer && layer->bitmap && layer->bitmap->bitmapData()) layer->bitmap->bitmapData()->dispose();
}

void closeFoundPopUp() {
    if (WindowClass* windows = questLayer()) windows->closeTreasureWindow();
}

}  // namespace

void QuestFlow::install() {
    QuestEvents::set(&flow);
    QuestEnd::set(&flow);
}

void QuestFlow::uninstall() {
    QuestEvents::set(nullptr);
    QuestEnd::set(nullptr);
}

// ---------------------------------------------------------------------------------------
// Taps, the hero and treasure

void QuestFlow::mapPressed() {
    if (WindowClass* windows = questLayer()) windows->hideStatusWindow();
}

void QuestFlow::walkTapped() {
    if (WindowClass* windows = questLayer()) windows->closeTreasureWindowForTap();
}

void QuestFlow::statusObjectChanged() {
    if (WindowClass* windows = questLayer()) windows->updateStatusWindow();
}

void QuestFlow::goldGained() {
    if (WindowClass* windows = questLayer()) {
        windows->hud().updateGold();
        windows->medals().checkGoldMedal();
    }
}

void QuestFlow::mpGained() {
    if (WindowClass* windows = questLayer()) windows->hud().updateHud();
}

// With no in-quest layer there can be no message, so the answer is false.
bool QuestFlow::messageShown() const {
    const WindowClass* windows = questLayer();
    return windows != nullptr && windows->messages().msg_window;
}

void QuestFlow::merchantReached() {
    if (WindowClass* windows = questLayer()) windows->callShop();
}

void QuestFlow::fightDue(const Ptr<Monster>& monster) {
    if (WindowClass* windows = questLayer()) {
        windows->closeMenuForFight();
        windows->fightStart().keep();
    }
    // The registry gets the fight only once start has returned, so code running inside start still
    // sees the previous value here.
    global::battle_instance = Battle::start(monster);
    closeFoundPopUp();
    // The layer is looked up afresh, as the fight's start has run since the lookup above.
    if (WindowClass* windows = questLayer(); windows && windows->itemWindowsOpen()) windows->closeEquipmentAndItems();
}

Ptr<pf::Container> QuestFlow::findIcon(const ChestContent& content) { return ContentIcon::make(content, false); }

// The item window is refreshed even for an empty find, the magic window only when a spell came
// with it, and the pop-up shows only when there is something to name.
void QuestFlow::findGranted(const ChestContent& content) {
    WindowClass* windows = questLayer();
    if (!windows) return;
    windows->updateItemWindow();
    if (content.spell && windows->magicWindow) windows->magicWindow->update();
    if (!content.empty()) windows->showTreasureWindow(content);
}

// A gem that changes a meter shows in the HUD; any other gem shows in the equipment window.
void QuestFlow::gemTaken(bool meter) {
    WindowClass* windows = questLayer();
    if (!windows) return;
    if (meter)
        windows->hud().updateHud();
    else
        windows->updateEquipmentWindow();
}

// ---------------------------------------------------------------------------------------
// The descent

void QuestFlow::stairsReached() {
    Hero& hero = *global::hero;
    // Drawn in the logical stage's units over the whole device, its margins too, and redrawn
    // to the device on every resize while it shows.
    layercover::paint(hero.black_rect, layercover::ShadeUnits::Stage);
    hero.startDescent();
    closeFoundPopUp();
}

// The hero's floor, the view and the stage must exist, as they are used unchecked. The old floor
// goes before the number changes, and the number changes before the next floor is built.
void QuestFlow::floorDue() {
    FloorHolder& view = *global::floorHolder;
    view.removeOldStuff();
    disposePicture(global::new_floor);
    disposePicture(global::new_floor_tops);

    // The quest's layers go back where they were, so a medal pop-up above them stays on top.
    pf::Container& stage = *global::game_stage;
    // The dungeon view is the lowest of the three layers, so its index stands for the whole block.
    // It is negative when the view is not on the stage.
    const int place = stage.getChildIndex(global::floorHolder.get());
    // These are shared pointers, so each layer stays alive while it is off the stage.
    const auto layers = QuestStart::questLayers();
    for (const auto& layer : layers)
        if (layer) stage.removeChild(layer.get());

    // The quest leaves the floor; the store is flushed once the quest's layers are back.
    global::current_floor = FloorDescent::leaveFloor(*global::saveData, global::current_floor, global::statgemsfound);
    // The status panel must not hold on to, nor go on showing, an object of the floor dropped.
    global::statusObject.reset();
    statusObjectChanged();

    // Runs after current_floor is assigned, so the build finds the new number there.
    view.buildNextFloor();

    // With children A, view, windows, top, medal the place is 1; removal leaves A, medal, and
    // inserting at 1, 2 and 3 restores the old order. Without a place the layers go on top of what
    // is left.
    std::size_t index = place < 0 ? stage.numChildren() : static_cast<std::size_t>(place);
    for (const auto& layer : layers)
        if (layer) stage.addChildAt(layer, index++);
    global::saveClass->flush("the floors' stat gem counts");

    if (WindowClass* windows = questLayer()) windows->hud().updateFloor();
}

void QuestFlow::floorReached() {
    if (WindowClass* windows = questLayer()) {
        windows->medals().checkFloorsMedals();
        // The merchant's stock is set before the snapshot below, because a continued quest brings
        // his stock back from the save and does not fill it again.
        const FloorDescent::Arrival arrival = FloorDescent::arrivalOn(global::current_floor, global::current_tileset);
        if (arrival.stockMerchant) windows->setShopInventory();
        if (arrival.finalBoss) windows->dialogue().callFinalBoss();
    }
    FloorDescent::countDescended(*global::saveData);
    // The snapshot's flush also takes the new count to the device.
    global::saveClass->temporarySave();
}

// ---------------------------------------------------------------------------------------
// A lost quest's way back to the title

bool QuestFlow::canFade() const { return global::titleScreen != nullptr; }

// False without a title screen, or when the title refuses the fade.
bool QuestFlow::startFade(int frames) { return global::titleScreen && global::titleScreen->fadeTransition(frames); }

bool QuestFlow::fading() const { return global::titleScreen && global::titleScreen->fading(); }

void QuestFlow::questLeft() {
    if (global::titleScreen) global::titleScreen->returnToTitleScreen();
}
