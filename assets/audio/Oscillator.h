#pragma once
#include <cmath>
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
    // The same at one increment throughout (a note holding its pitch): each sample's phase
    // comes straight from the first, so no sample waits on the one before.
    void fillSteady(double increment, float* out, int count);

    // sin(2π·phase) for phases in [0, 1], from a parabola refined once: within 0.1 % of the
    // true sine, which is far below anything audible here and much cheaper.
    static float sine(double phase) { return static_cast<float>(sineOf(phase)); }

private:
    // The shapes are written once for doubles (the sample-by-sample path) and floats (the
    // steady path, many samples at a time), and without branches, so the steady loops
    // run a handful of samples per instruction.
    template <class T>
    static T sineOf(T phase) {
        const T u = T(1) - T(2) * phase;  // sin(2πp) = sin(πu) for u = 1 - 2p
        const T y = T(4) * u * (T(1) - std::abs(u));
        return T(0.225) * (y * std::abs(y) - y) + y;
    }
    template <class T>
    static T wrapOnce(T phase) {
        return phase - T(static_cast<int>(phase));  // phases are never negative
    }
    // Smooths the jump of a waveform that falls by 2 at phase 0 (the saw's reset);
    // `perIncrement` is 1 / increment. Within a sample after the jump it is −(1 − t)², within
    // a sample before it (1 + t)², t being the distance in samples; the clamps make both 0
    // further away, with no branch.
    template <class T>
    static T polyBlep(T phase, T perIncrement) {
        const T sinceJump = phase * perIncrement;
        const T toJump = (phase - T(1)) * perIncrement;
        const T after = T(1) - (sinceJump < T(1) ? sinceJump : T(1));
        const T before = T(1) + (toJump > T(-1) ? toJump : T(-1));
        return before * before - after * after;
    }
    template <class T>
    static T triangleOf(T phase) {
        const T shifted = wrapOnce(phase + T(0.25)) - T(0.5);
        return T(1) - T(4) * std::abs(shifted);
    }
    // High from 0 to duty, then low; the offset (the mean) is taken off.
    template <class T>
    static T squareOf(T phase, T perIncrement, T duty, T offset) {
        T value = std::copysign(T(1), duty - phase);
        value += polyBlep(phase, perIncrement) - polyBlep(wrapOnce(phase + T(1) - duty), perIncrement);
        return value - offset;
    }
    template <class T>
    static T sawOf(T phase, T perIncrement) {
        return T(2) * phase - T(1) - polyBlep(phase, perIncrement);
    }
    static double per(double increment) { return increment > 0.0 ? 1.0 / increment : 0.0; }

    float shape(double increment) const {
        switch (wave_) {
            case Wave::Sine: return sine(phase_);
            case Wave::Triangle: return static_cast<float>(triangleOf(phase_));
            case Wave::Square: return static_cast<float>(squareOf(phase_, per(increment), duty_, offset_));
            case Wave::Saw: return static_cast<float>(sawOf(phase_, per(increment)));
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
            out[i] = static_cast<float>(shapeAt(phase, increments[i]));
            phase = wrapOnce(phase + increments[i]);
        }
        phase_ = phase;
    }
    // At one increment: every phase straight from the first, kept in double until it has been
    // wrapped into one turn, then shaped as a float.
    template <class Shape>
    void fillSteadyWith(double increment, float* out, int count, Shape shapeAt) {
        const double start = phase_;
        for (int i = 0; i < count; ++i) {
            const double p = start + static_cast<double>(i) * increment;
            out[i] = static_cast<float>(p - static_cast<double>(static_cast<int>(p)));
        }
        for (int i = 0; i < count; ++i) out[i] = shapeAt(out[i]);
        const double end = start + static_cast<double>(count) * increment;
        phase_ = end - static_cast<double>(static_cast<int>(end));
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
