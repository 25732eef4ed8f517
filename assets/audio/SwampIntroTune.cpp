#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// One swaying bar of C minor, then the dominant's rising B-D pickup into the swamp's first C.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Warble,  .bar =  1, .level = 1.00, .steps = "G4 - B4 D5 - B4"},
    {.instrument = InstrumentId::MudBass, .bar =  0, .level = 1.00, .steps = "C2 - - G2 - - | G2 - - D2 - -"},
    {.instrument = InstrumentId::Drums,   .bar =  0, .level = 0.74, .steps = "t . h . . h | t . h t . ."},
    {.instrument = InstrumentId::Choir,   .bar =  0, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar =  0, .level = 1.00, .pan =  1.00, .steps = "G3 - - - - - | B3 - - - - -"},
};
// clang-format on

}  // namespace

constexpr Tune SWAMP_INTRO = {.name = "SwampIntro",
                              .kind = TuneKind::Intro,
                              .tempo = 84,
                              .beatsPerBar = 2,
                              .stepsPerBeat = 3,
                              .bars = 2,
                              .lines = LINES,
                              .leadsInto = &SWAMP};

}  // namespace assets::audio
