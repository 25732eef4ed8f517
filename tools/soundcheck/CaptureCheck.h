#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SoundSystem.h"

// Measures what the player heard: a capture of the device's mixed output (raw 16-bit stereo,
// as SDL's disk audio driver writes it). It finds every place where a loop starts, tells
// whether the loop's own end or its intro's came right before it, and counts the samples
// at full scale.
class CaptureCheck {
public:
    struct Join {
        std::string from, to;
        double atSeconds;
        long gapFrames;      // frames between the end of one part and the start of the next
        int step;            // the largest jump between the two frames either side of the join
        int ownLargestStep;  // the largest jump inside the two parts themselves, at the same gain
        double gain;         // the level the music was heard at
    };
    struct Clipping {
        long samples = 0;
        long moments = 0;  // runs of clipped samples at least 10 ms apart
        int peak = 0;
    };

    static Clipping clipping(const std::vector<std::int16_t>& capture);
    // Joins into each loop: `tracks` holds the loops and the intros that lead into them.
    static std::vector<Join> joins(const std::vector<std::int16_t>& capture, const std::vector<Ptr<const pf::SoundData>>& loops,
                                   const std::vector<std::pair<Ptr<const pf::SoundData>, Ptr<const pf::SoundData>>>& intros);
    static bool load(const std::string& path, std::vector<std::int16_t>& into);
};
