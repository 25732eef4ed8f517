#include "assets/ui/UiPictures.h"

#include <algorithm>
#include <cmath>

#include "assets/pixel/SheetBuilder.h"

namespace assets::ui {

namespace {

constexpr int C = EFFECT_CELL;
// Healing light: a vivid spring green with a near-white mint for its brightest parts, so it
// glows over any floor rather than tinting it.
constexpr pixel::Argb HEAL_GREEN = 0xFF5CFF7A;
constexpr pixel::Argb HEAL_LIGHT = 0xFFDCFFE4;
constexpr pixel::Argb WHITE = 0xFFFFFFFF;
constexpr pixel::Argb FEATHER_SHADE = 0xFFD0D8E8;
constexpr pixel::Argb HALO_GOLD = 0xFFFFE080;

pixel::Argb faded(pixel::Argb color, double strength) {
    strength = std::clamp(strength, 0.0, 1.0);
    return pixel::withAlpha(color, static_cast<std::uint32_t>(pixel::alphaOf(color) * strength));
}

// A thin elliptic ring centred on (cx, cy), blended in.
void ring(pixel::Canvas& canvas, double cx, double cy, double rx, double ry, pixel::Argb color) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            double d = std::sqrt(dx * dx + dy * dy);
            if (std::abs(d - 1) * rx < 0.9) canvas.blend(x, y, color);
        }
}

// A soft vertical band, strongest at its foot.
void lightColumn(pixel::Canvas& canvas, int cx, int halfWidth, pixel::Argb color) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = cx - halfWidth; x <= cx + halfWidth; ++x) {
            double across = 1 - std::abs(x - cx) / static_cast<double>(halfWidth + 1);
            double up = static_cast<double>(y) / canvas.height();
            canvas.blend(x, y, faded(color, across * up));
        }
}

void sparkle(pixel::Canvas& canvas, int x, int y, int arm, pixel::Argb arms, double strength) {
    for (int i = 1; i <= arm; ++i)
        for (auto [dx, dy] : {std::pair{i, 0}, {-i, 0}, {0, i}, {0, -i}}) canvas.blend(x + dx, y + dy, faded(arms, strength));
    canvas.blend(x, y, faded(WHITE, strength));
}

pixel::Canvas healCell(int k) {
    pixel::Canvas cell(C, C);
    // The glow swells and ebbs, still faintly there on the last cell shown.
    const double swell = std::sin(M_PI * (k + 1) / (HEAL_CELLS + 1));
    lightColumn(cell, 22, 9, faded(HEAL_GREEN, 0.9 * swell));
    lightColumn(cell, 22, 3, faded(HEAL_LIGHT, 0.8 * swell));  // a bright heart to the column
    cell.fillEllipse(7, 35, 31, 8, faded(HEAL_GREEN, 0.85 * swell));
    cell.fillEllipse(13, 37, 19, 4, faded(HEAL_LIGHT, 0.9 * swell));
    if (k < 18) {
        ring(cell, 22.5, 39, 4 + k * 1.1, 1.5 + k * 0.3, faded(WHITE, 1 - k / 18.0));
        if (k > 2) ring(cell, 22.5, 39, 1 + k * 0.9, 1 + k * 0.22, faded(HEAL_GREEN, 1 - k / 18.0));
    }
    // Twelve motes rising from the feet, each from its own spot on its own schedule.
    constexpr int LIFE = 16;
    static constexpr int MOTE_X[12] = {12, 30, 19, 26, 9, 35, 15, 28, 22, 11, 33, 18};
    static constexpr int MOTE_START[12] = {0, 2, 4, 5, 8, 10, 12, 15, 17, 19, 22, 24};
    for (int i = 0; i < 12; ++i) {
        int start = MOTE_START[i];
        if (k < start || k >= start + LIFE) continue;
        double p = (k - start) / static_cast<double>(LIFE);
        int x = MOTE_X[i], y = static_cast<int>(40 - p * 34);
        sparkle(cell, x, y, i % 2 == 0 ? 2 : 1, i % 3 == 0 ? HEAL_LIGHT : HEAL_GREEN, 1 - p * p);
    }
    return cell;
}

void thickLine(pixel::Canvas& canvas, double x0, double y0, double x1, double y1, pixel::Argb color) {
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}})
        canvas.line(static_cast<int>(x0) + dx, static_cast<int>(y0) + dy, static_cast<int>(x1) + dx, static_cast<int>(y1) + dy,
                    color);
}

// One wing of five feathers fanned from its root; side -1 is the left wing.
void wing(pixel::Canvas& canvas, double rootX, double rootY, double spread, int side) {
    static constexpr double LENGTHS[5] = {15, 14, 12, 10, 8};
    for (int j = 4; j >= 0; --j) {
        double a = -M_PI / 2 + side * (0.35 + spread * (0.25 + j * 0.22));
        double ex = rootX + std::cos(a) * LENGTHS[j], ey = rootY + std::sin(a) * LENGTHS[j];
        thickLine(canvas, rootX, rootY, ex, ey, j < 2 ? WHITE : FEATHER_SHADE);
    }
}

// The light of leaving: a round glow from the middle that swells and brightens.
void flash(pixel::Canvas& cell, double strength) {
    const double radius = 10 + 12 * strength;
    for (int y = 0; y < C; ++y)
        for (int x = 0; x < C; ++x) {
            double d = std::hypot(x + 0.5 - C / 2.0, y + 0.5 - C / 2.0) / radius;
            if (d < 1) cell.blend(x, y, faded(WHITE, strength * 0.85 * (1 - d * d)));
        }
}

pixel::Canvas wingsCell(int k) {
    pixel::Canvas cell(C, C);
    const double grow = std::min(1.0, k / 20.0);
    lightColumn(cell, 22, 4 + static_cast<int>(10 * grow), faded(HALO_GOLD, 0.6 * grow));
    // The wings open over the first twelve cells, then beat while they lift the hero away.
    double spread = k < 12 ? 0.3 + 0.7 * k / 12.0 : 0.8 + 0.2 * std::cos((k - 12) * 0.9);
    double rise = std::max(0, k - 10) * 1.1;
    pixel::Canvas wings(C, C);
    wing(wings, 21, 27 - rise, spread, -1);
    wing(wings, 23, 27 - rise, spread, 1);
    wings.outline(2);
    cell.drawCanvas(wings, 0, 0);
    // Loose feathers drifting down.
    for (int i = 0; i < 6; ++i) {
        int start = i * 3 + 4;
        if (k < start) continue;
        int x = 6 + (i * 11) % 33, y = 10 + (k - start) * 2 + (i * 7) % 8;
        cell.blend(x, y, faded(WHITE, 1 - (k - start) / 20.0));
        cell.blend(x + 1, y, faded(FEATHER_SHADE, 1 - (k - start) / 20.0));
    }
    if (k >= 22) flash(cell, (k - 21) / 9.0);
    return cell;
}

template <typename CellPainter>
Ptr<pf::BitmapData> sheetOf(int cells, CellPainter paint) {
    const int rows = (cells + EFFECT_COLUMNS - 1) / EFFECT_COLUMNS;
    pixel::SheetBuilder sheet(C, C, EFFECT_COLUMNS, rows);
    for (int k = 0; k < cells; ++k) sheet.place(k % EFFECT_COLUMNS, k / EFFECT_COLUMNS, *paint(k).data());
    return sheet.sheet();
}

}  // namespace

Ptr<pf::BitmapData> drawHealSheet() { return sheetOf(HEAL_CELLS, healCell); }

Ptr<pf::BitmapData> drawWingsSheet() { return sheetOf(WINGS_CELLS, wingsCell); }

}  // namespace assets::ui
