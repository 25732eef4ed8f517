/*
 * Holds the title music's score as constant rows of note text and wraps them in one looping Tune
 * for the tracker. Seven four-bar rows per voice cover .bar 0 to 27, while the comment below
 * counts bars from 1. Rows that share a .bar sound together, so a chord is spread over several of
 * them: at .bar 14, 26 and 27 the bass takes a new chord on the fifth step and both Pad rows
 * change with it. The last bar's A and C# lead back to the bass's opening D, so an edit at either
 * end of the loop has to suit the other.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// Heroic and inviting, D major: a brass call over a marching bass, the pad's two voices a little
// apart to either side.
// Bars 1-8 rise to the sixth and come home; bars 9-16 climb through F#m and Bm to a bigger cadence.
// Bars 17-28 turn to B minor and G for a gentler, singing middle and climb back through an A
// seventh into the call.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Brass,     .bar =  0, .level = 1.00, .steps = "A4 . D5 - - - F#5 E5 | D5 - A4 - - - . A4 | B4 - D5 - G5 - F#5 E5 | E5 - - - . . A4 C#5"},
    {.instrument = InstrumentId::Brass,     .bar =  4, .level = 1.00, .steps = "D5 - F#5 - B5 - A5 F#5 | G5 - - - D5 - B4 - | E5 - G5 F#5 E5 - C#5 E5 | D5 - - - - - . ."},
    {.instrument = InstrumentId::Brass,     .bar =  8, .level = 1.00, .steps = "B4 - D5 - G5 - - F#5 | E5 - A4 - C#5 - E5 - | F#5 - - E5 C#5 - A4 - | B4 - D5 - F#5 - - -"},
    {.instrument = InstrumentId::Brass,     .bar = 12, .level = 1.00, .steps = "G5 - - F#5 E5 - D5 - | C#5 - E5 - A5 - - - | B5 - A5 G5 A5 - G5 E5 | D5 - - - - - . ."},
    {.instrument = InstrumentId::Brass,     .bar = 16, .level = 1.00, .steps = "D5 - - - C#5 - B4 - | G4 - - - A4 B4 D5 - | F#5 - - - E5 - D5 - | E5 - - - - - . C#5"},
    {.instrument = InstrumentId::Brass,     .bar = 20, .level = 1.00, .steps = "D5 - - - C#5 - B4 - | G4 - B4 - D5 - G5 - | F#5 - E5 - D5 - B4 - | C#5 - - - - - . ."},
    {.instrument = InstrumentId::Brass,     .bar = 24, .level = 1.00, .steps = "B4 - D5 - G5 - F#5 G5 | A5 - - - E5 - C#5 - | F#5 - - E5 D5 - F#5 - | E5 - - - A4 - C#5 E5"},
    {.instrument = InstrumentId::RoundBass, .bar =  0, .level = 1.00, .steps = "D2 - A2 - D3 - A2 - | D2 - A2 - D3 - A2 - | G2 - D3 - G2 - D3 - | A2 - E3 - A2 - C#3 -"},
    {.instrument = InstrumentId::RoundBass, .bar =  4, .level = 1.00, .steps = "B2 - F#2 - B2 - F#2 - | G2 - D3 - G2 - D3 - | E2 - B2 - A2 - C#3 - | D2 - A2 - D2 - . ."},
    {.instrument = InstrumentId::RoundBass, .bar =  8, .level = 1.00, .steps = "G2 - D3 - G2 - D3 - | A2 - E3 - A2 - E3 - | F#2 - C#3 - F#2 - C#3 - | B2 - F#2 - B2 - A2 -"},
    {.instrument = InstrumentId::RoundBass, .bar = 12, .level = 1.00, .steps = "G2 - D3 - G2 - B2 - | A2 - E3 - A2 - C#3 - | G2 - D3 - A2 - E3 - | D2 - A2 - D2 - . ."},
    {.instrument = InstrumentId::RoundBass, .bar = 16, .level = 1.00, .steps = "B1 - F#2 - B2 - F#2 - | G2 - D3 - G2 - D3 - | D2 - A2 - D3 - A2 - | A2 - E3 - A2 - C#3 -"},
    {.instrument = InstrumentId::RoundBass, .bar = 20, .level = 1.00, .steps = "B1 - F#2 - B2 - F#2 - | G2 - D3 - G2 - D3 - | E2 - B2 - E3 - B2 - | A2 - E3 - A2 - G2 -"},
    {.instrument = InstrumentId::RoundBass, .bar = 24, .level = 1.00, .steps = "G2 - D3 - G2 - B2 - | A2 - E3 - A2 - C#3 - | F#2 - C#3 - B2 - F#2 - | E2 - B2 - A2 - C#3 -"},
    {.instrument = InstrumentId::Drums,     .bar =  0, .level = 1.07, .steps = "k . h . s . h . | k . h . s . h h | k . h . s . h . | k . h . s s s ."},
    {.instrument = InstrumentId::Drums,     .bar =  4, .level = 1.07, .steps = "k . h . s . h . | k . h . s . h h | k . h . s . h . | k . h . s . . ."},
    {.instrument = InstrumentId::Drums,     .bar =  8, .level = 1.07, .steps = "k . h k s . h . | k . h k s . h . | k . h k s . h . | k . h k s s s ."},
    {.instrument = InstrumentId::Drums,     .bar = 12, .level = 1.07, .steps = "k . h . s . h . | k . h . s . h h | k . h . s . s s | k . h . s . . ."},
    {.instrument = InstrumentId::Drums,     .bar = 16, .level = 1.07, .steps = "k . h h s . h . | k . h . s . h o | k . h h s . h . | k . h . s . s ."},
    {.instrument = InstrumentId::Drums,     .bar = 20, .level = 1.07, .steps = "k . h h s . h . | k . h . s . h o | k . h h s . h . | k h h . s . s ."},
    {.instrument = InstrumentId::Drums,     .bar = 24, .level = 1.07, .steps = "k . h k s . h . | k . h k s . h o | k . h k s . h . | k . s . s s s s"},
    {.instrument = InstrumentId::Pad,       .bar =  0, .level = 1.00, .pan = -1.00, .steps = "A3 - - - - - - - | A3 - - - - - - - | B3 - - - - - - - | C#4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  4, .level = 1.00, .pan = -1.00, .steps = "B3 - - - - - - - | B3 - - - - - - - | B3 - - - - - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  8, .level = 1.00, .pan = -1.00, .steps = "B3 - - - - - - - | C#4 - - - - - - - | A3 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 12, .level = 1.00, .pan = -1.00, .steps = "B3 - - - - - - - | C#4 - - - - - - - | B3 - - - C#4 - - - | A3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 16, .level = 1.00, .pan = -1.00, .steps = "D4 - - - - - - - | D4 - - - - - - - | F#3 - - - - - - - | E4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 20, .level = 1.00, .pan = -1.00, .steps = "D4 - - - - - - - | D4 - - - - - - - | G3 - - - - - - - | E4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 24, .level = 1.00, .pan = -1.00, .steps = "D4 - - - - - - - | E4 - - - - - - - | C#4 - - - B3 - - - | B3 - - - C#4 - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  0, .level = 1.00, .pan =  1.00, .steps = "F#3 - - - - - - - | F#3 - - - - - - - | D4 - - - - - - - | E4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  4, .level = 1.00, .pan =  1.00, .steps = "D4 - - - - - - - | D4 - - - - - - - | G3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  8, .level = 1.00, .pan =  1.00, .steps = "D4 - - - - - - - | E4 - - - - - - - | C#4 - - - - - - - | D4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 12, .level = 1.00, .pan =  1.00, .steps = "D4 - - - - - - - | E4 - - - - - - - | D4 - - - E4 - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 16, .level = 1.00, .pan =  1.00, .steps = "F#3 - - - - - - - | B3 - - - - - - - | A3 - - - - - - - | C#4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 20, .level = 1.00, .pan =  1.00, .steps = "F#3 - - - - - - - | B3 - - - - - - - | B3 - - - - - - - | C#4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,       .bar = 24, .level = 1.00, .pan =  1.00, .steps = "B3 - - - - - - - | C#4 - - - - - - - | A3 - - - D4 - - - | G3 - - - E4 - - -"},
};
// clang-format on

}  // namespace

// Four beats of two steps give the eight steps between bar marks. A step lasts 60 / (100 * 2) =
// 0.3 s and a bar 2.4 s, so 28 bars run 67.2 s; fewer than 25 bars, or a tempo above 112 with all
// 28, would fall under MIN_LOOP_SECONDS. The echo delay of 0.75 beats is 1.5 steps, or 0.45 s, so
// the first repeat lands half-way between two steps and not on top of a note that starts on the
// grid. No .loudness is named, so makeTrack levels this track to Tune's default.
constexpr Tune TITLE_THEME = {.name = "TitleTheme",
                              .kind = TuneKind::Loop,
                              .tempo = 100,
                              .beatsPerBar = 4,
                              .stepsPerBeat = 2,
                              .bars = 28,
                              .lines = LINES,
                              .echoBeats = 0.75,
                              .echoLevel = 0.30};

}  // namespace assets::audio
