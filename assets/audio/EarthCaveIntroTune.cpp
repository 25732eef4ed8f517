/*
 * Holds the two-bar lead-in to the cave loop. Its bass bars repeat bars 1 and 4 of the loop note
 * for note, so a change to the riff there needs the same change here.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// The bass riff alone, then a B7 climb that resolves onto the cave's first E.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Reed,     .bar =  1, .level = 1.00, .steps = "B3 - D#4 - F#4 - A4 -"},
    {.instrument = InstrumentId::DeepBass, .bar =  0, .level = 1.00, .steps = "E2 - E2 B2 E2 - D3 B2 | B1 - B1 F#2 B1 - A2 F#2"},
    {.instrument = InstrumentId::Drums,    .bar =  0, .level = 0.75, .steps = "k . . . t . . . | k . h . t . t t"},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan = -1.00, .steps = "G3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan =  1.00, .steps = "B3 - - - - - - - | A3 - - - - - - -"},
};
// clang-format on

}  // namespace

// registerMusic joins an intro to its loop only when kind is Intro and leadsInto is set, so both
// fields are needed. Tempo and grid equal those of EARTH_CAVE, which keeps the beat steady across
// the join.
constexpr Tune EARTH_CAVE_INTRO = {.name = "EarthCaveIntro",
                                   .kind = TuneKind::Intro,
                                   .tempo = 88,
                                   .beatsPerBar = 4,
                                   .stepsPerBeat = 2,
                                   .bars = 2,
                                   .lines = LINES,
                                   .leadsInto = &EARTH_CAVE};

}  // namespace assets::audio
