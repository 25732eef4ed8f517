#include "assets/AssetLibrary.h"
#include "assets/audio/Tracker.h"
#include "assets/audio/Tunes.h"

namespace assets {

void registerMusic(AssetLibrary& library) {
    for (const audio::Tune* tune : audio::allTunes())
        library.registerLongSound(
            tune->name, [tune] { return audio::Tracker::makeTrack(*tune, audio::partnerOf(*tune)); },
            [tune] { return audio::Tracker::outline(*tune); });
}

}  // namespace assets
