/*
 * Holds the shop theme as constant data: a table of step text and the tune record that points to
 * it. Each row covers four bars of eight steps from its bar number, and each part has eight rows,
 * at bars 0 to 28, that together fill the 32 bars. The pad is written as two parts at opposite
 * pans, each supplying one note of the harmony. Every row opens with a note or a drum hit, never a
 * "-", so none depends on a note held over from the row before. An edit must keep eight steps
 * between bar lines, with rests written out.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// Light, bouncy and a little sly, F major: a staccato pluck over an oom-pah bass.
// The chromatic neighbours (C#, D#, the E-Eb slide) are the merchant's wink.
// Bars 17-32 slip over to B flat, borrow a sly B flat minor and walk home by G7 and C7.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Pluck,     .bar =  0, .level = 1.00, .steps = "F4 . A4 . C5 . A4 . | D5 . . C#5 D5 . F5 . | D5 . Bb4 . C5 . E5 . | F5 - - . C5 . . ."},
    {.instrument = InstrumentId::Pluck,     .bar =  4, .level = 1.00, .steps = "A4 . C5 . F5 . E5 Eb5 | D5 . . F5 D5 . Bb4 . | B4 . D5 . F5 . D5 . | E5 . G5 . C5 - . ."},
    {.instrument = InstrumentId::Pluck,     .bar =  8, .level = 1.00, .steps = "D5 . F5 . Bb5 . A5 . | A5 . F5 . C5 . A4 . | Bb4 . D5 . G5 . F5 . | E5 . . D#5 E5 . G5 ."},
    {.instrument = InstrumentId::Pluck,     .bar = 12, .level = 1.00, .steps = "F5 . C5 . F#5 . D5 . | G5 . Bb4 . C5 . E5 . | A4 . F4 . G4 . E4 . | F4 . . . . . . ."},
    {.instrument = InstrumentId::Pluck,     .bar = 16, .level = 1.00, .steps = "D5 . F5 . Bb5 . F5 . | G5 . F5 . D5 . Bb4 . | C5 . F5 . A5 . F5 . | A5 . G5 . F5 . C5 ."},
    {.instrument = InstrumentId::Pluck,     .bar = 20, .level = 1.00, .steps = "Bb4 . D5 . G5 . D5 . | E5 . G5 . C6 . Bb5 . | A5 . . G#5 A5 . F5 . | F#5 . A5 . C6 . A5 ."},
    {.instrument = InstrumentId::Pluck,     .bar = 24, .level = 1.00, .steps = "G5 . . F#5 G5 . D5 . | Db5 . F5 . Bb5 . Db5 . | C5 . A4 . C5 . F5 . | F#5 . . E5 F#5 . A5 ."},
    {.instrument = InstrumentId::Pluck,     .bar = 28, .level = 1.00, .steps = "G5 . B4 . D5 . F5 . | E5 . G5 . Bb5 . G5 . | A5 . F5 . C5 . A4 . | G4 . Bb4 . C5 . E5 ."},
    {.instrument = InstrumentId::RoundBass, .bar =  0, .level = 1.00, .steps = "F2 . C3 . F2 . C3 . | D2 . A2 . D2 . A2 . | G2 . D3 . C2 . G2 . | F2 . C3 . F2 . C3 ."},
    {.instrument = InstrumentId::RoundBass, .bar =  4, .level = 1.00, .steps = "F2 . C3 . F2 . C3 . | Bb2 . F2 . Bb2 . F2 . | G2 . D3 . G2 . B2 . | C3 . G2 . C3 . G2 ."},
    {.instrument = InstrumentId::RoundBass, .bar =  8, .level = 1.00, .steps = "Bb2 . F2 . Bb2 . F2 . | F2 . C3 . F2 . C3 . | G2 . D3 . G2 . D3 . | C3 . G2 . C3 . E2 ."},
    {.instrument = InstrumentId::RoundBass, .bar = 12, .level = 1.00, .steps = "F2 . C3 . D2 . F#2 . | G2 . D3 . C2 . G2 . | F2 . C3 . C2 . G2 . | F2 . C3 . F2 . . ."},
    {.instrument = InstrumentId::RoundBass, .bar = 16, .level = 1.00, .steps = "Bb2 . F2 . Bb2 . F2 . | Bb2 . F2 . D2 . F2 . | F2 . C3 . F2 . C3 . | F2 . C3 . A2 . C3 ."},
    {.instrument = InstrumentId::RoundBass, .bar = 20, .level = 1.00, .steps = "G2 . D3 . G2 . D3 . | C3 . G2 . C3 . G2 . | F2 . C3 . F2 . C3 . | D2 . A2 . D2 . F#2 ."},
    {.instrument = InstrumentId::RoundBass, .bar = 24, .level = 1.00, .steps = "G2 . D3 . G2 . D3 . | Bb2 . F2 . Bb2 . Db3 . | F2 . C3 . F2 . C3 . | D2 . A2 . D2 . A2 ."},
    {.instrument = InstrumentId::RoundBass, .bar = 28, .level = 1.00, .steps = "G2 . D3 . G2 . B2 . | C3 . G2 . C3 . Bb2 . | F2 . C3 . F2 . A2 . | C3 . G2 . C3 . E2 ."},
    {.instrument = InstrumentId::Drums,     .bar =  0, .level = 0.77, .steps = "k h r h k h r h | k h r h k h r h | k h r h k h r h | k h r h k h r r"},
    {.instrument = InstrumentId::Drums,     .bar =  4, .level = 0.77, .steps = "k h r h k h r h | k h r h k h r h | k h r h k h r h | k h r h k h r r"},
    {.instrument = InstrumentId::Drums,     .bar =  8, .level = 0.77, .steps = "k h r h k h r h | k h r h k h r h | k h r h k h r h | k h r h k h r r"},
    {.instrument = InstrumentId::Drums,     .bar = 12, .level = 0.77, .steps = "k h r h k h r h | k h r h k h r h | k h r h k h r h | k h r h k . . ."},
    {.instrument = InstrumentId::Drums,     .bar = 16, .level = 0.77, .steps = "k . r h k h r h | k h r h k . r h | k . r h k h r h | k h r h k h r r"},
    {.instrument = InstrumentId::Drums,     .bar = 20, .level = 0.77, .steps = "k . r h k h r h | k h r h k . r h | k . r h k h r h | k h r h k h r r"},
    {.instrument = InstrumentId::Drums,     .bar = 24, .level = 0.77, .steps = "k . r h k h r h | k h r h k . r h | k . r h k h r h | k h r h k h r r"},
    {.instrument = InstrumentId::Drums,     .bar = 28, .level = 0.77, .steps = "k . r h k h r h | k h r h k . r h | k . r h k h r h | k h r r k r r r"},
    {.instrument = InstrumentId::Pad,       .bar =  0, .level = 0.80, .pan = -1.00, .steps = "A3 - - - - - - - | A3 - - - - - - - | Bb3 - - - G3 - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  4, .level = 0.80, .pan = -1.00, .steps = "A3 - - - - - - - | Bb3 - - - - - - - | B3 - - - - - - - | G3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  8, .level = 0.80, .pan = -1.00, .steps = "Bb3 - - - - - - - | A3 - - - - - - - | Bb3 - - - - - - - | G3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 12, .level = 0.80, .pan = -1.00, .steps = "A3 - - - A3 - - - | Bb3 - - - G3 - - - | A3 - - - G3 - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 16, .level = 0.80, .pan = -1.00, .steps = "Bb3 - - - - - - - | Bb3 - - - - - - - | A3 - - - - - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 20, .level = 0.80, .pan = -1.00, .steps = "Bb3 - - - - - - - | Bb3 - - - - - - - | A3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 24, .level = 0.80, .pan = -1.00, .steps = "Bb3 - - - - - - - | Bb3 - - - - - - - | A3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 28, .level = 0.80, .pan = -1.00, .steps = "F3 - - - - - - - | Bb3 - - - - - - - | A3 - - - - - - - | Bb3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  0, .level = 0.80, .pan =  1.00, .steps = "C4 - - - - - - - | D4 - - - - - - - | D4 - - - C4 - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  4, .level = 0.80, .pan =  1.00, .steps = "C4 - - - - - - - | D4 - - - - - - - | D4 - - - - - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  8, .level = 0.80, .pan =  1.00, .steps = "D4 - - - - - - - | C4 - - - - - - - | D4 - - - - - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 12, .level = 0.80, .pan =  1.00, .steps = "C4 - - - D4 - - - | D4 - - - C4 - - - | C4 - - - C4 - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 16, .level = 0.80, .pan =  1.00, .steps = "D4 - - - - - - - | D4 - - - - - - - | C4 - - - - - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 20, .level = 0.80, .pan =  1.00, .steps = "D4 - - - - - - - | E4 - - - - - - - | C4 - - - - - - - | C4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 24, .level = 0.80, .pan =  1.00, .steps = "D4 - - - - - - - | Db4 - - - - - - - | C4 - - - - - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 28, .level = 0.80, .pan =  1.00, .steps = "B3 - - - - - - - | E4 - - - - - - - | C4 - - - - - - - | E4 - - - - - - -"},
};
// clang-format on

}  // namespace

constexpr Tune SHOP_THEME = {.name = "ShopBGM",
                             .kind = TuneKind::Loop,
                             .tempo = 116,
                             .beatsPerBar = 4,
                             .stepsPerBeat = 2,
                             .bars = 32,
                             .lines = LINES,
                             .echoBeats = 0.75,
                             .echoLevel = 0.25};

}  // namespace assets::audio
