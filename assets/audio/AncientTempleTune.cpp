/*
 * Holds the temple's looping tune as data: a table of lines, each giving one instrument's steps
 * from a starting bar, and the Tune that sets their time grid. Every part is written in blocks of
 * four bars, starting at .bar 0, 4, 8, 12, 16 and 20. The field counts from 0 while the notes on
 * the music count from 1, so bar 13 is the block with .bar = 12. The two Pad lines of a block
 * belong together, one panned to each side, and share a chord with the bass: C4 and E4 over A2
 * make the opening A minor.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// Stately and curious, A minor: a flute over slow roots, the raised G# giving the old-stone colour.
// The last bar rests on E so the loop falls back into A.
// Bars 13-24 brighten into F, G and C, the relative major, and come back down through E.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Flute,    .bar =  0, .level = 1.00, .steps = "A4 - - B4 C5 - - E5 | D5 - C5 - B4 - - - | A4 - - C5 F5 - E5 D5 | E5 - D5 - B4 - G4 -"},
    {.instrument = InstrumentId::Flute,    .bar =  4, .level = 1.00, .steps = "A4 - - B4 C5 - E5 - | F5 - - E5 D5 - A4 - | G#4 - - A4 B4 - D5 - | C5 - B4 - - - . ."},
    {.instrument = InstrumentId::Flute,    .bar =  8, .level = 1.00, .steps = "C5 - F5 - A5 - G5 F5 | G5 - F5 E5 D5 - B4 - | C5 - E5 - F5 - A5 - | G#5 - E5 - B4 - . ."},
    {.instrument = InstrumentId::Flute,    .bar = 12, .level = 1.00, .steps = "A5 - - G5 F5 - C5 - | D5 - - E5 F5 - D5 - | E5 - - - G5 - E5 C5 | A4 - - - - - . ."},
    {.instrument = InstrumentId::Flute,    .bar = 16, .level = 1.00, .steps = "F5 - - E5 D5 - A4 - | G#4 - B4 - E5 - D5 - | C5 - - B4 A4 - C5 E5 | A5 - - - - - . ."},
    {.instrument = InstrumentId::Flute,    .bar = 20, .level = 1.00, .steps = "A5 - G5 F5 C5 - F5 - | B4 - D5 - G5 - F5 E5 | D5 - C5 - B4 - G#4 - | B4 - - - E4 - . ."},
    {.instrument = InstrumentId::SoftBass, .bar =  0, .level = 1.00, .steps = "A2 - - - A2 - E2 - | A2 - - - A2 - G2 - | F2 - - - F2 - C3 - | G2 - - - G2 - D3 -"},
    {.instrument = InstrumentId::SoftBass, .bar =  4, .level = 1.00, .steps = "A2 - - - A2 - E2 - | D2 - - - D3 - A2 - | E2 - - - E2 - B2 - | E2 - - - E2 - . ."},
    {.instrument = InstrumentId::SoftBass, .bar =  8, .level = 1.00, .steps = "F2 - - - F2 - C3 - | G2 - - - G2 - D3 - | A2 - - - D2 - - - | E2 - - - E2 - . ."},
    {.instrument = InstrumentId::SoftBass, .bar = 12, .level = 1.00, .steps = "F2 - - - F2 - C3 - | G2 - - - G2 - D3 - | C3 - - - C3 - G2 - | A2 - - - A2 - E2 -"},
    {.instrument = InstrumentId::SoftBass, .bar = 16, .level = 1.00, .steps = "D2 - - - D2 - A2 - | E2 - - - E2 - B2 - | A2 - - - A2 - E2 - | A2 - - - G2 - E2 -"},
    {.instrument = InstrumentId::SoftBass, .bar = 20, .level = 1.00, .steps = "F2 - - - F2 - C3 - | G2 - - - G2 - D3 - | E2 - - - E2 - B2 - | E2 - - - E2 - . ."},
    {.instrument = InstrumentId::Drums,    .bar =  0, .level = 1.22, .steps = "k . r . t . r . | k . r . t . r r | k . r . t . r . | k . r . t . t ."},
    {.instrument = InstrumentId::Drums,    .bar =  4, .level = 1.22, .steps = "k . r . t . r . | k . r . t . r r | k . r . t . r . | k . r . t . . ."},
    {.instrument = InstrumentId::Drums,    .bar =  8, .level = 1.22, .steps = "k . r . t . r . | k . r . t . r r | k . r . t . r . | k . r . t t . ."},
    {.instrument = InstrumentId::Drums,    .bar = 12, .level = 1.22, .steps = "k . r r t . r . | k . r . t . r r | k . r r t . r . | k . r . t t r ."},
    {.instrument = InstrumentId::Drums,    .bar = 16, .level = 1.22, .steps = "k . r r t . r . | k . r . t . r r | k . r r t . r . | k . r . t . . ."},
    {.instrument = InstrumentId::Drums,    .bar = 20, .level = 1.22, .steps = "k . r r t . r . | k . r . t . r r | k . r r t . r . | k . t . t t . ."},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan = -1.00, .steps = "C4 - - - - - - - | C4 - - - - - - - | A3 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  4, .level = 0.90, .pan = -1.00, .steps = "C4 - - - - - - - | D4 - - - - - - - | G#3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  8, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | B3 - - - - - - - | C4 - - - D4 - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 12, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | B3 - - - - - - - | C4 - - - - - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 16, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | G#3 - - - - - - - | A3 - - - - - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 20, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | B3 - - - - - - - | G#3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan =  1.00, .steps = "E4 - - - - - - - | E4 - - - - - - - | C4 - - - - - - - | D4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  4, .level = 0.90, .pan =  1.00, .steps = "E4 - - - - - - - | F4 - - - - - - - | B3 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  8, .level = 0.90, .pan =  1.00, .steps = "C4 - - - - - - - | D4 - - - - - - - | E4 - - - F4 - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 12, .level = 0.90, .pan =  1.00, .steps = "C4 - - - - - - - | D4 - - - - - - - | E4 - - - - - - - | E4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 16, .level = 0.90, .pan =  1.00, .steps = "D4 - - - - - - - | B3 - - - - - - - | C4 - - - - - - - | E4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 20, .level = 0.90, .pan =  1.00, .steps = "C4 - - - - - - - | D4 - - - - - - - | B3 - - - - - - - | D4 - - - - - - -"},
};
// clang-format on

}  // namespace

// The grid must agree with the strings: 4 beats of 2 steps make 8 tokens between bar marks, and 24
// bars make 192 steps for each part. The last bar joins E2, G#3, D4 and B4 into an E7 chord, which
// pulls back to the A minor of bar 1, so editing either end alters the seam. Bar 11 is the one bar
// where the pads move halfway, with the bass, from A minor to D minor. AncientTempleIntro takes
// this object's address and has the same tempo and grid, so a change of tempo belongs in both. An
// echo of 0.75 beats is one and a half steps.
constexpr Tune ANCIENT_TEMPLE = {.name = "AncientTemple",
                                 .kind = TuneKind::Loop,
                                 .tempo = 96,
                                 .beatsPerBar = 4,
                                 .stepsPerBeat = 2,
                                 .bars = 24,
                                 .lines = LINES,
                                 .echoBeats = 0.75,
                                 .echoLevel = 0.28};

}  // namespace assets::audio
