#pragma once
#include <cstdint>

#include "assets/audio/MixBuffer.h"
#include "assets/audio/Tone.h"

namespace assets::audio {

// Plays one tone into a mix: the tone's first sample lands at `start` and the whole of it,
// up to the end of its release, is added in, scaled by `level`. In a stereo mix `pan` places
// it from −1 (left) through 0 (centre, full level on both sides) to 1 (right).
class Voice {
public:
    static void render(const Tone& tone, MixBuffer& mix, std::int64_t start, double level = 1.0, double pan = 0.0);

private:
    static bool mixIn(MixBuffer& mix, std::size_t& at, const float* samples, int count, const float* gains);
};

}  // namespace assets::audio
