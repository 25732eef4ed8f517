/*
 * Fills a carved floor in a fixed order: start and stairs, then chests, then monsters, and last a
 * tuning pass that shifts monsters until the cheapest way down costs the asked number of fights.
 * The first step stores the start and the cell it faces in start_ and front_, which the later
 * steps read, so it has to run first. Choices are weighted draws through pick. A step that can't
 * meet its goal reports it, and place either begins again from the bare walls or gives up.
 */
#include "ObjectPlacer.h"

#include <algorithm>
#include <cmath>

#include "dungeon/TilesetData.h"

namespace {

// Counts steps along rows and columns and ignores walls: (2,3) to (5,1) is 5.
int distance(Cell a, Cell b) { return std::abs(a.row - b.row) + std::abs(a.column - b.column); }

bool touches(Cell a, Cell b) { return distance(a, b) == 1; }

}  // namespace

std::optional<LayoutGrid> ObjectPlacer::place(const LayoutGrid& walls, const LayoutTarget& target) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Each attempt works on a fresh copy, so objects from a failed one don't linger.
        LayoutGrid g = walls;
        g.facing = target.facing;
        // A floor without a fitting start or stairs is handed back at once, and the caller carves
        // another; a failure in the later steps costs just one attempt.
        if (!placeStartAndStairs(g, target)) return std::nullopt;
        if (!placeTreasure(g, target.treasure)) continue;
        placeMonsters(g, target.monsters);
        if (tuneFights(g, target.fewest)) return g;
    }
    return std::nullopt;
}

bool ObjectPlacer::placeStartAndStairs(LayoutGrid& g, const LayoutTarget& target) {
    std::vector<Cell> starts;
    const auto joined = g.reach(g.openCells().front(), false);
    for (Cell c : g.openCells()) {
        if (g.openNeighbours(c) == 0) continue;  // the sealed cell
        const bool border = PoolPlan::borderStart(c.row, c.column);
        const bool wallAhead = !g.isOpen(LayoutGrid::ahead(c, target.facing));
        // Both traits must match, so a target without borderStart gets a start away from the
        // border, never merely a possible one.
        if (border == target.borderStart && wallAhead == target.facesWall) starts.push_back(c);
    }
    const auto start = pick(starts, std::vector<double>(starts.size(), 1.0));
    if (!start) return false;
    start_ = *start;
    front_ = LayoutGrid::ahead(start_, target.facing);
    g.object[start_.row][start_.column] = TilesetData::START;

    std::vector<Cell> stairs;
    std::vector<double> weights;
    const auto walk = g.reach(start_, false);
    for (Cell c : g.openCells()) {
        const int d = distance(c, start_);
        // The walk test drops a sealed cell. Stairs keep at least 3 steps from the start and off
        // the cell it faces; 16 is the distance between opposite corners of a 9 by 9 floor.
        if (!walk[c.row][c.column] || d < 3 || d > 16 || c == front_) continue;
        stairs.push_back(c);
        // Far cells and nooks win: a dead end at distance 9 weighs 27 * 4 = 108, a cell open on
        // four sides at distance 4 weighs 8 * 1 = 8.
        weights.push_back(std::pow(d, 1.5) * (1 + 4 - g.openNeighbours(c)));
    }
    const auto down = pick(stairs, weights);
    if (!down) return false;
    g.object[down->row][down->column] = TilesetData::STAIRS;
    return true;
}

bool ObjectPlacer::freeCell(const LayoutGrid& g, Cell c) const {
    // The faced cell stays empty, and a cell without open neighbours counts as sealed and takes
    // nothing.
    return g.isOpen(c) && g.objectAt(c) == 0 && !(c == front_) && g.openNeighbours(c) > 0;
}

// Every open cell but chests can be walked to, and every chest can be opened from beside it.
bool ObjectPlacer::everythingReachable(const LayoutGrid& g) const {
    const auto walk = g.reach(start_, true);
    for (Cell c : g.openCells()) {
        if (g.openNeighbours(c) == 0) continue;
        // Chest cells are tested here too, so this relies on the walk marking a chest it stops at.
        if (!walk[c.row][c.column]) return false;
        if (g.objectAt(c) != TilesetData::TREASURE) continue;
        bool openable = false;
        for (Cell n : LayoutGrid::neighbours(c))
            openable = openable || (g.isOpen(n) && g.objectAt(n) != TilesetData::TREASURE && walk[n.row][n.column]);
        if (!openable) return false;
    }
    return true;
}

bool ObjectPlacer::placeTreasure(LayoutGrid& g, int count) {
    for (int placed = 0; placed < count;) {
        std::vector<Cell> cells;
        std::vector<double> weights;
        for (Cell c : g.openCells()) {
            if (!freeCell(g, c) || touches(c, start_)) continue;
            const int walls = 4 - g.openNeighbours(c);
            cells.push_back(c);
            // A dead end is 24 times as likely as a cell with at most one wall beside it.
            weights.push_back(walls >= 3 ? 12.0 : walls == 2 ? 3.0 : 0.5);
        }
        bool done = false;
        for (int tries = 0; tries < 30 && !done; ++tries) {
            const auto c = pick(cells, weights);
            if (!c) return false;
            // The chest is put down before the test because the walk reads the object codes; if it
            // cuts something off, it is taken up again.
            g.object[c->row][c->column] = TilesetData::TREASURE;
            if (everythingReachable(g))
                done = true;
            else
                g.object[c->row][c->column] = 0;
        }
        if (!done) return false;
        ++placed;
    }
    return true;
}

// Guards stand by the chests and in the passages; the start is left clear.
double ObjectPlacer::guardWeight(const LayoutGrid& g, Cell c) const {
    // Bonuses are added before the factors apply. A passage cell beside one chest weighs 1 + 4 + 2
    // = 7; next to the start that falls to 0.35, and next to another monster to 1.75.
    double w = 1.0;
    for (Cell n : LayoutGrid::neighbours(c))
        if (g.objectAt(n) == TilesetData::TREASURE) w += 4.0;
    if (g.openNeighbours(c) == 2) w += 2.0;
    if (touches(c, start_)) w *= 0.05;
    // Guards spread out rather than stand in crowds.
    for (Cell n : LayoutGrid::neighbours(c))
        if (g.objectAt(n) == TilesetData::MONSTER) w *= 0.25;
    return w;
}

void ObjectPlacer::placeMonsters(LayoutGrid& g, int count) {
    for (int placed = 0; placed < count; ++placed) {
        std::vector<Cell> cells;
        std::vector<double> weights;
        // Weights are worked out anew for each monster, since those already placed push the next
        // ones away.
        for (Cell c : g.openCells())
            if (freeCell(g, c)) cells.push_back(c), weights.push_back(guardWeight(g, c));
        const auto c = pick(cells, weights);
        if (!c) return;
        g.object[c->row][c->column] = TilesetData::MONSTER;
    }
}

// Moves guards onto or off the cheapest way down until it costs exactly `fewest` fights.
bool ObjectPlacer::tuneFights(LayoutGrid& g, int fewest) {
    for (int step = 0; step < 300; ++step) {
        std::vector<Cell> path;
        const int now = g.fewestMonsters(&path);
        // Chests close the way, not monsters, so moving monsters can't help here.
        if (now < 0) return false;
        if (now == fewest) return true;
        std::vector<Cell> monsters, onPath, offPath;
        for (Cell c : g.openCells()) {
            const bool on = std::find(path.begin(), path.end(), c) != path.end();
            // The list named monsters gets those off the path; onPath mixes monsters and free
            // cells, which the copies below separate.
            if (g.objectAt(c) == TilesetData::MONSTER)
                (on ? onPath : monsters).push_back(c);
            else if (freeCell(g, c))
                (on ? onPath : offPath).push_back(c);
        }
        std::vector<Cell> from, to;
        // With 1 fight where 3 are asked, a monster from elsewhere moves onto the path. The count
        // is taken afresh in the next step, because the cheapest way may now run around it.
        if (now < fewest) {
            from = monsters;
            std::copy_if(onPath.begin(), onPath.end(), std::back_inserter(to),
                         [&](Cell c) { return g.objectAt(c) == 0 && !touches(c, start_); });
        } else {
            std::copy_if(onPath.begin(), onPath.end(), std::back_inserter(from),
                         [&](Cell c) { return g.objectAt(c) == TilesetData::MONSTER; });
            to = offPath;
        }
        std::vector<double> toWeights;
        for (Cell c : to) toWeights.push_back(guardWeight(g, c));
        const auto a = pick(from, std::vector<double>(from.size(), 1.0));
        const auto b = pick(to, toWeights);
        if (!a || !b) return false;
        // One monster leaves and one arrives, so the total stays as placed.
        g.object[a->row][a->column] = 0;
        g.object[b->row][b->column] = TilesetData::MONSTER;
    }
    return false;
}

// Weights pair with cells by index and need not add up to 1. An empty list gives no cell, which
// callers take as failure or as the end of their work.
std::optional<Cell> ObjectPlacer::pick(const std::vector<Cell>& cells, const std::vector<double>& weights) {
    if (cells.empty()) return std::nullopt;
    std::discrete_distribution<size_t> d(weights.begin(), weights.end());
    return cells[d(rng_)];
}
