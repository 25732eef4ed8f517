#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// A rising A minor arpeggio that turns on the dominant and steps up into the temple's first bar.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Flute,    .bar =  0, .level = 1.00, .steps = "E4 - A4 - C5 - E5 - | D5 - C5 - B4 - G#4 -"},
    {.instrument = InstrumentId::SoftBass, .bar =  0, .level = 1.00, .steps = "A2 - - - - - - - | E2 - - - E2 - - -"},
    {.instrument = InstrumentId::Drums,    .bar =  0, .level = 1.22, .steps = "k . . . . . . . | k . . . t . t ."},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 1.50, .pan = -1.00, .steps = "A3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 1.50, .pan =  1.00, .steps = "E4 - - - - - - - | B3 - - - - - - -"},
};
// clang-format on

}  // namespace

constexpr Tune ANCIENT_TEMPLE_INTRO = {.name = "AncientTempleIntro",
                                       .kind = TuneKind::Intro,
                                       .tempo = 96,
                                       .beatsPerBar = 4,
                                       .stepsPerBeat = 2,
                                       .bars = 2,
                                       .lines = LINES,
                                       .leadsInto = &ANCIENT_TEMPLE};

}  // namespace assets::audio
