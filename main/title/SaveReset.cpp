// The reset after a quest: every quest-long singleton is replaced by a fresh one, and nothing
// of the old quest goes on running or showing, so the next quest starts from the same tables
// as the first one after launch.
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "items/ItemInfo.h"
#include "title/QuestStart.h"
#include "title/SaveData.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

void SaveData::resetEverything() {
    // Every handler and tween the quest registered stops here: its frame loop, a descent, a
    // chest opening, a fight. The caller may be one of them; it finishes its own call.
    QuestStart::endQuestGroup();
    if (global::windows) pf::frames().remove(global::windows.get());

    // What the old quest may have left on the logical stage besides its three layers.
    if (global::hero && global::hero->black_rect) global::hero->black_rect->removeFromParent();
    for (const Ptr<pf::DisplayObject>& layer :
         {Ptr<pf::DisplayObject>(global::floorHolder), Ptr<pf::DisplayObject>(global::windows),
          Ptr<pf::DisplayObject>(global::stage_mc)})
        if (layer) layer->removeFromParent();
    if (global::itemInfo) global::itemInfo->removeFromParent();

    global::hero = std::make_shared<Hero>();
    global::windows = std::make_shared<WindowClass>();
    global::game_items = std::make_shared<GameItems>();
    global::game_spells = std::make_shared<GameSpells>();
    global::game_tilesets = std::make_shared<TilesetData>();
    global::game_monsters = std::make_shared<MonsterData>();
    global::current_floor = 1;
    global::floor_objects = {};
    global::stage_mc = std::make_shared<pf::Container>();
    global::statusObject.reset();
    global::battle = false;
    global::new_floor = std::make_shared<Tileset>();
    global::new_floor_objects = std::make_shared<Tileset>();
    global::new_floor_tops = std::make_shared<Tileset>();
    global::stop_movement = false;
    global::gold = 0;

    // Nothing may point into the quest just dropped.
    global::floorHolder.reset();
    global::battle_instance.reset();
    global::spell_cast.reset();
    global::casting = false;
    global::depressed_button.reset();
    if (global::titleScreen) global::titleScreen->load_game = false;
}
