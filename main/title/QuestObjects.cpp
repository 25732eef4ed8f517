#include "title/QuestObjects.h"

#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "items/ItemInfo.h"
#include "save/SaveData.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace {

// A save that keeps failing is told on the layer the player is looking at: the quest's while
// it is on the stage, otherwise the title's. Between frames no layer is half taken off, so
// this is the top one.
void tellPlayer(const std::string& message) {
    if (global::WINDOWS_SCREEN_WIDTH <= 0) return;
    if (global::windows && global::windows->initiated() && global::windows->parent()) {
        global::windows->messages().newMessageWindow(message);
    } else if (global::titleScreen && global::global_windows) {
        global::titleScreen->showMessage(message);
    } else if (global::global_windows) {
        global::global_windows->messages().newMessageWindow(message);
    }
}

}  // namespace

void QuestObjects::initialise(Ptr<pf::Stage> stage) {
    global::shutdown();
    global::STAGE = std::move(stage);
    renewQuest();
    global::global_windows = std::make_shared<WindowClass>();
    global::game_stage = std::make_shared<pf::Container>();
    global::transition_fade = std::make_shared<pf::Container>();
    global::blackness = std::make_shared<pf::Shape>();
    global::saveData = pf::LocalStore::open(global::SAVE_NAME);
    global::saveClass = std::make_shared<SaveData>();
    global::saveClass->setPlayerTeller(tellPlayer);
    global::titleScreen = std::make_shared<TitleScreen>();
    global::audio = std::make_shared<Audio>();
    global::itemInfo = std::make_shared<ItemInfo>();
}

void QuestObjects::renewQuest() {
    // Every new object is built before any old one goes; the old ones go as their part is
    // assigned (their destructors only take down their own handlers).
    Ptr<Hero> newHero = std::make_shared<Hero>();
    Ptr<WindowClass> newWindows = std::make_shared<WindowClass>();
    global::Catalogues newCatalogues{.game_items = std::make_shared<GameItems>(),
                                     .game_spells = std::make_shared<GameSpells>(),
                                     .game_tilesets = std::make_shared<TilesetData>(),
                                     .game_monsters = std::make_shared<MonsterData>()};
    global::QuestLayers newLayers{.windows = std::move(newWindows),
                                  .stage_mc = std::make_shared<pf::Container>(),
                                  .new_floor = std::make_shared<Tileset>(),
                                  .new_floor_objects = std::make_shared<Tileset>(),
                                  .new_floor_tops = std::make_shared<Tileset>()};
    global::replaceQuest(global::Quest{.hero = std::move(newHero)}, std::move(newLayers), std::move(newCatalogues));
}
