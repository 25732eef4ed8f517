/*
 * Keeps the drum sounds as a constant table of tones, where rows with the same symbol are layers
 * of one drum. The kick, for example, is a sine falling from 150 to 48 with a noise burst of 0.012
 * on top, while h and o have a single row each. The noise rows set freq to 0 and carry a seed of
 * their own. Callers get the whole table and pick out the rows for a letter themselves, or just
 * ask whether the letter exists.
 */
#include <algorithm>

#include "assets/audio/DrumHit.h"

namespace assets::audio {

namespace {

// k kick, s snare, h closed hat, o open hat, t low tom, r woodblock rim.
// clang-format off
constexpr DrumHit DRUM_KIT[] = {
    {.symbol = 'k', .tone = {.wave = Wave::Sine,     .freq = 150,   .freqEnd = 48,  .slide = 0.07, .attack = 0.002, .decay = 0.16, .sustain = 0.0, .gate = 0.16, .release = 0.03, .gain = 1.00}},
    {.symbol = 'k', .tone = {.wave = Wave::Noise,    .freq = 0,     .attack = 0.001, .decay = 0.012, .sustain = 0.0, .gate = 0.012, .release = 0.004, .gain = 0.25, .lowpass = 2500, .seed = 7}},
    {.symbol = 's', .tone = {.wave = Wave::Noise,    .freq = 0,     .attack = 0.002, .decay = 0.13, .sustain = 0.0, .gate = 0.13, .release = 0.03, .gain = 0.45, .lowpass = 7000, .highpass = 900, .seed = 11}},
    {.symbol = 's', .tone = {.wave = Wave::Triangle, .freq = 210,   .freqEnd = 160, .attack = 0.002, .decay = 0.06, .sustain = 0.0, .gate = 0.06, .release = 0.02, .gain = 0.50}},
    {.symbol = 'h', .tone = {.wave = Wave::Noise,    .freq = 0,     .attack = 0.001, .decay = 0.030, .sustain = 0.0, .gate = 0.03, .release = 0.01, .gain = 0.22, .highpass = 6500, .seed = 23}},
    {.symbol = 'o', .tone = {.wave = Wave::Noise,    .freq = 0,     .attack = 0.002, .decay = 0.16, .sustain = 0.1, .gate = 0.16, .release = 0.06, .gain = 0.20, .highpass = 5500, .seed = 29}},
    {.symbol = 't', .tone = {.wave = Wave::Sine,     .freq = 115,   .freqEnd = 78,  .slide = 0.12, .attack = 0.003, .decay = 0.22, .sustain = 0.0, .gate = 0.22, .release = 0.04, .gain = 0.80}},
    {.symbol = 't', .tone = {.wave = Wave::Noise,    .freq = 0,     .attack = 0.002, .decay = 0.04, .sustain = 0.0, .gate = 0.04, .release = 0.01, .gain = 0.12, .lowpass = 1200, .seed = 31}},
    {.symbol = 'r', .tone = {.wave = Wave::Sine,     .freq = 1050,  .freqEnd = 980, .attack = 0.001, .decay = 0.035, .sustain = 0.0, .gate = 0.035, .release = 0.01, .gain = 0.35}},
    {.symbol = 'r', .tone = {.wave = Wave::Sine,     .freq = 1720,  .attack = 0.001, .decay = 0.02, .sustain = 0.0, .gate = 0.02, .release = 0.008, .gain = 0.15}},
};
// clang-format on

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const DrumHit> drumKit() { return DRUM_KIT; }

// Scans the table and stops at the first matching row, so a second layer makes no difference. The
// match is exact: 'k' is found at once, while 'K', '.' and '-' pass all ten rows and give false. A
// new drum is recognised as soon as it has a row.
bool isDrumSymbol(char symbol) {
    return std::any_of(std::begin(DRUM_KIT), std::end(DRUM_KIT), [symbol](const DrumHit& hit) { return hit.symbol == symbol; });
}

}  // namespace assets::audio
