#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <vector>

#include "dungeon/MapObject.h"
#include "dungeon/WalkingFixture.h"

namespace {

using hdtest::Cell;
using hdtest::moves;
using Path = FloorHolder::Path;

constexpr int N = TilesetData::SIZE;
constexpr int ROOM = 1;  // the layout id the drawn rooms replace

constexpr hdtest::Rows OPEN_ROOM = {"###########", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
                                    "#.........#", "#.........#", "#.........#", "#@........#", "###########"};

class PathSearch : public hdtest::WalkingFixture {
protected:
    MapObject* objectAt(Cell cell) { return dynamic_cast<MapObject*>(global::floor_objects[cell.x][cell.y].get()); }

    using Reach = std::vector<std::vector<bool>>;

    // What the search must agree with: the cells a breadth-first walk from the tapped cell
    // (which need not be passable itself) reaches over passable cells.
    Reach reachableFrom(Cell tapped) {
        Reach seen(N, std::vector<bool>(N, false));
        std::deque<Cell> queue{tapped};
        seen[tapped.x][tapped.y] = true;
        while (!queue.empty()) {
            const Cell cell = queue.front();
            queue.pop_front();
            for (Cell side : {Cell{-1, 0}, Cell{0, -1}, Cell{1, 0}, Cell{0, 1}}) {
                const Cell next{cell.x + side.x, cell.y + side.y};
                if (next.x < 0 || next.x >= N || next.y < 0 || next.y >= N || seen[next.x][next.y]) continue;
                if (!view().tileAt(next).isAGoodPath()) continue;
                seen[next.x][next.y] = true;
                queue.push_back(next);
            }
        }
        return seen;
    }

    // Empty when the path is sound, else what is wrong with it.
    std::string pathFault(Cell hero, Cell tapped, const Path& path, bool reachable) {
        if (path.empty() != !reachable) return reachable ? "no path to a reachable cell" : "a path to a sealed cell";
        if (path.empty()) return "";
        if (moves(hero, path).find('?') != std::string::npos) return "a broken path " + moves(hero, path);
        if (!(path.back() == tapped)) return "a path that ends off the tap";
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            if (path[i] == hero || !view().tileAt(path[i]).isAGoodPath()) return "a path through a blocked cell";
        return "";
    }
};

TEST_F(PathSearch, AnOpenRoomDiagonalIsAStaircaseOfSixteenSteps) {
    drawLayout(ROOM, OPEN_ROOM);
    loadLayout(ROOM, false);
    const Cell hero{1, 9}, tapped{9, 1};
    ASSERT_EQ(heroCell(), hero);
    const Path path = search(hero, tapped);
    ASSERT_EQ(path.size(), 16u);
    // The read-back takes the first shallower neighbour in the node list, so the path hugs
    // the border at both ends and climbs in single steps between.
    EXPECT_EQ(moves(hero, path), "UURURURURURURURR");
    EXPECT_EQ(path.back(), tapped);
}

TEST_F(PathSearch, TiesGrowTheNodeMadeFirst) {
    drawLayout(ROOM, OPEN_ROOM);
    loadLayout(ROOM, false);
    // One pass per slice: every read of the clock is a whole budget later.
    game.clock().setStep(30);
    view().startPathSearch({1, 9}, {9, 1});
    view().continuePathSearch();
    // The root's left and lower neighbours lie equally near the hero; left was made first.
    ASSERT_EQ(view().list.size(), 3u);
    EXPECT_DOUBLE_EQ(view().list[1].dist, view().list[2].dist);
    view().continuePathSearch();
    ASSERT_EQ(view().closestTile, 1);
    ASSERT_EQ(view().list.size(), 5u);
    EXPECT_EQ((Cell{view().list[3].x, view().list[3].y}), (Cell{7, 1}));
    EXPECT_EQ((Cell{view().list[4].x, view().list[4].y}), (Cell{8, 2}));
}

TEST_F(PathSearch, ASlowClockSpreadsTheSearchOverFramesAndFindsTheSamePath) {
    loadLayout(1, false);
    const Cell hero = heroCell();
    for (const Cell tapped : {Cell{9, 9}, Cell{1, 1}, Cell{3, 1}}) {
        game.clock().setStep(0);
        int frozenSlices = 0;
        const Path frozen = search(hero, tapped, &frozenSlices);
        game.clock().setStep(30);
        int slowSlices = 0;
        const Path slow = search(hero, tapped, &slowSlices);
        EXPECT_EQ(slow, frozen);
        EXPECT_EQ(frozenSlices, 1);
        EXPECT_GT(slowSlices, 1);
    }
}

TEST_F(PathSearch, PassabilityFollowsTheLiveMap) {
    constexpr hdtest::Rows ROWS = {"###########", "#m$>S.....#", "#.........#", "#.........#", "#.........#", "#.........#",
                                   "#.........#", "#.........#", "#.........#", "#@........#", "###########"};
    drawLayout(ROOM, ROWS);
    loadLayout(ROOM, false);
    struct Case {
        Cell cell;
        int kind;  // -1: leave the object's own kind
        bool gone;
        bool passable;
    };
    const Case cases[] = {
        {.cell = {1, 1}, .kind = -1, .gone = false, .passable = false},  // live monster
        {.cell = {1, 1}, .kind = -1, .gone = true, .passable = true},    // defeated
        {.cell = {2, 1}, .kind = MapObject::OBJ_CHEST, .gone = false, .passable = false},
        {.cell = {2, 1}, .kind = MapObject::OBJ_CHEST, .gone = true, .passable = false},  // opened chests stay
        {.cell = {2, 1}, .kind = MapObject::OBJ_ARTIFACT_CHEST, .gone = true, .passable = false},
        {.cell = {2, 1}, .kind = MapObject::OBJ_GOLD_BAG, .gone = false, .passable = false},
        {.cell = {2, 1}, .kind = MapObject::OBJ_GOLD_BAG, .gone = true, .passable = true},
        {.cell = {2, 1}, .kind = MapObject::OBJ_STAT_GEM, .gone = true, .passable = true},
        {.cell = {3, 1}, .kind = -1, .gone = false, .passable = false},  // stairs
        {.cell = {4, 1}, .kind = -1, .gone = false, .passable = false},  // the merchant
        {.cell = {0, 1}, .kind = -1, .gone = false, .passable = false},  // wall
        {.cell = {1, 9}, .kind = -1, .gone = false, .passable = true},   // start
    };
    for (const Case& c : cases) {
        if (MapObject* object = objectAt(c.cell)) {
            if (c.kind >= 0) object->_type = c.kind;
            object->gone = c.gone;
        }
        EXPECT_EQ(view().tileAt(c.cell).isAGoodPath(), c.passable)
            << "(" << c.cell.x << "," << c.cell.y << ") kind " << c.kind << " gone " << c.gone;
    }
    // The tapped cell itself is never tested: a path ends on a live monster.
    objectAt({1, 1})->gone = false;
    const Path path = search({1, 9}, {1, 1});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), (Cell{1, 1}));
}

TEST_F(PathSearch, APathExistsExactlyWhenTheCellsConnectOnEveryLayout) {
    int layoutsSeen = 0;
    for (int id = 1; id <= TilesetData::LAYOUT_COUNT; ++id) {
        if (layouts()._facing[id] == 0) continue;  // not drawn yet
        ++layoutsSeen;
        loadLayout(id, false);
        for (int state = 0; state < 2; ++state) {
            // The second round has every other map object beaten or taken.
            int k = 0;
            if (state == 1)
                for (int column = 0; column < N; ++column)
                    for (int row = 0; row < N; ++row)
                        if (MapObject* object = objectAt({column, row})) object->gone = (k++ % 2) == 0;
            std::vector<Cell> heroes{heroCell()}, taps;
            for (int column = 0; column < N; ++column)
                for (int row = 0; row < N; ++row) {
                    const Cell cell{column, row};
                    if (view().tileAt(cell).wall) continue;
                    taps.push_back(cell);
                    if ((column * N + row) % 13 == 0 && view().tileAt(cell).isAGoodPath()) heroes.push_back(cell);
                }
            for (const Cell tapped : taps) {
                const Reach reach = reachableFrom(tapped);
                for (const Cell hero : heroes) {
                    if (tapped == hero) continue;
                    const std::string fault = pathFault(hero, tapped, search(hero, tapped), reach[hero.x][hero.y]);
                    ASSERT_EQ(fault, "") << "layout " << id << " hero (" << hero.x << "," << hero.y << ") tap (" << tapped.x
                                         << "," << tapped.y << ")";
                }
            }
        }
    }
    EXPECT_GE(layoutsSeen, 5);
}

TEST_F(PathSearch, ATapOnTheHerosOwnCellSearchesNothing) {
    drawLayout(ROOM, OPEN_ROOM);
    loadLayout(ROOM, false);
    const Cell hero = heroCell();
    view().startPathSearch(hero, hero);
    EXPECT_FALSE(view().findingPath);
    EXPECT_TRUE(view().list.empty());

    // Nor does it touch a search running over several frames: that one still finds its way.
    game.clock().setStep(30);  // one pass per slice
    const Cell tapped{9, 1};
    view().startPathSearch(hero, tapped);
    view().continuePathSearch();
    ASSERT_TRUE(view().findingPath);
    view().startPathSearch(hero, hero);
    EXPECT_TRUE(view().findingPath);
    for (int slice = 0; slice < 500 && view().findingPath; ++slice) view().continuePathSearch();
    EXPECT_FALSE(view().findingPath);
    ASSERT_FALSE(view().path.empty());
    EXPECT_EQ(view().path.back(), tapped);
}

}  // namespace
