#pragma once
#include <span>

#include "assets/audio/Tune.h"

namespace assets::audio {

extern const Tune TITLE_THEME;
extern const Tune ANCIENT_TEMPLE_INTRO;
extern const Tune ANCIENT_TEMPLE;
extern const Tune SHOP_THEME;
extern const Tune GAME_OVER;
extern const Tune EARTH_CAVE_INTRO;
extern const Tune EARTH_CAVE;
extern const Tune SWAMP_INTRO;
extern const Tune SWAMP;
extern const Tune CATACOMBS_INTRO;
extern const Tune CATACOMBS;
extern const Tune VOLCANO_INTRO;
extern const Tune VOLCANO;

std::span<const Tune* const> allTunes();
// The other half of an intro-and-loop pair: an intro's loop, or the intro that leads into a
// loop; null for a tune that stands alone.
const Tune* partnerOf(const Tune& tune);

}  // namespace assets::audio
