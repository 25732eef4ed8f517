#pragma once
#include <cstdint>

namespace pf {

// Per-channel multiply then offset, applied to every pixel of an object; alpha is kept
// unless alphaMultiplier says otherwise. A tint or a silhouette is a transform with
// multipliers 0 and the colour as offsets.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 && redOffset == 0 &&
               greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // Every pixel takes the colour 0xRRGGBB, keeping its transparency.
    static ColorTransform silhouette(std::uint32_t rgb);
    // Combined effect of this transform applied after inner.
    ColorTransform concat(const ColorTransform& inner) const;
    // Applies the transform to one 0xAARRGGBB pixel.
    std::uint32_t apply(std::uint32_t argb) const;
};

}  // namespace pf
