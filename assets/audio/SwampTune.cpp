#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// Murky and swaying, C minor in 6/8: a warbling tune over a muddy bass that rocks root to fifth.
// The harmonic-minor B keeps pulling the ear back to C.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Warble,  .bar =  0, .level = 1.00, .steps = "C5 - - Eb5 - D5 | C5 - - Ab4 - - | F4 - Ab4 C5 - Bb4 | B4 - - G4 - -"},
    {.instrument = InstrumentId::Warble,  .bar =  4, .level = 1.00, .steps = "C5 - - Eb5 - G5 | Ab5 - G5 Eb5 - C5 | D5 - Bb4 F4 - Bb4 | B4 - - - - ."},
    {.instrument = InstrumentId::Warble,  .bar =  8, .level = 1.00, .steps = "Eb5 - C5 Ab4 - C5 | Bb4 - - G4 - Bb4 | Ab4 - - F4 - Ab4 | G4 - - Eb4 - -"},
    {.instrument = InstrumentId::Warble,  .bar = 12, .level = 1.00, .steps = "C5 - Eb5 Ab5 - G5 | F5 - Eb5 C5 - Ab4 | B4 - D5 G5 - F5 | D5 - B4 G4 - ."},
    {.instrument = InstrumentId::MudBass, .bar =  0, .level = 1.00, .steps = "C2 - - G2 - - | Ab2 - - Eb2 - - | F2 - - C3 - - | G2 - - D2 - -"},
    {.instrument = InstrumentId::MudBass, .bar =  4, .level = 1.00, .steps = "C2 - - G2 - - | Ab2 - - Eb2 - - | Bb2 - - F2 - - | G2 - - D2 - -"},
    {.instrument = InstrumentId::MudBass, .bar =  8, .level = 1.00, .steps = "Ab2 - - Eb2 - - | Eb2 - - Bb2 - - | F2 - - C3 - - | C2 - - G2 - -"},
    {.instrument = InstrumentId::MudBass, .bar = 12, .level = 1.00, .steps = "Ab2 - - Eb2 - - | F2 - - C3 - - | G2 - - D2 - - | G2 - - D2 - ."},
    {.instrument = InstrumentId::Drums,   .bar =  0, .level = 0.60, .steps = "t . h . . h | t . h . . h | t . h . . h | t . h t . h"},
    {.instrument = InstrumentId::Drums,   .bar =  4, .level = 0.60, .steps = "t . h . . h | t . h . . o | t . h . . h | t . h t . h"},
    {.instrument = InstrumentId::Drums,   .bar =  8, .level = 0.60, .steps = "t . h . . h | t . h . . h | t . h . . h | t . h t . h"},
    {.instrument = InstrumentId::Drums,   .bar = 12, .level = 0.60, .steps = "t . h . . h | t . h . . o | t . h t . h | t . h t . ."},
    {.instrument = InstrumentId::Choir, .bar =  0, .level = 1.00, .pan = -0.50, .steps = "Eb3 - - - - - | Eb3 - - - - - | F3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir, .bar =  4, .level = 1.00, .pan = -0.50, .steps = "Eb3 - - - - - | Eb3 - - - - - | D3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir, .bar =  8, .level = 1.00, .pan = -0.50, .steps = "Eb3 - - - - - | Eb3 - - - - - | F3 - - - - - | Eb3 - - - - -"},
    {.instrument = InstrumentId::Choir, .bar = 12, .level = 1.00, .pan = -0.50, .steps = "Eb3 - - - - - | F3 - - - - - | D3 - - - - - | D3 - - - - -"},
    {.instrument = InstrumentId::Choir, .bar =  0, .level = 1.00, .pan =  0.50, .steps = "G3 - - - - - | Ab3 - - - - - | Ab3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir, .bar =  4, .level = 1.00, .pan =  0.50, .steps = "G3 - - - - - | Ab3 - - - - - | F3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir, .bar =  8, .level = 1.00, .pan =  0.50, .steps = "Ab3 - - - - - | Bb3 - - - - - | Ab3 - - - - - | G3 - - - - -"},
    {.instrument = InstrumentId::Choir, .bar = 12, .level = 1.00, .pan =  0.50, .steps = "Ab3 - - - - - | Ab3 - - - - - | G3 - - - - - | G3 - - - - -"},
};
// clang-format on

}  // namespace

constexpr Tune SWAMP = {.name = "Swamp", .kind = TuneKind::Loop, .tempo = 84, .beatsPerBar = 2, .stepsPerBeat = 3, .bars = 16, .lines = LINES, .loudness = -17.0, .echoBeats = 1.0, .echoLevel = 0.30};

}  // namespace assets::audio
