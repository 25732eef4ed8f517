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

    // The parts a quest owns are assigned whole. The new objects are built first, in the
    // order the launch builds them; the old ones go as their parts are assigned, part by part
    // (their destructors only take down their own handlers). Nothing may point into the quest
    // just dropped: the fight, the spell, the dungeon view and the pressed button go empty.
    Ptr<Hero> hero = std::make_shared<Hero>();
    Ptr<WindowClass> windows = std::make_shared<WindowClass>();
    global::Catalogues catalogues{.game_items = std::make_shared<GameItems>(),
                                  .game_spells = std::make_shared<GameSpells>(),
                                  .game_tilesets = std::make_shared<TilesetData>(),
                                  .game_monsters = std::make_shared<MonsterData>()};
    global::QuestLayers layers{.windows = std::move(windows),
                               .stage_mc = std::make_shared<pf::Container>(),
                               .new_floor = std::make_shared<Tileset>(),
                               .new_floor_objects = std::make_shared<Tileset>(),
                               .new_floor_tops = std::make_shared<Tileset>()};
    // The next quest's start sets the gold; till then there is none.
    global::quest = global::Quest{.hero = std::move(hero), .gold = 0};
    global::questLayers = std::move(layers);
    global::catalogues = std::move(catalogues);
    if (global::titleScreen) global::titleScreen->load_game = false;
}
