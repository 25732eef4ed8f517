/*
 * Holds the looping cave tune as data: reed, bass, drums and two pad lines, each written in six
 * blocks of four bars from .bar 0 to .bar 20. When the first tune returns in bars 17-24, only the
 * reed is new. The bass, drum and pad strings at .bar 16 and 20 are the same as those at .bar 0
 * and 4, so a change to one set must be copied to the other if the return is to keep its backing.
 * The pads fill in the bass harmony from both sides: G3 and B3 over E2 make E minor.
 */
#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// Steady, earthy and low, E minor: a dark reed over a rocking riff and toms.
// The B7 of the last bar leads back to the first E.
// Bars 9-16 climb through C and D to B7; bars 17-24 take the first tune again an octave's
// reach higher.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Reed,     .bar =  0, .level = 1.00, .steps = "E4 - G4 - B4 - - A4 | G4 - E4 - - - . . | A4 - C5 - B4 - A4 - | F#4 - - - D#4 - - ."},
    {.instrument = InstrumentId::Reed,     .bar =  4, .level = 1.00, .steps = "E4 - G4 - B4 - E5 - | D5 - C5 - B4 - G4 - | A4 - - B4 A4 - F#4 - | B4 - A4 - F#4 - D#4 ."},
    {.instrument = InstrumentId::Reed,     .bar =  8, .level = 1.00, .steps = "E5 - - - D5 - C5 - | D5 - - - A4 - F#4 - | B4 - - - D5 - F#5 - | E5 - - - - - . ."},
    {.instrument = InstrumentId::Reed,     .bar = 12, .level = 1.00, .steps = "C5 - - - E5 - A5 - | F#5 - - - D#5 - B4 - | E5 - D5 - C5 - G4 - | F#4 - - - D#4 - B3 ."},
    {.instrument = InstrumentId::Reed,     .bar = 16, .level = 1.00, .steps = "B4 - E5 - G5 - - F#5 | E5 - C5 - - - . . | C5 - E5 - A5 - G5 F#5 | D#5 - - - B4 - - ."},
    {.instrument = InstrumentId::Reed,     .bar = 20, .level = 1.00, .steps = "E5 - G5 - B5 - A5 G5 | E5 - C5 - E5 - G5 - | F#5 - - E5 D5 - A4 - | B4 - A4 - F#4 - D#4 ."},
    {.instrument = InstrumentId::DeepBass, .bar =  0, .level = 1.00, .steps = "E2 - E2 B2 E2 - D3 B2 | C2 - C2 G2 C2 - B2 G2 | A1 - A1 E2 A1 - G2 E2 | B1 - B1 F#2 B1 - A2 F#2"},
    {.instrument = InstrumentId::DeepBass, .bar =  4, .level = 1.00, .steps = "E2 - E2 B2 E2 - D3 B2 | C2 - C2 G2 C2 - B2 G2 | D2 - D2 A2 D2 - C3 A2 | B1 - B1 F#2 B1 - A2 ."},
    {.instrument = InstrumentId::DeepBass, .bar =  8, .level = 1.00, .steps = "C2 - C2 G2 C2 - B2 G2 | D2 - D2 A2 D2 - C3 A2 | B1 - B1 F#2 B1 - A2 F#2 | E2 - E2 B2 E2 - D3 B2"},
    {.instrument = InstrumentId::DeepBass, .bar = 12, .level = 1.00, .steps = "A1 - A1 E2 A1 - G2 E2 | B1 - B1 F#2 B1 - A2 F#2 | C2 - C2 G2 C2 - B2 G2 | B1 - B1 F#2 B1 - A2 ."},
    {.instrument = InstrumentId::DeepBass, .bar = 16, .level = 1.00, .steps = "E2 - E2 B2 E2 - D3 B2 | C2 - C2 G2 C2 - B2 G2 | A1 - A1 E2 A1 - G2 E2 | B1 - B1 F#2 B1 - A2 F#2"},
    {.instrument = InstrumentId::DeepBass, .bar = 20, .level = 1.00, .steps = "E2 - E2 B2 E2 - D3 B2 | C2 - C2 G2 C2 - B2 G2 | D2 - D2 A2 D2 - C3 A2 | B1 - B1 F#2 B1 - A2 ."},
    {.instrument = InstrumentId::Drums,    .bar =  0, .level = 0.75, .steps = "k . h . t . h . | k . h k t . h . | k . h . t . h . | k . h k t . t t"},
    {.instrument = InstrumentId::Drums,    .bar =  4, .level = 0.75, .steps = "k . h . t . h . | k . h k t . h . | k . h . t . h . | k . h k t t . ."},
    {.instrument = InstrumentId::Drums,    .bar =  8, .level = 0.75, .steps = "k . h . t . h h | k . h k t . h . | k . h . t . h h | k . h k t t t ."},
    {.instrument = InstrumentId::Drums,    .bar = 12, .level = 0.75, .steps = "k . h . t . h h | k . h k t . h . | k . h . t . h h | k . h k t . t t"},
    {.instrument = InstrumentId::Drums,    .bar = 16, .level = 0.75, .steps = "k . h . t . h . | k . h k t . h . | k . h . t . h . | k . h k t . t t"},
    {.instrument = InstrumentId::Drums,    .bar = 20, .level = 0.75, .steps = "k . h . t . h . | k . h k t . h . | k . h . t . h . | k . h k t t . ."},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan = -1.00, .steps = "G3 - - - - - - - | G3 - - - - - - - | A3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  4, .level = 0.90, .pan = -1.00, .steps = "G3 - - - - - - - | G3 - - - - - - - | F#3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  8, .level = 0.90, .pan = -1.00, .steps = "G3 - - - - - - - | F#3 - - - - - - - | F#3 - - - - - - - | G3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 12, .level = 0.90, .pan = -1.00, .steps = "A3 - - - - - - - | F#3 - - - - - - - | G3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 16, .level = 0.90, .pan = -1.00, .steps = "G3 - - - - - - - | G3 - - - - - - - | A3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 20, .level = 0.90, .pan = -1.00, .steps = "G3 - - - - - - - | G3 - - - - - - - | F#3 - - - - - - - | F#3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  0, .level = 0.90, .pan =  1.00, .steps = "B3 - - - - - - - | C4 - - - - - - - | C4 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  4, .level = 0.90, .pan =  1.00, .steps = "B3 - - - - - - - | C4 - - - - - - - | A3 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar =  8, .level = 0.90, .pan =  1.00, .steps = "C4 - - - - - - - | A3 - - - - - - - | B3 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 12, .level = 0.90, .pan =  1.00, .steps = "C4 - - - - - - - | A3 - - - - - - - | C4 - - - - - - - | D#4 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 16, .level = 0.90, .pan =  1.00, .steps = "B3 - - - - - - - | C4 - - - - - - - | C4 - - - - - - - | B3 - - - - - - -"},
    {.instrument = InstrumentId::Pad,      .bar = 20, .level = 0.90, .pan =  1.00, .steps = "B3 - - - - - - - | C4 - - - - - - - | A3 - - - - - - - | B3 - - - - - - -"},
};
// clang-format on

}  // namespace

// Each bar must hold 8 tokens, from 4 beats of 2 steps, and the 24 bars give 192 steps for each
// part. In the last bar B1, F#3, A4 and D#4 spell the B7 that leads back to E minor, and the reed
// and bass leave just the final step empty before the loop restarts. EarthCaveIntro refers to this
// object by address, so it has to stay outside the unnamed namespace, whereas LINES can sit inside
// it and share its name with the tables of the other tunes. The loudness field is left at its
// default.
constexpr Tune EARTH_CAVE = {.name = "EarthCave",
                             .kind = TuneKind::Loop,
                             .tempo = 88,
                             .beatsPerBar = 4,
                             .stepsPerBeat = 2,
                             .bars = 24,
                             .lines = LINES,
                             .echoBeats = 0.75,
                             .echoLevel = 0.25};

}  // namespace assets::audio
