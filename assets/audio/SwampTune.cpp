/*
 * Holds the score of a 44-bar loop as constant data: rows of note text, gathered into one Tune
 * that the tracker turns into sound. Each row covers four bars and names its own start in .bar,
 * counted from 0, so bars 17-32 in the comment below are the rows marked 16 to 28. Rows are placed
 * by that number, not laid end to end, so inserting a phrase means renumbering the later rows of
 * each voice and raising .bars. From .bar 32 to 39 the bass, drums and choir repeat 0 to 7
 * exactly; only the Warble line sets the two passages apart.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// Murky and swaying, C minor in 6/8: a warbling tune over a muddy bass that rocks root to fifth.
// The harmonic-minor B keeps pulling the ear back to C.
// Bars 17-32 drift into A flat and E flat, the relative major, still under the murk; bars
// 33-44 sway back through the first chords to end on G, pulling into C again.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Warble,  .bar =  0, .level = 1.00, .steps = "C5 - - Eb5 - D5 | C5 - - Ab4 - - | F4 - Ab4 C5 - Bb4 | B4 - - G4 - -"},
    {.instrument = InstrumentId::Warble,  .bar =  4, .level = 1.00, .steps = "C5 - - Eb5 - G5 | Ab5 - G5 Eb5 - C5 | D5 - Bb4 F4 - Bb4 | B4 - - - - ."},
    {.instrument = InstrumentId::Warble,  .bar =  8, .level = 1.00, .steps = "Eb5 - C5 Ab4 - C5 | Bb4 - - G4 - Bb4 | Ab4 - - F4 - Ab4 | G4 - - Eb4 - -"},
    {.instrument = InstrumentId::Warble,  .bar = 12, .level = 1.00, .steps = "C5 - Eb5 Ab5 - G5 | F5 - Eb5 C5 - Ab4 | B4 - D5 G5 - F5 | D5 - B4 G4 - ."},
    {.instrument = InstrumentId::Warble,  .bar = 16, .level = 1.00, .steps = "Eb5 - - C5 - Ab4 | G4 - - Bb4 - Eb5 | D5 - - F5 - D5 | C5 - - - - ."},
    {.instrument = InstrumentId::Warble,  .bar = 20, .level = 1.00, .steps = "C5 - Eb5 Ab5 - G5 | F5 - - C5 - Ab4 | B4 - D5 G5 - F5 | D5 - - - - ."},
    {.instrument = InstrumentId::Warble,  .bar = 24, .level = 1.00, .steps = "Ab4 - C5 Eb5 - C5 | D5 - F5 Bb5 - F5 | G5 - - Eb5 - Bb4 | C5 - - G4 - -"},
    {.instrument = InstrumentId::Warble,  .bar = 28, .level = 1.00, .steps = "Ab4 - C5 F5 - Eb5 | Eb5 - C5 Ab4 - C5 | B4 - - D5 - F5 | G5 - - - - ."},
    {.instrument = InstrumentId::Warble,  .bar = 32, .level = 1.00, .steps = "G4 - - C5 - Eb5 | Eb5 - - C5 - Ab4 | Ab4 - C5 F5 - Eb5 | D5 - - B4 - -"},
    {.instrument = InstrumentId::Warble,  .bar = 36, .level = 1.00, .steps = "Eb5 - D5 C5 - G4 | Ab4 - C5 Eb5 - Ab5 | F5 - D5 Bb4 - D5 | B4 - - G4 - -"},
    {.instrument = InstrumentId::Warble,  .bar = 40, .level = 1.00, .steps = "C5 - - Ab4 - C5 | F5 - - Eb5 - C5 | B4 - D5 F5 - D5 | B4 - - G4 - ."},
    {.instrument = InstrumentId::MudBass, .bar =  0, .level = 1.00, .steps = "C2 - - G2 - - | Ab2 - - Eb2 - - | F2 - - C3 - - | G2 - - D2 - -"},
    {.instrument = InstrumentId::MudBass, .bar =  4, .level = 1.00, .steps = "C2 - - G2 - - | Ab2 - - Eb2 - - | Bb2 - - F2 - - | G2 - - D2 - -"},
    {.instrument = InstrumentId::MudBass, .bar =  8, .level = 1.00, .steps = "Ab2 - - Eb2 - - | Eb2 - - Bb2 - - | F2 - - C3 - - | C2 - - G2 - -"},
    {.instrument = InstrumentId::MudBass, .bar = 12, .level = 1.00, .steps = "Ab2 - - Eb2 - - | F2 - - C3 - - | G2 - - D2 - - | G2 - - D2 - ."},
    {.instrument = InstrumentId::MudBass, .bar = 16, .level = 1.00, .steps = "Ab2 - - Eb2 - - | Eb2 - - Bb2 - - | Bb2 - - F2 - - | C2 - - G2 - -"},
    {.instrument = InstrumentId::MudBass, .bar = 20, .level = 1.00, .steps = "Ab2 - - Eb2 - - | F2 - - C3 - - | G2 - - D2 - - | G2 - - B2 - -"},
    {.instrument = InstrumentId::MudBass, .bar = 24, .level = 1.00, .steps = "Ab2 - - Eb2 - - | Bb2 - - F2 - - | Eb2 - - Bb2 - - | C2 - - G2 - -"},
    {.instrument = InstrumentId::MudBass, .bar = 28, .level = 1.00, .steps = "F2 - - C3 - - | Ab2 - - Eb2 - - | G2 - - D2 - - | G2 - - D2 - ."},
    {.instrument = InstrumentId::MudBass, .bar = 32, .level = 1.00, .steps = "C2 - - G2 - - | Ab2 - - Eb2 - - | F2 - - C3 - - | G2 - - D2 - -"},
    {.instrument = InstrumentId::MudBass, .bar = 36, .level = 1.00, .steps = "C2 - - G2 - - | Ab2 - - Eb2 - - | Bb2 - - F2 - - | G2 - - D2 - -"},
    {.instrument = InstrumentId::MudBass, .bar = 40, .level = 1.00, .steps = "Ab2 - - Eb2 - - | F2 - - C3 - - | G2 - - D2 - - | G2 - - B2 - ."},
    {.instrument = InstrumentId::Drums,   .bar =  0, .level = 0.74, .steps = "t . h . . h | t . h . . h | t . h . . h | t . h t . h"},
    {.instrument = InstrumentId::Drums,   .bar =  4, .level = 0.74, .steps = "t . h . . h | t . h . . o | t . h . . h | t . h t . h"},
    {.instrument = InstrumentId::Drums,   .bar =  8, .level = 0.74, .steps = "t . h . . h | t . h . . h | t . h . . h | t . h t . h"},
    {.instrument = InstrumentId::Drums,   .bar = 12, .level = 0.74, .steps = "t . h . . h | t . h . . o | t . h t . h | t . h t . ."},
    {.instrument = InstrumentId::Drums,   .bar = 16, .level = 0.74, .steps = "t . h . o h | t . h t . h | t . h . o h | t . h t t h"},
    {.instrument = InstrumentId::Drums,   .bar = 20, .level = 0.74, .steps = "t . h . o h | t . h t . h | t . h . o h | t t h t . h"},
    {.instrument = InstrumentId::Drums,   .bar = 24, .level = 0.74, .steps = "t . h . o h | t . h t . h | t . h . o h | t . h t t h"},
    {.instrument = InstrumentId::Drums,   .bar = 28, .level = 0.74, .steps = "t . h . o h | t . h t . h | t . h t . h | t t h t . ."},
    {.instrument = InstrumentId::Drums,   .bar = 32, .level = 0.74, .steps = "t . h . . h | t . h . . h | t . h . . h | t . h t . h"},
    {.instrument = InstrumentId::Drums,   .bar = 36, .level = 0.74, .steps = "t . h . . h | t . h . . o | t . h . . h | t . h t . h"},
    {.instrument = InstrumentId::Drums,   .bar = 40, .level = 0.74, .steps = "t . h . . h | t . h . . o | t . h t . h | t t h t . ."},
    {.instrument = InstrumentId::Choir,   .bar =  0, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | Eb3 - - - - - | F3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar =  4, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | Eb3 - - - - - | D3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar =  8, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | Eb3 - - - - - | F3 - - - - - | Eb3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 12, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | F3 - - - - - | D3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 16, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | Eb3 - - - - - | D3 - - - - - | Eb3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 20, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | F3 - - - - - | D3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 24, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | D3 - - - - - | Eb3 - - - - - | Eb3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 28, .level = 1.00, .pan = -1.00, .steps = "F3 - - - - - | Eb3 - - - - - | D3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 32, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | Eb3 - - - - - | F3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 36, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | Eb3 - - - - - | D3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 40, .level = 1.00, .pan = -1.00, .steps = "Eb3 - - - - - | F3 - - - - - | D3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar =  0, .level = 1.00, .pan =  1.00, .steps = "G3 - - - - - | Ab3 - - - - - | Ab3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar =  4, .level = 1.00, .pan =  1.00, .steps = "G3 - - - - - | Ab3 - - - - - | F3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar =  8, .level = 1.00, .pan =  1.00, .steps = "Ab3 - - - - - | Bb3 - - - - - | Ab3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 12, .level = 1.00, .pan =  1.00, .steps = "Ab3 - - - - - | Ab3 - - - - - | G3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 16, .level = 1.00, .pan =  1.00, .steps = "Ab3 - - - - - | G3 - - - - - | F3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 20, .level = 1.00, .pan =  1.00, .steps = "Ab3 - - - - - | Ab3 - - - - - | G3 - - - - - | B3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 24, .level = 1.00, .pan =  1.00, .steps = "Ab3 - - - - - | F3 - - - - - | G3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 28, .level = 1.00, .pan =  1.00, .steps = "Ab3 - - - - - | C4 - - - - - | G3 - - - - - | B3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 32, .level = 1.00, .pan =  1.00, .steps = "G3 - - - - - | Ab3 - - - - - | Ab3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 36, .level = 1.00, .pan =  1.00, .steps = "G3 - - - - - | Ab3 - - - - - | F3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir,   .bar = 40, .level = 1.00, .pan =  1.00, .steps = "Ab3 - - - - - | Ab3 - - - - - | G3 - - - - - | B3 - - - - -"},
};
// clang-format on

}  // namespace

// Two beats of three steps make the six steps between bar marks, so a new metre means rewriting
// the rows. A step lasts 60 / (84 * 3) = 0.238 s and a bar 1.43 s, so 44 bars run 62.9 s. That is
// just over MIN_LOOP_SECONDS: 42 bars give exactly 60 s, and 44 bars fall short above tempo 88.
// The length comes from .bars alone, whatever the rows hold. SWAMP_INTRO uses the same tempo and
// metre and leads in here, so change them together to keep the beat across the join. The echo
// follows one beat, 0.71 s, behind.
constexpr Tune SWAMP = {.name = "Swamp",
                        .kind = TuneKind::Loop,
                        .tempo = 84,
                        .beatsPerBar = 2,
                        .stepsPerBeat = 3,
                        .bars = 44,
                        .lines = LINES,
                        .loudness = -17.0,
                        .echoBeats = 1.0,
                        .echoLevel = 0.30};

}  // namespace assets::audio
