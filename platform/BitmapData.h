#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ColorTransform.h"
#include "platform/Geometry.h"
#include "platform/Ptr.h"

namespace pf {

class DisplayObject;

// A block of pixels, 0xAARRGGBB, not premultiplied, row by row from the top-left.
// Shared by every Bitmap that shows it.
class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0x00000000);

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }

    std::uint32_t getPixel32(int x, int y) const;       // 0 outside
    void setPixel32(int x, int y, std::uint32_t argb);  // ignored outside
    void fillRect(const Rect& r, std::uint32_t argb);
    // Copies a block of src (clipped to both bitmaps) to dest. With mergeAlpha the block is
    // blended over what is there, otherwise it replaces it.
    void copyPixels(const BitmapData& src, const Rect& srcRect, Point dest, bool mergeAlpha = false);
    // Draws a display object (and its children) into this bitmap through a transform, with an
    // extra alpha and colour transform, blended over what is there. The drawing itself is done
    // by the rasteriser that the renderer installs (setRasterizer); without one, nothing is drawn.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, double alpha = 1.0,
              const ColorTransform* colorTransform = nullptr);
    // Frees the pixels; the bitmap becomes 0 by 0 and draws nothing.
    void dispose();
    bool disposed() const { return disposed_; }

    std::uint32_t* pixels() { return pixels_.data(); }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    // Bumped on every change, so renderers know when to re-upload.
    std::uint64_t version() const { return version_; }
    void markChanged() { ++version_; }
    // A number no other bitmap of this run has had, a copy included: with version() it names
    // one state of these pixels for as long as the process lives, so what a renderer keeps of
    // a picture cannot be taken for another one made later at the same address.
    std::uint64_t serial() const { return serial_.value; }

    using Rasterizer = std::function<void(BitmapData& into, const DisplayObject& source, const Matrix& matrix, double alpha,
                                          const ColorTransform* colorTransform)>;
    static void setRasterizer(Rasterizer rasterizer);

private:
    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    std::uint64_t version_ = 0;
    std::vector<std::uint32_t> pixels_;
    // Drawn afresh for every bitmap made, copied into or assigned to.
    struct Serial {
        std::uint64_t value = next();
        Serial() = default;
        Serial(const Serial&) : value(next()) {}
        Serial& operator=(const Serial&) {
            value = next();
            return *this;
        }
        static std::uint64_t next();
    };
    Serial serial_;
};

}  // namespace pf
