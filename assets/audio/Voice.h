#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "assets/audio/MixBuffer.h"
#include "assets/audio/Tone.h"

namespace assets::audio {

// Plays one tone into a mix: the tone's first sample lands at `start` and the whole of it,
// up to the end of its release, is added in, scaled by `level`. In a stereo mix `pan` places
// it from −1 (left) through 0 (centre, full level on both sides) to 1 (right).
class Voice {
public:
    struct Placement {
        std::int64_t start;
        double level = 1.0;
        double pan = 0.0;
    };

    static void render(const Tone& tone, MixBuffer& mix, std::int64_t start, double level = 1.0, double pan = 0.0);
    // The same tone at several places: it is made once and added in at each, which is most of
    // a tune's notes (a drum hit, a riff's note or a pad's chord comes back again and again).
    static void renderAt(const Tone& tone, MixBuffer& mix, std::span<const Placement> places);

private:
    // The tone at its own gain, from its first sample to the end of its release.
    static void shape(const Tone& tone, std::vector<float>& out);
    static bool mixIn(MixBuffer& mix, std::size_t& at, const float* samples, int count, const float* gains);
};

}  // namespace assets::audio
