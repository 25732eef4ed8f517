#pragma once
#include <cstdint>

#include "assets/audio/NoiseSource.h"
#include "assets/audio/Wave.h"

namespace assets::audio {

// One waveform, stepped a sample at a time by a phase increment (frequency / sample rate)
// that may change every sample. Every shape starts at zero and has no offset; the square and
// the saw round their jumps off over a sample (polyBLEP), which keeps high notes from
// aliasing into grit. The per-sample work is inline: it is the synthesiser's inner loop.
class Oscillator {
public:
    static constexpr double MAX_INCREMENT = 0.5;

    Oscillator(Wave wave, double duty, std::uint32_t seed);

    // `increment` must lie in [0, MAX_INCREMENT].
    float next(double increment) {
        if (wave_ == Wave::Noise) return nextNoise(increment);
        const float value = shape(increment);
        phase_ += increment;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return value;
    }

    // Fills `out` with the next `count` samples, one increment each.
    void fill(const double* increments, float* out, int count);

    // sin(2π·phase) for phases in [0, 1], from a parabola refined once: within 0.1 % of the
    // true sine, which is far below anything audible here and much cheaper.
    static float sine(double phase) {
        const double u = 1.0 - 2.0 * phase;  // sin(2πp) = sin(πu) for u = 1 - 2p
        const double y = 4.0 * u * (1.0 - (u < 0.0 ? -u : u));
        return static_cast<float>(0.225 * (y * (y < 0.0 ? -y : y) - y) + y);
    }

private:
    static double wrapOnce(double phase) { return phase >= 1.0 ? phase - 1.0 : phase; }

    // Smooths the jump of a waveform that falls by 2 at phase 0 (the saw's reset).
    static double polyBlep(double phase, double increment) {
        if (phase < increment) {
            const double t = phase / increment;
            return t + t - t * t - 1.0;
        }
        if (phase > 1.0 - increment) {
            const double t = (phase - 1.0) / increment;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    static float triangle(double phase) {
        const double shifted = wrapOnce(phase + 0.25) - 0.5;
        return static_cast<float>(1.0 - 4.0 * (shifted < 0.0 ? -shifted : shifted));
    }
    // High from 0 to duty, then low; the offset (the mean) is taken off.
    static float square(double phase, double increment, double duty, double offset) {
        double value = phase < duty ? 1.0 : -1.0;
        value += polyBlep(phase, increment) - polyBlep(wrapOnce(phase + 1.0 - duty), increment);
        return static_cast<float>(value - offset);
    }
    static float saw(double phase, double increment) {
        return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, increment));
    }
    float shape(double increment) const {
        switch (wave_) {
        case Wave::Sine: return sine(phase_);
        case Wave::Triangle: return triangle(phase_);
        case Wave::Square: return square(phase_, increment, duty_, offset_);
        case Wave::Saw: return saw(phase_, increment);
        case Wave::Noise: break;
        }
        return held_;
    }
    // The phase lives in a local for the length of the loop, out of the compiler's worries
    // about the output aliasing it.
    template <class Shape>
    void fillWith(const double* increments, float* out, int count, Shape shapeAt) {
        double phase = phase_;
        for (int i = 0; i < count; ++i) {
            out[i] = shapeAt(phase, increments[i]);
            phase = wrapOnce(phase + increments[i]);
        }
        phase_ = phase;
    }

    float nextNoise(double increment) {
        // No rate, or one at the limit, gives a new value every sample.
        phase_ += increment > 0.0 ? increment : 1.0;
        if (phase_ >= 1.0 || increment >= MAX_INCREMENT) {
            phase_ -= static_cast<double>(static_cast<std::int64_t>(phase_));
            held_ = noise_.next();
        }
        return held_;
    }

    Wave wave_;
    double duty_;
    double offset_;
    double phase_ = 0.0;
    NoiseSource noise_;
    float held_ = 0.0f;
};

}  // namespace assets::audio
