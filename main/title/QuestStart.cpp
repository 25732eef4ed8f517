#include "title/QuestStart.h"

#include <memory>

#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "platform/LocalStore.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace {

constexpr int START_GOLD = 100;
constexpr double FIRST_ZOOM = 1.5;

}  // namespace

void QuestStart::startNewQuest() {
    global::current_floor = 1;
    global::gold = START_GOLD;
    global::hero->initialize_hero();
    buildFloor();
    showQuestLayers();
    WindowClass& windows = *global::windows;
    windows.updateStatusWindow();
    windows.updateGold();
    windows.updateHud();
    windows.updateFloor();
    if (!global::saveData->has("zoom")) global::saveData->set("zoom", FIRST_ZOOM);
    windows.updateZoom();
    global::saveData->flush();
}

void QuestStart::buildFloor() {
    // Choosing the layout also starts the floor's music.
    global::hero->determineTileSet();
    const TilesetData& layouts = *global::game_tilesets;
    const int id = global::current_tileset;
    global::new_floor_objects->createFloor(layouts._floor_objects[id], Tileset::LAYER_OBJECTS);
    global::new_floor->createFloor(layouts._floor[id], Tileset::LAYER_FLOOR);
    global::new_floor_tops->createFloor(layouts._floor[id], Tileset::LAYER_TOPS);
    global::floorHolder = std::make_shared<FloorHolder>();
    global::floorHolder->createTileArray();
}

void QuestStart::showQuestLayers() {
    pf::Container& stage = *global::game_stage;
    if (global::titleScreen) global::titleScreen->removeFromParent();
    stage.addChild(global::floorHolder);
    // The window layer's origin is the device screen's top-left corner.
    WindowClass& windows = *global::windows;
    const double scale = stage.scaleX > 0 ? stage.scaleX : 1;
    windows.x = -global::SCREEN_LEFT / scale;
    windows.y = -stage.y / scale;
    windows.initiate();
    stage.addChild(global::windows);
    stage.addChild(global::stage_mc);
    if (global::STAGE) global::STAGE->setFocus(global::STAGE.get());
}
