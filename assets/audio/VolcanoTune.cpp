/*
 * Holds the score of a loop as constant data: a table of lines and the Tune that points at it. The
 * table is built in four-bar sections, starting at bars 0, 4 and so on up to 32, and each section
 * has five lines: riff, bass, drums and two pads. A bar is eight steps, with | between bars, so
 * each line fills 32 steps and the last section ends exactly at bar 36. The two pad lines make a
 * two-note harmony, one note hard left and the other hard right, so a change of chord touches
 * both, and usually the bass as well.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// Urgent and driving, F# minor: a biting square riff over octave-pumping eighths and a busy kit.
// Each half ends on C#, the dominant, so the loop keeps pushing forward.
// Bars 17-32 climb out over D and E to C# and back; bars 33-36 strip down to kicks and the
// riff's bare notes and build into the top again.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Lava,     .bar =  0, .level = 1.00, .steps = "F#5 - - C#5 F#5 - G#5 A5 | G#5 - F#5 - E5 - C#5 - | D5 - - A4 D5 - E5 F#5 | E5 - - - B4 - G#4 -"},
    {.instrument = InstrumentId::Lava,     .bar =  4, .level = 1.00, .steps = "A4 - C#5 - F#5 - A5 - | G#5 A5 G#5 F#5 E5 - C#5 - | D5 - F#5 - A5 - F#5 D5 | E#5 - - - C#5 - . ."},
    {.instrument = InstrumentId::Lava,     .bar =  8, .level = 1.00, .steps = "B4 - D5 - F#5 - E5 D5 | C#5 - E5 - G#5 - F#5 E5 | F#5 - - E5 D5 - A4 - | B4 - C#5 - D5 - E5 -"},
    {.instrument = InstrumentId::Lava,     .bar = 12, .level = 1.00, .steps = "F#5 - F#5 E5 F#5 - A5 - | A5 - F#5 - D5 - F#5 - | B5 - A5 - G#5 - E#5 - | C#5 - E#5 - G#5 - . ."},
    {.instrument = InstrumentId::Lava,     .bar = 16, .level = 1.00, .steps = "A5 - F#5 - D5 - F#5 A5 | G#5 - E5 - B4 - E5 G#5 | A5 - - - C#6 - A5 - | F#5 - - - - - E5 F#5"},
    {.instrument = InstrumentId::Lava,     .bar = 20, .level = 1.00, .steps = "A5 - F#5 - D5 - A5 - | B5 - G#5 - E5 - B5 - | E#5 - C#5 - G#4 - C#5 E#5 | G#5 - - - - - . ."},
    {.instrument = InstrumentId::Lava,     .bar = 24, .level = 1.00, .steps = "F#5 - D5 - B4 - D5 F#5 | E5 - C#5 - G#4 - C#5 E5 | F#5 - A5 - F#5 - D5 - | E5 - G#5 - B5 - G#5 -"},
    {.instrument = InstrumentId::Lava,     .bar = 28, .level = 1.00, .steps = "D5 - - F#5 B5 - A5 - | G#5 - - E#5 C#5 - G#5 - | A5 - F#5 - D5 - F#5 - | E#5 - - - C#5 - . ."},
    {.instrument = InstrumentId::Lava,     .bar = 32, .level = 1.00, .steps = "F#5 . F#5 . A5 . F#5 . | C#6 . A5 . F#5 . E5 . | D5 . F#5 . A5 . D6 . | C#6 - - - G#5 - E#5 -"},
    {.instrument = InstrumentId::PumpBass, .bar =  0, .level = 1.00, .steps = "F#2 F#3 F#2 F#3 F#2 F#3 F#2 F#3 | F#2 F#3 F#2 F#3 F#2 F#3 E2 E3 | D2 D3 D2 D3 D2 D3 D2 D3 | E2 E3 E2 E3 E2 E3 E2 E3"},
    {.instrument = InstrumentId::PumpBass, .bar =  4, .level = 1.00, .steps = "F#2 F#3 F#2 F#3 F#2 F#3 F#2 F#3 | F#2 F#3 F#2 F#3 F#2 F#3 E2 E3 | D2 D3 D2 D3 D2 D3 D2 D3 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 ."},
    {.instrument = InstrumentId::PumpBass, .bar =  8, .level = 1.00, .steps = "B1 B2 B1 B2 B1 B2 B1 B2 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 C#3 | D2 D3 D2 D3 D2 D3 D2 D3 | E2 E3 E2 E3 E2 E3 E2 E3"},
    {.instrument = InstrumentId::PumpBass, .bar = 12, .level = 1.00, .steps = "F#2 F#3 F#2 F#3 F#2 F#3 F#2 F#3 | D2 D3 D2 D3 D2 D3 D2 D3 | B1 B2 B1 B2 C#2 C#3 C#2 C#3 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 ."},
    {.instrument = InstrumentId::PumpBass, .bar = 16, .level = 1.00, .steps = "D2 D3 D2 D3 D2 D3 D2 D3 | E2 E3 E2 E3 E2 E3 E2 E3 | F#2 F#3 F#2 F#3 F#2 F#3 F#2 F#3 | F#2 F#3 F#2 F#3 F#2 F#3 F#2 F#3"},
    {.instrument = InstrumentId::PumpBass, .bar = 20, .level = 1.00, .steps = "D2 D3 D2 D3 D2 D3 D2 D3 | E2 E3 E2 E3 E2 E3 E2 E3 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 C#3 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 C#3"},
    {.instrument = InstrumentId::PumpBass, .bar = 24, .level = 1.00, .steps = "B1 B2 B1 B2 B1 B2 B1 B2 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 C#3 | D2 D3 D2 D3 D2 D3 D2 D3 | E2 E3 E2 E3 E2 E3 E2 E3"},
    {.instrument = InstrumentId::PumpBass, .bar = 28, .level = 1.00, .steps = "B1 B2 B1 B2 B1 B2 B1 B2 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 C#3 | D2 D3 D2 D3 D2 D3 D2 D3 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 ."},
    {.instrument = InstrumentId::PumpBass, .bar = 32, .level = 1.00, .steps = "F#2 F#3 F#2 F#3 F#2 F#3 F#2 F#3 | F#2 F#3 F#2 F#3 F#2 F#3 F#2 F#3 | D2 D3 D2 D3 D2 D3 D2 D3 | C#2 C#3 C#2 C#3 C#2 C#3 C#2 ."},
    {.instrument = InstrumentId::Drums,    .bar =  0, .level = 0.63, .steps = "k h s h k k s h | k h s h k k s h | k h s h k k s h | k h s h k s s s"},
    {.instrument = InstrumentId::Drums,    .bar =  4, .level = 0.63, .steps = "k h s h k k s h | k h s h k k s h | k h s h k k s h | k h s h s s s ."},
    {.instrument = InstrumentId::Drums,    .bar =  8, .level = 0.63, .steps = "k h s h k k s h | k h s h k k s h | k h s h k k s h | k h s h k s s s"},
    {.instrument = InstrumentId::Drums,    .bar = 12, .level = 0.63, .steps = "k h s h k k s h | k h s h k k s h | k h s h k k s h | k s k s s s s ."},
    {.instrument = InstrumentId::Drums,    .bar = 16, .level = 0.63, .steps = "k o s h k h s o | k h s h k h s h | k o s h k h s o | k h s h k s s s"},
    {.instrument = InstrumentId::Drums,    .bar = 20, .level = 0.63, .steps = "k o s h k h s o | k h s h k h s h | k o s h k h s o | k h s h s s s ."},
    {.instrument = InstrumentId::Drums,    .bar = 24, .level = 0.63, .steps = "k o s h k h s o | k h s h k h s h | k o s h k h s o | k h s h k s s s"},
    {.instrument = InstrumentId::Drums,    .bar = 28, .level = 0.63, .steps = "k o s h k h s o | k h s h k h s h | k o s h k h s o | k s k s s s s ."},
    {.instrument = InstrumentId::Drums,    .bar = 32, .level = 0.63, .steps = "k . k . k . k . | k . k . k . k h | k h k h k h k h | k s k s s s s s"},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | A3 - - - - - - - | A3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  4, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | A3 - - - - - - - | A3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  8, .level = 0.90, .pan = -1.00, .steps = "B3 - - - - - - - | G#3 - - - - - - - | A3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 12, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | A3 - - - - - - - | B3 - - - G#3 - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 16, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | G#3 - - - - - - - | A3 - - - - - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 20, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | G#3 - - - - - - - | G#3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 24, .level = 0.90, .pan = -1.00, .steps = "B3 - - - - - - - | G#3 - - - - - - - | A3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 28, .level = 0.90, .pan = -1.00, .steps = "B3 - - - - - - - | G#3 - - - - - - - | A3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 32, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | A3 - - - - - - - | A3 - - - - - - - | G#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan =  1.00, .steps = "C#4 - - - - - - - | C#4 - - - - - - - | D4 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  4, .level = 0.90, .pan =  1.00, .steps = "C#4 - - - - - - - | C#4 - - - - - - - | D4 - - - - - - - | C#4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  8, .level = 0.90, .pan =  1.00, .steps = "D4 - - - - - - - | C#4 - - - - - - - | D4 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 12, .level = 0.90, .pan =  1.00, .steps = "C#4 - - - - - - - | D4 - - - - - - - | D4 - - - C#4 - - - | C#4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 16, .level = 0.90, .pan =  1.00, .steps = "D4 - - - - - - - | B3 - - - - - - - | C#4 - - - - - - - | C#4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 20, .level = 0.90, .pan =  1.00, .steps = "D4 - - - - - - - | B3 - - - - - - - | E#4 - - - - - - - | E#4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 24, .level = 0.90, .pan =  1.00, .steps = "D4 - - - - - - - | C#4 - - - - - - - | D4 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 28, .level = 0.90, .pan =  1.00, .steps = "D4 - - - - - - - | E#4 - - - - - - - | D4 - - - - - - - | E#4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 32, .level = 0.90, .pan =  1.00, .steps = "C#4 - - - - - - - | C#4 - - - - - - - | D4 - - - - - - - | E#4 - - - - - - -"},
};
// clang-format on

}  // namespace

// A step lasts 60 / 132 / 2 s, about 0.227 s, so the 36 bars are 288 steps or roughly 65.5 s. The
// bar count is stated apart from the table, so adding or dropping a section means changing both.
// The echo's 0.75 beats are 1.5 steps, about 0.34 s: the first repeat of a note falls halfway
// between two later steps, and since the delay is in beats it follows the tempo. leadsInto stays
// null because the link is held by VOLCANO_INTRO, where partnerOf() finds it. Loudness is left at
// the default of −16 LUFS.
constexpr Tune VOLCANO = {.name = "Volcano",
                          .kind = TuneKind::Loop,
                          .tempo = 132,
                          .beatsPerBar = 4,
                          .stepsPerBeat = 2,
                          .bars = 36,
                          .lines = LINES,
                          .echoBeats = 0.75,
                          .echoLevel = 0.18};

}  // namespace assets::audio
