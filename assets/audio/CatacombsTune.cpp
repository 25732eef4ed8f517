/*
 * Holds the looping catacombs tune as data, a sine melody, bass, drums and a pair of choir lines
 * laid over one another. Each part is cut into five blocks of four bars, starting at .bar 0, 4, 8,
 * 12 and 16, so the blocks of one part follow on without a gap or an overlap. The left and right
 * choir lines complete the bass: D3 and F#3 over B2 make the B minor of the first bar. A change of
 * harmony therefore usually touches three lines. The drum steps use just the kit's t and r, which
 * keeps the beat sparse.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// Hushed and eerie, B minor: a trembling sine over sparse roots and a dripping tick.
// The C major of bar 6 (a half step above the tonic) is what makes it uneasy.
// Bars 9-16 wander through G, E minor and C before the F# turns them home; bars 17-20 are
// almost nothing, a last question on the dominant.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Ghost,     .bar =  0, .level = 1.00, .steps = "F#4 - - - B4 - D5 - | B4 - - - G4 - - - | E4 - - - G4 - B4 - | A#4 - - - - - . ."},
    {.instrument = InstrumentId::Ghost,     .bar =  4, .level = 1.00, .steps = "D5 - - - C#5 - B4 - | C5 - E5 - G4 - - - | B4 - - - G4 - E4 - | C#5 - - - A#4 - . ."},
    {.instrument = InstrumentId::Ghost,     .bar =  8, .level = 1.00, .steps = "D5 - - - - - B4 - | G4 - - - E4 - - - | E5 - - - - - G4 - | A#4 - - - C#5 - - -"},
    {.instrument = InstrumentId::Ghost,     .bar = 12, .level = 1.00, .steps = "B4 - - - D5 - G5 - | F#5 - - - E5 - - - | G5 - - - E5 - C5 - | C#5 - - - - - . ."},
    {.instrument = InstrumentId::Ghost,     .bar = 16, .level = 1.00, .steps = "F#4 - - - - - - - | G4 - - - B4 - - - | E4 - - - - - G4 - | F#4 - - - A#4 - . ."},
    {.instrument = InstrumentId::RoundBass, .bar =  0, .level = 0.80, .steps = "B2 - - - - - F#2 - | G2 - - - - - D2 - | E2 - - - - - B2 - | F#2 - - - - - . ."},
    {.instrument = InstrumentId::RoundBass, .bar =  4, .level = 0.80, .steps = "B2 - - - - - F#2 - | C3 - - - - - G2 - | E2 - - - - - B2 - | F#2 - - - - - . ."},
    {.instrument = InstrumentId::RoundBass, .bar =  8, .level = 0.80, .steps = "G2 - - - - - D2 - | E2 - - - - - B2 - | C3 - - - - - G2 - | F#2 - - - - - C#3 -"},
    {.instrument = InstrumentId::RoundBass, .bar = 12, .level = 0.80, .steps = "G2 - - - - - D3 - | E2 - - - - - B2 - | C3 - - - - - G2 - | F#2 - - - - - . ."},
    {.instrument = InstrumentId::RoundBass, .bar = 16, .level = 0.80, .steps = "B2 - - - - - F#2 - | G2 - - - - - D2 - | E2 - - - - - B2 - | F#2 - - - - - . ."},
    {.instrument = InstrumentId::Drums,     .bar =  0, .level = 1.17, .steps = "t . . . r . . . | . . . . r . . r | t . . . r . . . | . . r . r . . ."},
    {.instrument = InstrumentId::Drums,     .bar =  4, .level = 1.17, .steps = "t . . . r . . . | . . . . r . . r | t . . . r . . . | . . r . . . . ."},
    {.instrument = InstrumentId::Drums,     .bar =  8, .level = 1.17, .steps = "t . . . r . . . | . . r . . . . r | t . . . r . . . | . . . . r . r ."},
    {.instrument = InstrumentId::Drums,     .bar = 12, .level = 1.17, .steps = "t . . . r . . . | . . . . r . . r | t . . . . . r . | . . r . . . . ."},
    {.instrument = InstrumentId::Drums,     .bar = 16, .level = 1.17, .steps = "t . . . . . . . | . . . . r . . . | t . . . . . . . | . . r . r . . ."},
    {.instrument = InstrumentId::Choir,     .bar =  0, .level = 0.80, .pan = -1.00, .steps = "D3 - - - - - - - | D3 - - - - - - - | E3 - - - - - - - | C#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar =  4, .level = 0.80, .pan = -1.00, .steps = "D3 - - - - - - - | E3 - - - - - - - | E3 - - - - - - - | C#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar =  8, .level = 0.80, .pan = -1.00, .steps = "D3 - - - - - - - | E3 - - - - - - - | E3 - - - - - - - | C#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar = 12, .level = 0.80, .pan = -1.00, .steps = "D3 - - - - - - - | E3 - - - - - - - | E3 - - - - - - - | C#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar = 16, .level = 0.80, .pan = -1.00, .steps = "D3 - - - - - - - | D3 - - - - - - - | E3 - - - - - - - | C#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar =  0, .level = 0.80, .pan =  1.00, .steps = "F#3 - - - - - - - | G3 - - - - - - - | G3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar =  4, .level = 0.80, .pan =  1.00, .steps = "F#3 - - - - - - - | G3 - - - - - - - | G3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar =  8, .level = 0.80, .pan =  1.00, .steps = "G3 - - - - - - - | G3 - - - - - - - | G3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar = 12, .level = 0.80, .pan =  1.00, .steps = "G3 - - - - - - - | B3 - - - - - - - | G3 - - - - - - - | A#3 - - - - - - -"},
    {.instrument = InstrumentId::Choir,     .bar = 16, .level = 0.80, .pan =  1.00, .steps = "F#3 - - - - - - - | G3 - - - - - - - | G3 - - - - - - - | F#3 - - - - - - -"},
};
// clang-format on

}  // namespace

// With 4 beats of 2 steps, each bar needs 8 tokens, and the 20 bars come to 160 steps for each
// part. The melody and bass end on two dots, while the choir holds C#3 and F#3 through the whole
// last bar, so the F# chord still sounds as the loop turns back to B minor. CatacombsIntro points
// to this object and matches its tempo and grid; keep them equal so that the pulse carries over.
// This tune gives its own loudness, where AncientTemple and EarthCave leave that field at its
// default. An echo of 1.5 beats is three whole steps.
constexpr Tune CATACOMBS = {.name = "Catacombs",
                            .kind = TuneKind::Loop,
                            .tempo = 72,
                            .beatsPerBar = 4,
                            .stepsPerBeat = 2,
                            .bars = 20,
                            .lines = LINES,
                            .loudness = -18.0,
                            .echoBeats = 1.5,
                            .echoLevel = 0.35};

}  // namespace assets::audio
