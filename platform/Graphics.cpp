/*
 * Records shapes as commands, each with its own copy of the fill and line style in force when it
 * was drawn, so later style calls leave earlier shapes unchanged. The draw methods make negative
 * sizes positive and then go through add, which also raises the version. Bounds and hit tests are
 * computed from the stored commands on each call.
 */
#include "platform/Graphics.h"

#include <algorithm>

namespace pf {

namespace {

// A negative size extends left or up from the given point: x 10 with w -4 becomes x 6 with w 4.
// Left negative, it would make isEmpty true and the shape could not be hit.
Rect normalised(double x, double y, double w, double h) {
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return {x, y, w, h};
}

bool insideEllipse(Point p, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return false;
    const double dx = (p.x - cx) / rx;
    const double dy = (p.y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

// Whether p lies inside the command's shape grown by `grow` on every side (negative shrinks);
// an outline of thickness t covers the ring between grow t/2 and grow -t/2.
bool insideShape(const Graphics::Command& c, Point p, double grow) {
    const Rect r{c.rect.x - grow, c.rect.y - grow, c.rect.width + 2 * grow, c.rect.height + 2 * grow};
    if (r.isEmpty() || !r.contains(p)) return false;
    switch (c.kind) {
        case Graphics::ShapeKind::Rect: return true;
        case Graphics::ShapeKind::Ellipse:
            return insideEllipse(p, r.x + r.width / 2, r.y + r.height / 2, r.width / 2, r.height / 2);
        case Graphics::ShapeKind::RoundRect: {
            // The corner sizes are full ellipse diameters, hence the halving. The radius grows or
            // shrinks with the shape and is capped at half the side, so opposite corners cannot
            // overlap.
            const double rx = std::clamp(c.cornerWidth / 2 + grow, 0.0, r.width / 2);
            const double ry = std::clamp(c.cornerHeight / 2 + grow, 0.0, r.height / 2);
            if (rx <= 0 || ry <= 0) return true;
            // Outside the corner squares the rectangle decides; inside one, its quarter ellipse.
            const double cx = std::clamp(p.x, r.x + rx, r.right() - rx);
            const double cy = std::clamp(p.y, r.y + ry, r.bottom() - ry);
            if (cx == p.x || cy == p.y) return true;
            return insideEllipse(p, cx, cy, rx, ry);
        }
    }
    return false;
}

}  // namespace

void Graphics::clear() {
    commands_.clear();
    filling_ = false;
    gradient_.clear();
    lineThickness_ = 0;
    ++version_;
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    filling_ = true;
    fillRgb_ = rgb;
    fillAlpha_ = alpha;
    // Stops left from an earlier gradient would make the next shapes gradient fills, since only an
    // empty list means solid.
    gradient_.clear();
}

void Graphics::beginGradientFill(std::vector<GradientStop> stops, double angleRadians, const Rect& box) {
    filling_ = true;
    gradient_ = std::move(stops);
    gradientAngle_ = angleRadians;
    gradientBox_ = box;
}

void Graphics::endFill() {
    filling_ = false;
    gradient_.clear();
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    lineThickness_ = std::max(thickness, 0.0);
    lineRgb_ = rgb;
    lineAlpha_ = alpha;
}

void Graphics::drawRect(double x, double y, double w, double h) { add(ShapeKind::Rect, normalised(x, y, w, h), 0, 0); }

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH) {
    add(ShapeKind::RoundRect, normalised(x, y, w, h), std::max(ellipseW, 0.0), std::max(ellipseH, 0.0));
}

void Graphics::drawEllipse(double x, double y, double w, double h) { add(ShapeKind::Ellipse, normalised(x, y, w, h), 0, 0); }

void Graphics::add(ShapeKind kind, const Rect& r, double cw, double ch) {
    commands_.push_back({
        .kind = kind,
        .rect = r,
        .cornerWidth = cw,
        .cornerHeight = ch,
        .filled = filling_,
        .fillRgb = fillRgb_,
        .fillAlpha = fillAlpha_,
        .gradient = gradient_,
        .gradientAngle = gradientAngle_,
        .gradientBox = gradientBox_,
        .lineThickness = lineThickness_,
        .lineRgb = lineRgb_,
        .lineAlpha = lineAlpha_,
    });
    ++version_;
}

Rect Graphics::bounds() const {
    Rect all;
    for (const Command& c : commands_) {
        const double half = c.lineThickness / 2;
        // Half the outline lies outside the shape, so a 10 by 10 rectangle with thickness 4 takes
        // up 14 by 14.
        all = all.united({c.rect.x - half, c.rect.y - half, c.rect.width + 2 * half, c.rect.height + 2 * half});
    }
    return all;
}

bool Graphics::hitTest(Point p) const {
    return std::any_of(commands_.begin(), commands_.end(), [p](const Command& c) {
        if (c.filled && insideShape(c, p, 0)) return true;
        const double half = c.lineThickness / 2;
        // With thickness 4 the ring reaches 2 outward and 2 inward. A shape too small to shrink by
        // that much has no hole, so its whole grown area counts.
        return half > 0 && insideShape(c, p, half) && !insideShape(c, p, -half);
    });
}

}  // namespace pf
