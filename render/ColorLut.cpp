#include "render/ColorLut.h"

namespace render {

ColorLut::ColorLut(const pf::ColorTransform& transform) {
    // Each channel of the transform depends on that channel alone, so one grey pixel per
    // level fills all four tables.
    for (std::uint32_t level = 0; level < 256; ++level) {
        const std::uint32_t out = transform.apply(level << 24 | level << 16 | level << 8 | level);
        a_[level] = static_cast<std::uint8_t>(out >> 24);
        r_[level] = static_cast<std::uint8_t>(out >> 16);
        g_[level] = static_cast<std::uint8_t>(out >> 8);
        b_[level] = static_cast<std::uint8_t>(out);
    }
}

}  // namespace render
