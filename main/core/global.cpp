#include "core/global.h"

#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "items/ItemInfo.h"
#include "save/SaveData.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

global::State global::state_;

void global::initialise(Ptr<pf::Stage> stage) {
    resetValues();
    STAGE = std::move(stage);
    renewQuest();
    global_windows = std::make_shared<WindowClass>();
    game_stage = std::make_shared<pf::Container>();
    transition_fade = std::make_shared<pf::Container>();
    blackness = std::make_shared<pf::Shape>();
    saveData = pf::LocalStore::open(SAVE_NAME);
    saveClass = std::make_shared<SaveData>();
    titleScreen = std::make_shared<TitleScreen>();
    audio = std::make_shared<Audio>();
    itemInfo = std::make_shared<ItemInfo>();
}

void global::renewQuest() {
    // Every new object is built before any old one goes; the old ones go as their part is
    // assigned (their destructors only take down their own handlers).
    Ptr<Hero> newHero = std::make_shared<Hero>();
    Ptr<WindowClass> newWindows = std::make_shared<WindowClass>();
    Catalogues newCatalogues{.game_items = std::make_shared<GameItems>(),
                             .game_spells = std::make_shared<GameSpells>(),
                             .game_tilesets = std::make_shared<TilesetData>(),
                             .game_monsters = std::make_shared<MonsterData>()};
    QuestLayers newLayers{.windows = std::move(newWindows),
                          .stage_mc = std::make_shared<pf::Container>(),
                          .new_floor = std::make_shared<Tileset>(),
                          .new_floor_objects = std::make_shared<Tileset>(),
                          .new_floor_tops = std::make_shared<Tileset>()};
    quest = Quest{.hero = std::move(newHero)};
    questLayers = std::move(newLayers);
    catalogues = std::move(newCatalogues);
}

void global::shutdown() { resetValues(); }

// Assigned part by part in State's order, each part field by field, so each old object goes as
// its field resets.
void global::resetValues() { state_ = State{}; }
