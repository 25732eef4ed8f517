#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/Audio.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "support/GameHarness.h"

namespace {

constexpr int NO_MUSIC = -1;

class DetermineTileSetTest : public ::testing::Test {
protected:
    hdtest::GameHarness game;

    // The layout chosen for a floor, and the music that the choice started (NO_MUSIC: none).
    std::pair<int, int> enter(int floor) {
        global::current_floor = floor;
        global::audio->bgm_id = NO_MUSIC;
        global::hero->determineTileSet();
        return {global::current_tileset, global::audio->bgm_id};
    }
};

struct FloorCase {
    int floor;
    int firstLayout;  // the chosen id lies in firstLayout .. lastLayout
    int lastLayout;
    int music;
};

// Every kind of floor: merchant floors, the area intros, the chest rooms, the final floor and
// plain floors of each pool, with the floors at each pool's edges.
const FloorCase FLOOR_CASES[] = {
    {.floor = 1, .firstLayout = 101, .lastLayout = 101, .music = BGM_SHOP},
    {.floor = 2, .firstLayout = 1, .lastLayout = 20, .music = BGM_ANCIENT_TEMPLE_INTRO},
    {.floor = 3, .firstLayout = 1, .lastLayout = 20, .music = NO_MUSIC},
    {.floor = 8, .firstLayout = 1, .lastLayout = 20, .music = NO_MUSIC},
    {.floor = 9, .firstLayout = 101, .lastLayout = 101, .music = BGM_SHOP},
    {.floor = 10, .firstLayout = 1, .lastLayout = 20, .music = BGM_ANCIENT_TEMPLE_INTRO},
    {.floor = 18, .firstLayout = 1, .lastLayout = 20, .music = NO_MUSIC},
    {.floor = 19, .firstLayout = 101, .lastLayout = 101, .music = BGM_SHOP},
    {.floor = 20, .firstLayout = 41, .lastLayout = 60, .music = BGM_EARTH_CAVE_INTRO},
    {.floor = 24, .firstLayout = 41, .lastLayout = 60, .music = NO_MUSIC},
    {.floor = 25, .firstLayout = 102, .lastLayout = 102, .music = NO_MUSIC},
    {.floor = 30, .firstLayout = 41, .lastLayout = 60, .music = BGM_EARTH_CAVE_INTRO},
    {.floor = 38, .firstLayout = 41, .lastLayout = 60, .music = NO_MUSIC},
    {.floor = 40, .firstLayout = 61, .lastLayout = 80, .music = BGM_SWAMP_INTRO},
    {.floor = 49, .firstLayout = 101, .lastLayout = 101, .music = BGM_SHOP},
    {.floor = 50, .firstLayout = 102, .lastLayout = 102, .music = BGM_SWAMP_INTRO},
    {.floor = 58, .firstLayout = 61, .lastLayout = 80, .music = NO_MUSIC},
    {.floor = 60, .firstLayout = 21, .lastLayout = 40, .music = BGM_CATACOMBS_INTRO},
    {.floor = 70, .firstLayout = 21, .lastLayout = 40, .music = BGM_CATACOMBS_INTRO},
    {.floor = 75, .firstLayout = 102, .lastLayout = 102, .music = NO_MUSIC},
    {.floor = 78, .firstLayout = 21, .lastLayout = 40, .music = NO_MUSIC},
    {.floor = 80, .firstLayout = 81, .lastLayout = 100, .music = BGM_VOLCANO_INTRO},
    {.floor = 90, .firstLayout = 81, .lastLayout = 100, .music = BGM_VOLCANO_INTRO},
    {.floor = 98, .firstLayout = 81, .lastLayout = 100, .music = NO_MUSIC},
    {.floor = 99, .firstLayout = 101, .lastLayout = 101, .music = BGM_SHOP},
    {.floor = 100, .firstLayout = 103, .lastLayout = 103, .music = BGM_VOLCANO_INTRO},
};

TEST_F(DetermineTileSetTest, EachFloorGetsItsLayoutAndMusic) {
    for (const FloorCase& c : FLOOR_CASES) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        global::used_tilesets.clear();
        auto [layout, music] = enter(c.floor);
        EXPECT_GE(layout, c.firstLayout);
        EXPECT_LE(layout, c.lastLayout);
        EXPECT_EQ(music, c.music);
        // Only a drawn regular layout is marked.
        if (layout <= 100)
            EXPECT_EQ(global::used_tilesets, (std::map<int, bool>{{layout, true}}));
        else
            EXPECT_TRUE(global::used_tilesets.empty());
    }
}

TEST_F(DetermineTileSetTest, DrawIndexesTheUnusedIdsInAscendingOrder) {
    global::used_tilesets = {{41, true}, {43, true}};
    game.random().push(0.0);           // first unused: 42
    game.random().push(1.5 / 17);      // index 1 of the 17 ids 44..60: 45
    game.random().push(0.9999);        // the last unused: 60
    EXPECT_EQ(enter(21).first, 42);
    EXPECT_EQ(enter(22).first, 45);
    EXPECT_EQ(enter(23).first, 60);
    std::set<int> marked;
    for (auto [id, used] : global::used_tilesets)
        if (used) marked.insert(id);
    EXPECT_EQ(marked, (std::set<int>{41, 42, 43, 45, 60}));
}

TEST_F(DetermineTileSetTest, AWholeQuestNeverRepeatsALayoutAndAlwaysLeavesTwo) {
    // The draws that always take the last candidate use each pool from the top down.
    for (double r : {0.0, 0.5, 0.9999}) {
        SCOPED_TRACE(r);
        global::used_tilesets.clear();
        game.random().setFallback(r);
        std::map<int, int> drawsPerPool;  // by the pool's first id
        std::set<int> seen;
        for (int floor = 1; floor <= 100; ++floor) {
            int layout = enter(floor).first;
            if (layout > 100) continue;
            EXPECT_TRUE(seen.insert(layout).second) << "layout " << layout << " again on floor " << floor;
            int first = (layout - 1) / 20 * 20 + 1;
            int usedBefore = drawsPerPool[first]++;
            EXPECT_GE(20 - usedBefore, 2) << "floor " << floor;
        }
        EXPECT_EQ(drawsPerPool, (std::map<int, int>{{1, 16}, {21, 17}, {41, 17}, {61, 17}, {81, 18}}));
    }
}

TEST_F(DetermineTileSetTest, AContinuedQuestDrawsAroundTheSavedMarks) {
    for (int id = 61; id <= 78; ++id) global::used_tilesets[id] = true;
    game.random().setFallback(0.0);
    EXPECT_EQ(enter(51).first, 79);
    EXPECT_EQ(enter(52).first, 80);
}

TEST_F(DetermineTileSetTest, APoolUsedUpOutsideTheGameStartsAfresh) {
    for (int id = 81; id <= 100; ++id) global::used_tilesets[id] = true;
    global::used_tilesets[5] = true;  // another pool's marks stay
    game.random().push(0.5);
    EXPECT_EQ(enter(85).first, 91);
    EXPECT_TRUE(global::used_tilesets[91]);
    EXPECT_TRUE(global::used_tilesets[5]);
    int marksInPool = 0;
    for (int id = 81; id <= 100; ++id) marksInPool += global::used_tilesets.count(id) && global::used_tilesets[id];
    EXPECT_EQ(marksInPool, 1);
}

}  // namespace
