// The reset after a quest: every quest-long singleton is replaced by a fresh one, and nothing
// of the old quest goes on running or showing, so the next quest starts from the same tables
// as the first one after launch.
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "items/ItemInfo.h"
#include "save/SaveData.h"
#include "title/QuestObjects.h"
#include "title/QuestStart.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

void SaveData::resetEverything() {
    // Every handler and tween the quest registered stops here: its frame loop, a descent, a
    // chest opening, a fight. The caller may be one of them; it finishes its own call.
    QuestStart::endQuestGroup();
    if (global::windows) pf::frames().remove(global::windows.get());

    // What the old quest may have left on the logical stage besides its three layers.
    if (global::hero && global::hero->black_rect) global::hero->black_rect->removeFromParent();
    QuestStart::takeQuestLayersOff();
    if (global::itemInfo) global::itemInfo->removeFromParent();

    // A new hero, window manager, catalogues and floor layers; nothing may point into the quest
    // just dropped: the fight, the spell, the dungeon view and the pressed button go empty. No
    // gold until the next quest's start sets it.
    QuestObjects::renewQuest();
    global::gold = 0;
    if (global::titleScreen) global::titleScreen->load_game = false;
}
