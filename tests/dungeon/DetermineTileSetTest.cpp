/*
 * Checks which layout Hero::determineTileSet picks for a floor and which music that choice starts.
 * The tests go through enter(), which sets the floor, calls the method and hands back the two
 * globals it leaves behind. One test walks a table of floors 1 to 100; the others steer the random
 * source and preset global::used_tilesets to check how a layout is drawn from its pool of twenty
 * ids. The marks in used_tilesets carry over from one enter() call to the next, so the order of
 * calls within a test decides the expected ids.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/Audio.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/TilesetData.h"
#include "support/GameHarness.h"

namespace {

// Stands for "nothing started" in both the table and bgm_id, so it must stay different from every
// BGM_ id used in the table.
constexpr int NO_MUSIC = -1;

class DetermineTileSetTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one gets its own harness and
    // its own queue of random values.
    hdtest::GameHarness game;

    // The layout chosen for a floor, and the music that the choice started (NO_MUSIC: none).
    std::pair<int, int> enter(int floor) {
        global::current_floor = floor;
        // Without this reset a floor that starts nothing would report the music of the floor
        // before: floor 3 would seem to start what floor 2 started.
        global::audio->bgm_id = NO_MUSIC;
        global::hero->determineTileSet();
        return {global::current_tileset, global::audio->bgm_id};
    }
};

// The floors of a quest by the layout they take and the music they start, from floor 1 to 100
// without a gap, so that every floor is checked.
struct FloorRow {
    // Both ends are inclusive. Rows must be in ascending order and adjoin, because the test
    // derives each expected firstFloor from the lastFloor before it.
    int firstFloor;
    int lastFloor;
    int firstLayout;  // the chosen id lies in firstLayout .. lastLayout
    int lastLayout;
    int music;
};

// These three are single layouts, not pools. Their rows name the same id as first and last layout,
// which turns the range check into an equality.
constexpr int SHOP = TilesetData::SHOP_FLOOR_TILESET;
constexpr int CHESTS = TilesetData::TREASURE_FLOOR_TILESET;
constexpr int FINAL = TilesetData::FINAL_FLOOR_TILESET;

// clang-format off
const FloorRow FLOOR_ROWS[] = {
    {.firstFloor = 1,   .lastFloor = 1,  .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 2,   .lastFloor = 2,  .firstLayout = 1,      .lastLayout = 20,     .music = BGM_ANCIENT_TEMPLE_INTRO},
    {.firstFloor = 3,   .lastFloor = 8,  .firstLayout = 1,      .lastLayout = 20,     .music = NO_MUSIC},
    {.firstFloor = 9,   .lastFloor = 9,  .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 10,  .lastFloor = 10, .firstLayout = 1,      .lastLayout = 20,     .music = BGM_ANCIENT_TEMPLE_INTRO},
    {.firstFloor = 11,  .lastFloor = 18, .firstLayout = 1,      .lastLayout = 20,     .music = NO_MUSIC},
    {.firstFloor = 19,  .lastFloor = 19, .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 20,  .lastFloor = 20, .firstLayout = 41,     .lastLayout = 60,     .music = BGM_EARTH_CAVE_INTRO},
    {.firstFloor = 21,  .lastFloor = 24, .firstLayout = 41,     .lastLayout = 60,     .music = NO_MUSIC},
    {.firstFloor = 25,  .lastFloor = 25, .firstLayout = CHESTS, .lastLayout = CHESTS, .music = NO_MUSIC},
    {.firstFloor = 26,  .lastFloor = 28, .firstLayout = 41,     .lastLayout = 60,     .music = NO_MUSIC},
    {.firstFloor = 29,  .lastFloor = 29, .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 30,  .lastFloor = 30, .firstLayout = 41,     .lastLayout = 60,     .music = BGM_EARTH_CAVE_INTRO},
    {.firstFloor = 31,  .lastFloor = 38, .firstLayout = 41,     .lastLayout = 60,     .music = NO_MUSIC},
    {.firstFloor = 39,  .lastFloor = 39, .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 40,  .lastFloor = 40, .firstLayout = 61,     .lastLayout = 80,     .music = BGM_SWAMP_INTRO},
    {.firstFloor = 41,  .lastFloor = 48, .firstLayout = 61,     .lastLayout = 80,     .music = NO_MUSIC},
    {.firstFloor = 49,  .lastFloor = 49, .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 50,  .lastFloor = 50, .firstLayout = CHESTS, .lastLayout = CHESTS, .music = BGM_SWAMP_INTRO},
    {.firstFloor = 51,  .lastFloor = 58, .firstLayout = 61,     .lastLayout = 80,     .music = NO_MUSIC},
    {.firstFloor = 59,  .lastFloor = 59, .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 60,  .lastFloor = 60, .firstLayout = 21,     .lastLayout = 40,     .music = BGM_CATACOMBS_INTRO},
    {.firstFloor = 61,  .lastFloor = 68, .firstLayout = 21,     .lastLayout = 40,     .music = NO_MUSIC},
    {.firstFloor = 69,  .lastFloor = 69, .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 70,  .lastFloor = 70, .firstLayout = 21,     .lastLayout = 40,     .music = BGM_CATACOMBS_INTRO},
    {.firstFloor = 71,  .lastFloor = 74, .firstLayout = 21,     .lastLayout = 40,     .music = NO_MUSIC},
    {.firstFloor = 75,  .lastFloor = 75, .firstLayout = CHESTS, .lastLayout = CHESTS, .music = NO_MUSIC},
    {.firstFloor = 76,  .lastFloor = 78, .firstLayout = 21,     .lastLayout = 40,     .music = NO_MUSIC},
    {.firstFloor = 79,  .lastFloor = 79, .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 80,  .lastFloor = 80, .firstLayout = 81,     .lastLayout = 100,    .music = BGM_VOLCANO_INTRO},
    {.firstFloor = 81,  .lastFloor = 88, .firstLayout = 81,     .lastLayout = 100,    .music = NO_MUSIC},
    {.firstFloor = 89,  .lastFloor = 89, .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 90,  .lastFloor = 90, .firstLayout = 81,     .lastLayout = 100,    .music = BGM_VOLCANO_INTRO},
    {.firstFloor = 91,  .lastFloor = 98, .firstLayout = 81,     .lastLayout = 100,    .music = NO_MUSIC},
    {.firstFloor = 99,  .lastFloor = 99, .firstLayout = SHOP,   .lastLayout = SHOP,   .music = BGM_SHOP},
    {.firstFloor = 100, .lastFloor = 100, .firstLayout = FINAL, .lastLayout = FINAL,  .music = BGM_VOLCANO_INTRO},
};
// clang-format on

TEST_F(DetermineTileSetTest, EachFloorGetsItsLayoutAndMusic) {
    int nextFloor = 1;
    for (const FloorRow& row : FLOOR_ROWS) {
        // Stops the test at once, since a gap or overlap here would make the remaining rows
        // misleading.
        ASSERT_EQ(row.firstFloor, nextFloor) << "the table leaves out a floor";
        nextFloor = row.lastFloor + 1;
        for (int floor = row.firstFloor; floor <= row.lastFloor; ++floor) {
            SCOPED_TRACE("floor " + std::to_string(floor));
            // Emptied for each floor, so that the marks found afterwards come from this floor's
            // draw alone.
            global::used_tilesets.clear();
            auto [layout, music] = enter(floor);
            // Only the pool's range is checked, so the result does not depend on which random
            // value the draw gets.
            EXPECT_GE(layout, row.firstLayout);
            EXPECT_LE(layout, row.lastLayout);
            EXPECT_EQ(music, row.music);
            // Only a drawn regular layout is marked.
            if (layout <= TilesetData::REGULAR_LAYOUT_COUNT)
                EXPECT_EQ(global::used_tilesets, (std::map<int, bool>{{layout, true}}));
            else
                EXPECT_TRUE(global::used_tilesets.empty());
        }
    }
    // The last row ends at floor 100, so the next would be 101; a table cut short at its end fails
    // here.
    EXPECT_EQ(nextFloor, 101);
}

TEST_F(DetermineTileSetTest, DrawIndexesTheUnusedIdsInAscendingOrder) {
    // Floor 21 draws from 41..60. With 41 and 43 taken, 18 ids are left: 42 and 44..60.
    global::used_tilesets = {{41, true}, {43, true}};
    game.random().push(0.0);       // first unused: 42
    // The value is scaled by the number of unused ids and cut to an index: 1.5 / 17 * 17 = 1.5
    // gives 1. Aiming at the middle of the slot keeps rounding from tipping it into a neighbour.
    game.random().push(1.5 / 17);  // index 1 of the 17 ids 44..60: 45
    // Sixteen ids are left by now, 44 and 46..60, and 0.9999 * 16 = 15.998 gives index 15.
    game.random().push(0.9999);    // the last unused: 60
    EXPECT_EQ(enter(21).first, 42);
    EXPECT_EQ(enter(22).first, 45);
    EXPECT_EQ(enter(23).first, 60);
    std::set<int> marked;
    // An entry may be present with the value false, so the flag counts and not the key.
    for (auto [id, used] : global::used_tilesets)
        if (used) marked.insert(id);
    EXPECT_EQ(marked, (std::set<int>{41, 42, 43, 45, 60}));
}

TEST_F(DetermineTileSetTest, AWholeQuestNeverRepeatsALayoutAndAlwaysLeavesTwo) {
    // The draws that always take the last candidate use each pool from the top down.
    for (double r : {0.0, 0.5, 0.9999}) {
        SCOPED_TRACE(r);
        global::used_tilesets.clear();
        // No values are pushed here, so every draw of the quest gets r.
        game.random().setFallback(r);
        std::map<int, int> drawsPerPool;  // by the pool's first id
        std::set<int> seen;
        for (int floor = 1; floor <= 100; ++floor) {
            int layout = enter(floor).first;
            // The special layouts come back by design, the shop on eleven floors, so they stay out
            // of the no-repeat check.
            if (layout > 100) continue;
            EXPECT_TRUE(seen.insert(layout).second) << "layout " << layout << " again on floor " << floor;
            // Integer division maps an id to the first of its pool: 41 gives 40 / 20 * 20 + 1 =
            // 41, and 60 gives 59 / 20 * 20 + 1 = 41.
            int first = (layout - 1) / 20 * 20 + 1;
            // A pool not seen before starts at 0, and the post-increment returns the count before
            // this draw.
            int usedBefore = drawsPerPool[first]++;
            EXPECT_GE(20 - usedBefore, 2) << "floor " << floor;
        }
        // The counts are the regular floors of each pool. Pool 1 serves floors 2..8 and 10..18, 7
        // + 9 = 16; pool 81 serves 80..88 and 90..98, 18 in all, which leaves two ids unused.
        EXPECT_EQ(drawsPerPool, (std::map<int, int>{{1, 16}, {21, 17}, {41, 17}, {61, 17}, {81, 18}}));
    }
}

TEST_F(DetermineTileSetTest, AContinuedQuestDrawsAroundTheSavedMarks) {
    // Eighteen of the twenty ids are taken, so a draw of 0.0 must give 79 first and then 80, the
    // only one left.
    for (int id = 61; id <= 78; ++id) global::used_tilesets[id] = true;
    game.random().setFallback(0.0);
    EXPECT_EQ(enter(51).first, 79);
    EXPECT_EQ(enter(52).first, 80);
}

TEST_F(DetermineTileSetTest, APoolUsedUpOutsideTheGameStartsAfresh) {
    for (int id = 81; id <= 100; ++id) global::used_tilesets[id] = true;
    global::used_tilesets[5] = true;  // another pool's marks stay
    // With the pool's marks dropped all twenty ids are candidates again: 0.5 * 20 = 10, and index
    // 10 counted from 81 is 91.
    game.random().push(0.5);
    EXPECT_EQ(enter(85).first, 91);
    EXPECT_TRUE(global::used_tilesets[91]);
    EXPECT_TRUE(global::used_tilesets[5]);
    int marksInPool = 0;
    // count() comes first because operator[] would insert a missing id while counting. Only the
    // new mark on 91 may remain.
    for (int id = 81; id <= 100; ++id) marksInPool += global::used_tilesets.count(id) && global::used_tilesets[id];
    EXPECT_EQ(marksInPool, 1);
}

}  // namespace
