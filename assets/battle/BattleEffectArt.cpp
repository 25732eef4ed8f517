#include <algorithm>
#include <cmath>

#include "assets/battle/BattlePictures.h"
#include "assets/monsters/Effects.h"
#include "assets/pixel/SheetBuilder.h"
#include "platform/Bitmap.h"

namespace assets::battle {

namespace {

using pixel::Argb;
using pixel::Canvas;

constexpr Argb FLASH = 0xFFFFF8D0;
constexpr Argb FIRE_CORE = 0xFFFFD040;
constexpr Argb FIRE = 0xFFF07020;
constexpr Argb FIRE_EDGE = 0xFFB02818;
constexpr Argb SMOKE = 0xFF5A5058;
constexpr Argb SMOKE_LIGHT = 0xFF8A8088;
constexpr Argb EMBER = 0xFFFFB040;

Argb faded(Argb color, double strength) {
    strength = std::clamp(strength, 0.0, 1.0);
    return pixel::withAlpha(color, static_cast<std::uint32_t>(pixel::alphaOf(color) * strength));
}

// A disc of one colour, its rim a little ragged so the blast never reads as a plain circle.
void puff(Canvas& canvas, double cx, double cy, double radius, Argb color, int seed) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double angle = std::atan2(dy, dx);
            const double rim = radius * (0.88 + 0.12 * std::sin(angle * 5 + seed));
            if (std::hypot(dx, dy) <= rim) canvas.blend(x, y, color);
        }
}

// Cell k of 20: a white flash, a fireball that swells and darkens at its rim, then smoke
// that rises and thins while embers fly out.
Canvas explosionCell(int k) {
    Canvas cell(EXPLOSION_CELL, EXPLOSION_CELL);
    const double c = EXPLOSION_CELL / 2.0;
    if (k < 3) {
        puff(cell, c, c + 2, 4 + k * 4, FIRE, k);
        puff(cell, c, c + 2, 3 + k * 3, FLASH, k + 1);
        monsters::impactStar(cell, static_cast<int>(c), static_cast<int>(c) + 2, 5 + k * 3, FLASH);
        return cell;
    }
    const double t = (k - 3) / 16.0;  // 0 at the fireball's height, 1 at the last wisp
    const double rise = t * 8;
    if (k < 12) {
        const double r = 12 + (k - 3) * 0.6;
        puff(cell, c, c + 2 - rise, r, faded(FIRE_EDGE, 1 - t * 0.6), k);
        puff(cell, c, c + 2 - rise, r * 0.8, faded(FIRE, 1 - t), k + 2);
        puff(cell, c - 1, c + 1 - rise, r * 0.5 * (1 - t), faded(FIRE_CORE, 1 - t * 1.2), k + 3);
    }
    // Smoke puffs gather over the fire and drift apart as they fade.
    const double smoke = k < 8 ? (k - 3) / 5.0 : 1 - (k - 8) / 12.0;
    for (int i = 0; i < 4; ++i) {
        const double a = i * 1.57 + 0.6;
        const double d = 5 + t * 9;
        const double r = 5 + t * 4;
        puff(cell, c + std::cos(a) * d, c - rise + std::sin(a) * d * 0.7, r, faded(i % 2 ? SMOKE : SMOKE_LIGHT, smoke * 0.85), i);
    }
    if (k < 15) monsters::specks(cell, c, c - rise, 8 + (k - 3) * 1.2, 10 - (k - 3) / 2, EMBER, 31 + k);
    return cell;
}

}  // namespace

Canvas drawExplosionSheet() {
    const int rows = (EXPLOSION_CELLS + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    pixel::SheetBuilder sheet(EXPLOSION_CELL, EXPLOSION_CELL, SHEET_COLUMNS, rows);
    for (int k = 0; k < EXPLOSION_CELLS; ++k) sheet.place(k % SHEET_COLUMNS, k / SHEET_COLUMNS, *explosionCell(k).data());
    return Canvas(sheet.sheet());
}

Ptr<pf::Clip> makeCastMeter() {
    // A dark wooden trough with a gold rim, and the bar of gathering magic inside it.
    Canvas frame(CAST_BAR_WIDTH + 2, CAST_BAR_HEIGHT + 2);
    frame.fillRect(0, 0, frame.width(), frame.height(), 0xFF4A3018);
    frame.fillRect(1, 1, CAST_BAR_WIDTH, CAST_BAR_HEIGHT, 0xFF201018);
    frame.fillRect(1, 0, CAST_BAR_WIDTH, 1, 0xFFB08838);
    Canvas bar(CAST_BAR_WIDTH, CAST_BAR_HEIGHT);
    bar.fillRect(0, 0, CAST_BAR_WIDTH, CAST_BAR_HEIGHT, 0xFF7A60F0);
    bar.fillRect(0, 0, CAST_BAR_WIDTH, 1, 0xFFC8B8FF);
    bar.fillRect(0, CAST_BAR_HEIGHT - 1, CAST_BAR_WIDTH, 1, 0xFF4A38B0);
    for (int x = 2; x < CAST_BAR_WIDTH; x += 5) bar.set(x, 1, 0xFFFFFFFF);  // sparkles in the flow

    auto frameBitmap = std::make_shared<pf::Bitmap>(frame.data());
    auto barBitmap = std::make_shared<pf::Bitmap>(bar.data());
    barBitmap->name = "cast_stuff";
    barBitmap->x = 1;
    barBitmap->y = 1;
    auto clip = std::make_shared<pf::Clip>();
    clip->addFrame({frameBitmap, barBitmap});
    clip->gotoAndStop(1);
    return clip;
}

}  // namespace assets::battle
