#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "assets/audio/MixBuffer.h"
#include "assets/audio/Tune.h"

namespace assets::audio {

// Plays a tune's lines into a stereo mix, step by step. Steps fall on the nearest sample of
// their exact time, so bars never drift however long the tune.
class Tracker {
public:
    static constexpr int CHANNELS = 2;

    // `only`: the lines of that role alone, as a listener would hear them soloed (echo and
    // all), so the balance of the arrangement can be measured.
    static MixBuffer render(const Tune& tune, std::optional<Role> only = std::nullopt);
    // The finished track at its loudness, peaks held under −1 dBFS. An intro is brought to its
    // loop's loudness, so the join has no jump in level; `partner` is the other half of the
    // pair, if any.
    static Ptr<pf::SoundData> makeTrack(const Tune& tune, const Tune* partner);

    // The finished track's length in frames, and a sound of that length with no samples (what
    // a back end that plays nothing needs), both without rendering a note.
    static std::int64_t length(const Tune& tune);
    static Ptr<pf::SoundData> outline(const Tune& tune);

    static double stepSamples(const Tune& tune);
    // The tune's bars, in samples.
    static std::int64_t barsLength(const Tune& tune);

private:
    struct Placed {
        Tone tone;
        std::int64_t start;
        double level;
        double pan;
    };
    static std::vector<Placed> place(const Tune& tune, std::optional<Role> only);
    static void placeLine(const Tune& tune, const TuneLine& line, std::vector<Placed>& out);
    static void fitInto(Placed& placed, std::int64_t end);
    static std::int64_t endOf(const Placed& placed);
    static std::int64_t lengthOf(const Tune& tune, const std::vector<Placed>& placed);
};

}  // namespace assets::audio
