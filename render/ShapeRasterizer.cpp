/*
 * Turns each drawing command into horizontal spans. The command's rectangle becomes an outline in
 * device pixels, forRows visits the rows inside the clip, spanAt finds where a row's centre line
 * crosses the outline, and the canvas fills between the two crossings. Paint is worked out
 * beforehand as one colour or a ramp of 256, with the state's colour table and alpha already in
 * it.
 */
#include "render/ShapeRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace render {

namespace {

using Command = pf::Graphics::Command;
using Kind = pf::Graphics::ShapeKind;

// A shape's outline in device pixels: a box and, for round shapes, its corner radii.
struct Outline {
    Kind kind;
    // deviceOutline keeps left <= right and top <= bottom. Shrinking with grown may cross them
    // over, which spanAt reads as an empty shape.
    double left, top, right, bottom;
    double rx, ry;

    // This outline grown (or, negative, shrunk) by dx across and dy down.
    Outline grown(double dx, double dy) const {
        // Radii stop at zero, so a rounded box shrunk past its corners becomes a plain rectangle.
        return {kind, left - dx, top - dy, right + dx, bottom + dy, std::max(0.0, rx + dx), std::max(0.0, ry + dy)};
    }
};

// Fractional device x, turned into pixels by pixelEdge: 2.5 to 5.5 gives pixels 2, 3 and 4, the
// left edge counted in and the right one out.
struct Span {
    double from, to;
};

// Maps two opposite corners and sorts them, so a mirroring matrix with a negative scale still
// gives an ordered box.
Outline deviceOutline(const Command& c, const pf::Matrix& m) {
    const pf::Point a = m.apply(pf::Point{c.rect.x, c.rect.y});
    const pf::Point b = m.apply(pf::Point{c.rect.right(), c.rect.bottom()});
    Outline o{c.kind, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), 0, 0};
    if (c.kind == Kind::Ellipse) {
        o.rx = (o.right - o.left) / 2;
        o.ry = (o.bottom - o.top) / 2;
    } else if (c.kind == Kind::RoundRect) {
        // Corner sizes are full widths, hence the halving, and a missing height takes the width.
        // Radii are held to half the box so that corners never overlap: a corner width of 20 at
        // scale 2 asks for a radius of 20, but a box 30 pixels wide allows 15.
        const double cornerH = c.cornerHeight > 0 ? c.cornerHeight : c.cornerWidth;
        o.rx = std::min(c.cornerWidth / 2 * std::abs(m.sx), (o.right - o.left) / 2);
        o.ry = std::min(cornerH / 2 * std::abs(m.sy), (o.bottom - o.top) / 2);
    }
    return o;
}

// The part of row centre y inside the shape, if any.
std::optional<Span> spanAt(const Outline& o, double y) {
    if (o.right <= o.left || o.bottom <= o.top || y < o.top || y >= o.bottom) return std::nullopt;
    // Also keeps a zero ry out of the divisions below.
    if (o.kind == Kind::Rect || o.rx <= 0 || o.ry <= 0) return Span{o.left, o.right};
    // Distance into the corner band, 0 where the straight sides run.
    double into = 0;
    if (o.kind == Kind::Ellipse) {
        into = std::abs(y - (o.top + o.bottom) / 2) / o.ry;
    } else if (y < o.top + o.ry) {
        into = (o.top + o.ry - y) / o.ry;
    } else if (y > o.bottom - o.ry) {
        into = (y - (o.bottom - o.ry)) / o.ry;
    }
    if (into >= 1) return std::nullopt;
    // The ellipse equation solved for x. With rx = 10, ry = 5 and a row 3 from the middle, into is
    // 0.6, the root 0.8 and the inset 2 on each side.
    const double inset = o.rx * (1 - std::sqrt(1 - into * into));
    return Span{o.left + inset, o.right - inset};
}

std::uint32_t withAlpha(std::uint32_t rgb, double alpha) {
    const long a = std::lround(std::clamp(alpha, 0.0, 1.0) * 255);
    return static_cast<std::uint32_t>(a) << 24 | (rgb & 0xFFFFFF);
}

// The colour a solid paint ends up with after the state's alpha and colour transform.
std::uint32_t paintColour(std::uint32_t rgb, double alpha, const DrawState& state) {
    // The table sees the paint's own alpha and the state's alpha scales the result, the same order
    // TexelRows uses for images. A paint alpha of 0.5 gives 128, and a state alpha of 0.5 then
    // makes it 64.
    std::uint32_t argb = withAlpha(rgb, alpha);
    if (state.lut) argb = state.lut->apply(argb);
    const unsigned a = static_cast<unsigned>(std::lround((argb >> 24) * std::clamp(state.alpha, 0.0, 1.0)));
    return a << 24 | (argb & 0xFFFFFF);
}

// 256 colours along a gradient's stops, ratio 0 to 255, ends held past the first and last stop.
std::array<std::uint32_t, 256> gradientRamp(const std::vector<pf::Graphics::GradientStop>& stops, const DrawState& state) {
    // Needs at least one stop, since size() - 1 would wrap on an empty list, and stops in rising
    // ratio.
    std::array<std::uint32_t, 256> ramp{};
    for (int i = 0; i < 256; ++i) {
        // Finds the first stop at or past i; the one before it is the lower end. With stops at 0
        // and 255, i = 51 gives t = 0.2. Outside the stops both ends are the same stop, so span is
        // 0 and its colour is held. Two stops at one ratio make a hard step.
        std::size_t next = 0;
        while (next < stops.size() && stops[next].ratio < i) ++next;
        const auto& hi = stops[std::min(next, stops.size() - 1)];
        const auto& lo = stops[next == 0 ? 0 : next - 1];
        const double span = hi.ratio - lo.ratio;
        const double t = span > 0 ? std::clamp((i - lo.ratio) / span, 0.0, 1.0) : 0.0;
        auto mix = [&](int shift) {
            const double a = (lo.rgb >> shift) & 0xFF;
            const double b = (hi.rgb >> shift) & 0xFF;
            return static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
        };
        const std::uint32_t rgb = mix(16) | mix(8) | mix(0);
        ramp[static_cast<std::size_t>(i)] = paintColour(rgb, lo.alpha + (hi.alpha - lo.alpha) * t, state);
    }
    return ramp;
}

template <typename EachRow>
void forRows(const Outline& o, const PixelRect& clip, EachRow each) {
    // Clipping the range first bounds the loop by the clip's height, however tall the shape is.
    const int y0 = std::max(pixelEdge(o.top), clip.y0);
    const int y1 = std::min(pixelEdge(o.bottom), clip.y1);
    for (int y = y0; y < y1; ++y) each(y, y + 0.5);
}

}  // namespace

void ShapeRasterizer::draw(Canvas& canvas, const pf::Graphics& graphics, const DrawState& state) {
    for (const Command& command : graphics.commands()) {
        // The fill goes first, so that the inner half of the line lies over it.
        if (command.filled) fill(canvas, command, state);
        if (command.lineThickness > 0) outline(canvas, command, state);
    }
}

void ShapeRasterizer::fill(Canvas& canvas, const Command& command, const DrawState& state) {
    const Outline shape = deviceOutline(command, state.matrix);
    const PixelRect clip = state.clip.intersected(canvas.bounds());
    if (command.gradient.empty()) {
        const std::uint32_t colour = paintColour(command.fillRgb, command.fillAlpha, state);
        if ((colour >> 24) == 0) return;
        forRows(shape, clip, [&](int y, double centre) {
            if (auto s = spanAt(shape, centre)) canvas.fillSpan(y, pixelEdge(s->from), pixelEdge(s->to), colour, clip);
        });
        return;
    }
    // t runs 0..1 across the gradient box along the angle, through the box's centre.
    const auto ramp = gradientRamp(command.gradient, state);
    // The box is in local coordinates, so the gradient moves and scales with the object.
    const pf::Rect& box = command.gradientBox.isEmpty() ? command.rect : command.gradientBox;
    // The floor on the size avoids dividing by zero for a flat box.
    const double ca = std::cos(command.gradientAngle) / std::max(box.width, 1e-9);
    const double sa = std::sin(command.gradientAngle) / std::max(box.height, 1e-9);
    const double cx = box.x + box.width / 2;
    const double cy = box.y + box.height / 2;
    const pf::Matrix& m = state.matrix;
    forRows(shape, clip, [&](int y, double centre) {
        const auto s = spanAt(shape, centre);
        if (!s) return;
        const int x0 = pixelEdge(s->from);
        // Maps the pixel centre back to local space. A zero scale cannot reach this division: it
        // flattens the outline, and spanAt has then returned nothing.
        const double lx = (x0 + 0.5 - m.tx) / m.sx;
        const double ly = (centre - m.ty) / m.sy;
        // At angle 0 with a box 100 wide, ca is 0.01, so t is 0 at the left edge, 50 before the
        // centre, and 1 at the right. Along a row only x changes, hence the constant step of ca /
        // m.sx.
        const double t0 = 0.5 + ca * (lx - cx) + sa * (ly - cy);
        canvas.fillGradientSpan(y, x0, pixelEdge(s->to), ramp.data(), t0, ca / m.sx, clip);
    });
}

void ShapeRasterizer::outline(Canvas& canvas, const Command& command, const DrawState& state) {
    const std::uint32_t colour = paintColour(command.lineRgb, command.lineAlpha, state);
    if ((colour >> 24) == 0) return;
    const Outline path = deviceOutline(command, state.matrix);
    // Half the thickness falls on each side of the path, scaled per axis, so uneven scaling gives
    // uneven line widths.
    const double hx = command.lineThickness / 2 * std::abs(state.matrix.sx);
    const double hy = command.lineThickness / 2 * std::abs(state.matrix.sy);
    const Outline outer = path.grown(hx, hy);
    const Outline inner = path.grown(-hx, -hy);
    const PixelRect clip = state.clip.intersected(canvas.bounds());
    forRows(outer, clip, [&](int y, double centre) {
        const auto out = spanAt(outer, centre);
        if (!out) return;
        const int from = pixelEdge(out->from);
        const int to = pixelEdge(out->to);
        const auto in = spanAt(inner, centre);
        // Rows above or below the hole, or every row when the line is thick enough to close it,
        // are filled right across.
        if (!in) {
            canvas.fillSpan(y, from, to, colour, clip);
            return;
        }
        canvas.fillSpan(y, from, pixelEdge(in->from), colour, clip);
        canvas.fillSpan(y, pixelEdge(in->to), to, colour, clip);
    });
}

}  // namespace render
