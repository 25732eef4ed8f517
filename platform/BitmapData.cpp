/*
 * Keeps pixels in one flat array, pixel (x, y) at y * width + x. Block operations round their
 * rectangles to whole pixels and clip them first, because the row loops check no bounds
 * themselves. Pixel, fill and copy writes to an opaque bitmap force alpha to 255, and those that
 * change nothing because they fall outside leave the version alone. Drawing display objects goes
 * to one rasteriser shared by the whole process.
 */
#include "platform/BitmapData.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace pf {

namespace {

// Built on the first call, so a rasteriser can be installed even while other files' statics are
// being initialised. It starts empty, which draw tests for.
BitmapData::Rasterizer& rasterizer() {
    static BitmapData::Rasterizer installed;
    return installed;
}

// A whole-pixel block: pixel i is covered when its centre lies inside the rectangle.
struct Block {
    int x0, y0, x1, y1;
    bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
};

Block toBlock(const Rect& r) {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), static_cast<int>(std::lround(r.right())),
            static_cast<int>(std::lround(r.bottom()))};
}

// A block wholly outside comes back inverted, for example 12..10 for 12..15 in a width of 10, so
// callers must test isEmpty before using it.
Block clipped(Block b, int width, int height) {
    return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width), std::min(b.y1, height)};
}

// Straight-alpha "over": the source pixel laid on the destination pixel.
std::uint32_t blendOver(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = src >> 24;
    if (sa == 0xFF) return src;
    // Also keeps the divisor below from being zero when both pixels are fully transparent.
    if (sa == 0) return dst;
    const std::uint32_t da = dst >> 24;
    const std::uint32_t dw = da * (255 - sa);  // destination weight, scaled by 255
    // Output alpha times 255, kept unrounded as the divisor for the colours. Half-transparent red
    // 0x80FF0000 on opaque blue 0xFF0000FF gives dw 32385 and a sum of 65025, so the result is
    // 0xFF80007F.
    const std::uint32_t outA255 = sa * 255 + dw;
    std::uint32_t out = ((outA255 + 127) / 255) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const std::uint32_t sc = (src >> shift) & 0xFF;
        const std::uint32_t dc = (dst >> shift) & 0xFF;
        const std::uint32_t c = (sc * sa * 255 + dc * dw + outA255 / 2) / outA255;
        out |= std::min<std::uint32_t>(c, 255) << shift;
    }
    return out;
}

}  // namespace

std::uint64_t BitmapData::Serial::next() {
    static std::atomic<std::uint64_t> last{0};
    // Atomic, so bitmaps made on different threads still get different numbers; the first is 1.
    return ++last;
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), transparent_(transparent) {
    // Widened before multiplying, so a large width times height does not overflow int.
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                   transparent_ ? fillArgb : (fillArgb | 0xFF000000u));
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = transparent_ ? argb : (argb | 0xFF000000u);
    markChanged();
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
    const Block b = clipped(toBlock(r), width_, height_);
    if (b.isEmpty()) return;
    if (!transparent_) argb |= 0xFF000000u;
    for (int y = b.y0; y < b.y1; ++y) {
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
        std::fill(row + b.x0, row + b.x1, argb);
    }
    markChanged();
}

void BitmapData::copyPixels(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha) {
    // Clipping the source may move its corner, and the destination must move equally: a source x
    // of -3 becomes 0, so a destination x of 10 becomes 13.
    Block from = clipped(toBlock(srcRect), src.width_, src.height_);
    if (from.isEmpty()) return;
    // Where the clipped source block lands, then clipped again to this bitmap.
    int dx = static_cast<int>(std::lround(dest.x)) + (from.x0 - static_cast<int>(std::lround(srcRect.x)));
    int dy = static_cast<int>(std::lround(dest.y)) + (from.y0 - static_cast<int>(std::lround(srcRect.y)));
    if (dx < 0) {
        // dx is negative here, so this skips the source columns that would land left of the
        // bitmap.
        from.x0 -= dx;
        dx = 0;
    }
    if (dy < 0) {
        from.y0 -= dy;
        dy = 0;
    }
    // When dx lies past the right edge the remaining width is negative, which empties the block;
    // the test below must come before the buffer is sized from it.
    from.x1 = std::min(from.x1, from.x0 + (width_ - dx));
    from.y1 = std::min(from.y1, from.y0 + (height_ - dy));
    if (from.isEmpty()) return;
    const int w = from.x1 - from.x0;
    // Copying a bitmap onto itself must read the block as it was before the copy.
    std::vector<std::uint32_t> block(static_cast<std::size_t>(w) * (from.y1 - from.y0));
    for (int y = from.y0; y < from.y1; ++y) {
        const std::uint32_t* row = src.pixels_.data() + static_cast<std::size_t>(y) * src.width_ + from.x0;
        std::copy(row, row + w, block.data() + static_cast<std::size_t>(y - from.y0) * w);
    }
    for (int y = 0; y < from.y1 - from.y0; ++y) {
        std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(dy + y) * width_ + dx;
        const std::uint32_t* in = block.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = mergeAlpha ? blendOver(in[x], out[x]) : in[x];
            out[x] = transparent_ ? p : (p | 0xFF000000u);
        }
    }
    markChanged();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, double alpha, const ColorTransform* colorTransform) {
    if (disposed_ || !rasterizer()) return;
    rasterizer()(*this, source, matrix, alpha, colorTransform);
    markChanged();
}

void BitmapData::dispose() {
    // Swapping with an empty vector releases the memory, which clear() need not do. With both
    // sizes at 0, the bounds checks turn later pixel reads and writes into no-ops.
    std::vector<std::uint32_t>().swap(pixels_);
    width_ = 0;
    height_ = 0;
    disposed_ = true;
    markChanged();
}

void BitmapData::setRasterizer(Rasterizer r) { rasterizer() = std::move(r); }

}  // namespace pf
