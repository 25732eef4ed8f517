/*
 * Puts the shared globals back to a starting state by swapping in new objects, and separately
 * starts a new quest.
 */
#include "battle/QuestExitStandIns.h"

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "platform/FrameDispatcher.h"
#include "title/QuestStart.h"
#include "windows/WindowClass.h"

namespace QuestExitStandIns {

void resetEverything() {
    // The dispatcher is handed the raw pointer, so the old window object is taken out before the
    // assignment below can drop its last reference and leave that pointer dangling. With no
    // windows yet there is nothing to remove.
    if (global::windows) pf::frames().remove(global::windows.get());
    global::hero = std::make_shared<Hero>();
    global::windows = std::make_shared<WindowClass>();
    global::game_items = std::make_shared<GameItems>();
    global::game_spells = std::make_shared<GameSpells>();
    global::game_tilesets = std::make_shared<TilesetData>();
    global::game_monsters = std::make_shared<MonsterData>();
    global::current_floor = 1;
    global::floor_objects = {};
    global::stage_mc = std::make_shared<pf::Container>();
    global::statusObject = nullptr;
    global::battle = false;
    global::new_floor = std::make_shared<Tileset>();
    global::new_floor_objects = std::make_shared<Tileset>();
    global::new_floor_tops = std::make_shared<Tileset>();
    global::stop_movement = false;
    global::gold = 0;
}

void returnToTitleScreen() { QuestStart::startNewQuest(); }

}  // namespace QuestExitStandIns
