/*
 * Rasterises shapes into a row-major grid of one-character keys, then turns that grid into a
 * coloured canvas. The drawing methods write through set, which drops anything outside the grid,
 * so a shape may hang partly off the edge. Call order matters: recolor sees only what has been
 * drawn so far. render reads the grid without changing it, so one figure can be rendered with
 * several palettes.
 */
#include "assets/monsters/Figure.h"

#include <algorithm>
#include <cmath>

namespace assets::monsters {

namespace {

using pixel::Argb;

double distanceToSegment(double px, double py, double x0, double y0, double x1, double y1) {
    double dx = x1 - x0, dy = y1 - y0;
    double length2 = dx * dx + dy * dy;
    // t is the projection onto the segment, clamped so that points beyond an end measure to that
    // end, which rounds a limb's caps. A zero-length segment takes t = 0 and becomes a dot.
    double t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0, 1.0) : 0.0;
    double ex = x0 + t * dx - px, ey = y0 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

Figure::Figure(int width, int height) : width_(width), height_(height), keys_(static_cast<std::size_t>(width * height), CLEAR) {}

// Outside the grid reads as CLEAR, so render can look at neighbours without bounds checks and
// shapes cut by the border still get lit and shadowed edges there.
char Figure::at(int x, int y) const { return inside(x, y) ? keys_[static_cast<std::size_t>(y * width_ + x)] : CLEAR; }

void Figure::set(int x, int y, char key) {
    if (inside(x, y)) keys_[static_cast<std::size_t>(y * width_ + x)] = key;
}

void Figure::rect(int x, int y, int w, int h, char key) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) set(xx, yy, key);
}

void Figure::ellipse(double cx, double cy, double rx, double ry, char key) {
    if (rx <= 0 || ry <= 0) return;
    // The box is rounded outward and the centre test trims it: with cx 4 and rx 2, x runs 2 to 6,
    // but 6 has its centre at 6.5 and fails.
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) set(x, y, key);
        }
}

void Figure::line(double x0, double y0, double x1, double y1, char key) {
    int ax = static_cast<int>(std::floor(x0)), ay = static_cast<int>(std::floor(y0));
    int bx = static_cast<int>(std::floor(x1)), by = static_cast<int>(std::floor(y1));
    int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
    int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    // Integer error stepping with dy kept negative. From (0,0) to (4,2), err starts at 2 and the
    // pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    int err = dx + dy;
    for (;;) {
        set(ax, ay, key);
        if (ax == bx && ay == by) return;
        // e2 is taken once, before err changes, so both tests judge the same position and a step
        // can be diagonal.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
}

void Figure::limb(double x0, double y0, double x1, double y1, double thickness, char key) {
    // So thin a stroke could pass between pixel centres and leave gaps; line keeps it connected.
    if (thickness <= 1.0) {
        line(x0, y0, x1, y1, key);
        return;
    }
    double r = thickness / 2.0;
    int left = static_cast<int>(std::floor(std::min(x0, x1) - r)), right = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    int top = static_cast<int>(std::floor(std::min(y0, y1) - r)), bottom = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (distanceToSegment(x + 0.5, y + 0.5, x0, y0, x1, y1) <= r) set(x, y, key);
}

void Figure::polygon(const std::vector<Point>& points, char key) {
    if (points.size() < 3) return;
    double top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Even-odd scanlines through the pixel centres.
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        double py = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // Counting an end exactly on the scanline as above it makes a shared vertex count once
            // where the outline passes through, so crossings pair up. Horizontal edges are skipped
            // too, which keeps the division below from dividing by zero.
            if ((a.y <= py) == (b.y <= py)) continue;
            crossings.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        // Each pair bounds a filled span: crossings at 2.2 and 5.7 fill x = 2 to 5, whose centres
        // are 2.5 to 5.5.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1]; ++x) set(x, y, key);
    }
}

void Figure::stamp(const pixel::Sprite& sprite, int x, int y, bool mirrored) {
    for (int sy = 0; sy < sprite.height(); ++sy)
        for (int sx = 0; sx < sprite.width(); ++sx) {
            // Mirroring flips the column read, not the place written: in a sprite 5 wide, sx 0
            // reads column 4.
            char key = sprite.at(mirrored ? sprite.width() - 1 - sx : sx, sy);
            if (key != pixel::Sprite::CLEAR) set(x + sx, y + sy, key);
        }
}

void Figure::recolor(int x, int y, int w, int h, char from, char to) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx)
            if (at(xx, yy) == from) set(xx, yy, to);
}

pixel::Canvas Figure::render(const pixel::Palette& palette) const {
    pixel::Canvas canvas(width_, height_);
    // A neighbour ends a material when it is clear or another shaded material; flat details
    // (eyes, teeth, stitches) sit inside a material without cutting it.
    auto endsMaterial = [&](char key, int x, int y) {
        char other = at(x, y);
        if (other == CLEAR) return true;
        if (other == key) return false;
        auto ink = palette.find(other);
        return ink && ink->shaded;
    };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            char key = at(x, y);
            if (key == CLEAR) continue;
            auto ink = palette.find(key);
            if (!ink) {
                canvas.set(x, y, pixel::MISSING_INK);
                continue;
            }
            Argb color = ink->ramp.mid;
            if (ink->shaded) {
                // Light is tested first, so a part one pixel thick comes out light, not dark.
                if (endsMaterial(key, x - 1, y) || endsMaterial(key, x, y - 1))
                    color = ink->ramp.light;
                else if (endsMaterial(key, x + 1, y) || endsMaterial(key, x, y + 1) || endsMaterial(key, x + 1, y + 1))
                    color = ink->ramp.dark;
            }
            canvas.set(x, y, color);
        }
    // Outlining tests the keys, not the canvas, so a fresh outline pixel never spawns another and
    // the outline stays one pixel wide. It fills only clear cells, so a shape touching the border
    // has no outline on that side.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) != CLEAR) continue;
            bool found = false;
            Argb darkest = 0;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                auto ink = palette.find(at(x + dx, y + dy));
                if (!ink) continue;
                // found is needed because the initial 0 is a placeholder, not a colour to compare
                // against.
                if (!found || pixel::luminance(ink->ramp.dark) < pixel::luminance(darkest)) darkest = ink->ramp.dark;
                found = true;
            }
            if (found) canvas.set(x, y, pixel::darker(darkest | 0xFF000000u));
        }
    return canvas;
}

}  // namespace assets::monsters
