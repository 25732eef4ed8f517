#include <gtest/gtest.h>

#include <string>

#include "dungeon/MapObject.h"
#include "dungeon/WalkingFixture.h"
#include "platform/FrameDispatcher.h"

namespace {

using hdtest::Cell;

constexpr int ROOM = 1;  // the layout id the drawn rooms replace
constexpr Cell HERO{1, 9};

// An open room with the hero in its lower-left corner and whatever a case puts in it.
hdtest::Rows openRoom() {
    return {"###########", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
            "#.........#", "#.........#", "#.........#", "#@........#", "###########"};
}

class HeroStepping : public hdtest::WalkingFixture {
protected:
    // Draws the room with `code` (a legend character) on `cell`, builds it and starts the
    // quest's frame loop; the hero stands on HERO.
    void enterRoom(char code = '.', Cell cell = {0, 0}) {
        static std::string rows[TilesetData::SIZE];
        hdtest::Rows room = openRoom();
        for (int row = 0; row < TilesetData::SIZE; ++row) {
            rows[row] = room[row];
            if (row == cell.y && code != '.') rows[row][cell.x] = code;
            room[row] = rows[row].c_str();
        }
        drawLayout(ROOM, room);
        loadLayout(ROOM);
        openQuestLayer();
        hero().freeze_movement.releaseAll();  // a case before may have left the hero held
        ASSERT_EQ(heroCell(), HERO);
    }

    MapObject* objectAt(Cell cell) { return dynamic_cast<MapObject*>(global::floor_objects[cell.x][cell.y].get()); }

    // Frames after the release until `happened` holds, or -1 within `limit`.
    template <class Event>
    int framesUntil(Event happened, int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            game.frames(1);
            if (happened()) return frame;
        }
        return -1;
    }
};

TEST_F(HeroStepping, AFightAtTheEndOfAnNCellPathStartsOnFrameThreePlusSixN) {
    struct Case {
        Cell monster;
        int cells;
    };
    for (const Case c : {Case{{1, 8}, 1}, Case{{1, 6}, 3}, Case{{4, 7}, 5}}) {
        SCOPED_TRACE(c.cells);
        enterRoom('m', c.monster);
        tapCell(c.monster);
        const int fight = framesUntil([] { return global::battle_instance != nullptr; });
        EXPECT_EQ(fight, 3 + 6 * c.cells);
        EXPECT_EQ(heroCell(), c.monster);
        // Ends the fight where it stands: its handler is keyed by the fight's address.
        pf::frames().remove(global::battle_instance.get());
        global::battle = false;
        global::battle_instance.reset();
    }
}

TEST_F(HeroStepping, TheDescentStartsTheFrameAfterTheLastStepEnds) {
    const Cell stairs{4, 9};  // three cells right
    enterRoom('>', stairs);
    tapCell(stairs);
    const int snapped = framesUntil([&] { return heroCell() == stairs && hero().walk.stepFacing() == Walk::NO_STEP; });
    EXPECT_EQ(snapped, 2 + 6 * 3);
    EXPECT_FALSE(global::stop_movement);
    game.frames(1);
    EXPECT_TRUE(global::stop_movement);
    EXPECT_TRUE(hero().descending());
    EXPECT_TRUE(hero().freeze_movement);
}

TEST_F(HeroStepping, AStepWalksTheSheetAndMovesASixthOfACellAFrame) {
    enterRoom();
    tapCell({3, 9});
    game.frames(1);  // the search
    const double startX = hero().hero->x;
    // Two steps right: the first led by columns 3 and 4, the second by 1 and 2.
    const int expectedColumn[] = {3, 3, 3, 3, 3, 4, 1, 1, 1, 1, 1, 2};
    for (int frame = 0; frame < 12; ++frame) {
        game.frames(1);
        ASSERT_TRUE(hero().hero->scrollRect);
        EXPECT_EQ(hero().hero->scrollRect->x, Hero::SPRITE_WIDTH * expectedColumn[frame]) << "frame " << frame;
        EXPECT_EQ(hero().hero->scrollRect->y, 68) << "frame " << frame;  // the facing-right row
        EXPECT_NEAR(hero().hero->x, startX + (frame + 1) * 35.0 / 6, 1e-9) << "frame " << frame;
    }
    game.frames(1);
    EXPECT_EQ(hero().hero->scrollRect->x, 0);  // standing
    EXPECT_EQ(hero().hero->x, 4 * 35 - Hero::SPRITE_OFFSET_X);
    EXPECT_EQ(heroCell(), (Cell{3, 9}));
    EXPECT_FALSE(hero().walk.following());
}

TEST_F(HeroStepping, TheCellAheadIsReadRowFirst) {
    constexpr hdtest::Rows ROWS = {"###########", "#.........#", "#...#.....#", "#.........#", "#.........#", "#.........#",
                                   "#.........#", "#.........#", "#.........#", "#@........#", "###########"};
    drawLayout(ROOM, ROWS);
    loadLayout(ROOM);
    EXPECT_FALSE(hero().approachCell(2, 4));
    EXPECT_TRUE(hero().approachCell(4, 2));
    // A wall only ends the step, not the walk.
    putHeroOn({4, 1});
    hero().walk.follow({{4, 0}, {5, 1}});
    hero().walk.nextStep();
    EXPECT_EQ(heroCell(), (Cell{4, 1}));
    EXPECT_TRUE(hero().walk.following());
    EXPECT_FALSE(hero().walk.stepping());
    EXPECT_EQ(hero().walk.path(), (FloorHolder::Path{{5, 1}}));
}

TEST_F(HeroStepping, StepsTowardsTreasureAndTheMerchant) {
    struct Case {
        const char* what;
        char code;
        int kind;  // -1: none to set
        bool gone;
        bool entered;
    };
    const Case cases[] = {
        {.what = "a closed treasure", .code = '$', .kind = -1, .gone = false, .entered = false},
        {.what = "an opened chest", .code = '$', .kind = MapObject::OBJ_CHEST, .gone = true, .entered = false},
        {.what = "an emptied artifact chest", .code = '$', .kind = MapObject::OBJ_ARTIFACT_CHEST, .gone = true, .entered = false},
        {.what = "a taken gold bag", .code = '$', .kind = MapObject::OBJ_GOLD_BAG, .gone = true, .entered = true},
        {.what = "a taken gem", .code = '$', .kind = MapObject::OBJ_STAT_GEM, .gone = true, .entered = true},
        {.what = "the merchant", .code = 'S', .kind = -1, .gone = false, .entered = false},
    };
    const Cell target{1, 8};  // right above the hero
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterRoom(c.code, target);
        if (MapObject* object = objectAt(target)) {
            if (c.kind >= 0) object->_type = c.kind;
            object->gone = c.gone;
        }
        hero().facing = TilesetData::FACING_RIGHT;
        hero().walk.follow({target, {2, 8}});
        game.frames(1);
        EXPECT_EQ(hero().facing, TilesetData::FACING_UP);
        // An entered cell is the hero's from the step's first frame.
        EXPECT_EQ(heroCell() == target, c.entered);
        // A closed treasure holds the hero while it opens, the merchant while he speaks.
        EXPECT_EQ(static_cast<bool>(hero().freeze_movement), c.code == 'S' || (c.code == '$' && !c.gone));
        if (!c.entered) {
            EXPECT_FALSE(hero().walk.following());
            EXPECT_FALSE(hero().walk.stepping());
            EXPECT_EQ(heroCell(), HERO);
        }
    }
}

TEST_F(HeroStepping, FightsWaitForTheFlagsAndNeverRestartOnADefeatedMonster) {
    const Cell monster{1, 8};
    enterRoom('m', monster);
    hero().setPosition(monster.x + 1, monster.y + 1);

    objectAt(monster)->gone = true;
    game.frames(3);
    EXPECT_FALSE(global::battle_instance);
    objectAt(monster)->gone = false;

    global::stop_movement = true;
    game.frames(3);
    EXPECT_FALSE(global::battle_instance);
    global::stop_movement = false;

    // A message window on screen holds the fight back until its OK.
    global::windows->messages().newMessageWindow("The Merchant awaits.");
    game.frames(3);
    EXPECT_FALSE(global::battle_instance);
    global::windows->messages().msg_window.reset();
    game.frames(1);
    EXPECT_TRUE(global::battle_instance);
}

// The hero may walk on while the bag opens; a fight it walks into closes the item screens, so
// no gear is changed in a fight and the fight's buttons come back.
TEST_F(HeroStepping, AFightThatStartsUnderTheInventoryClosesIt) {
    const Cell monster{1, 8};
    enterRoom('m', monster);
    hero().setPosition(monster.x + 1, monster.y + 1);
    global::windows->showItemWindow();
    ASSERT_TRUE(global::windows->itemWindowsOpen());
    game.frames(1);
    ASSERT_TRUE(global::battle_instance);
    EXPECT_FALSE(global::windows->itemWindowsOpen());
    EXPECT_FALSE(global::windows->hud().uiDisabled);
    EXPECT_FALSE(hero().freeze_movement);
}

TEST_F(HeroStepping, ArrivingOnTheStairsUnderAFadeDescendsOnceTheFadeEnds) {
    const Cell stairs{1, 8};
    enterRoom('>', stairs);
    global::stop_movement = true;
    hero().setPosition(stairs.x + 1, stairs.y + 1);
    game.frames(5);
    EXPECT_FALSE(hero().descending());
    global::stop_movement = false;
    game.frames(1);
    EXPECT_TRUE(hero().descending());
}

TEST_F(HeroStepping, ATapOnTheHerosCellStopsTheWalkAfterTheStepInProgress) {
    enterRoom();
    tapCell({5, 9});
    game.frames(3);  // the search and two frames of the first step
    ASSERT_EQ(heroCell(), (Cell{2, 9}));
    tapCell(heroCell());
    game.frames(10);
    EXPECT_EQ(heroCell(), (Cell{2, 9}));
    EXPECT_EQ(hero().walk.stepFacing(), Walk::NO_STEP);
    EXPECT_FALSE(hero().walk.following());
}

}  // namespace
