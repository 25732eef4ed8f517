#pragma once
#include <array>
#include <cstdint>

#include "platform/ColorTransform.h"

namespace render {

// A colour transform as one table per channel, so that applying it to a pixel is four
// look-ups. Built through ColorTransform::apply, so it rounds exactly as the transform does.
class ColorLut {
public:
    explicit ColorLut(const pf::ColorTransform& transform);

    std::uint32_t apply(std::uint32_t argb) const {
        return static_cast<std::uint32_t>(a_[argb >> 24]) << 24 | static_cast<std::uint32_t>(r_[(argb >> 16) & 0xFF]) << 16 |
               static_cast<std::uint32_t>(g_[(argb >> 8) & 0xFF]) << 8 | b_[argb & 0xFF];
    }

private:
    std::array<std::uint8_t, 256> a_{}, r_{}, g_{}, b_{};
};

}  // namespace render
