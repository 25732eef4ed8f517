#pragma once
#include <optional>
#include <random>

#include "LayoutGrid.h"
#include "PoolPlan.h"

// Puts the start, the stairs, the treasure and the monsters on a carved floor so that the
// layout meets its target: chests in nooks, guards beside them, and exactly the asked number
// of fights on the cheapest way down.
class ObjectPlacer {
public:
    explicit ObjectPlacer(std::mt19937& rng) : rng_(rng) {}

    std::optional<LayoutGrid> place(const LayoutGrid& walls, const LayoutTarget& target);

private:
    bool placeStartAndStairs(LayoutGrid& g, const LayoutTarget& target);
    bool placeTreasure(LayoutGrid& g, int count);
    void placeMonsters(LayoutGrid& g, int count);
    bool tuneFights(LayoutGrid& g, int fewest);
    bool freeCell(const LayoutGrid& g, Cell c) const;
    bool everythingReachable(const LayoutGrid& g) const;
    double guardWeight(const LayoutGrid& g, Cell c) const;
    std::optional<Cell> pick(const std::vector<Cell>& cells, const std::vector<double>& weights);

    std::mt19937& rng_;
    Cell start_{}, front_{};
};
