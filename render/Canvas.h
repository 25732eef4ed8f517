#pragma once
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
// clipped to the given rectangle and to the bitmap. Alpha is 0..255. What it gathers from the
// images it draws is kept in TexelRowStore by each image's serial and version, so an image
// changed without markChanged() may show its old pixels.
class Canvas {
public:
    explicit Canvas(pf::BitmapData& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    PixelRect bounds() const { return {0, 0, width_, height_}; }
    // Every pixel to one colour, done with the first drawing that follows (or at the latest by
    // finishClear() or the canvas's end), so pixels an opaque image covers are written once.
    void clear(std::uint32_t argb);
    void finishClear();

    // One colour over the pixels x0..x1-1 of row y.
    void fillSpan(int y, int x0, int x1, std::uint32_t argb, const PixelRect& clip);
    // A gradient over a row: pixel x takes ramp[t * 255] with t = t0 + (x - x0) * dt, clamped.
    void fillGradientSpan(int y, int x0, int x1, const std::uint32_t* ramp, double t0, double dt, const PixelRect& clip);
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
    void clearAround(const PixelRect& area, TexelRows& texels);
    // One colour over the pixels x0..x1-1 of a row already clipped.
    void fillRow(std::uint32_t* row, int x0, int x1, std::uint32_t argb) const;

    std::uint32_t* pixels_;
    int width_;
    int height_;
    bool opaque_;
    bool clearPending_ = false;
    std::uint32_t clearArgb_ = 0;
    // The source texel under each device column or row of the image being drawn, kept while
    // the next image is placed the same way.
    struct CentreMap {
        std::vector<int> texels;
        std::size_t pattern = 0;  // TexelRows::patternOf(texels)
        int lowest = 0;
        int highest = 0;
        void map(int first, int count, double scale, double offset, int size);

    private:
        bool valid_ = false;
        bool whole_ = false;
        int first_ = 0;
        double offset_ = 0;
        long long shift_ = 0;
        int count_ = 0;
        double scale_ = 0;
        int size_ = 0;
    };
    // Source column and row of every device column and row of the image being drawn.
    CentreMap columns_;
    CentreMap rows_;
    // The rows of an image drawn into itself, which are not kept.
    TexelRows scratch_;
};

}  // namespace render
