/*
 * Builds a frame of a requested size by splitting source and result into a 3x3 grid and repeating
 * each source cell over its matching destination cell.
 */
#include "assets/pixel/NineSlice.h"

#include <algorithm>

namespace assets::pixel {

NineSlice::NineSlice(Ptr<const pf::BitmapData> source, int left, int top, int right, int bottom)
    : source_(std::move(source)), left_(left), top_(top), right_(right), bottom_(bottom) {}

void NineSlice::tile(pf::BitmapData& into, int sx0, int sx1, int sy0, int sy1, int dx0, int dx1, int dy0, int dy1) const {
    int sw = sx1 - sx0, sh = sy1 - sy0;
    // An empty source span leaves its destination clear and would otherwise be a modulo by zero.
    if (sw <= 0 || sh <= 0) return;
    for (int y = dy0; y < dy1; ++y)
        for (int x = dx0; x < dx1; ++x) into.setPixel32(x, y, source_->getPixel32(sx0 + (x - dx0) % sw, sy0 + (y - dy0) % sh));
}

Ptr<pf::BitmapData> NineSlice::render(int width, int height) const {
    auto out = std::make_shared<pf::BitmapData>(std::max(width, 0), std::max(height, 0), true, 0);
    int sw = source_->width(), sh = source_->height();
    // Column and row boundaries in the source and in the result; small results cut the far corners.
    int dl = std::min(left_, width), dt = std::min(top_, height);
    // The far boundary never passes the near one. With insets of 4 and a width of 6, the left part
    // takes 0 to 4 and the right part 4 to 6, showing only its first two columns.
    int dr = std::max(dl, width - right_), db = std::max(dt, height - bottom_);
    int sxs[4] = {0, left_, sw - right_, sw};
    int sys[4] = {0, top_, sh - bottom_, sh};
    int dxs[4] = {0, dl, dr, width};
    int dys[4] = {0, dt, db, height};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            tile(*out, sxs[col], sxs[col + 1], sys[row], sys[row + 1], dxs[col], dxs[col + 1], dys[row], dys[row + 1]);
    return out;
}

}  // namespace assets::pixel
