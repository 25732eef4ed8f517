#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/Geometry.h"
#include "render/ColorLut.h"
#include "render/PixelRect.h"
#include "render/TexelRows.h"

namespace render {

// Source-over blending into a BitmapData (0xAARRGGBB, not premultiplied). Every call is
// clipped to the given rectangle and to the bitmap. Alpha is 0..255. A canvas lasts one
// drawing: it keeps what it gathered from the images it drew, so they must not change
// (other than through the canvas itself) while it lives.
class Canvas {
public:
    explicit Canvas(pf::BitmapData& target);

    PixelRect bounds() const { return {0, 0, width_, height_}; }
    void clear(std::uint32_t argb);

    // One colour over the pixels x0..x1-1 of row y.
    void fillSpan(int y, int x0, int x1, std::uint32_t argb, const PixelRect& clip);
    // A gradient over a row: pixel x takes ramp[t * 255] with t = t0 + (x - x0) * dt, clamped.
    void fillGradientSpan(int y, int x0, int x1, const std::uint32_t* ramp, double t0, double dt,
                          const PixelRect& clip);
    // An image through a scale-and-translate matrix: each device pixel centre maps back to
    // one source texel (or a bilinear blend of four with smoothing).
    void drawImage(const pf::BitmapData& source, const pf::Matrix& matrix, unsigned alpha,
                   const std::shared_ptr<const ColorLut>& lut, bool smoothing, const PixelRect& clip);

private:
    void drawNearest(const pf::BitmapData& source, const PixelRect& area, unsigned alpha,
                     const std::shared_ptr<const ColorLut>& lut);
    // The rows of this image as drawn under columns_, gathered already when it was drawn the
    // same way before.
    TexelRows& texelRowsFor(const pf::BitmapData& source, unsigned alpha, const std::shared_ptr<const ColorLut>& lut);
    // Source over destination for a run of pixels whose alpha already includes the draw's.
    void blendRun(std::uint32_t* dest, const std::uint32_t* source, int count) const;
    void blendSmooth(const pf::BitmapData& source, const pf::Matrix& matrix, const PixelRect& area, unsigned alpha,
                     const ColorLut* lut);
    void blend(std::uint32_t& dest, std::uint32_t source, unsigned alpha) const;

    std::uint32_t* pixels_;
    int width_;
    int height_;
    bool opaque_;
    // Source column and row of every device column and row of the image being drawn.
    std::vector<int> columns_;
    std::vector<int> rows_;
    // Gathered rows of the images drawn lately, for the length of this canvas: enough for the
    // tiles of a floor, each at the few sub-pixel phases an uneven window scale gives it.
    std::array<TexelRows, 64> kept_;
    std::size_t nextKept_ = 0;
    TexelRows scratch_;
};

}  // namespace render
