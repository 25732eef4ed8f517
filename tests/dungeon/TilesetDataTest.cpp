// Checks every floor layout the game holds: the rules every floor keeps, the figures each pool
// was made to, the traits of the regular floors, the wall faces, and the five floors whose
// every cell is fixed.
#include "dungeon/TilesetData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

using T = TilesetData;
constexpr int N = T::SIZE;

// Row comes first, matching the [row][column] indexing of the layout tables. The ordering is row
// by row, then by column, and lets cells be kept in a std::set.
struct Cell {
    int row;
    int column;
    bool operator<(const Cell& o) const { return row != o.row ? row < o.row : column < o.column; }
    bool operator==(const Cell&) const = default;
};

// Built once on the first call and then shared; the tests only read it.
const TilesetData& data() {
    static const TilesetData tilesets;
    return tilesets;
}

bool isWall(int id, Cell c) { return data()._floor[id][c.row][c.column] > 0; }
// A wall hides whatever object code the table holds beneath it, so callers never see an object
// inside a wall.
int objectAt(int id, Cell c) { return isWall(id, c) ? 0 : data()._floor_objects[id][c.row][c.column]; }
// Monsters and the final boss don't block: the hero gets past them by fighting, which the search
// below counts as a cost.
bool blocksWalk(int id, Cell c) {
    const int o = objectAt(id, c);
    return isWall(id, c) || o == T::TREASURE || o == T::SHOP;
}

// Scans row by row, so the result is already in Cell order and tests can compare it with a literal
// list. Object 0 would list the open cells that hold nothing.
std::vector<Cell> cellsWith(int id, int object) {
    std::vector<Cell> out;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (!isWall(id, {r, c}) && data()._floor_objects[id][r][c] == object) out.push_back({r, c});
    return out;
}

int openCells(int id) {
    int n = 0;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c) n += !isWall(id, {r, c});
    return n;
}

int count(int id, int object) { return static_cast<int>(cellsWith(id, object).size()); }

// Left, up, right and down, without the neighbours that would fall outside the grid: the corner
// 0,0 has only two.
std::vector<Cell> around(Cell c) {
    std::vector<Cell> out;
    for (Cell n : {Cell{c.row, c.column - 1}, Cell{c.row - 1, c.column}, Cell{c.row, c.column + 1}, Cell{c.row + 1, c.column}})
        if (n.row >= 0 && n.row < N && n.column >= 0 && n.column < N) out.push_back(n);
    return out;
}

// Relies on the layout having a start; at() throws if there is none.
Cell startOf(int id) { return cellsWith(id, T::START).at(0); }

// Fewest MONSTER cells crossed from the start to `goal` by a 0-1 breadth-first search: walls,
// chests and the stall block, a monster costs one. -1 when no way exists.
int fewestMonstersTo(int id, Cell goal, std::set<Cell> alsoBlocked = {}) {
    // Marks a cell not reached yet. A step is only ever added to the cost of a queued cell, which
    // already has a real cost, so the sum can't overflow from this value.
    constexpr int FAR = std::numeric_limits<int>::max();
    std::array<std::array<int, N>, N> cost;
    for (auto& row : cost) row.fill(FAR);
    const Cell start = startOf(id);
    cost[start.row][start.column] = 0;
    std::deque<Cell> queue{start};
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        for (Cell n : around(c)) {
            // The goal gets no exception: a goal that is a chest, the stall or in alsoBlocked
            // stays unreached and yields -1.
            if (blocksWalk(id, n) || alsoBlocked.count(n)) continue;
            const int step = objectAt(id, n) == T::MONSTER || objectAt(id, n) == T::FINAL_BOSS ? 1 : 0;
            // Only a strictly cheaper way is taken. This ends the search, since costs can't fall
            // below zero, and lets a cell be queued again when a way with fewer fights turns up.
            if (cost[c.row][c.column] + step >= cost[n.row][n.column]) continue;
            cost[n.row][n.column] = cost[c.row][c.column] + step;
            // Free steps go to the front and fights to the back, which keeps the queue ordered by
            // cost, so that cells reached without another fight are expanded first.
            step ? queue.push_back(n) : queue.push_front(n);
        }
    }
    return cost[goal.row][goal.column] == FAR ? -1 : cost[goal.row][goal.column];
}

// Needs a layout with stairs. The final floor has none, and at() would throw there, so callers
// leave it out.
int fewestMonsters(int id) { return fewestMonstersTo(id, cellsWith(id, T::STAIRS).at(0)); }

// Open cells that no walk over open cells from the start can reach, whatever stands on them.
std::set<Cell> unreachable(int id) {
    // Unlike blocksWalk, this walk passes through chests and the stall as well as monsters. What
    // remains is cut off by walls alone.
    std::set<Cell> seen{startOf(id)};
    std::deque<Cell> queue{startOf(id)};
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        // insert reports true only for a cell not seen before, so each cell is queued at most
        // once.
        for (Cell n : around(c))
            if (!isWall(id, n) && seen.insert(n).second) queue.push_back(n);
    }
    std::set<Cell> out;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            if (!isWall(id, {r, c}) && !seen.count({r, c})) out.insert({r, c});
    return out;
}

// The wall code a wall cell takes from its neighbours: a face over open floor, ending where the
// row beside it opens.
int faceRule(int id, Cell c) {
    // A position outside the grid counts as not open, which makes the bottom border row plain
    // wall.
    const auto open = [&](int r, int col) { return r >= 0 && r < N && col >= 0 && col < N && !isWall(id, {r, col}); };
    // Without open floor directly below, no face is visible, whatever lies to the sides.
    if (!open(c.row + 1, c.column)) return T::WALL;
    const bool left = open(c.row, c.column - 1), right = open(c.row, c.column + 1);
    // With floor below, a wall open only to its right becomes WALL_RIGHT, one open on both sides
    // WALL_END, and one between two walls stays WALL.
    return left && right ? T::WALL_END : left ? T::WALL_LEFT : right ? T::WALL_RIGHT : T::WALL;
}

// Does no bounds check: the start is an open cell and the border is all wall, so one step from it
// stays inside the grid. A code other than down, left or up is taken as right.
Cell ahead(Cell c, int facing) {
    switch (facing) {
        case T::FACING_DOWN: return {c.row + 1, c.column};
        case T::FACING_LEFT: return {c.row, c.column - 1};
        case T::FACING_UP: return {c.row - 1, c.column};
        default: return {c.row, c.column + 1};
    }
}

// These are the layouts that GIVEN spells out cell by cell. The tests of made layouts skip them,
// since their wall faces and chests need not follow the same rules.
bool isGiven(int id) { return id == 1 || id == 11 || id > T::REGULAR_LAYOUT_COUNT; }

TEST(TilesetDataTest, EveryLayoutKeepsTheInvariants) {
    const auto& d = data();
    // Layout ids begin at 1, so entry 0 must stay blank.
    EXPECT_EQ(d._facing[0], 0);
    EXPECT_EQ(d._floor[0], T::Grid{});
    for (int id = 1; id <= T::LAYOUT_COUNT; ++id) {
        SCOPED_TRACE("layout " + std::to_string(id));
        // Walks the four edges at once; each corner is simply checked twice. The closed border is
        // what keeps walks and the cell ahead of the start within the grid.
        for (int i = 0; i < N; ++i)
            for (Cell edge : {Cell{0, i}, Cell{N - 1, i}, Cell{i, 0}, Cell{i, N - 1}})
                ASSERT_EQ(d._floor[id][edge.row][edge.column], T::WALL) << "border cell " << edge.row << "," << edge.column;
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                const int wall = d._floor[id][r][c], object = d._floor_objects[id][r][c];
                EXPECT_TRUE(wall >= T::FLOOR && wall <= T::WALL_END) << "wall code at " << r << "," << c;
                // Codes between 0 and START are rejected here, so an object can't be mistaken for
                // a wall code when the two tables are merged into one number.
                EXPECT_TRUE(object == 0 || (object >= T::START && object <= T::FINAL_BOSS)) << "object at " << r << "," << c;
                EXPECT_FALSE(wall > 0 && object >= T::START) << "object on a wall at " << r << "," << c;
            }
        EXPECT_EQ(count(id, T::START), 1);
        EXPECT_EQ(count(id, T::STAIRS), id == T::FINAL_FLOOR_TILESET ? 0 : 1);
        EXPECT_EQ(count(id, T::SHOP), id == T::SHOP_FLOOR_TILESET ? 1 : 0);
        EXPECT_EQ(count(id, T::FINAL_BOSS), id == T::FINAL_FLOOR_TILESET ? 1 : 0);
        if (id == T::SHOP_FLOOR_TILESET || id == T::TREASURE_FLOOR_TILESET) {
            EXPECT_EQ(count(id, T::MONSTER), 0);
        }
        // A failed EXPECT doesn't stop the test, so the counts are tested again here: the search
        // reads the first start and stairs with at(), which would throw on an empty list.
        if (id != T::FINAL_FLOOR_TILESET && count(id, T::START) == 1 && count(id, T::STAIRS) == 1) {
            EXPECT_GE(fewestMonsters(id), 0) << "stairs cannot be reached without crossing a chest";
        }
        const int f = d._facing[id];
        EXPECT_TRUE(f == T::FACING_DOWN || f == T::FACING_LEFT || f == T::FACING_UP || f == T::FACING_RIGHT) << "facing " << f;
    }
}

// The least and most over the twenty layouts of a pool, and their sum. The sum catches a change in
// a layout that is neither the least nor the most.
struct Range {
    int min, max, total;
};

// A pool is firstId and the 19 ids after it, so the counts in each map add up to 20: the first
// pool's facings are 3 + 6 + 5 + 6.
struct PoolFigures {
    int firstId;
    Range open, monsters, treasure;
    std::map<int, int> facings;  // facing code -> layouts
    std::map<int, int> fewest;   // fights on the cheapest way down -> layouts
};

// clang-format off
const PoolFigures POOLS[] = {
    {.firstId = 1, .open = {50, 67, 1162}, .monsters = {6, 18, 224}, .treasure = {4, 10, 142},
     .facings = {{2, 3}, {4, 6}, {6, 5}, {8, 6}}, .fewest = {{1, 8}, {2, 7}, {3, 5}}},
    {.firstId = 21, .open = {53, 65, 1132}, .monsters = {7, 15, 244}, .treasure = {5, 11, 166},
     .facings = {{2, 6}, {4, 6}, {6, 3}, {8, 5}}, .fewest = {{1, 8}, {2, 10}, {3, 1}, {5, 1}}},
    {.firstId = 41, .open = {55, 68, 1190}, .monsters = {9, 17, 266}, .treasure = {6, 12, 184},
     .facings = {{2, 1}, {4, 3}, {6, 8}, {8, 8}}, .fewest = {{0, 1}, {1, 6}, {2, 7}, {3, 4}, {4, 2}}},
    {.firstId = 61, .open = {49, 65, 1196}, .monsters = {10, 20, 290}, .treasure = {7, 13, 188},
     .facings = {{2, 7}, {4, 3}, {6, 6}, {8, 4}}, .fewest = {{0, 1}, {1, 3}, {2, 6}, {3, 7}, {4, 2}, {5, 1}}},
    {.firstId = 81, .open = {52, 60, 1122}, .monsters = {8, 16, 246}, .treasure = {7, 11, 182},
     .facings = {{2, 3}, {4, 3}, {6, 9}, {8, 5}}, .fewest = {{1, 3}, {2, 11}, {3, 6}}},
};
// clang-format on

void expectRange(const char* what, int firstId, const Range& want, int (*measure)(int)) {
    // Starting hi at 0 works because the measures are counts and never negative.
    int lo = std::numeric_limits<int>::max(), hi = 0, total = 0;
    for (int id = firstId; id < firstId + 20; ++id) {
        const int v = measure(id);
        lo = std::min(lo, v), hi = std::max(hi, v), total += v;
    }
    // EXPECT rather than ASSERT, so one run reports all three figures. For the first pool's open
    // cells the mean shown is 1162 / 20 = 58.1.
    EXPECT_EQ(lo, want.min) << what << " least";
    EXPECT_EQ(hi, want.max) << what << " most";
    EXPECT_EQ(total, want.total) << what << " total (mean " << want.total / 20.0 << ")";
}

TEST(TilesetDataTest, EachPoolMatchesItsFigures) {
    for (const PoolFigures& pool : POOLS) {
        SCOPED_TRACE("pool of layouts " + std::to_string(pool.firstId) + " to " + std::to_string(pool.firstId + 19));
        expectRange("open cells", pool.firstId, pool.open, openCells);
        // The lambda captures nothing, so it converts to the plain function pointer that
        // expectRange takes.
        expectRange("monsters", pool.firstId, pool.monsters, [](int id) { return count(id, T::MONSTER); });
        expectRange("treasure", pool.firstId, pool.treasure, [](int id) { return count(id, T::TREASURE); });
        // A value that no layout has gets no entry, so comparing whole maps also catches a facing
        // or a fight count that shouldn't occur.
        std::map<int, int> facings, fewest;
        for (int id = pool.firstId; id < pool.firstId + 20; ++id) {
            ++facings[data()._facing[id]];
            ++fewest[fewestMonsters(id)];
        }
        EXPECT_EQ(facings, pool.facings);
        EXPECT_EQ(fewest, pool.fewest);
    }
    // The two floors whose stairs can be reached without a fight.
    for (int id = 1; id <= T::REGULAR_LAYOUT_COUNT; ++id)
        EXPECT_EQ(fewestMonsters(id) == 0, id == 45 || id == 64) << "layout " << id;
}

TEST(TilesetDataTest, RegularLayoutsHaveTheListedTraits) {
    // The check below works both ways: a listed start must face a wall, and an unlisted one must
    // face open floor.
    const std::set<int> facingAWall = {10, 18, 20, 26, 66, 87, 89, 96};
    const std::set<int> loneCell = {29, 49, 50};
    int borderStarts = 0;
    for (int id = 1; id <= T::REGULAR_LAYOUT_COUNT; ++id) {
        SCOPED_TRACE("layout " + std::to_string(id));
        const Cell start = startOf(id), stairs = cellsWith(id, T::STAIRS).at(0);
        // Steps along rows plus steps along columns. Inside the border both run from 1 to 9, so
        // 16, from corner to opposite corner, is the most possible.
        const int apart = std::abs(start.row - stairs.row) + std::abs(start.column - stairs.column);
        EXPECT_TRUE(apart >= 2 && apart <= 16) << "start and stairs " << apart << " apart";
        // Adds one when the start touches the border wall. A start in a corner meets two of the
        // conditions but still counts once.
        borderStarts += start.row == 1 || start.row == 9 || start.column == 1 || start.column == 9;
        EXPECT_EQ(isWall(id, ahead(start, data()._facing[id])), facingAWall.count(id) == 1) << "wall ahead of the start";

        const auto sealed = unreachable(id);
        if (id == 11) {
            EXPECT_EQ(sealed, (std::set<Cell>{{1, 6}, {1, 7}, {2, 6}, {2, 7}}));
            for (Cell c : sealed) EXPECT_EQ(objectAt(id, c), T::MONSTER);
        } else if (loneCell.count(id)) {
            // Must stop the test on an empty set, because the next line dereferences its first
            // element.
            ASSERT_EQ(sealed.size(), 1u);
            EXPECT_EQ(objectAt(id, *sealed.begin()), 0) << "the lone cell holds something";
        } else {
            EXPECT_TRUE(sealed.empty()) << sealed.size() << " open cells cannot be reached";
        }
    }
    EXPECT_EQ(borderStarts, 65);
}

// What the made floors promise beyond the figures: every chest can be opened and nothing the
// hero could walk to hides behind one.
TEST(TilesetDataTest, MadeLayoutsLeaveNothingBehindAChest) {
    for (int id = 1; id <= T::REGULAR_LAYOUT_COUNT; ++id) {
        if (isGiven(id)) continue;
        SCOPED_TRACE("layout " + std::to_string(id));
        // Two walks are compared: this one ignores chests, while walked below stops at them. An
        // open cell in neither set can be reached only by crossing a chest.
        const auto sealed = unreachable(id);
        std::set<Cell> walked{startOf(id)};
        std::deque<Cell> queue{startOf(id)};
        while (!queue.empty()) {
            const Cell c = queue.front();
            queue.pop_front();
            for (Cell n : around(c))
                if (!blocksWalk(id, n) && walked.insert(n).second) queue.push_back(n);
        }
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                const Cell cell{r, c};
                // Cells cut off by walls are left out; the traits test accounts for those.
                if (isWall(id, cell) || sealed.count(cell)) continue;
                // A chest is never in walked, because the walk doesn't enter it, so it is judged
                // by its neighbours instead.
                if (objectAt(id, cell) != T::TREASURE) {
                    EXPECT_TRUE(walked.count(cell)) << "cell " << r << "," << c << " only behind a chest";
                    continue;
                }
                const auto nb = around(cell);
                // One walked neighbour is enough, since the hero opens a chest from the cell
                // beside it.
                EXPECT_TRUE(std::any_of(nb.begin(), nb.end(), [&](Cell n) { return walked.count(n) > 0; }))
                    << "chest at " << r << "," << c << " cannot be opened";
            }
    }
}

TEST(TilesetDataTest, WallFacesFollowTheRuleOnMadeLayoutsAndNoTwoAreAlike) {
    // Maps each wall pattern to the first layout that has it.
    std::map<T::Grid, int> seen;
    for (int id = 1; id <= T::REGULAR_LAYOUT_COUNT; ++id) {
        T::Grid walls{};
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                // Stores only wall or no wall, so two layouts that differ just in face codes or
                // objects still count as alike. It comes before the skip below, so that fixed
                // layouts are compared too.
                walls[r][c] = isWall(id, {r, c});
                if (isGiven(id) || !isWall(id, {r, c})) continue;
                EXPECT_EQ(data()._floor[id][r][c], faceRule(id, {r, c})) << "layout " << id << " wall at " << r << "," << c;
            }
        // emplace leaves an existing entry alone and returns it, so the message can name the
        // earlier layout.
        const auto [it, fresh] = seen.emplace(walls, id);
        EXPECT_TRUE(fresh) << "layout " << id << " has the walls of layout " << it->second;
    }
}

// The fixed floors cell by cell, in numbers: a wall code where there is a wall, else the object.
using Merged = std::array<std::array<int, N>, N>;
// One number per cell is enough because no object stands on a wall and the codes don't overlap: 1
// to 4 are wall codes, and 6 upwards are objects, such as 6 for the start and 7 for the stairs.
const std::map<int, Merged> GIVEN = {
    {1,
     {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {1, 9, 1, 0, 8, 0, 8, 0, 0, 8, 1},
       {1, 0, 1, 9, 1, 9, 1, 0, 1, 0, 1},
       {1, 8, 2, 1, 1, 1, 3, 0, 1, 0, 1},
       {1, 0, 0, 0, 0, 0, 0, 0, 1, 9, 1},
       {1, 1, 1, 1, 3, 0, 2, 1, 1, 1, 1},
       {1, 9, 7, 1, 9, 0, 0, 8, 0, 9, 1},
       {1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1},
       {1, 8, 2, 3, 8, 6, 0, 4, 9, 9, 1},
       {1, 0, 0, 0, 0, 0, 0, 8, 0, 0, 1},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}}},
    {11,
     {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {1, 0, 0, 0, 0, 1, 8, 8, 1, 7, 1},
       {1, 6, 9, 1, 0, 1, 8, 8, 1, 0, 1},
       {1, 1, 1, 3, 0, 1, 1, 1, 3, 0, 1},
       {1, 8, 0, 0, 0, 1, 9, 0, 8, 0, 1},
       {1, 0, 0, 2, 1, 1, 0, 8, 0, 9, 1},
       {1, 8, 0, 8, 9, 1, 0, 2, 1, 1, 1},
       {1, 9, 8, 0, 8, 1, 0, 0, 0, 0, 1},
       {1, 1, 3, 0, 9, 1, 0, 1, 3, 8, 1},
       {1, 9, 8, 0, 0, 0, 0, 1, 9, 0, 1},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}}},
    {101,
     {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {1, 9, 9, 1, 0, 0, 0, 1, 9, 9, 1},
       {1, 9, 9, 1, 0, 7, 0, 1, 9, 9, 1},
       {1, 1, 1, 3, 0, 0, 0, 2, 1, 1, 1},
       {1, 0, 0, 0, 0, 10, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {1, 1, 1, 3, 0, 0, 0, 2, 1, 1, 1},
       {1, 9, 1, 0, 0, 0, 0, 0, 1, 9, 1},
       {1, 1, 1, 3, 0, 6, 0, 2, 1, 1, 1},
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}}},
    {102,
     {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 0, 0, 0, 7, 0, 1},
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 9, 9, 9, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 9, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 9, 9, 9, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {1, 0, 6, 0, 0, 0, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}}},
    {103,
     {{{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1},
       {1, 0, 0, 1, 0, 11, 0, 1, 0, 0, 1},
       {1, 0, 1, 1, 1, 8, 1, 1, 0, 2, 1},
       {1, 0, 0, 0, 1, 8, 1, 0, 0, 0, 1},
       {1, 3, 0, 2, 1, 8, 1, 0, 2, 1, 1},
       {1, 0, 0, 0, 1, 8, 2, 1, 0, 0, 1},
       {1, 0, 1, 1, 1, 8, 0, 2, 1, 0, 1},
       {1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1},
       {1, 0, 0, 0, 0, 6, 0, 0, 1, 0, 1},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}}},
};

TEST(TilesetDataTest, FixedLayoutsHoldExactlyTheirCells) {
    for (const auto& [id, merged] : GIVEN) {
        for (int r = 0; r < N; ++r)
            for (int c = 0; c < N; ++c) {
                const int wall = data()._floor[id][r][c], object = data()._floor_objects[id][r][c];
                EXPECT_EQ(wall > 0 ? wall : object, merged[r][c]) << "layout " << id << " cell " << r << "," << c;
            }
        EXPECT_EQ(data()._facing[id], T::FACING_UP) << "layout " << id;
    }
}

TEST(TilesetDataTest, FixedLayoutsPlayAsDescribed) {
    // The merchant's floor: stall between start and stairs, ten chests never reachable.
    EXPECT_EQ(cellsWith(101, T::SHOP), (std::vector<Cell>{{4, 5}}));
    EXPECT_EQ(startOf(101), (Cell{8, 5}));
    EXPECT_EQ(cellsWith(101, T::STAIRS), (std::vector<Cell>{{2, 5}}));
    // Two blocks of four cells in the upper corners and one single cell on each side in row 7 make
    // ten.
    const auto pockets = unreachable(101);
    EXPECT_EQ(pockets.size(), 10u);
    for (Cell c : cellsWith(101, T::TREASURE)) EXPECT_TRUE(pockets.count(c)) << "chest at " << c.row << "," << c.column;

    // The chest room: one open 9 by 9 room.
    EXPECT_EQ(openCells(102), 81);
    EXPECT_EQ(count(102, T::TREASURE), 7);
    EXPECT_EQ(startOf(102), (Cell{8, 2}));
    EXPECT_EQ(cellsWith(102, T::STAIRS), (std::vector<Cell>{{2, 8}}));
    EXPECT_TRUE(unreachable(102).empty());

    // The last floor: five guards in turn, then the boss; 27 cells out of reach at the sides.
    EXPECT_EQ(startOf(103), (Cell{9, 5}));
    EXPECT_EQ(cellsWith(103, T::MONSTER), (std::vector<Cell>{{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}));
    const Cell boss{2, 5};
    EXPECT_EQ(cellsWith(103, T::FINAL_BOSS), (std::vector<Cell>{boss}));
    // The goal's own cost is included: five guards plus the boss make 6.
    EXPECT_EQ(fewestMonstersTo(103, boss), 6) << "every guard and the boss are fought";
    EXPECT_EQ(unreachable(103).size(), 27u);

    // Layout 1: the stairs lie behind the one monster at row 8, column 1.
    EXPECT_EQ(count(1, T::MONSTER), 8);
    EXPECT_EQ(count(1, T::TREASURE), 9);
    EXPECT_EQ(cellsWith(1, T::STAIRS), (std::vector<Cell>{{6, 2}}));
    EXPECT_EQ(fewestMonsters(1), 1);
    // The count of 1 above doesn't say which monster is fought. With row 8, column 1 blocked no
    // way is left, so each way to the stairs passes that cell.
    EXPECT_EQ(fewestMonstersTo(1, {6, 2}, {{8, 1}}), -1) << "a way to the stairs avoids the guard";
}

TEST(TilesetDataTest, MapCharactersReadBackToTheCellTheyShow) {
    for (int wall = T::FLOOR; wall <= T::WALL_END; ++wall)
        for (int object : {0, T::START, T::STAIRS, T::MONSTER, T::TREASURE, T::SHOP, T::FINAL_BOSS}) {
            // Skips pairs of a wall and an object, which the invariants test rules out for the
            // layouts.
            if (wall > 0 && object) continue;
            // Starts from -1, which is none of the expected codes, so a readCell that reported
            // success without writing its results would fail below.
            int w = -1, o = -1;
            ASSERT_TRUE(T::readCell(T::cellChar(wall, object), w, o)) << wall << "/" << object;
            EXPECT_EQ(w, wall);
            EXPECT_EQ(o, object);
        }
    int w, o;
    // Only the refusal is checked; w and o start unset here and are not read afterwards.
    EXPECT_FALSE(T::readCell('x', w, o));
}

}  // namespace
