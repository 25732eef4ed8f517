#pragma once
#include <algorithm>
#include <cmath>

#include "platform/Geometry.h"

namespace render {

// Device coordinates are kept to a billion pixels either way, so that wild positions (or NaN,
// which lands on the low end) make empty rectangles instead of overflowing.
inline int saturatedPixel(double v) {
    constexpr double LIMIT = 1e9;
    if (!(v > -LIMIT)) return static_cast<int>(-LIMIT);
    if (!(v < LIMIT)) return static_cast<int>(LIMIT);
    return static_cast<int>(v);
}

// The first pixel whose centre lies at or beyond an edge.
inline int pixelEdge(double edge) { return saturatedPixel(std::ceil(edge - 0.5)); }

// A rectangle of whole device pixels, [x0, x1) by [y0, y1).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    PixelRect intersected(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }

    // The pixels whose centres fall inside a device rectangle (either corner order). Both
    // renderers use this rule, so edges land on the same pixels.
    static PixelRect covering(double ax, double ay, double bx, double by) {
        return {pixelEdge(std::min(ax, bx)), pixelEdge(std::min(ay, by)), pixelEdge(std::max(ax, bx)),
                pixelEdge(std::max(ay, by))};
    }
    // The pixels covered by a local rectangle drawn through a matrix.
    static PixelRect covering(const pf::Matrix& m, const pf::Rect& local) {
        const pf::Point a = m.apply(pf::Point{local.x, local.y});
        const pf::Point b = m.apply(pf::Point{local.x + local.width, local.y + local.height});
        return covering(a.x, a.y, b.x, b.y);
    }
};

}  // namespace render
