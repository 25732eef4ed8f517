#pragma once
#include "assets/audio/Instrument.h"
#include "assets/audio/Tune.h"
#include "platform/SoundSystem.h"

namespace assets::audio {

// Figures a listener's ear would judge a finished track by: how wide it sounds, how its
// voices sit against each other, whether its joins click and whether it keeps repeating
// itself. The tests and the sound check read the music through these.
class TrackFigures {
public:
    // How far either side of a seam its steps are looked at.
    static constexpr double SEAM_WINDOW = 0.002;

    // Left against right over the whole track: 1 is mono, 0 two unrelated sides.
    static double stereoCorrelation(const pf::SoundData& sound);
    // A loop's largest step from one sample to the next, on any channel, within SEAM_WINDOW
    // of its seam (its end running on into its beginning).
    static int seamStep(const pf::SoundData& loop);
    // The step from an intro's last frame into its loop's first, the larger channel's.
    static int joinStep(const pf::SoundData& intro, const pf::SoundData& loop);
    // How the voices sit: each role's lines alone against the whole mix, in LU (below it:
    // negative; a role the tune lacks reads far below), and how much of the bass's energy
    // lies above SMALL_SPEAKER, in dB against all of it (a bass with no upper harmonics
    // vanishes on a phone's or a laptop's speaker).
    struct Balance {
        double lead, bass, pad, drums;
        double bassUpper;
    };
    static Balance balance(const Tune& tune);
    static constexpr double SMALL_SPEAKER = 250.0;
    // The most a loop's samples match themselves turned round by a whole number of bars, short
    // of all of them, from −1 to 1: near 1 for a loop that is a shorter one played over again.
    static double selfRepeat(const pf::SoundData& loop, const Tune& tune);
};

}  // namespace assets::audio
