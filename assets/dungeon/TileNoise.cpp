/*
 * Derives each noise value by hashing a position with the seed, so nothing is stored between calls
 * and the order of calls does not matter. Coordinates are wrapped to the period before hashing,
 * which makes opposite edges meet. Single points hash directly, smooth noise blends four hashed
 * lattice nodes, and the stone pattern measures distances to hashed seed points.
 */
#include "assets/dungeon/TileNoise.h"

#include <cmath>
#include <limits>

namespace assets::dungeon {

namespace {

std::uint32_t mixBits(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Keeps the low 24 bits and divides by 2^24, so the largest result stays just below 1.
double unit(std::uint32_t h) { return (h & 0xFFFFFFu) / static_cast<double>(0x1000000); }

}  // namespace

double TileNoise::at(int x, int y) const {
    return unit(mixBits(static_cast<std::uint32_t>(wrap(x, PERIOD)), static_cast<std::uint32_t>(wrap(y, PERIOD)), seed_));
}

double TileNoise::smooth(int x, int y, int step) const { return smoothWithin(x, y, step, 0); }

double TileNoise::smoothWithin(int x, int y, int step, int drawing) const {
    // A step that does not divide 35 breaks the seam: step 10 gives 3 nodes, yet x = 34 falls in
    // square 3, which wraps onto square 0. A step above 35 makes the lattice 0 and wrap() divides
    // by zero.
    int lattice = PERIOD / step;
    int px = wrap(x, PERIOD), py = wrap(y, PERIOD);
    int gx = px / step, gy = py / step;
    double fx = static_cast<double>(px % step) / step, fy = static_cast<double>(py % step) / step;
    auto node = [&](int i, int j) {
        const int wi = wrap(i, lattice), wj = wrap(j, lattice);
        const bool border = wi == 0 || wj == 0;
        // Nodes in row or column 0 ignore the drawing, and wrapping makes them the far edge too,
        // so all drawings agree there.
        const std::uint32_t seed = seed_ + 77 + (border ? 0u : 7919u * static_cast<std::uint32_t>(drawing));
        return unit(mixBits(static_cast<std::uint32_t>(wi), static_cast<std::uint32_t>(wj), seed));
    };
    double top = node(gx, gy) * (1 - fx) + node(gx + 1, gy) * fx;
    double bottom = node(gx, gy + 1) * (1 - fx) + node(gx + 1, gy + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

TileNoise::Cells TileNoise::cells(int x, int y, int step) const {
    int lattice = PERIOD / step;
    int px = wrap(x, PERIOD), py = wrap(y, PERIOD);
    int gx = px / step, gy = py / step;
    Cells out{
        .nearest = std::numeric_limits<double>::max(), .second = std::numeric_limits<double>::max(), .id = 0, .dx = 0, .dy = 0};
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            // The square stays unwrapped for distances but is wrapped for hashing. With step 7 at
            // x = 0, the left neighbour is -1: it takes column 4's hash yet lies just left of the
            // point.
            int cx = gx + i, cy = gy + j;
            auto wx = static_cast<std::uint32_t>(wrap(cx, lattice)), wy = static_cast<std::uint32_t>(wrap(cy, lattice));
            std::uint32_t h = mixBits(wx, wy, seed_ + 191);
            // Seeds stay in the middle of their square so that stones keep a fair size.
            double sx = cx * step + step * (0.2 + 0.6 * unit(h));
            double sy = cy * step + step * (0.2 + 0.6 * unit(h >> 7));
            double d = std::hypot(px + 0.5 - sx, py + 0.5 - sy);
            if (d < out.nearest) {
                // The old nearest becomes the runner-up; without this step the gap between the two
                // would be wrong.
                out.second = out.nearest;
                out.nearest = d;
                // Unique while the lattice has at most 16 columns; with step 7, column 2 of row 3
                // gives 50.
                out.id = static_cast<int>(wy * 16 + wx);
                out.dx = px + 0.5 - sx;
                out.dy = py + 0.5 - sy;
            } else if (d < out.second) {
                out.second = d;
            }
        }
    return out;
}

}  // namespace assets::dungeon
