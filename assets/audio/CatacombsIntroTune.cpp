#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// A low B, then the F# chord spelled upward like a question; the choir breathes under both
// bars so the hall is never quite silent.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Ghost,     .bar =  1, .level = 1.00, .steps = "F#4 - - - A#4 - C#5 -"},
    {.instrument = InstrumentId::RoundBass, .bar =  0, .level = 0.80, .steps = "B2 - - - - - - - | F#2 - - - - - - -"},
    {.instrument = InstrumentId::Drums,     .bar =  0, .level = 1.17, .steps = "t . . . . . . . | . . . . r . r ."},
    {.instrument = InstrumentId::Choir,     .bar =  0, .level = 0.80, .pan = -1.00, .steps = "D3 - - - - - - - | C#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar =  0, .level = 0.80, .pan =  1.00, .steps = "F#3 - - - - - - - | F#3 - - - - - - -"},
};
// clang-format on

}  // namespace

constexpr Tune CATACOMBS_INTRO = {.name = "CatacombsIntro",
                                  .kind = TuneKind::Intro,
                                  .tempo = 72,
                                  .beatsPerBar = 4,
                                  .stepsPerBeat = 2,
                                  .bars = 2,
                                  .lines = LINES,
                                  .leadsInto = &CATACOMBS};

}  // namespace assets::audio
