/*
 * Combines rectangles and maps them through a transform by working on their edges, then turns the
 * edges back into an origin and a size.
 */
#include "platform/Geometry.h"

namespace pf {

Rect Rect::united(const Rect& o) const {
    if (o.isEmpty()) return *this;
    if (isEmpty()) return o;
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    const double r = std::max(right(), o.right());
    const double b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Rect Rect::intersected(const Rect& o) const {
    const double l = std::max(x, o.x);
    const double t = std::max(y, o.y);
    const double r = std::min(right(), o.right());
    const double b = std::min(bottom(), o.bottom());
    // Rectangles that only touch, such as x 0..10 and 10..20, count as not overlapping; without
    // this check, ones further apart would give a negative size.
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
}

Rect Matrix::apply(const Rect& r) const {
    // A negative scale mirrors the rectangle; keep the result's size positive.
    const Point a = apply(Point{r.x, r.y});
    const Point b = apply(Point{r.right(), r.bottom()});
    const double l = std::min(a.x, b.x);
    const double t = std::min(a.y, b.y);
    return {l, t, std::max(a.x, b.x) - l, std::max(a.y, b.y) - t};
}

}  // namespace pf
