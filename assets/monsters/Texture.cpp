/*
 * Repaints single pixels of an already drawn figure by key, before a palette turns keys into
 * colours. The shading and pitting passes test a copy taken on entry, so their own writes never
 * change a later decision, while the scale pass reads the live figure.
 */
#include "assets/monsters/Texture.h"

namespace assets::monsters {

namespace {

// A small deterministic hash, the same on every run and platform.
unsigned grain(int x, int y, int seed) {
    // Unsigned casts make the products wrap, so negative or large inputs stay well defined.
    auto v = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
             static_cast<std::uint32_t>(seed) * 83492791u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return v;
}

}  // namespace

pixel::Ramp softRamp(std::uint32_t rgb) {
    pixel::Argb mid = pixel::opaque(rgb);
    return {.light = pixel::lighter(mid), .mid = mid, .dark = pixel::mix(mid, pixel::darker(mid), 0.7)};
}

void shadeAway(Figure& f, char key, char shadow, int depth, const std::string& body, char lit) {
    const Figure before = f;
    // The body list must include the key itself, or its own neighbours would count as outside and
    // every pixel as rim.
    auto wasInside = [&](int x, int y) { return body.find(before.at(x, y)) != std::string::npos; };
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            if (before.at(x, y) != key) continue;
            if (!wasInside(x - 1, y) || !wasInside(x, y - 1)) {
                if (lit != Figure::CLEAR) f.set(x, y, lit);
                continue;  // the lit rim stays lit
            }
            bool away = false;
            // With depth 2 on a row filling columns 0 to 4, columns 3 and 4 darken and column 2
            // keeps its key.
            for (int d = 1; d <= depth && !away; ++d)
                away = !wasInside(x + d, y) || !wasInside(x, y + d) || !wasInside(x + d, y + d);
            if (away) f.set(x, y, shadow);
        }
}

void weather(Figure& f, char key, char pit, char chip, int every, int seed) {
    if (every <= 0) return;
    const Figure before = f;
    for (int y = 1; y + 1 < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            // Only well inside the material, so the grain never frays its edge.
            if (before.at(x, y) != key || before.at(x, y - 1) != key || before.at(x, y + 1) != key) continue;
            if (before.at(x - 1, y) != key || before.at(x + 1, y) != key) continue;
            if (grain(x, y, seed) % static_cast<unsigned>(every) != 0) continue;
            f.set(x, y, pit);
            // Rows run downward, so where two pits stack, the lower one's chip replaces the upper
            // pit.
            f.set(x, y - 1, chip);
        }
}

void scales(Figure& f, int x, int y, int w, int h, char key, char scale, int pitch) {
    // A pitch of zero would never advance either loop.
    if (pitch < 2) return;
    for (int row = 0; row * pitch / 2 < h; ++row) {
        // Multiplying before halving keeps odd pitches even: pitch 5 puts rows at 0, 2, 5 and 7.
        int sy = y + row * pitch / 2;
        int offset = (row % 2) * (pitch / 2);
        for (int sx = x + offset; sx < x + w; sx += pitch) {
            // A small smile: the lower rim of one scale where it overlaps the next.
            for (auto [dx, dy] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 0}}) {
                if (dx >= pitch) continue;
                int px = sx + dx, py = sy + dy;
                if (py < y + h && f.at(px, py) == key) f.set(px, py, scale);
            }
        }
    }
}

}  // namespace assets::monsters
