#include "assets/AssetLibrary.h"
#include "assets/audio/IntroJoin.h"
#include "assets/audio/Tracker.h"
#include "assets/audio/Tunes.h"

namespace assets {

void registerMusic(AssetLibrary& library) {
    for (const audio::Tune* tune : audio::allTunes())
        library.registerLongSound(
            tune->name,
            [tune, &library] {
                Ptr<pf::SoundData> track = audio::Tracker::makeTrack(*tune, audio::partnerOf(*tune));
                // An intro ends on its loop's own last samples, so it needs the loop, made (and
                // kept) now: it plays next anyway.
                if (track && tune->kind == audio::TuneKind::Intro && tune->leadsInto)
                    if (const auto loop = library.sound(tune->leadsInto->name)) audio::IntroJoin::bake(*track, *loop);
                return track;
            },
            [tune] { return audio::Tracker::outline(*tune); });
}

}  // namespace assets
