#include <cmath>
#include <functional>

#include "assets/pixel/SheetBuilder.h"
#include "assets/treasure/TreasurePictures.h"

namespace assets::treasure {

namespace {

// One gem per stat, each its own colour and cut so that they are told apart without colour:
// a heart for health, a drop for magic, a square cut for strength, a hexagon for defence,
// a rhombus for intelligence and a triangle for agility.
struct GemLook {
    std::uint32_t rgb;
    std::function<bool(double u, double v)> inside;  // u, v from -1 to 1 across the gem
};

const GemLook& gemLook(int kind) {
    static const GemLook LOOKS[GEM_KINDS] = {
        {.rgb = 0xE03838,
         .inside =
             [](double u, double v) {
                 double y = -v * 1.15 + 0.25, x = u * 1.1;
                 double a = x * x + y * y - 1;
                 return a * a * a - x * x * y * y * y <= 0;
             }},
        {.rgb = 0x3A6AE8,
         .inside =
             [](double u, double v) {
                 if (v > 0.1) return u * u + std::pow((v - 0.1) / 0.9, 2) <= 1;
                 return std::abs(u) <= (v + 1) / 1.1;
             }},
        {.rgb = 0xF08A28,
         .inside = [](double u,
                      double v) { return std::abs(u) <= 0.85 && std::abs(v) <= 0.85 && std::abs(u) + std::abs(v) <= 1.3; }},
        {.rgb = 0x3AA848,
         .inside = [](double u, double v) { return std::abs(u) <= 0.87 && std::abs(v) + 0.58 * std::abs(u) <= 1; }},
        {.rgb = 0xA050E0, .inside = [](double u, double v) { return std::abs(u) + std::abs(v) <= 1; }},
        {.rgb = 0x38C8D8, .inside = [](double u, double v) { return v <= 0.8 && std::abs(u) <= (v + 1) / 1.8; }},
    };
    return LOOKS[kind];
}

constexpr int CX = 17;
constexpr int CY = 16;
constexpr double RADIUS = 7.5;

// A facet's tone from the way it faces: toward the light at the top left, away, or across.
Argb facetTone(const Ramp& ramp, double u, double v) {
    double angle = std::atan2(v, u);
    double facet = std::round(angle / (M_PI / 4)) * (M_PI / 4);  // eight crown facets
    double towardLight = -(std::cos(facet) + std::sin(facet)) / std::sqrt(2.0);
    return towardLight > 0.4 ? ramp.light : towardLight < -0.4 ? ramp.dark : ramp.mid;
}

// The idle twinkle: a glint walks over the table, and a star flares off the gem's shoulder.
void twinkle(Canvas& canvas, const Ramp& ramp, int column) {
    const Argb white = pixel::lighter(ramp.light, 2);
    const int glint[GEM_COLUMNS][2] = {{-2, -3}, {-1, -3}, {0, -2}, {-2, -2}};
    canvas.set(CX + glint[column][0], CY + glint[column][1], white);
    canvas.set(CX + glint[column][0] + 1, CY + glint[column][1], pixel::lighter(ramp.light));
    const int flare = column == 1 ? 1 : column == 2 ? 2 : 0;
    const int sx = CX + 6, sy = CY - 6;
    if (flare == 0) return;
    canvas.set(sx, sy, 0xFFFFFFF0);
    for (int d = 1; d <= flare; ++d) {
        std::uint32_t alpha = d == 1 ? 0xE0 : 0x80;
        canvas.blend(sx - d, sy, pixel::withAlpha(white, alpha));
        canvas.blend(sx + d, sy, pixel::withAlpha(white, alpha));
        canvas.blend(sx, sy - d, pixel::withAlpha(white, alpha));
        canvas.blend(sx, sy + d, pixel::withAlpha(white, alpha));
    }
}

}  // namespace

Canvas drawStatGem(int kind, int column) {
    const GemLook& look = gemLook(kind);
    const Ramp ramp = Ramp::fromRgb(look.rgb);
    Canvas gem(CELL, CELL);
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) {
            double u = (x - CX) / RADIUS, v = (y - CY) / RADIUS;
            if (!look.inside(u, v)) continue;
            // The table, a smaller copy of the outline, catches the light as one flat face.
            bool table = look.inside(u / 0.45, (v + 0.12) / 0.45);
            gem.set(x, y, table ? pixel::mix(ramp.light, ramp.mid, 0.4) : facetTone(ramp, u, v));
        }
    gem.outline(1);
    gem.glow(pixel::withAlpha(ramp.light, 0x70), 1);
    twinkle(gem, ramp, column);
    // It floats: its shadow lies on the ground below it.
    Canvas canvas(CELL, CELL);
    canvas.fillEllipse(CX - 6, 29, 13, 3, 0x48000000);
    canvas.drawCanvas(gem, 0, 0);
    return canvas;
}

Ptr<pf::BitmapData> drawStatGemSheet() {
    pixel::SheetBuilder sheet(CELL, CELL, GEM_COLUMNS, GEM_KINDS);
    for (int kind = 0; kind < GEM_KINDS; ++kind)
        for (int column = 0; column < GEM_COLUMNS; ++column) sheet.place(column, kind, *drawStatGem(kind, column).data());
    return sheet.sheet();
}

}  // namespace assets::treasure
