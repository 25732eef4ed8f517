/*
 * Sets up an oscillator and fills blocks of samples, with either an increment for each sample or
 * one for the whole block. Both fills choose the shape once and hand it as a lambda to a loop in
 * the header, while noise is stepped sample by sample because its register depends on its previous
 * state. phase_, and held_ for noise, carry over between calls, so blocks join up and the fills
 * can be mixed with next().
 */
#include "assets/audio/Oscillator.h"

#include <algorithm>

namespace assets::audio {

Oscillator::Oscillator(Wave wave, double duty, std::uint32_t seed)
    : wave_(wave), duty_(std::clamp(duty, 0.01, 0.99)), offset_(2.0 * duty_ - 1.0), noise_(seed) {
    // A saw starts half-way up its ramp, at zero.
    if (wave_ == Wave::Saw) phase_ = 0.5;
    // Without a first value, noise would put out zeros until its phase first passes 1.
    if (wave_ == Wave::Noise) held_ = noise_.next();
}

void Oscillator::fill(const double* increments, float* out, int count) {
    // One loop per shape keeps the shape's choice out of the inner loop.
    switch (wave_) {
        case Wave::Sine: return fillWith(increments, out, count, [](double p, double) { return sineOf(p); });
        case Wave::Triangle: return fillWith(increments, out, count, [](double p, double) { return triangleOf(p); });
        case Wave::Square: {
            const double duty = duty_, offset = offset_;
            return fillWith(increments, out, count,
                            [duty, offset](double p, double inc) { return squareOf(p, per(inc), duty, offset); });
        }
        case Wave::Saw: return fillWith(increments, out, count, [](double p, double inc) { return sawOf(p, per(inc)); });
        case Wave::Noise:
            for (int i = 0; i < count; ++i) out[i] = nextNoise(increments[i]);
            return;
    }
}

void Oscillator::fillSteady(double increment, float* out, int count) {
    // One division serves the whole block. At increment 0 this is 0, which makes the two halves of
    // polyBlep cancel, so the plain shape comes out.
    const auto perInc = static_cast<float>(per(increment));
    switch (wave_) {
        case Wave::Sine: return fillSteadyWith(increment, out, count, [](float p) { return sineOf(p); });
        case Wave::Triangle: return fillSteadyWith(increment, out, count, [](float p) { return triangleOf(p); });
        case Wave::Square: {
            const auto duty = static_cast<float>(duty_), offset = static_cast<float>(offset_);
            return fillSteadyWith(increment, out, count, [=](float p) { return squareOf(p, perInc, duty, offset); });
        }
        case Wave::Saw: return fillSteadyWith(increment, out, count, [=](float p) { return sawOf(p, perInc); });
        case Wave::Noise:
            for (int i = 0; i < count; ++i) out[i] = nextNoise(increment);
            return;
    }
}

}  // namespace assets::audio
