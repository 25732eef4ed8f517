#include "assets/items/BladeArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assets/items/ItemPictures.h"

namespace assets::items {

namespace {

using pixel::Argb;
using pixel::Canvas;
using pixel::Ramp;

// The diagonal the weapon lies on: its bottom-left end and its usable length.
constexpr int DIAGONAL_X = 3;
constexpr int DIAGONAL_Y = 20;
constexpr int DIAGONAL_STEPS = 18;

// Position of a pixel along the weapon (u, in diagonal steps) and across it (v, in units,
// negative on the lit top-left side).
struct Axis {
    int x0;
    int y0;
    double along(int x, int y) const { return ((x - x0) - (y - y0)) / 2.0; }
    int across(int x, int y) const { return (x - x0) + (y - y0); }
    int pointX(double u) const { return x0 + static_cast<int>(std::lround(u)); }
    int pointY(double u) const { return y0 - static_cast<int>(std::lround(u)); }
};

Argb toneAcross(const Ramp& ramp, int offset, int halfWidth) {
    if (offset <= -halfWidth) return ramp.light;
    if (offset >= halfWidth) return ramp.dark;
    return ramp.mid;
}

// The blade's edges either side of its centre line at one point. A slim blade takes one unit
// more on its shadowed side: three units across a diagonal read as a wire at this size, four
// give it a lit edge, a body and a shadow.
struct BladeEdges {
    int lit;
    int shadowed;
};

BladeEdges edgesAt(const BladeLook& look, int halfWidth) {
    bool slim = look.halfWidth == 1 && halfWidth >= 1;
    return {.lit = -halfWidth, .shadowed = halfWidth + (slim ? 1 : 0)};
}

Argb toneBetween(const Ramp& ramp, int offset, BladeEdges edges) {
    if (offset <= edges.lit) return ramp.light;
    if (offset >= edges.shadowed) return ramp.dark;
    return ramp.mid;
}

// Half-width of the blade at a fraction s (0 at the guard, 1 at the point).
int widthAt(const BladeLook& look, double s) {
    if (look.flared) return s > 0.88 ? 0 : s > 0.45 ? look.halfWidth + 1 : look.halfWidth;
    if (look.leafShaped)
        return std::max(0, static_cast<int>(std::lround(look.halfWidth * (0.7 + std::sin(s * 3.1) * 0.6) * (1 - s * 0.6))));
    if (s > 0.8) return std::max(0, static_cast<int>(std::floor(look.halfWidth * (1 - s) / 0.2 + 0.2)));
    return look.halfWidth;
}

// Where the blade's centre line sits across the diagonal: a curve bends it back evenly from
// the guard (so it reads as a sabre, not a bent tip), a wavy blade snakes about it.
double curveAt(const BladeLook& look, double s) {
    double offset = -look.curve * std::pow(s, 1.5);
    if (look.wavy && s < 0.85) offset += std::sin(s * 17.0);
    return offset;
}

void drawBladeBody(Canvas& canvas, const BladeLook& look, const Axis& axis, double start, double end) {
    Ramp steel = Ramp::fromRgb(look.blade);
    Ramp accent = Ramp::fromRgb(look.accent);
    for (int y = 0; y < ITEM_CELL; ++y)
        for (int x = 0; x < ITEM_CELL; ++x) {
            double u = axis.along(x, y);
            if (u < start || u > end) continue;
            double s = (u - start) / std::max(1.0, end - start);
            int centre = static_cast<int>(std::lround(curveAt(look, s)));
            int offset = axis.across(x, y) - centre;
            int hw = widthAt(look, s);
            BladeEdges edges = edgesAt(look, hw);
            // Serration: teeth standing off the lit edge, every other step, so they catch the light.
            bool teeth = look.detail == BladeDetail::Serrated && offset == edges.lit - 1 && std::fmod(u, 2.0) == 0 && s < 0.85;
            bool spikes = look.detail == BladeDetail::Spikes && offset == edges.lit - 1 && std::fmod(u, 3.0) == 0 && s < 0.8;
            if ((offset < edges.lit || offset > edges.shadowed) && !teeth && !spikes) continue;
            Argb color = toneBetween(steel, offset, edges);
            switch (look.detail) {
                case BladeDetail::Fuller:
                    if (offset == 0 && hw >= 1 && s < 0.75) color = steel.dark;
                    break;
                case BladeDetail::Runes:
                    if (offset == 0 && s > 0.1 && s < 0.75 && std::fmod(u, 2.0) == 0) color = accent.mid;
                    break;
                case BladeDetail::Flame:
                    if (offset == edges.shadowed && s < 0.9 && std::fmod(u, 2.0) != 0) color = accent.light;
                    if (offset == hw - 1 && s < 0.6 && std::fmod(u, 3.0) == 0) color = accent.mid;
                    break;
                case BladeDetail::Wave:
                    if (offset == ((static_cast<int>(u) / 2) % 2 == 0 ? 0 : -1) && s < 0.8) color = accent.light;
                    break;
                case BladeDetail::Vine:
                    if (offset == ((static_cast<int>(u) / 2) % 2 == 0 ? 1 : -1) && s < 0.8) color = accent.mid;
                    break;
                case BladeDetail::Gust:
                    if (offset == -hw && std::fmod(u, 3.0) == 0) color = accent.light;
                    break;
                case BladeDetail::Radiant:
                    if (offset == 0) color = accent.light;
                    break;
                case BladeDetail::HonedEdge:
                    // A dark blade's honed edge catching the light, so it shows on a dark ground.
                    if (offset == edges.lit || s > 0.85) color = accent.mid;
                    break;
                default: break;
            }
            if (spikes) color = steel.dark;
            if (teeth) color = steel.light;
            canvas.set(x, y, color);
        }
}

void drawBand(Canvas& canvas, const Axis& axis, double from, double to, int halfWidth, std::uint32_t rgb) {
    Ramp ramp = Ramp::fromRgb(rgb);
    for (int y = 0; y < ITEM_CELL; ++y)
        for (int x = 0; x < ITEM_CELL; ++x) {
            double u = axis.along(x, y);
            int v = axis.across(x, y);
            if (u < from || u > to || std::abs(v) > halfWidth) continue;
            canvas.set(x, y, toneAcross(ramp, v, std::max(1, halfWidth)));
        }
}

void drawKnob(Canvas& canvas, const Axis& axis, double u, int radius, std::uint32_t rgb) {
    int cx = axis.pointX(u), cy = axis.pointY(u);
    canvas.fillShadedEllipse(cx - radius, cy - radius, radius * 2 + 1, radius * 2 + 1, Ramp::fromRgb(rgb));
}

void drawHammerHead(Canvas& canvas, const BladeLook& look, const Axis& axis, double at) {
    int cx = axis.pointX(at), cy = axis.pointY(at);
    Ramp stone = Ramp::fromRgb(look.blade);
    // A block across the haft: drawn as a rotated square of rock with a lit top-left face.
    for (int y = cy - 6; y <= cy + 6; ++y)
        for (int x = cx - 6; x <= cx + 6; ++x) {
            int dx = x - cx, dy = y - cy;
            int along = dx - dy, across = dx + dy;
            if (std::abs(along) > 6 || std::abs(across) > 9) continue;
            Argb c = across < -5 ? stone.light : across > 5 ? stone.dark : stone.mid;
            if ((along + 2 * across) % 7 == 0 && std::abs(across) < 7) c = stone.dark;  // cracks
            canvas.set(x, y, c);
        }
    Ramp band = Ramp::fromRgb(look.guard);
    for (int y = cy - 6; y <= cy + 6; ++y)
        for (int x = cx - 6; x <= cx + 6; ++x) {
            int dx = x - cx, dy = y - cy;
            if (std::abs(dx - dy) <= 1 && std::abs(dx + dy) <= 9) canvas.set(x, y, dx + dy < 0 ? band.light : band.mid);
        }
    canvas.set(cx + 1, cy - 1, pixel::opaque(look.accent));
}

// A great axe's head near the haft's top: a crescent blade on the lit side, its edge the
// light steel, and a spike behind.
void drawAxeHead(Canvas& canvas, const BladeLook& look, const Axis& axis, double at) {
    Ramp steel = Ramp::fromRgb(look.blade);
    for (int y = 0; y < ITEM_CELL; ++y)
        for (int x = 0; x < ITEM_CELL; ++x) {
            const double u = axis.along(x, y) - at;
            const int v = axis.across(x, y);
            // The blade: from the haft out to a curved edge that sweeps wider at both horns.
            const double reach = 6.5 + 0.15 * u * u;
            if (v < -1 && v >= -reach && std::abs(u) <= 4.0 - (v < -5 ? 0 : 1.5)) {
                canvas.set(x, y, v <= -reach + 1.2 ? steel.light : v < -4 ? steel.mid : steel.dark);
                continue;
            }
            // The back spike.
            if (v > 1 && v <= 4 && std::abs(u) <= (4 - v) * 0.5) canvas.set(x, y, steel.dark);
        }
}

}  // namespace

Canvas drawBlade(const BladeLook& look) {
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    int total = 1 + look.gripLength + 1 + look.length;
    int shift = std::max(0, (DIAGONAL_STEPS - total) / 2);
    Axis axis{.x0 = DIAGONAL_X + shift, .y0 = DIAGONAL_Y - shift};
    double guardAt = 1 + look.gripLength;
    if (look.kind == BladeKind::Hammer) {
        drawBand(canvas, axis, 0.5, DIAGONAL_STEPS - 5, 1, look.grip);
        drawHammerHead(canvas, look, axis, DIAGONAL_STEPS - 5);
        drawKnob(canvas, axis, 0.5, 1, look.pommel);
        return canvas;
    }
    if (look.kind == BladeKind::Axe) {
        drawBand(canvas, axis, 0.5, DIAGONAL_STEPS - 1, 1, look.grip);
        drawAxeHead(canvas, look, axis, DIAGONAL_STEPS - 6);
        drawKnob(canvas, axis, DIAGONAL_STEPS - 1, 1, look.pommel);  // the haft's cap
        drawBand(canvas, axis, 2, 4, 1, look.guard);                 // a leather wrap for the hands
        return canvas;
    }
    drawBladeBody(canvas, look, axis, guardAt + 0.5, guardAt + look.length);
    drawBand(canvas, axis, 1, guardAt - 0.5, 1, look.grip);
    if (look.kind == BladeKind::Kunai) {
        // A ring for a pommel, open in the middle.
        int cx = axis.pointX(0), cy = axis.pointY(0);
        canvas.fillEllipse(cx - 2, cy - 2, 5, 5, pixel::opaque(look.pommel));
        canvas.set(cx, cy, 0);
    } else {
        drawKnob(canvas, axis, 0.5, 1, look.pommel);
    }
    if (look.roundGuard) {
        int gx = axis.pointX(guardAt), gy = axis.pointY(guardAt);
        canvas.fillShadedEllipse(gx - 2, gy - 2, 5, 5, Ramp::fromRgb(look.guard));
        // The grip's wrap: diamonds of a lighter cord.
        for (double u = 1.5; u < guardAt - 0.5; u += 2)
            canvas.set(axis.pointX(u), axis.pointY(u), pixel::lighter(pixel::opaque(look.grip), 2));
    } else if (look.guardReach > 0) {
        Ramp guard = Ramp::fromRgb(look.guard);
        for (int y = 0; y < ITEM_CELL; ++y)
            for (int x = 0; x < ITEM_CELL; ++x)
                if (std::abs(axis.along(x, y) - guardAt) <= 0.5 &&
                    std::abs(axis.across(x, y)) <= look.guardReach + look.halfWidth)
                    canvas.set(x, y, axis.across(x, y) < 0 ? guard.light : guard.dark);
    }
    if (look.knuckleBow) {
        // From the lit end of the guard down round the knuckles to the pommel.
        const int reach = look.guardReach + look.halfWidth;
        const Argb bow = Ramp::fromRgb(look.guard).mid;
        for (double u = 0.5; u <= guardAt; u += 0.5) {
            const double t = u / guardAt;
            const int v = -static_cast<int>(std::lround(reach + 1 - (1 - t) * (1 - t) * (reach + 1)));
            // along = (dx − dy) / 2 and across = dx + dy, turned back into a pixel.
            canvas.set(axis.x0 + static_cast<int>(std::floor((2 * u + v) / 2.0)),
                       axis.y0 + static_cast<int>(std::floor((v - 2 * u) / 2.0)), bow);
        }
    }
    if (look.detail == BladeDetail::Gem) {
        int gx = axis.pointX(guardAt), gy = axis.pointY(guardAt);
        canvas.set(gx, gy, pixel::opaque(look.accent));
        canvas.set(gx - 1, gy, pixel::lighter(pixel::opaque(look.accent)));
    }
    return canvas;
}

}  // namespace assets::items
