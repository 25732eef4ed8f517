#pragma once

namespace render {

// x / 255 rounded, exact for every product of two bytes.
inline unsigned div255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

}  // namespace render
