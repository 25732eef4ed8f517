#pragma once
#include <cstdint>

namespace assets::pixel {

// Colours are 0xAARRGGBB, not premultiplied, like pf::BitmapData.
using Argb = std::uint32_t;

constexpr Argb TRANSPARENT_INK = 0x00000000;
constexpr Argb MISSING_INK = 0xFFFF00FF;  // magenta: a sprite key the palette lacks

constexpr Argb opaque(std::uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }
constexpr std::uint32_t alphaOf(Argb c) { return c >> 24; }
constexpr Argb withAlpha(Argb c, std::uint32_t alpha) { return (alpha << 24) | (c & 0xFFFFFFu); }

// Linear mix of two colours, alpha included: t = 0 gives a, t = 1 gives b.
Argb mix(Argb a, Argb b, double t);
// One shading step down: darker and a little cooler, the way shadows read in pixel art.
// Pure black stays black; anything else stays above black.
Argb darker(Argb c, int steps = 1);
// One shading step up, toward a warm white.
Argb lighter(Argb c, int steps = 1);
// src drawn over dst with src's alpha.
Argb blendOver(Argb dst, Argb src);
// Perceived brightness, 0 to 255.
int luminance(Argb c);

// The three tones of one material: lit side, body, shadow side.
struct Ramp {
    Argb light = 0;
    Argb mid = 0;
    Argb dark = 0;

    static Ramp from(Argb mid) { return Ramp{.light = lighter(mid), .mid = mid, .dark = darker(mid)}; }
    static Ramp fromRgb(std::uint32_t rgb) { return from(opaque(rgb)); }
};

}  // namespace assets::pixel
