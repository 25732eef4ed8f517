/*
 * Draws shapes, sprites and finishing passes into one bitmap, with get and set as the only access
 * to pixels. Shapes overwrite what is there, while sprites and other canvases are blended over it.
 * The outline, highlight and glow passes judge the finished picture by alpha: 128 and up is solid,
 * 0 is clear, and anything between is neither. Outline before glow, since an outline takes only
 * clear pixels and a halo uses them up.
 */
#include "assets/pixel/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace assets::pixel {

namespace {

// Holds each rank from 0 to 15 once, so the thresholds made from it are evenly spaced.
constexpr int BAYER_4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
// Where the lit and the shadowed thirds of a ball begin, along the light's direction.
constexpr double BALL_LIGHT = 0.3;
constexpr double BALL_DARK = -0.35;

// Offsets run from -1 to 1 across the box and are written even for a pixel outside. In a 4x4 box
// the corner pixel gives -0.75 and -0.75, sum of squares 1.125, so it is left out; its neighbour
// gives 0.625 and is in. A zero w or h would divide by zero, but the callers' loops are then
// empty.
bool insideEllipse(int px, int py, int x, int y, int w, int h, double* nx = nullptr, double* ny = nullptr) {
    double rx = w / 2.0, ry = h / 2.0;
    double dx = (px + 0.5 - (x + rx)) / rx, dy = (py + 0.5 - (y + ry)) / ry;
    if (nx) *nx = dx;
    if (ny) *ny = dy;
    return dx * dx + dy * dy <= 1.0;
}

}  // namespace

Canvas::Canvas(int width, int height) : data_(std::make_shared<pf::BitmapData>(width, height, true, 0)) {}

// Shares the bitmap instead of copying it, so drawing here shows for every holder of that pointer.
Canvas::Canvas(Ptr<pf::BitmapData> data) : data_(std::move(data)) {}

void Canvas::blend(int x, int y, Argb color) { set(x, y, blendOver(get(x, y), color)); }

void Canvas::fillRect(int x, int y, int w, int h, Argb color) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) set(xx, yy, color);
}

void Canvas::strokeRect(int x, int y, int w, int h, Argb color) {
    // Without this an empty box would still paint, as each side below is one unit thick whatever
    // the other dimension is.
    if (w <= 0 || h <= 0) return;
    fillRect(x, y, w, 1, color);
    fillRect(x, y + h - 1, w, 1, color);
    fillRect(x, y, 1, h, color);
    fillRect(x + w - 1, y, 1, h, color);
}

// Bresenham's algorithm with both ends drawn. err carries the distance from the true line, and one
// pass may step in x, y or both. From (0,0) to (3,1) it sets (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, Argb color) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, color);
        if (x0 == x1 && y0 == y1) return;
        // Both tests must use this one value, because the first changes err.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillEllipse(int x, int y, int w, int h, Argb color) {
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (insideEllipse(px, py, x, y, w, h)) set(px, py, color);
}

void Canvas::fillShadedEllipse(int x, int y, int w, int h, const Ramp& ramp) {
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            double nx = 0, ny = 0;
            if (!insideEllipse(px, py, x, y, w, h, &nx, &ny)) continue;
            // Projects the offset on the top-left diagonal; y grows downward, so both offsets are
            // negative toward the light. The centre gives 0 and takes the mid tone, while (-0.5,
            // -0.5) gives about 0.71 and is lit.
            double towardLight = -(nx + ny) / std::sqrt(2.0);
            set(px, py, towardLight > BALL_LIGHT ? ramp.light : towardLight < BALL_DARK ? ramp.dark : ramp.mid);
        }
}

void Canvas::dither(int x, int y, int w, int h, Argb color) {
    // Parity comes from canvas coordinates, not the box, so adjoining boxes continue one
    // checkerboard.
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (((px + py) & 1) == 0) set(px, py, color);
}

void Canvas::ditherGradient(int x, int y, int w, int h, Argb top, Argb bottom) {
    for (int py = y; py < y + h; ++py) {
        double t = h > 1 ? static_cast<double>(py - y) / (h - 1) : 0.0;
        for (int px = x; px < x + w; ++px) {
            // Thresholds lie between 0 and 1 exclusive, so the first row is all top and, when h >
            // 1, the last all bottom. At t = 0.5 half of the ranks, 0 to 7, give bottom.
            double threshold = (BAYER_4[py & 3][px & 3] + 0.5) / 16.0;
            set(px, py, t > threshold ? bottom : top);
        }
    }
}

void Canvas::drawSprite(const Sprite& sprite, const Palette& palette, int x, int y) {
    // A neighbour ends the material when it is clear or another shaded material; flat
    // details (rivets, stitches) sit inside a material without cutting it.
    auto endsMaterial = [&](char key, int sx, int sy) {
        char other = sprite.at(sx, sy);
        if (other == Sprite::CLEAR) return true;
        if (other == key) return false;
        auto ink = palette.find(other);
        // A key the palette lacks counts as a flat detail here and does not cut the material.
        return ink && ink->shaded;
    };
    for (int sy = 0; sy < sprite.height(); ++sy)
        for (int sx = 0; sx < sprite.width(); ++sx) {
            char key = sprite.at(sx, sy);
            if (key == Sprite::CLEAR) continue;
            auto ink = palette.find(key);
            if (!ink) {
                set(x + sx, y + sy, MISSING_INK);
                continue;
            }
            Argb color = ink->ramp.mid;
            if (ink->shaded) {
                // Light is tested first, so a part one pixel wide is lit, not shadowed.
                if (endsMaterial(key, sx - 1, sy) || endsMaterial(key, sx, sy - 1))
                    color = ink->ramp.light;
                else if (endsMaterial(key, sx + 1, sy) || endsMaterial(key, sx, sy + 1))
                    color = ink->ramp.dark;
            }
            blend(x + sx, y + sy, color);
        }
}

void Canvas::drawCanvas(const Canvas& other, int x, int y) {
    for (int py = 0; py < other.height(); ++py)
        for (int px = 0; px < other.width(); ++px) {
            Argb c = other.get(px, py);
            if (alphaOf(c) != 0) blend(x + px, y + py, c);
        }
}

// Spots are gathered first and painted afterwards; painting during the scan would make new rim
// pixels count as solid and the outline would spread. Nothing is drawn beyond the canvas, so art
// touching its border gets no rim there.
void Canvas::outlineWith(bool diagonals, const std::function<Argb(Argb)>& inkFor) {
    std::vector<std::pair<int, int>> spots;
    std::vector<Argb> inks;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            if (!clear(x, y)) continue;
            bool found = false;
            Argb darkest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    bool orthogonal = (dx == 0) != (dy == 0);
                    if (dx == 0 && dy == 0) continue;
                    if ((!orthogonal && !diagonals) || !solid(x + dx, y + dy)) continue;
                    Argb n = get(x + dx, y + dy);
                    if (!found || luminance(n) < luminance(darkest)) darkest = n;
                    found = true;
                }
            if (!found) continue;
            spots.emplace_back(x, y);
            // Alpha is forced to full, so a translucent neighbour still yields an opaque base for
            // the rim.
            inks.push_back(inkFor(darkest | 0xFF000000u));
        }
    for (std::size_t i = 0; i < spots.size(); ++i) set(spots[i].first, spots[i].second, inks[i]);
}

void Canvas::outline(int steps, bool diagonals) {
    outlineWith(diagonals, [steps](Argb darkest) { return darker(darkest, steps); });
}

// A plain int argument picks the overload above, so a colour must be passed as unsigned or it is
// read as a step count.
void Canvas::outline(Argb color, bool diagonals) {
    outlineWith(diagonals, [color](Argb) { return color; });
}

// After an outline this lightens the rim, which is then the picture's edge, so highlight first to
// reach the figure itself.
void Canvas::highlightTopLeft(int steps) {
    std::vector<std::pair<int, int>> spots;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (solid(x, y) && (!solid(x - 1, y) || !solid(x, y - 1))) spots.emplace_back(x, y);
    for (auto [x, y] : spots) set(x, y, lighter(get(x, y), steps));
}

void Canvas::glow(Argb color, int radius) {
    std::vector<std::pair<int, int>> spots;
    std::vector<int> distances;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) {
            if (!clear(x, y)) continue;
            // Distance is the larger of the x and y offsets, which makes the halo square; radius +
            // 1 means nothing was found.
            int best = radius + 1;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (solid(x + dx, y + dy)) best = std::min(best, std::max(std::abs(dx), std::abs(dy)));
            if (best > radius) continue;
            spots.emplace_back(x, y);
            distances.push_back(best);
        }
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // With alpha 128 and radius 2, distance 1 gets 85 and distance 2 gets 42. Multiplying
        // before dividing keeps the integer fade from collapsing to zero.
        std::uint32_t alpha =
            alphaOf(color) * static_cast<std::uint32_t>(radius + 1 - distances[i]) / static_cast<std::uint32_t>(radius + 1);
        set(spots[i].first, spots[i].second, withAlpha(color, alpha));
    }
}

void Canvas::mirror() {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width() / 2; ++x) {
            Argb left = get(x, y);
            set(x, y, get(width() - 1 - x, y));
            set(width() - 1 - x, y, left);
        }
}

void Canvas::mirrorLeftHalf() {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width() / 2; ++x) set(width() - 1 - x, y, get(x, y));
}

// Each pixel is looked up once, so a mapping may swap two colours. The match is exact, alpha
// included.
void Canvas::recolor(const std::map<Argb, Argb>& mapping) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (auto it = mapping.find(get(x, y)); it != mapping.end()) set(x, y, it->second);
}

}  // namespace assets::pixel
