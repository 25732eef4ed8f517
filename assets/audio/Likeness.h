#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace assets::audio {

// How alike two sounds are to the ear, from −1 to 1. Each sound is cut into 10 ms frames and
// each frame into five bands (below 250 Hz, to 700, to 2 kHz, to 5.5 kHz, above); the
// amplitude of every band in every frame, laid end to end, is correlated between the two,
// the shorter one padded with silence. Two effects score high only if they share rhythm,
// length and timbre at once: the same envelope an octave apart still scores lower, and so
// does the same tone with another rhythm.
class Likeness {
public:
    static constexpr int BANDS = 5;

    // Per frame, the amplitude of each band.
    static std::vector<float> profile(std::span<const std::int16_t> samples, int sampleRate);
    static double between(std::span<const std::int16_t> a, std::span<const std::int16_t> b, int sampleRate);
    // The plain loudness envelopes correlated, every band at once: rhythm and length only.
    static double envelopes(std::span<const std::int16_t> a, std::span<const std::int16_t> b, int sampleRate);
};

}  // namespace assets::audio
