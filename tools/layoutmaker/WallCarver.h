#pragma once
#include <functional>
#include <optional>
#include <random>

#include "LayoutGrid.h"
#include "PoolPlan.h"

// Cuts a pool's kind of floor out of solid rock: walls and open cells only, with exactly the
// asked number of open cells, all joined, and with `sealedCell` one more walled off alone.
class WallCarver {
public:
    explicit WallCarver(std::mt19937& rng) : rng_(rng) {}

    std::optional<LayoutGrid> carve(PoolStyle style, int open, bool sealedCell);

private:
    using Weight = std::function<double(const LayoutGrid&, Cell)>;

    void temple(LayoutGrid& g);
    void catacombs(LayoutGrid& g, int open);
    void earthCave(LayoutGrid& g);
    void swamp(LayoutGrid& g);
    void volcano(LayoutGrid& g);

    void openCell(LayoutGrid& g, Cell c, bool mirrored);
    void closeCell(LayoutGrid& g, Cell c, bool mirrored);
    void openPath(LayoutGrid& g, Cell a, Cell b, bool mirrored);
    void joinAll(LayoutGrid& g, bool mirrored);
    bool reachCount(LayoutGrid& g, int open, bool mirrored, const Weight& closeWeight, const Weight& openWeight);
    bool sealOne(LayoutGrid& g);
    std::optional<Cell> pick(const std::vector<Cell>& cells, const std::vector<double>& weights);
    int roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double chance() { return std::uniform_real_distribution<double>(0, 1)(rng_); }

    std::mt19937& rng_;
};
