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

// A disc of one colour, its rim a little ragged so no blob reads as a plain circle.
void puff(Canvas& canvas, double cx, double cy, double radius, Argb color, int seed) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double angle = std::atan2(dy, dx);
            const double rim = radius * (0.9 + 0.06 * std::sin(angle * 3 + seed) + 0.04 * std::sin(angle * 7 + 2 * seed));
            if (std::hypot(dx, dy) <= rim) canvas.blend(x, y, color);
        }
}

// A billow: a ring of balls round a middle one, so the cloud's edge is a run of bumps.
void billow(Canvas& canvas, double cx, double cy, double radius, Argb color, int seed) {
    puff(canvas, cx, cy, radius * 0.7, color, seed);
    static constexpr double OFFSETS[6] = {0.2, 1.3, 2.2, 3.3, 4.1, 5.3};
    for (int i = 0; i < 6; ++i) {
        const double a = OFFSETS[(i + seed) % 6] + seed * 0.7;
        const double reach = radius * (0.45 + 0.08 * ((i * 7 + seed) % 3));
        puff(canvas, cx + std::cos(a) * reach, cy + std::sin(a) * reach * 0.85, radius * 0.45, color, seed + i);
    }
}

// A smoke ball lit from the top left: its shadow tone, then its light tone a step up and left.
void smokeBall(Canvas& canvas, double cx, double cy, double radius, double strength, int seed) {
    puff(canvas, cx, cy, radius, faded(SMOKE, strength), seed);
    puff(canvas, cx - radius * 0.25, cy - radius * 0.25, radius * 0.65, faded(SMOKE_LIGHT, strength), seed + 1);
}

// Cell k of 20: a white flash, a fireball that swells and darkens at its rim, then smoke
// that rises and thins while embers fly out.
Canvas explosionCell(int k) {
    Canvas cell(EXPLOSION_CELL, EXPLOSION_CELL);
    const double c = EXPLOSION_CELL / 2.0;
    if (k < 3) {
        billow(cell, c, c + 2, 4 + k * 4, FIRE, k);
        puff(cell, c, c + 2, 3 + k * 3, FLASH, k + 1);
        monsters::impactStar(cell, static_cast<int>(c), static_cast<int>(c) + 2, 5 + k * 3, FLASH);
        return cell;
    }
    const double t = (k - 3) / 16.0;  // 0 at the fireball's height, 1 at the last wisp
    const double rise = t * 8;
    // Smoke gathers behind the fire and drifts apart as it thins.
    const double smoke = k < 8 ? (k - 3) / 5.0 : 1 - (k - 8) / 12.0;
    for (int i = 0; i < 5; ++i) {
        const double a = i * 1.26 + 0.4;
        const double d = 4 + t * 10;
        smokeBall(cell, c + std::cos(a) * d, c - rise + std::sin(a) * d * 0.7, 4.5 + t * 4, smoke * 0.85, i + k);
    }
    if (k < 12) {
        const double r = 11 + (k - 3) * 0.5;
        const double heat = 1 - (k - 3) / 9.0;
        billow(cell, c, c + 2 - rise, r, faded(FIRE_EDGE, 0.4 + 0.6 * heat), k);
        billow(cell, c - 0.5, c + 1.5 - rise, r * 0.75, faded(FIRE, heat), k + 1);
        puff(cell, c - 1, c + 1 - rise, r * 0.45 * heat, faded(FIRE_CORE, heat), k + 3);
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
