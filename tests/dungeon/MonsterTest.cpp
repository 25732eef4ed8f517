/*
 * Builds monsters under a harness that gives the test control of the random draws and the frames,
 * then checks which kind is drawn, what the pictures show, when the idle cells change and when the
 * frame handler ends. The floor number and the draw must be in place before a Monster is
 * constructed, because together they decide its kind. The tests work through global state: the
 * current floor, the save data, the status object and the grid of floor objects. The floor tests
 * hold monsters by strong or weak pointers, to tell a stopped animation from a destroyed monster.
 */
#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/FloorFixture.h"
#include "dungeon/Monster.h"
#include "dungeon/Tileset.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "support/GameHarness.h"

namespace {

class MonsterTest : public ::testing::Test {
protected:
    hdtest::GameHarness game;

    // Runs before the harness member is destroyed, so the grid's references to monsters are
    // dropped while the harness still exists.
    void TearDown() override { global::floor_objects = {}; }

    // Pushes r, from 0 up to but not including 1, as the draw the constructor consumes. With merch
    // true the number would stay queued, since the boss takes no draw.
    Ptr<Monster> monsterOn(int floor, double r, bool merch = false) {
        global::current_floor = floor;
        game.random().push(r);
        return std::make_shared<Monster>(3, 4, merch);
    }
    // The pictures move along a strip of cells 35 wide, so an x offset of 70 is cell 2. The
    // scrollRect must be set, as it is dereferenced unchecked.
    static int shownCell(const pf::Bitmap& picture) { return static_cast<int>(picture.scrollRect->x / 35); }
};

TEST_F(MonsterTest, EveryKindOfTheBandIsEquallyLikelyAndTheBossIsNeverDrawn) {
    // Chosen to reach each index for three to six kinds: with six they give 0, 1, 2, 3, 4, 5, and
    // with three 0, 0, 1, 1, 2, 2.
    const double draws[] = {0.0, 0.2, 0.34, 0.5, 0.67, 0.9999};
    for (int floor = 1; floor <= 100; ++floor) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        auto kinds = global::game_monsters->kindsForFloor(floor);
        ASSERT_GE(kinds.size(), 3u);
        ASSERT_LE(kinds.size(), 6u);
        for (double r : draws) {
            auto monster = monsterOn(floor, r);
            EXPECT_EQ(monster->monster_ref, kinds[static_cast<std::size_t>(r * kinds.size())]);
            EXPECT_NE(monster->monster_ref->enemy_id, ENEMY_MERCHANT);
            EXPECT_EQ(monster->_type, MapObject::OBJ_MONSTER);
        }
    }
    EXPECT_EQ(global::game_monsters->kindsForFloor(8).size(), 6u);
    for (int floor : {37, 46, 50, 54, 58, 77, 78, 92, 93, 96, 97, 98, 99, 100})
        EXPECT_EQ(global::game_monsters->kindsForFloor(floor).size(), 3u) << floor;
}

TEST_F(MonsterTest, TheFinalBossIsTheMerchantOnAnyFloorAndDrawsNothing) {
    for (int floor : {1, 50, 100}) {
        global::current_floor = floor;
        // A number is queued although none should be taken, so that a draw made by the constructor
        // would show in the remaining count.
        game.random().push(0.5);
        Monster boss(5, 2, true);
        EXPECT_EQ(boss.monster_ref, global::game_monsters->find(ENEMY_MERCHANT));
        EXPECT_EQ(game.random().remaining(), 1u);
        // Empties the queue again, or the next floor's round would find two numbers left instead
        // of one.
        game.random().next();
    }
}

TEST_F(MonsterTest, PicturesShowCellZeroCroppedToTheKindsHeight) {
    for (int id : {2, 8}) {  // a 35-unit kind and a 45-unit one
        const Enemy& kind = *global::game_monsters->find(id);
        auto kinds = global::game_monsters->kindsForFloor(kind.min_floor);
        std::size_t index = 0;
        while (index < kinds.size() && kinds[index]->enemy_id != id) ++index;
        // The search loop stops at the size when the kind is absent from its own first floor, and
        // the division below would then aim past the list.
        ASSERT_LT(index, kinds.size());
        // Aims at the middle of the kind's slot, away from rounding at its edges: index 1 of 4
        // gives 0.375, and 0.375 * 4 = 1.5 truncates back to 1.
        auto monster = monsterOn(kind.min_floor, (index + 0.5) / kinds.size());
        ASSERT_EQ(monster->monster_ref->enemy_id, id);
        for (const auto& picture : {monster->enemy_idle, monster->status_copy}) {
            ASSERT_TRUE(picture->scrollRect);
            const pf::Rect& shown = *picture->scrollRect;
            EXPECT_EQ(shown.x, 0);
            EXPECT_EQ(shown.y, 0);
            EXPECT_EQ(shown.width, 35);
            EXPECT_EQ(shown.height, kind.frame_height);
            // The sheet is exactly one cell high, so cells differ only in x, which is what
            // shownCell relies on.
            EXPECT_EQ(picture->bitmapData()->height(), kind.frame_height);
        }
        // Two separate objects are needed, because the idle picture's scrollRect moves while the
        // copy must stay on cell 0.
        EXPECT_NE(monster->enemy_idle, monster->status_copy);
        EXPECT_EQ(monster->getChildAt(0), monster->enemy_idle);
        EXPECT_EQ(monster->grid_x, 4);
        EXPECT_EQ(monster->grid_y, 5);
    }
}

TEST_F(MonsterTest, IdleCellsRunEveryIdleFramesAfterADoubleFirstCell) {
    auto monster = monsterOn(12, 0.0);
    int every = monster->monster_ref->idle_fr;
    ASSERT_GT(every, 1);
    // The cell shown at the end of each period: the first step shows cell 0 again, so cell 0
    // stands for two periods, then 1, 2, 3, 0, 1 one period each.
    const int cells[] = {0, 1, 2, 3, 0, 1};
    for (int period = 0; period < int(std::size(cells)); ++period) {
        // Stopping one frame short of the period shows that the old cell is still there; the
        // single frame after it must bring the change.
        game.frames(every - 1);
        EXPECT_EQ(shownCell(*monster->enemy_idle), period == 0 ? 0 : cells[period - 1]) << "period " << period;
        game.frames(1);
        EXPECT_EQ(shownCell(*monster->enemy_idle), cells[period]) << "period " << period;
    }
    EXPECT_EQ(shownCell(*monster->status_copy), 0) << "the status panel's copy stands";

    monster->removeUpdate();
    // The picture stood on cell 1, so three more periods would have moved it on to cell 0 had the
    // handler survived.
    game.frames(every * 3);
    EXPECT_EQ(shownCell(*monster->enemy_idle), 1);
    EXPECT_FALSE(monster->animating());
}

TEST_F(MonsterTest, LoadMonsterTakesTheSavedKindAndKeepsAnimating) {
    pf::StoreValue ids = pf::StoreValue::array(11);
    pf::StoreValue column = pf::StoreValue::array(11);
    // Saved ids are indexed by column and then row, with the same numbers that loadMonster
    // receives: column 3, row 4 holds kind 21.
    column.set(4, 21);
    column.set(5, 99);  // no such kind
    ids.set(3, column);
    global::saveData->set("floor_objects_refs_ids", ids);

    auto monster = monsterOn(12, 0.0);
    auto drawn = monster->monster_ref;
    auto oldPicture = monster->enemy_idle;
    monster->loadMonster(3, 4);
    EXPECT_EQ(monster->monster_ref, global::game_monsters->find(21));
    EXPECT_NE(monster->enemy_idle, oldPicture);
    EXPECT_FALSE(monster->contains(oldPicture.get()));
    EXPECT_TRUE(monster->contains(monster->enemy_idle.get()));
    EXPECT_EQ(monster->status_copy->bitmapData(), monster->enemy_idle->bitmapData());
    EXPECT_EQ(monster->status_copy->scrollRect->height, monster->monster_ref->frame_height);
    // Two periods are needed because the first step after a start shows cell 0 again.
    game.frames(monster->monster_ref->idle_fr * 2);
    EXPECT_EQ(shownCell(*monster->enemy_idle), 1) << "the new picture animates";

    // The same floor and draw give this monster the same kind as the first one had, so drawn
    // serves for the comparison below.
    auto other = monsterOn(12, 0.0);
    other->loadMonster(3, 5);
    EXPECT_EQ(other->monster_ref, drawn) << "an unknown saved id keeps the drawn kind";
}

TEST_F(MonsterTest, LoadActivatedHidesAndFreesTheCell) {
    auto monster = monsterOn(30, 0.5);
    monster->loadActivated();
    EXPECT_TRUE(monster->gone);
    EXPECT_FALSE(monster->visible);
    EXPECT_FALSE(monster->animating());
}

// ---- the floor owns its monsters' animations ----

const char FLOOR[11][12] = {
    "###########", "#@..m.....#", "#.........#", "#..m...$..#", "#.........#", "#######...#",
    "#mm.#.....#",  // a closed pocket: never reached, still animating
    "#mm.#.....#", "#####.....#", "#........>#", "###########",
};

TEST_F(MonsterTest, TakingTheFloorDownStopsEveryAnimationOnIt) {
    global::current_floor = 10;
    auto layer = std::make_shared<Tileset>();
    layer->createFloor(dungeontest::gridOf(FLOOR, false), Tileset::LAYER_OBJECTS);
    // Strong references keep the monsters alive after the floor is taken down, so they can still
    // be asked whether they animate.
    std::vector<Ptr<Monster>> monsters;
    for (const auto& column : global::floor_objects)
        for (const auto& object : column)
            if (auto monster = std::dynamic_pointer_cast<Monster>(object)) monsters.push_back(monster);
    // One monster in row 1, one in row 3 and four in the closed pocket.
    ASSERT_EQ(monsters.size(), 6u);
    for (const auto& monster : monsters) EXPECT_TRUE(monster->animating());

    layer->takeDown();
    for (const auto& monster : monsters) EXPECT_FALSE(monster->animating());
    game.frames(100);
    for (const auto& monster : monsters) EXPECT_EQ(monster->update_timer, 0);
}

TEST_F(MonsterTest, ADroppedFloorTakesItsMonstersAndTheirHandlersWithIt) {
    global::current_floor = 10;
    std::size_t before = pf::frames().size();
    // Weak pointers, so that this list doesn't itself keep the monsters alive.
    std::vector<WeakPtr<Monster>> monsters;
    {
        auto layer = std::make_shared<Tileset>();
        layer->createFloor(dungeontest::gridOf(FLOOR, false), Tileset::LAYER_OBJECTS);
        for (const auto& column : global::floor_objects)
            for (const auto& object : column)
                if (auto monster = std::dynamic_pointer_cast<Monster>(object)) monsters.push_back(monster);
        EXPECT_EQ(pf::frames().size(), before + 6);
        // The status panel still shows one of them when the floor goes.
        global::statusObject = global::floor_objects[4][1];
        // Drops the grid's references; the layer itself goes at the end of this block.
        global::floor_objects = {};
    }
    // The handler of the monster held by statusObject must be gone too, although that monster is
    // still alive.
    EXPECT_EQ(pf::frames().size(), before);
    game.frames(5);
    EXPECT_EQ(std::dynamic_pointer_cast<Monster>(global::statusObject)->update_timer, 0);
    // This is the last strong reference, so it has to go before the expiry check.
    global::statusObject.reset();
    for (const auto& monster : monsters) EXPECT_TRUE(monster.expired());
}

TEST_F(MonsterTest, AnimationsBelongToTheQuestsGroup) {
    pf::HandlerGroup quest = pf::frames().newGroup();
    pf::frames().setCurrentGroup(quest);
    auto monster = monsterOn(10, 0.0);
    // The handler keeps the group that was current at construction, so switching back before the
    // cancel must not save it.
    pf::frames().setCurrentGroup(pf::RUN_GROUP);
    pf::frames().cancelGroup(quest);
    EXPECT_FALSE(monster->animating());
}

}  // namespace
