/*
 * Holds the fixed list of music records and answers lookups by id from it. The records sit in
 * constant storage for the whole run, so the span and the pointers handed out stay valid and own
 * nothing. An intro is tied to its loop by name: its loop text must equal the track text of the
 * record after it, as with "SwampIntro" and "Swamp".
 */
#include "core/MusicTable.h"

#include <array>

#include "core/SoundIds.h"

namespace {

// clang-format off
constexpr std::array<MusicTrack, 13> MUSIC = {{
    {.id = BGM_TITLE_THEME, .track = "TitleTheme", .atEnd = TrackEnd::Repeat, .loop = nullptr},
    {.id = BGM_ANCIENT_TEMPLE_INTRO, .track = "AncientTempleIntro", .atEnd = TrackEnd::RunIntoLoop, .loop = "AncientTemple"},
    {.id = BGM_ANCIENT_TEMPLE, .track = "AncientTemple", .atEnd = TrackEnd::Repeat, .loop = nullptr},
    {.id = BGM_SHOP, .track = "ShopBGM", .atEnd = TrackEnd::Repeat, .loop = nullptr},
    {.id = BGM_GAME_OVER, .track = "GameOvermp3", .atEnd = TrackEnd::Silence, .loop = nullptr},
    {.id = BGM_EARTH_CAVE_INTRO, .track = "EarthCaveIntro", .atEnd = TrackEnd::RunIntoLoop, .loop = "EarthCave"},
    {.id = BGM_EARTH_CAVE, .track = "EarthCave", .atEnd = TrackEnd::Repeat, .loop = nullptr},
    {.id = BGM_SWAMP_INTRO, .track = "SwampIntro", .atEnd = TrackEnd::RunIntoLoop, .loop = "Swamp"},
    {.id = BGM_SWAMP, .track = "Swamp", .atEnd = TrackEnd::Repeat, .loop = nullptr},
    {.id = BGM_CATACOMBS_INTRO, .track = "CatacombsIntro", .atEnd = TrackEnd::RunIntoLoop, .loop = "Catacombs"},
    {.id = BGM_CATACOMBS, .track = "Catacombs", .atEnd = TrackEnd::Repeat, .loop = nullptr},
    {.id = BGM_VOLCANO_INTRO, .track = "VolcanoIntro", .atEnd = TrackEnd::RunIntoLoop, .loop = "Volcano"},
    {.id = BGM_VOLCANO, .track = "Volcano", .atEnd = TrackEnd::Repeat, .loop = nullptr},
}};
// clang-format on

}  // namespace

std::span<const MusicTrack> musicTable() { return MUSIC; }

const MusicTrack* findMusicTrack(int id) {
    // The loop variable must be a reference: with a copy, the address returned below would point
    // at a local that is gone after the return.
    for (const MusicTrack& track : MUSIC) {
        if (track.id == id) return &track;
    }
    // Ids are compared, not used as an index, so -1 or 13 ends up here instead of reading outside
    // the array.
    return nullptr;
}
