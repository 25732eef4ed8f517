/*
 * Holds a two-bar intro as constant data: a table of lines and the Tune that points at it. The
 * riff voice waits until bar 1, over a C# bass, and the loop then opens on F#.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// The pumping bass and four-on-the-floor kicks, then a C# arpeggio shooting up to the riff.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Lava,     .bar =  1, .level = 1.00, .steps = "G#4 - C#5 - E#5 - G#5 -"},
    {.instrument = InstrumentId::PumpBass, .bar =  0, .level = 1.00, .steps = "F#2 F#3 F#2 F#3 F#2 F#3 F#2 F#3 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 C#3"},
    {.instrument = InstrumentId::Drums,    .bar =  0, .level = 0.63, .steps = "k . k . k . k . | k h s h k s s s"},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan =  1.00, .steps = "C#4 - - - - - - - | E#4 - - - - - - -"},
};
// clang-format on

}  // namespace

// Tempo and steps match VOLCANO's, so the beat carries on across the join; change them in both.
// Two bars are 16 steps, about 3.6 s.
constexpr Tune VOLCANO_INTRO = {.name = "VolcanoIntro",
                                .kind = TuneKind::Intro,
                                .tempo = 132,
                                .beatsPerBar = 4,
                                .stepsPerBeat = 2,
                                .bars = 2,
                                .lines = LINES,
                                .leadsInto = &VOLCANO};

}  // namespace assets::audio
