#pragma once
#include "platform/BitmapData.h"

namespace assets::pixel {

// A frame picture cut into nine parts by four insets. Drawn at any size, the corners stay as
// drawn, the edges and the middle repeat (never stretch, so the pixels stay square).
class NineSlice {
public:
    NineSlice(Ptr<const pf::BitmapData> source, int left, int top, int right, int bottom);

    // The frame at a size; below the corners' own size the corners are cut, left and top first.
    Ptr<pf::BitmapData> render(int width, int height) const;

private:
    // Fills the destination span [d0, d1) from the source span [s0, s1), repeating it.
    void tile(pf::BitmapData& into, int sx0, int sx1, int sy0, int sy1, int dx0, int dx1, int dy0, int dy1) const;
    Ptr<const pf::BitmapData> source_;
    int left_;
    int top_;
    int right_;
    int bottom_;
};

}  // namespace assets::pixel
