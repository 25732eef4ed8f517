/*
 * Paints the frames of a glow animation and lays them side by side in one row. Each frame depends
 * on its cell number alone: a halo goes down first, then stars are blended over it.
 */
#include <cmath>

#include "assets/pixel/SheetBuilder.h"
#include "assets/treasure/TreasurePictures.h"

namespace assets::treasure {

namespace {

constexpr Argb HALO = pixel::opaque(0xFFF0A0);
constexpr Argb STAR = pixel::opaque(0xFFFFF0);
constexpr double HALO_RADIUS = 10.5;
constexpr int STARS = 4;

// A four-pointed star; its arms fade toward their tips.
void star(Canvas& canvas, int x, int y, int arm) {
    canvas.blend(x, y, STAR);
    for (int d = 1; d <= arm; ++d) {
        // Alpha runs 224, 144, 64 for d = 1, 2, 3; an arm of 4 would go below zero and wrap, so
        // keep arms to 3 at most.
        std::uint32_t alpha = static_cast<std::uint32_t>(0xE0 - 0x50 * (d - 1));
        for (auto [dx, dy] : {std::pair{d, 0}, std::pair{-d, 0}, std::pair{0, d}, std::pair{0, -d}})
            canvas.blend(x + dx, y + dy, pixel::withAlpha(STAR, alpha));
    }
}

}  // namespace

// A soft halo around the rising item that breathes in and out, with stars circling it.
Canvas drawItemGlow(int cell) {
    Canvas canvas(GLOW_CELL, GLOW_CELL);
    const double pulse = cell % 2 ? 1.0 : 0.8;
    for (int y = 0; y < GLOW_CELL; ++y)
        for (int x = 0; x < GLOW_CELL; ++x) {
            double d = std::hypot(x - GLOW_CENTRE, y - GLOW_CENTRE) / HALO_RADIUS;
            // Past the rim the squared falloff below would grow again, so those pixels must be
            // skipped.
            if (d >= 1) continue;
            canvas.set(x, y, pixel::withAlpha(HALO, static_cast<std::uint32_t>(0xA0 * pulse * (1 - d) * (1 - d))));
        }
    for (int i = 0; i < STARS; ++i) {
        // Over the whole sheet each star moves a quarter turn, to where the next one began, so the
        // circling has no jump in angle. Star 0 in cell 0 sits at -45 degrees, reach 8: 6 right, 6
        // up.
        double angle = (i + cell / static_cast<double>(GLOW_CELLS)) * 2 * M_PI / STARS - M_PI / 4;
        double reach = 8 + (i + cell) % 2;
        int x = GLOW_CENTRE + static_cast<int>(std::lround(std::cos(angle) * reach));
        int y = GLOW_CENTRE + static_cast<int>(std::lround(std::sin(angle) * reach));
        star(canvas, x, y, (i + cell) % 3 == 0 ? 2 : 1);
    }
    return canvas;
}

Ptr<pf::BitmapData> drawItemGlowSheet() {
    pixel::SheetBuilder sheet(GLOW_CELL, GLOW_CELL, GLOW_CELLS, 1);
    for (int cell = 0; cell < GLOW_CELLS; ++cell) sheet.place(cell, 0, *drawItemGlow(cell).data());
    return sheet.sheet();
}

}  // namespace assets::treasure
