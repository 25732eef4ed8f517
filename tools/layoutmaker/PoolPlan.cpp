/*
 * Holds the figures of the five pools and deals them out as one target per layout. The given
 * layouts are measured first and their values taken out of the pool's totals and lists; what is
 * left is spread over the free layouts. Open cells, monsters and treasure share a loose ranking,
 * while facings, fights and border starts are shuffled apart. The draws come from the caller's
 * generator in a fixed order, so moving one changes what a seed produces.
 */
#include "PoolPlan.h"

#include <algorithm>
#include <numeric>

#include "LayoutGrid.h"
#include "dungeon/TilesetData.h"

namespace {

// clang-format off
const std::vector<PoolTargets> POOLS = {
    {.name = "temple", .style = PoolStyle::TEMPLE, .firstId = 1, .openMin = 50, .openMax = 67, .openTotal = 1162, .monsterMin = 6, .monsterMax = 18, .monsterTotal = 224, .treasureMin = 4, .treasureMax = 10, .treasureTotal = 142, .facings = {3, 6, 5, 6}, .fewestMonsters = {0, 8, 7, 5, 0, 0}, .borderStarts = 13},
    {.name = "catacombs", .style = PoolStyle::CATACOMBS, .firstId = 21, .openMin = 53, .openMax = 65, .openTotal = 1132, .monsterMin = 7, .monsterMax = 15, .monsterTotal = 244, .treasureMin = 5, .treasureMax = 11, .treasureTotal = 166, .facings = {6, 6, 3, 5}, .fewestMonsters = {0, 8, 10, 1, 0, 1}, .borderStarts = 13},
    {.name = "earthCave", .style = PoolStyle::EARTH_CAVE, .firstId = 41, .openMin = 55, .openMax = 68, .openTotal = 1190, .monsterMin = 9, .monsterMax = 17, .monsterTotal = 266, .treasureMin = 6, .treasureMax = 12, .treasureTotal = 184, .facings = {1, 3, 8, 8}, .fewestMonsters = {1, 6, 7, 4, 2, 0}, .borderStarts = 13},
    {.name = "swamp", .style = PoolStyle::SWAMP, .firstId = 61, .openMin = 49, .openMax = 65, .openTotal = 1196, .monsterMin = 10, .monsterMax = 20, .monsterTotal = 290, .treasureMin = 7, .treasureMax = 13, .treasureTotal = 188, .facings = {7, 3, 6, 4}, .fewestMonsters = {1, 3, 6, 7, 2, 1}, .borderStarts = 13},
    {.name = "volcano", .style = PoolStyle::VOLCANO, .firstId = 81, .openMin = 52, .openMax = 60, .openTotal = 1122, .monsterMin = 8, .monsterMax = 16, .monsterTotal = 246, .treasureMin = 7, .treasureMax = 11, .treasureTotal = 182, .facings = {3, 3, 9, 5}, .fewestMonsters = {0, 3, 11, 6, 0, 0}, .borderStarts = 13},
};
// clang-format on

constexpr int FACES_WALL[] = {10, 18, 20, 26, 66, 87, 89, 96};
// Ids in these lists are the game's layout ids, not positions within a pool.
constexpr int SEALED_CELL[] = {29, 49, 50};
constexpr int GIVEN[] = {1, 11};
// Each id here uses up one zero of its pool's fewestMonsters, so the two must agree in number.
constexpr int NO_FIGHT[] = {45, 64};
// The order has to match PoolTargets::facings, as deal pairs the two by index.
constexpr int FACING_CODES[] = {TilesetData::FACING_DOWN, TilesetData::FACING_LEFT, TilesetData::FACING_UP,
                                TilesetData::FACING_RIGHT};

template <class List>
bool listed(const List& list, int id) {
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

// Values for the free layouts so that, with the fixed ones, the pool reaches its least and
// greatest value and its total. Sorted from small to large.
std::vector<int> spread(int freeCount, int lo, int hi, int total, const std::vector<int>& fixed, std::mt19937& rng) {
    // Starts from random values and nudges them one at a time until the sum fits. The total must
    // be reachable within lo and hi, or the loop has no end. For the swamp's open cells nothing is
    // fixed: 49 and 65 are pinned, and the other 18 values must come to 1196 - 114 = 1082, about
    // 60 each.
    std::vector<int> v(freeCount);
    std::uniform_int_distribution<int> any(lo, hi);
    for (int& x : v) x = any(rng);
    const bool hasLo = std::count(fixed.begin(), fixed.end(), lo) > 0;
    const bool hasHi = std::count(fixed.begin(), fixed.end(), hi) > 0;
    // Pinned values sit at the front; one is needed only when no given layout already has that
    // extreme.
    int pinned = 0;
    if (!hasLo) v[pinned++] = lo;
    if (!hasHi) v[pinned++] = hi;
    int sum = std::accumulate(v.begin(), v.end(), 0) + std::accumulate(fixed.begin(), fixed.end(), 0);
    // Drawing from behind the pinned entries keeps the least and greatest value from being nudged
    // away.
    std::uniform_int_distribution<int> pick(pinned, freeCount - 1);
    while (sum != total) {
        int& x = v[pick(rng)];
        if (sum < total && x < hi)
            ++x, ++sum;
        else if (sum > total && x > lo)
            --x, --sum;
    }
    // Sorting gives the three figures a common ranking, which deal relies on when it reads them
    // with one index.
    std::sort(v.begin(), v.end());
    return v;
}

// Loosely pairs ranks: a roomy layout tends to hold more, never strictly.
void jostle(std::vector<int>& v, std::mt19937& rng) {
    // Ends at size - 2 so that k + 1 is still an element; the list needs at least two values.
    // Swapping neighbours moves a value a few ranks at most times and leaves the sum alone.
    std::uniform_int_distribution<size_t> pick(0, v.size() - 2);
    for (size_t i = 0; i < v.size() * 2; ++i) {
        const size_t k = pick(rng);
        std::swap(v[k], v[k + 1]);
    }
}

}  // namespace

const std::vector<PoolTargets>& PoolPlan::pools() { return POOLS; }
bool PoolPlan::facesWall(int id) { return listed(FACES_WALL, id); }
bool PoolPlan::hasSealedCell(int id) { return listed(SEALED_CELL, id); }
bool PoolPlan::isGiven(int id) { return listed(GIVEN, id); }
// Rows and columns 1 and 9 are the outermost floor, right beside the outer wall.
bool PoolPlan::borderStart(int row, int column) { return row == 1 || row == 9 || column == 1 || column == 9; }

std::vector<LayoutTarget> PoolPlan::deal(const PoolTargets& pool, const TilesetData& data, std::mt19937& rng) {
    std::vector<LayoutTarget> plan(20);
    std::vector<int> fixedOpen, fixedMonsters, fixedTreasure, facings, fewest;
    int borderLeft = pool.borderStarts;
    // Turns counts into one entry per layout: the temple's {3, 6, 5, 6} becomes 3 down, 6 left, 5
    // up and 6 right, 20 in all. The fights are laid out the same way.
    for (int k = 0; k < 4; ++k) facings.insert(facings.end(), pool.facings[k], FACING_CODES[k]);
    for (int n = 0; n < 6; ++n) fewest.insert(fewest.end(), pool.fewestMonsters[n], n);

    std::vector<int> freeIds;
    for (int i = 0; i < 20; ++i) {
        LayoutTarget& t = plan[i];
        t.id = pool.firstId + i;
        t.facesWall = facesWall(t.id);
        t.sealedCell = hasSealedCell(t.id);
        t.given = isGiven(t.id);
        if (!t.given) {
            freeIds.push_back(i);
            continue;
        }
        // A given layout's target is read off its own map, so the sums below include what it
        // really holds.
        const LayoutGrid g = LayoutGrid::fromData(data, t.id);
        const Cell start = g.find(TilesetData::START);
        t.open = g.openCount();
        t.monsters = g.count(TilesetData::MONSTER);
        t.treasure = g.count(TilesetData::TREASURE);
        t.facing = g.facing;
        t.fewest = g.fewestMonsters();
        t.borderStart = borderStart(start.row, start.column);
        fixedOpen.push_back(t.open);
        fixedMonsters.push_back(t.monsters);
        fixedTreasure.push_back(t.treasure);
        borderLeft -= t.borderStart;
        // Removes a single entry, not each equal one. The given layout's facing and fights must
        // occur in the pool's figures, since erasing at the end of the list is not allowed.
        facings.erase(std::find(facings.begin(), facings.end(), t.facing));
        fewest.erase(std::find(fewest.begin(), fewest.end(), t.fewest));
    }
    const int n = static_cast<int>(freeIds.size());
    auto open = spread(n, pool.openMin, pool.openMax, pool.openTotal, fixedOpen, rng);
    auto monsters = spread(n, pool.monsterMin, pool.monsterMax, pool.monsterTotal, fixedMonsters, rng);
    auto treasure = spread(n, pool.treasureMin, pool.treasureMax, pool.treasureTotal, fixedTreasure, rng);
    // Open stays sorted; only the other two lose their strict order.
    jostle(monsters, rng);
    jostle(treasure, rng);
    // One shuffled rank serves three figures: if order[0] is 17, the first free layout gets the
    // value at index 17 of open, monsters and treasure alike.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    std::shuffle(facings.begin(), facings.end(), rng);

    // The layouts that must be fought through least take the zeros first.
    std::shuffle(fewest.begin(), fewest.end(), rng);
    for (int i : freeIds)
        if (listed(NO_FIGHT, plan[i].id)) plan[i].fewest = 0;
    // The zeros are spent on the listed layouts. In earthCave one zero goes to id 45, which leaves
    // 19 values for the 19 others, so nextFewest stays within the list.
    fewest.erase(std::remove(fewest.begin(), fewest.end(), 0), fewest.end());

    size_t nextFewest = 0;
    for (int k = 0; k < n; ++k) {
        LayoutTarget& t = plan[freeIds[k]];
        t.open = open[order[k]];
        t.monsters = monsters[order[k]];
        t.treasure = treasure[order[k]];
        t.facing = facings[k];
        if (!listed(NO_FIGHT, t.id)) t.fewest = fewest[nextFewest++];
        t.borderStart = k < borderLeft;
    }
    // Which layouts start by the border is dealt apart from the other figures.
    std::vector<bool> border(n);
    // Setting the first borderLeft flags and then shuffling gives exactly that many border starts,
    // wherever they land.
    for (int k = 0; k < n; ++k) border[k] = k < borderLeft;
    std::shuffle(border.begin(), border.end(), rng);
    for (int k = 0; k < n; ++k) plan[freeIds[k]].borderStart = border[k];
    return plan;
}
