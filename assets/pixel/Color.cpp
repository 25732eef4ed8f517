/*
 * Does the colour arithmetic behind shading, blending and outlining. Each function unpacks 8-bit
 * channels, works in floating point or integers, and the ones that return a new colour round and
 * clamp before packing it again.
 */
#include "assets/pixel/Color.h"

#include <algorithm>
#include <cmath>

namespace assets::pixel {

namespace {

constexpr Argb WARM_WHITE = 0xFFFFF4D8;
constexpr double LIGHTER_STEP = 0.36;
// Shadows lose less blue than red, so they drift cool instead of going muddy.
constexpr double DARKER_RED = 0.62;
constexpr double DARKER_GREEN = 0.64;
constexpr double DARKER_BLUE = 0.72;
constexpr std::uint32_t DARKEST_NOT_BLACK = 0x0C;

std::uint32_t channel(Argb c, int shift) { return (c >> shift) & 0xFFu; }

std::uint32_t clampChannel(double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)); }

Argb pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

}  // namespace

Argb mix(Argb a, Argb b, double t) {
    auto lerp = [&](int shift) {
        // The cast keeps the difference signed; unsigned channels would wrap when b is below a.
        return clampChannel(channel(a, shift) + (static_cast<double>(channel(b, shift)) - channel(a, shift)) * t);
    };
    return pack(lerp(24), lerp(16), lerp(8), lerp(0));
}

// Factors accumulate unrounded over the steps, and alpha is kept. One step takes a grey of 100 to
// 62, 64, 72. A grey of 15 would fall to 9, 10, 11, under the floor of 12, so it becomes 12 in all
// three.
Argb darker(Argb c, int steps) {
    if ((c & 0xFFFFFFu) == 0) return c;
    double r = channel(c, 16), g = channel(c, 8), b = channel(c, 0);
    for (int i = 0; i < steps; ++i) {
        r *= DARKER_RED;
        g *= DARKER_GREEN;
        b *= DARKER_BLUE;
    }
    std::uint32_t rr = clampChannel(r), gg = clampChannel(g), bb = clampChannel(b);
    if (std::max({rr, gg, bb}) < DARKEST_NOT_BLACK) {
        // Stop short of black: a near-black stays as it is, anything else ends on the floor.
        bool nearBlack = std::max({channel(c, 16), channel(c, 8), channel(c, 0)}) < DARKEST_NOT_BLACK;
        if (nearBlack) return c;
        rr = gg = bb = DARKEST_NOT_BLACK;
    }
    return pack(alphaOf(c), rr, gg, bb);
}

Argb lighter(Argb c, int steps) {
    Argb out = c;
    // The white borrows c's alpha so that mixing leaves alpha unchanged. Each step covers 36% of
    // the remaining distance: a red of 0 becomes 92.
    for (int i = 0; i < steps; ++i) out = mix(out, withAlpha(WARM_WHITE, alphaOf(c)), LIGHTER_STEP);
    return out;
}

Argb blendOver(Argb dst, Argb src) {
    double sa = alphaOf(src) / 255.0;
    if (sa >= 1.0) return src;
    // Also keeps oa above zero for the division below.
    if (sa <= 0.0) return dst;
    double da = alphaOf(dst) / 255.0;
    double oa = sa + da * (1 - sa);
    auto comp = [&](int shift) { return clampChannel((channel(src, shift) * sa + channel(dst, shift) * da * (1 - sa)) / oa); };
    return pack(clampChannel(oa * 255), comp(16), comp(8), comp(0));
}

// The weights add up to 1000, so white gives 255; alpha is ignored.
int luminance(Argb c) { return static_cast<int>((channel(c, 16) * 299 + channel(c, 8) * 587 + channel(c, 0) * 114) / 1000); }

}  // namespace assets::pixel
