#pragma once
#include <algorithm>

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Geometry.h"

namespace hdtest {

// Where one part of a picture really puts its pixels: the holder drawn with the part shown and
// with it hidden, at twice its size as on a 1100 by 800 window, with room around it for parts
// that stray outside. The box is in the holder's own units; an empty box means nothing drawn.
struct InkBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;

    bool overlaps(const InkBox& other) const {
        return !empty && !other.empty && left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

inline InkBox inkOf(const pf::DisplayObject& holder, pf::DisplayObject& part, double width, double height) {
    constexpr double SCALE = 2;
    constexpr double MARGIN = 40;  // units around the holder
    const int w = static_cast<int>((width + 2 * MARGIN) * SCALE), h = static_cast<int>((height + 2 * MARGIN) * SCALE);
    const pf::Matrix at{.sx = SCALE, .sy = SCALE, .tx = MARGIN * SCALE, .ty = MARGIN * SCALE};
    pf::BitmapData with(w, h, true, 0), without(w, h, true, 0);
    const bool shown = part.visible;
    part.visible = true;
    with.draw(holder, at);
    part.visible = false;
    without.draw(holder, at);
    part.visible = shown;
    InkBox box;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (with.getPixel32(x, y) == without.getPixel32(x, y)) continue;
            const double ux = x / SCALE - MARGIN, uy = y / SCALE - MARGIN;
            if (box.empty) {
                box = {.left = ux, .top = uy, .right = ux + 1 / SCALE, .bottom = uy + 1 / SCALE, .empty = false};
                continue;
            }
            box.left = std::min(box.left, ux);
            box.top = std::min(box.top, uy);
            box.right = std::max(box.right, ux + 1 / SCALE);
            box.bottom = std::max(box.bottom, uy + 1 / SCALE);
        }
    return box;
}

}  // namespace hdtest
