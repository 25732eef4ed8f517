#pragma once
#include <cstdint>

#include "assets/audio/Wave.h"

namespace assets::audio {

// One sounding note: an oscillator shaped by an envelope, optionally sliding in pitch and
// passed through one-pole filters. Times are in seconds, frequencies in hertz; a zero in an
// optional field switches that stage off.
struct Tone {
    Wave wave = Wave::Sine;
    double duty = 0.5;     // share of a square's period spent high
    double freq = 440.0;   // for noise: how often it picks a new value (0: every sample)
    double freqEnd = 0.0;  // pitch the slide reaches; 0 keeps the pitch
    double slide = 0.0;    // how long the slide takes; 0 spreads it over the whole tone
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;  // level held after the decay, 0..1
    double gate = 0.1;     // time from the start until the release begins
    double release = 0.05;
    double gain = 1.0;
    double lowpass = 0.0;     // cut-off at the start
    double lowpassEnd = 0.0;  // cut-off at the end; 0 keeps the starting one
    double highpass = 0.0;
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;  // in semitones
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0;  // 0..1 of the level
    std::uint32_t seed = 1;     // the noise's starting state, so each hit sounds the same every time

    // Two equal tones make the same samples.
    bool operator==(const Tone&) const = default;
};

}  // namespace assets::audio
