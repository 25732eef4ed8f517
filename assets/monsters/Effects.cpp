/*
 * Lays highlights straight onto a canvas in whole pixels, over what is already drawn. Each effect
 * walks its shape in a loop and either blends a pixel at a computed alpha or sets it outright.
 * Nothing is kept between calls, so overlapping effects depend on call order.
 */
#include "assets/monsters/Effects.h"

#include <algorithm>
#include <cmath>

namespace assets::monsters {

namespace {

using pixel::Argb;

constexpr double DEGREES = 3.14159265358979323846 / 180.0;

// Halves go up even below zero: -2.5 gives -2, where std::round would give -3.
int roundTo(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// A small deterministic scatter, the same on every run and platform.
double scatter(int seed, int i) {
    // Unsigned products wrap by definition, so overflow here is harmless and repeatable.
    std::uint32_t v = static_cast<std::uint32_t>(seed) * 2654435761u + static_cast<std::uint32_t>(i) * 40503u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return (v % 1000u) / 1000.0;
}

}  // namespace

void slashArc(pixel::Canvas& canvas, double cx, double cy, double radius, double fromDeg, double toDeg, Argb color) {
    // About one step per pixel of arc: 95 degrees at radius 14 gives 23. The minimum of 4 also
    // keeps the division by steps valid.
    int steps = std::max(4, static_cast<int>(std::abs(toDeg - fromDeg) * DEGREES * radius));
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double a = (fromDeg + (toDeg - fromDeg) * t) * DEGREES;
        auto alpha = static_cast<std::uint32_t>(60 + 195 * t);
        int x = roundTo(cx + std::cos(a) * radius), y = roundTo(cy + std::sin(a) * radius);
        canvas.blend(x, y, pixel::withAlpha(color, alpha));
        // The leading half is two units thick.
        if (t > 0.5)
            canvas.blend(roundTo(cx + std::cos(a) * (radius - 1)), roundTo(cy + std::sin(a) * (radius - 1)),
                         pixel::withAlpha(color, alpha * 3 / 4));
    }
}

void impactStar(pixel::Canvas& canvas, int x, int y, int size, Argb color) {
    Argb core = pixel::lighter(color, 2);
    for (int i = -size; i <= size; ++i) {
        // Fades from 255 at the centre to 105 at the tips; max avoids dividing by zero when size
        // is 0.
        auto alpha = static_cast<std::uint32_t>(255 - 150 * std::abs(i) / std::max(1, size));
        canvas.blend(x + i, y, pixel::withAlpha(color, alpha));
        canvas.blend(x, y + i, pixel::withAlpha(color, alpha));
    }
    for (int i = 1; i <= size / 2; ++i)
        for (auto [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
            canvas.blend(x + dx * i, y + dy * i, pixel::withAlpha(color, 150));
    // Set last, because both rays have blended over the centre.
    canvas.set(x, y, core);
}

void glowOrb(pixel::Canvas& canvas, double cx, double cy, double radius, Argb color) {
    double halo = radius + 2.0;
    Argb core = pixel::lighter(color, 2);
    for (int y = static_cast<int>(cy - halo) - 1; y <= static_cast<int>(cy + halo) + 1; ++y)
        for (int x = static_cast<int>(cx - halo) - 1; x <= static_cast<int>(cx + halo) + 1; ++x) {
            // Measured from the pixel's centre, hence the half offsets.
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= radius * 0.5)
                canvas.set(x, y, core);
            else if (d <= radius)
                canvas.set(x, y, pixel::opaque(color));
            else if (d <= halo)
                canvas.blend(x, y, pixel::withAlpha(color, static_cast<std::uint32_t>(150 * (halo - d) / (halo - radius))));
        }
}

void specks(pixel::Canvas& canvas, double cx, double cy, double spread, int count, Argb color, int seed) {
    for (int i = 0; i < count; ++i) {
        // Even indices pick angles and odd ones distances, so raising count leaves earlier specks
        // in place.
        double a = scatter(seed, i * 2) * 360.0 * DEGREES, d = scatter(seed, i * 2 + 1) * spread;
        int x = roundTo(cx + std::cos(a) * d), y = roundTo(cy + std::sin(a) * d);
        canvas.set(x, y, i % 3 == 0 ? pixel::lighter(color, 2) : pixel::opaque(color));
    }
}

}  // namespace assets::monsters
