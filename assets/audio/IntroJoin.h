#pragma once
#include "platform/SoundSystem.h"

namespace assets::audio {

// An intro plays straight on into its loop. The loop's first samples carry on from its own
// last ones (the tails that came round its seam), so an intro that simply faded out would
// click as the loop came in. Its last moments are cross-faded into the loop's last moments
// instead: the intro then ends on the very sample the loop's first follows on from, and the
// join is as smooth as the loop's own seam.
class IntroJoin {
public:
    static constexpr double CROSS_FADE = 0.03;

    // Both finished, at the same rate and in the same channels; otherwise nothing changes.
    static void bake(pf::SoundData& intro, const pf::SoundData& loop);
};

}  // namespace assets::audio
