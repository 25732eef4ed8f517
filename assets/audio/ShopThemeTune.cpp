#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// Light, bouncy and a little sly, F major: a staccato pluck over an oom-pah bass.
// The chromatic neighbours (C#, D#, the E-Eb slide) are the merchant's wink.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Pluck,        .bar =  0, .level = 1.00, .steps = "F4 . A4 . C5 . A4 . | D5 . . C#5 D5 . F5 . | D5 . Bb4 . C5 . E5 . | F5 - - . C5 . . ."},
    {.instrument = InstrumentId::Pluck,        .bar =  4, .level = 1.00, .steps = "A4 . C5 . F5 . E5 Eb5 | D5 . . F5 D5 . Bb4 . | B4 . D5 . F5 . D5 . | E5 . G5 . C5 - . ."},
    {.instrument = InstrumentId::Pluck,        .bar =  8, .level = 1.00, .steps = "D5 . F5 . Bb5 . A5 . | A5 . F5 . C5 . A4 . | Bb4 . D5 . G5 . F5 . | E5 . . D#5 E5 . G5 ."},
    {.instrument = InstrumentId::Pluck,        .bar = 12, .level = 1.00, .steps = "F5 . C5 . F#5 . D5 . | G5 . Bb4 . C5 . E5 . | A4 . F4 . G4 . E4 . | F4 . . . . . . ."},
    {.instrument = InstrumentId::TriangleBass, .bar =  0, .level = 1.00, .steps = "F2 . C3 . F2 . C3 . | D2 . A2 . D2 . A2 . | G2 . D3 . C2 . G2 . | F2 . C3 . F2 . C3 ."},
    {.instrument = InstrumentId::TriangleBass, .bar =  4, .level = 1.00, .steps = "F2 . C3 . F2 . C3 . | Bb2 . F2 . Bb2 . F2 . | G2 . D3 . G2 . B2 . | C3 . G2 . C3 . G2 ."},
    {.instrument = InstrumentId::TriangleBass, .bar =  8, .level = 1.00, .steps = "Bb2 . F2 . Bb2 . F2 . | F2 . C3 . F2 . C3 . | G2 . D3 . G2 . D3 . | C3 . G2 . C3 . E2 ."},
    {.instrument = InstrumentId::TriangleBass, .bar = 12, .level = 1.00, .steps = "F2 . C3 . D2 . F#2 . | G2 . D3 . C2 . G2 . | F2 . C3 . C2 . G2 . | F2 . C3 . F2 . . ."},
    {.instrument = InstrumentId::Drums,        .bar =  0, .level = 0.60, .steps = "k h r h k h r h | k h r h k h r h | k h r h k h r h | k h r h k h r r"},
    {.instrument = InstrumentId::Drums,        .bar =  4, .level = 0.60, .steps = "k h r h k h r h | k h r h k h r h | k h r h k h r h | k h r h k h r r"},
    {.instrument = InstrumentId::Drums,        .bar =  8, .level = 0.60, .steps = "k h r h k h r h | k h r h k h r h | k h r h k h r h | k h r h k h r r"},
    {.instrument = InstrumentId::Drums,        .bar = 12, .level = 0.60, .steps = "k h r h k h r h | k h r h k h r h | k h r h k h r h | k h r h k . . ."},
    {.instrument = InstrumentId::Pad, .bar =  0, .level = 0.80, .pan = -0.50, .steps = "A3 - - - - - - - | A3 - - - - - - - | Bb3 - - - G3 - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad, .bar =  4, .level = 0.80, .pan = -0.50, .steps = "A3 - - - - - - - | Bb3 - - - - - - - | B3 - - - - - - - | G3 - - - - - - -"},
    {.instrument = InstrumentId::Pad, .bar =  8, .level = 0.80, .pan = -0.50, .steps = "Bb3 - - - - - - - | A3 - - - - - - - | Bb3 - - - - - - - | G3 - - - - - - -"},
    {.instrument = InstrumentId::Pad, .bar = 12, .level = 0.80, .pan = -0.50, .steps = "A3 - - - A3 - - - | Bb3 - - - G3 - - - | A3 - - - G3 - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad, .bar =  0, .level = 0.80, .pan =  0.50, .steps = "C4 - - - - - - - | D4 - - - - - - - | D4 - - - C4 - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad, .bar =  4, .level = 0.80, .pan =  0.50, .steps = "C4 - - - - - - - | D4 - - - - - - - | D4 - - - - - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad, .bar =  8, .level = 0.80, .pan =  0.50, .steps = "D4 - - - - - - - | C4 - - - - - - - | D4 - - - - - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad, .bar = 12, .level = 0.80, .pan =  0.50, .steps = "C4 - - - D4 - - - | D4 - - - C4 - - - | C4 - - - C4 - - - | C4 - - - - - - -"},
};
// clang-format on

}  // namespace

constexpr Tune SHOP_THEME = {.name = "ShopBGM", .kind = TuneKind::Loop, .tempo = 116, .beatsPerBar = 4, .stepsPerBeat = 2, .bars = 16, .lines = LINES, .echoBeats = 0.75, .echoLevel = 0.25};

}  // namespace assets::audio
