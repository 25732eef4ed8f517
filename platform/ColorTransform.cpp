/*
 * Transforms colours one channel at a time. Transforms hold plain doubles that are not limited
 * when combined; rounding and the 0..255 limit come only when a pixel is converted.
 */
#include "platform/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

std::uint32_t channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFFu; }

std::uint32_t transformed(std::uint32_t value, double multiplier, double offset) {
    const double v = std::round(value * multiplier + offset);
    // A transform read from bad data may hold NaN: such a channel goes dark rather than
    // reaching an undefined conversion.
    if (!(v > 0)) return 0;
    // Limited before the cast, since converting a double too large for the integer type is
    // undefined: 200 * 1.5 + 10 gives 310 and ends as 255.
    return static_cast<std::uint32_t>(std::min(v, 255.0));
}

}  // namespace

ColorTransform ColorTransform::silhouette(std::uint32_t rgb) {
    ColorTransform t;
    // Alpha keeps multiplier 1 and offset 0, so the shape survives; the top byte of rgb is
    // ignored.
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
    t.redOffset = channel(rgb, 16);
    t.greenOffset = channel(rgb, 8);
    t.blueOffset = channel(rgb, 0);
    return t;
}

// The inner offset is scaled too: 0.5 and +10 after 2 and +20 gives 1 and +20, so 50 becomes 70
// either way. Applying the two separately can differ, because the first result is limited to 255
// before the second sees it.
ColorTransform ColorTransform::concat(const ColorTransform& inner) const {
    ColorTransform t;
    t.redMultiplier = redMultiplier * inner.redMultiplier;
    t.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    t.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    t.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    t.redOffset = redMultiplier * inner.redOffset + redOffset;
    t.greenOffset = greenMultiplier * inner.greenOffset + greenOffset;
    t.blueOffset = blueMultiplier * inner.blueOffset + blueOffset;
    t.alphaOffset = alphaMultiplier * inner.alphaOffset + alphaOffset;
    return t;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    const std::uint32_t a = transformed(channel(argb, 24), alphaMultiplier, alphaOffset);
    const std::uint32_t r = transformed(channel(argb, 16), redMultiplier, redOffset);
    const std::uint32_t g = transformed(channel(argb, 8), greenMultiplier, greenOffset);
    const std::uint32_t b = transformed(channel(argb, 0), blueMultiplier, blueOffset);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace pf
