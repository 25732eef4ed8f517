/*
 * Lists the tunes and pairs an intro with its loop, from either side.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

const Tune* const ALL_TUNES[] = {
    &TITLE_THEME,      &ANCIENT_TEMPLE_INTRO, &ANCIENT_TEMPLE, &SHOP_THEME, &GAME_OVER,
    &EARTH_CAVE_INTRO, &EARTH_CAVE,           &SWAMP_INTRO,    &SWAMP,      &CATACOMBS_INTRO,
    &CATACOMBS,        &VOLCANO_INTRO,        &VOLCANO,
};

}  // namespace

std::span<const Tune* const> allTunes() { return ALL_TUNES; }

const Tune* partnerOf(const Tune& tune) {
    if (tune.leadsInto) return tune.leadsInto;
    // Only the intro stores the link, so a loop's intro is found by address, and only if it is
    // listed above.
    for (const Tune* other : ALL_TUNES)
        if (other->leadsInto == &tune) return other;
    return nullptr;
}

}  // namespace assets::audio
