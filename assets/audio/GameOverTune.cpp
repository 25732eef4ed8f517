#include "assets/audio/Tunes.h"

namespace assets::audio {

namespace {

// A short falling phrase in D minor: down through Bb and the C# leading note to a last D that fades out.
// clang-format off
constexpr TuneLine LINES[] = {
    {.instrument = InstrumentId::Lament,    .bar =  0, .level = 1.00, .steps = "D5 - C5 A4 Bb4 - G4 - | E4 - C#4 - D4 - - -"},
    {.instrument = InstrumentId::RoundBass, .bar =  0, .level = 1.00, .steps = "D3 - - - G2 - - - | A2 - - - D2 - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  0, .level = 0.90, .pan = -1.00, .steps = "F3 - - - G3 - - - | E3 - - - F3 - - -"},
    {.instrument = InstrumentId::Pad,       .bar =  0, .level = 0.90, .pan =  1.00, .steps = "A3 - - - Bb3 - - - | C#4 - - - D4 - - -"},
};
// clang-format on

}  // namespace

constexpr Tune GAME_OVER = {
    .name = "GameOvermp3", .kind = TuneKind::Once, .tempo = 70, .beatsPerBar = 4, .stepsPerBeat = 2, .bars = 2, .lines = LINES};

}  // namespace assets::audio
