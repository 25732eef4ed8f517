#pragma once
#include <algorithm>

namespace pf {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect united(const Rect& o) const;
    Rect intersected(const Rect& o) const;
};

// A transform of scale and translation only: the display tree never rotates.
// Maps a local point p to (p.x * sx + tx, p.y * sy + ty).
struct Matrix {
    double sx = 1;
    double sy = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point p) const { return {p.x * sx + tx, p.y * sy + ty}; }
    Point invert(Point p) const { return {(p.x - tx) / sx, (p.y - ty) / sy}; }
    Rect apply(const Rect& r) const;
    // this ∘ inner: first inner, then this.
    Matrix concat(const Matrix& inner) const { return {sx * inner.sx, sy * inner.sy, sx * inner.tx + tx, sy * inner.ty + ty}; }
};

}  // namespace pf
