/*
 * Holds the fixed table of melodic voices and answers two questions about an id: which instrument
 * it plays with and which role it fills. Both answers come from one linear search that matches by
 * id, not by position, so rows can be reordered freely except for the first, which doubles as the
 * answer for an id without a row. Drums has no row, so its role is settled before the search is
 * reached.
 */
#include "assets/audio/Instrument.h"

namespace assets::audio {

namespace {

// clang-format off
constexpr Instrument INSTRUMENTS[] = {
    {.id = InstrumentId::Brass, .role = Role::Lead, .tone = {.wave = Wave::Square,   .duty = 0.25, .attack = 0.012, .decay = 0.12, .sustain = 0.70, .release = 0.09, .gain = 0.50, .lowpass = 3200, .vibratoRate = 5.5, .vibratoDepth = 0.10}, .legato = 0.92},
    {.id = InstrumentId::Flute, .role = Role::Lead, .tone = {.wave = Wave::Triangle, .duty = 0.50, .attack = 0.035, .decay = 0.15, .sustain = 0.80, .release = 0.14, .gain = 0.72, .lowpass = 5000, .vibratoRate = 5.0, .vibratoDepth = 0.14}, .legato = 0.95},
    {.id = InstrumentId::Reed, .role = Role::Lead, .tone = {.wave = Wave::Saw,      .duty = 0.50, .attack = 0.020, .decay = 0.25, .sustain = 0.65, .release = 0.11, .gain = 0.62, .lowpass = 1800, .vibratoRate = 4.5, .vibratoDepth = 0.08}, .legato = 0.92},
    {.id = InstrumentId::Warble, .role = Role::Lead, .tone = {.wave = Wave::Triangle, .duty = 0.50, .attack = 0.040, .decay = 0.20, .sustain = 0.70, .release = 0.16, .gain = 0.60, .lowpass = 1800, .vibratoRate = 3.0, .vibratoDepth = 0.35}, .legato = 0.95},
    {.id = InstrumentId::Ghost, .role = Role::Lead, .tone = {.wave = Wave::Sine,     .duty = 0.50, .attack = 0.150, .decay = 0.30, .sustain = 0.70, .release = 0.40, .gain = 0.60, .vibratoRate = 4.5, .vibratoDepth = 0.12, .tremoloRate = 3.5, .tremoloDepth = 0.35}, .legato = 0.85},
    {.id = InstrumentId::Lava, .role = Role::Lead, .tone = {.wave = Wave::Square,   .duty = 0.125, .attack = 0.004, .decay = 0.08, .sustain = 0.60, .release = 0.05, .gain = 0.40, .lowpass = 4200, .vibratoRate = 6.0, .vibratoDepth = 0.08}, .legato = 0.88},
    {.id = InstrumentId::Pluck, .role = Role::Lead, .tone = {.wave = Wave::Square,   .duty = 0.50, .attack = 0.003, .decay = 0.14, .sustain = 0.30, .release = 0.16, .gain = 0.60, .lowpass = 2800}, .legato = 0.90},
    {.id = InstrumentId::Lament, .role = Role::Lead, .tone = {.wave = Wave::Triangle, .duty = 0.50, .attack = 0.060, .decay = 0.40, .sustain = 0.60, .release = 0.80, .gain = 0.65, .lowpass = 2500, .vibratoRate = 4.8, .vibratoDepth = 0.12}, .legato = 0.95},
    {.id = InstrumentId::RoundBass, .role = Role::Bass, .tone = {.wave = Wave::Square, .duty = 0.50, .attack = 0.005, .decay = 0.15, .sustain = 0.70, .release = 0.06, .gain = 0.46, .lowpass = 1500, .highpass = 90}, .legato = 0.90},
    {.id = InstrumentId::SoftBass, .role = Role::Bass, .tone = {.wave = Wave::Square,   .duty = 0.50, .attack = 0.010, .decay = 0.20, .sustain = 0.75, .release = 0.09, .gain = 0.48, .lowpass = 1700, .highpass = 90}, .legato = 0.92},
    {.id = InstrumentId::DeepBass, .role = Role::Bass, .tone = {.wave = Wave::Square,   .duty = 0.40, .attack = 0.006, .decay = 0.12, .sustain = 0.60, .release = 0.07, .gain = 0.44, .lowpass = 1400, .highpass = 90}, .legato = 0.88},
    {.id = InstrumentId::MudBass, .role = Role::Bass, .tone = {.wave = Wave::Saw,      .duty = 0.50, .attack = 0.020, .decay = 0.25, .sustain = 0.80, .release = 0.12, .gain = 0.56, .lowpass = 1100, .highpass = 90}, .legato = 0.92},
    {.id = InstrumentId::PumpBass, .role = Role::Bass, .tone = {.wave = Wave::Saw,      .duty = 0.50, .attack = 0.003, .decay = 0.08, .sustain = 0.50, .release = 0.04, .gain = 0.48, .lowpass = 1800, .highpass = 90}, .legato = 0.80},
    {.id = InstrumentId::Pad, .role = Role::Pad, .tone = {.wave = Wave::Triangle, .duty = 0.50, .attack = 0.250, .decay = 0.40, .sustain = 0.75, .release = 0.50, .gain = 0.24, .lowpass = 1800}, .legato = 1.00},
    {.id = InstrumentId::Choir, .role = Role::Pad, .tone = {.wave = Wave::Triangle, .duty = 0.50, .attack = 0.400, .decay = 0.30, .sustain = 0.80, .release = 0.90, .gain = 0.30, .lowpass = 1400, .tremoloRate = 2.5, .tremoloDepth = 0.25}, .legato = 1.00},
};
// clang-format on

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run, and a caller
// that sets a note's pitch or gate needs its own copy of the tone. As an example of legato and
// release together, a 0.5 s note on PumpBass has its gate open for 0.5 × 0.80 = 0.4 s and is
// silent 0.04 s later, before the note is over; on Pad, at 1.00, the fade runs 0.5 s past the
// note's end.
const Instrument& instrument(InstrumentId id) {
    // Were two rows to share an id, the earlier would win and the later could not be reached.
    for (const Instrument& candidate : INSTRUMENTS)
        if (candidate.id == id) return candidate;
    // With Brass as the first row, that is what Drums gets here; putting another row first changes
    // the fallback.
    return INSTRUMENTS[0];
}

// Drums is caught before the lookup because instrument() would hand back the first row and make it
// a Lead.
Role roleOf(InstrumentId id) { return id == InstrumentId::Drums ? Role::Drums : instrument(id).role; }

}  // namespace assets::audio
