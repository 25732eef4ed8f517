#pragma once
#include <cstdint>

namespace assets::dungeon {

// Deterministic noise that repeats every cell, so neighbouring pieces join without a seam.
class TileNoise {
public:
    explicit TileNoise(std::uint32_t seed) : seed_(seed) {}

    // A value in [0, 1) for a point, the same for every point one period apart.
    double at(int x, int y) const;
    // Smooth noise in [0, 1): a lattice of `step` units blended linearly (step divides the period).
    double smooth(int x, int y, int step) const;
    // The same smooth noise along the period's borders, its own inside for each drawing from 1
    // (drawing 0 is smooth() itself): pieces drawn from different drawings still join.
    double smoothWithin(int x, int y, int step, int drawing) const;
    // Distance from a point to the nearest and the second-nearest scattered seed point, seeds
    // one to a square of `step` units. Where the two are close lies a border between stones.
    struct Cells {
        double nearest;
        double second;
        int id;     // which seed is nearest, for giving each stone its own shade
        double dx;  // the point's offset from that seed, for lighting a stone from the top left
        double dy;
    };
    Cells cells(int x, int y, int step) const;

    static constexpr int PERIOD = 35;

private:
    static int wrap(int v, int period) { return ((v % period) + period) % period; }
    std::uint32_t seed_;
};

}  // namespace assets::dungeon
