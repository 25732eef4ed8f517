#pragma once
#include <cstdint>

namespace assets::audio {

// A 32-bit Galois linear-feedback shift register: one-bit noise that is the same for the
// same seed on every machine and every run.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed = 1) : state_(seed != 0 ? seed : 1) {}

    // The next value, -1 or +1.
    float next() {
        const bool out = (state_ & 1u) != 0;
        state_ >>= 1;
        if (out) state_ ^= TAPS;
        return out ? 1.0f : -1.0f;
    }

private:
    static constexpr std::uint32_t TAPS = 0x80200003u;  // a maximal-length polynomial
    std::uint32_t state_;
};

}  // namespace assets::audio
