/*
 * Plays whole quests through the game harness and checks that ending one brings the shared global
 * state back to what the title had. One test compares text prints of that state taken at launch
 * and after each of two quests. Another starts long-running work, ends the quest in its middle and
 * waits for a weak pointer to that work to expire, and the last checks that leaving is refused
 * during a descent. An end needs its flags set before the fade starts, then enough frames to pass
 * the fade's middle, after which the quest is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "battle/Battle.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "dungeon/Tileset.h"
#include "dungeon/Treasure.h"
#include "platform/FrameDispatcher.h"
#include "platform/Tweener.h"
#include "title/QuestFixture.h"
#include "title/QuestStart.h"

namespace {

using hdtest::QuestGame;
using pf::StoreValue;

// What a quest leaves behind in the registry, the dispatcher and on the stage, as text, so
// two states compare whole and a difference shows in the failure.
std::string registryPrint() {
    // The hero, window layer and item and spell tables are read without a null check, so they must
    // exist at the title as well as in a quest. Pointers that may be empty are printed as bool, so
    // a new object at another address does not count as a difference.
    std::ostringstream out;
    const Hero& hero = *global::hero;
    out << "floor " << global::current_floor << " gold " << global::gold << " battle " << global::battle << " stop "
        << global::stop_movement << " status " << bool(global::statusObject) << " view " << bool(global::floorHolder) << " fight "
        << bool(global::battle_instance) << " cast " << bool(global::spell_cast) << " pressed " << bool(global::depressed_button)
        << " casting " << global::casting << " mid " << global::fade_mid_point << " ending " << global::endingQuest << "\n";
    out << "hero " << hero.hp << "/" << hero.maxHP << " " << hero.mp << "/" << hero.maxMP << " " << hero.att << " " << hero.def
        << " " << hero.intel << " " << hero.agi << " at " << hero.grid_x << "," << hero.grid_y << " slots";
    for (const auto& worn : hero.all_equipment) out << " " << bool(worn);
    out << "\nlayer initiated " << global::windows->initiated() << " objects";
    for (const auto& column : global::floor_objects)
        for (const auto& object : column) out << (object ? "X" : ".");
    out << "\ncounts";
    // An item is named when one of its four counts is not 0, but the count is not printed. A
    // leftover amount of 4 therefore shows as an extra name, not as a number.
    for (const auto& table : global::game_items->all_items)
        for (const auto& item : table)
            if (item && (item->amount || item->shop_amount || item->found || item->junk_amount)) out << " " << item->item_name;
    for (const auto& spell : global::game_spells->_spells)
        if (spell && (spell->amount || spell->found)) out << " " << spell->spell_name;
    out << "\nstage";
    // The dynamic type of each child is printed in stage order, so a changed order shows as well
    // as an extra child. The names depend on the compiler, which does no harm as prints are only
    // compared within one run.
    for (const auto& child : global::game_stage->children()) out << " " << typeid(*child).name();
    out << "\nhandlers " << pf::frames().size() << " tweens " << pf::tweens().size() << " group " << QuestStart::questGroup();
    return out.str();
}

// Ends the running quest by "End Quest" through its fade, and lets the fade clear.
void endQuest(QuestGame& game) {
    // Both flags must stand before the fade begins. With wait_for_exit_to_menu alone the quest is
    // saved and the title offers Continue; endingQuest makes it an end that leaves saved_game
    // false.
    global::endingQuest = true;
    global::windows->wait_for_exit_to_menu = true;
    // A failed ASSERT returns from this helper only, so the calling test carries on after it.
    ASSERT_TRUE(game.title().fadeTransition(30));
    // The swap to the title comes at the middle of the 30-frame fade, so 15 + 1 frames are enough
    // to see it done.
    game.frames(QuestGame::MIDDLE + 1);
    ASSERT_FALSE(game.questRunning());
    game.finishFade();
}

// The print after the second quest finds state that builds up from quest to quest; the one taken
// at launch finds what a single quest leaves behind.
TEST(QuestReset, TwoQuestsInARowLeaveTheSameRegistry) {
    QuestGame game;
    const std::string atLaunch = registryPrint();
    std::string afterFirst;
    for (int quest = 0; quest < 2; ++quest) {
        game.enter();
        ASSERT_TRUE(game.questRunning());
        game.finishFade();
        // Something of everything a quest changes.
        global::hero->att += 7;
        global::game_items->find(ITEM_CONSUMABLE, 1)->amount = 4;
        global::game_spells->find(1)->amount = 1;
        // These bonuses and the gems found are not part of the print. They must survive the reset,
        // so they are checked on their own at the end.
        global::stat_bonuses[2] = 3;
        global::statgemsfound[1] = 2;
        global::gold = 999;
        game.frames(5);
        endQuest(game);
        if (quest == 0) afterFirst = registryPrint();
    }
    EXPECT_EQ(registryPrint(), afterFirst);
    // The reset leaves 0 gold, which the next start replaces; everything else is as launched.
    std::string launched = atLaunch;
    // The 8 characters of "gold 100" must occur in the launch print: if they did not, find would
    // give npos and replace would throw.
    launched.replace(launched.find("gold 100"), 8, "gold 0");
    EXPECT_EQ(afterFirst, launched);
    // Kept across quests.
    EXPECT_EQ(global::statgemsfound[1], 2);
    EXPECT_EQ(global::stat_bonuses[2], 3);
    EXPECT_EQ(game.store().get("saved_game"), StoreValue(false));
}

TEST(QuestReset, NothingOfTheOldQuestRunsOnAfterIt) {
    // The work is handed back as a weak pointer so that the test does not keep alive what it
    // expects to be destroyed.
    struct Case {
        const char* name;
        // Starts the long-running work and returns what it keeps alive.
        std::function<std::weak_ptr<const void>(QuestGame&)> start;
    };
    const Case cases[] = {
        {"a descent",
         [](QuestGame& game) {
             Hero& hero = *global::hero;
             hero.setPosition(6, 3);  // the merchant floor's stairs
             game.frames(2);
             EXPECT_TRUE(hero.descending());
             game.frames(10);
             // A descent is watched through its hero: the old quest's hero itself has to be
             // released.
             return std::weak_ptr<const void>(global::hero);
         }},
        {"a chest opening",
         [](QuestGame& game) {
             Ptr<Treasure> chest;
             // Takes the first treasure in column order; an empty cell casts to null and is passed
             // over. The floor must hold at least one, as chest is used right after.
             for (const auto& column : global::floor_objects)
                 for (const auto& object : column)
                     if (!chest) chest = std::dynamic_pointer_cast<Treasure>(object);
             chest->setType(MapObject::OBJ_CHEST);
             chest->activateObject();
             game.frames(10);
             EXPECT_TRUE(chest->opening());
             return std::weak_ptr<const void>(chest);
         }},
        {"a fight",
         [](QuestGame& game) {
             auto monster = std::make_shared<Monster>(4, 5);
             // The monster goes on the display list and into the grid at the same cell, (4, 5), as
             // its constructor was given.
             global::new_floor_objects->addChild(monster);
             global::floor_objects[4][5] = monster;
             const Ptr<Battle> fight = Battle::start(monster);
             global::battle_instance = fight;
             game.frames(10);
             EXPECT_TRUE(global::battle);
             return std::weak_ptr<const void>(fight);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestGame game;
        // Counted before the quest starts, so it is the number of handlers the title needs by
        // itself.
        const std::size_t titleHandlers = pf::frames().size();
        game.enter();
        game.finishFade();
        const std::weak_ptr<const void> work = c.start(game);
        ASSERT_FALSE(work.expired());
        // Ended in the middle, whatever refuses the exits meanwhile.
        global::battle = false;
        global::endingQuest = true;
        global::windows->wait_for_exit_to_menu = true;
        global::stop_movement = false;
        global::titleScreen->fadeTransition(30);
        game.frames(QuestGame::MIDDLE + 1);
        ASSERT_FALSE(game.questRunning());
        // Only about 14 frames of the fade are left; the rest give callbacks of the old quest time
        // to fire if one is still registered.
        game.frames(120);
        EXPECT_TRUE(work.expired()) << "the old quest's work was stopped and dropped";
        EXPECT_EQ(pf::frames().size(), titleHandlers);
        EXPECT_EQ(pf::tweens().size(), 0u);
        ASSERT_EQ(global::game_stage->numChildren(), 2u) << "the title and its window layer alone";
        EXPECT_EQ(global::game_stage->getChildAt(0), global::titleScreen);
        EXPECT_EQ(game.store().get("saved_game"), StoreValue(false)) << "what End Quest wrote stands";
        EXPECT_EQ(global::current_floor, 1);
        EXPECT_TRUE(game.title().enterButtonUp->visible);
    }
}

// Covers both ways out: the menu through mayLeaveQuest, and the wings, whose window is shown by
// hand and whose yes is called directly. The exit flag must stay down after that call.
TEST(QuestReset, TheMenuAndTheEscapeAreRefusedWhileADescentRuns) {
    QuestGame game;
    game.enter();
    game.finishFade();
    global::hero->setPosition(6, 3);
    game.frames(2);
    ASSERT_TRUE(global::hero->descending());
    EXPECT_FALSE(global::windows->mayLeaveQuest());
    global::windows->useWingsWin->visible = true;
    global::windows->yesWings();
    EXPECT_FALSE(global::windows->wait_for_wings_exit);
}

}  // namespace
