#pragma once

// What the game's sound is held to, as the tests and the sound check both measure it.
namespace assets::audio::targets {

// A loop runs at least this long, so an area's music does not come round every half minute.
inline constexpr double MIN_LOOP_SECONDS = 60.0;
// Turned round by whole bars, a loop may match itself no more than this: it is not a shorter
// loop played twice.
inline constexpr double MAX_SELF_REPEAT = 0.6;
// Left against right: above this a track sounds mono.
inline constexpr double MAX_STEREO_CORRELATION = 0.85;
// The drums alone, against the whole mix: heard, not in front.
inline constexpr double DRUMS_UNDER_MIX_MIN = 8.0;
inline constexpr double DRUMS_UNDER_MIX_MAX = 12.0;
// The bass's energy above a small speaker's reach, against all of it, in dB: enough upper
// harmonics that its line is still heard there.
inline constexpr double MIN_BASS_UPPER_SHARE = -10.0;

// The effects of every fight (the hero's swings, the foes' hits, a foe's end): their loudest
// 100 ms lie within this many LU of each other.
inline constexpr const char* FIGHT_EFFECTS[] = {
    "swordmp3",       "bitemp3",       "enemyswordmp3",  "enemyclubmp3",      "airstrikemp3",
    "earthstrikemp3", "firestrikemp3", "waterstrikemp3", "enemyexplosionmp3",
};
inline constexpr double FIGHT_SPREAD_LU = 3.0;
inline constexpr double LOUDEST_WINDOW = 0.1;
// Every effect peaks at the common level unless its loudest 100 ms would pass this.
inline constexpr double EFFECT_CEILING_LUFS = -13.0;
// The three noise bursts must not be mistaken for each other, by timbre or by rhythm.
inline constexpr const char* BURSTS[] = {"airstrikemp3", "firestrikemp3", "enemyexplosionmp3"};
inline constexpr double MAX_BURST_LIKENESS = 0.6;

}  // namespace assets::audio::targets
