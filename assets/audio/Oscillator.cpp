#include "assets/audio/Oscillator.h"

#include <algorithm>

namespace assets::audio {

Oscillator::Oscillator(Wave wave, double duty, std::uint32_t seed)
    : wave_(wave), duty_(std::clamp(duty, 0.01, 0.99)), offset_(2.0 * duty_ - 1.0), noise_(seed) {
    // A saw starts half-way up its ramp, at zero.
    if (wave_ == Wave::Saw) phase_ = 0.5;
    if (wave_ == Wave::Noise) held_ = noise_.next();
}

void Oscillator::fill(const double* increments, float* out, int count) {
    // One loop per shape keeps the shape's choice out of the inner loop.
    switch (wave_) {
    case Wave::Sine: return fillWith(increments, out, count, [](double p, double) { return sine(p); });
    case Wave::Triangle: return fillWith(increments, out, count, [](double p, double) { return triangle(p); });
    case Wave::Square: {
        const double duty = duty_, offset = offset_;
        return fillWith(increments, out, count, [duty, offset](double p, double inc) { return square(p, inc, duty, offset); });
    }
    case Wave::Saw: return fillWith(increments, out, count, [](double p, double inc) { return saw(p, inc); });
    case Wave::Noise:
        for (int i = 0; i < count; ++i) out[i] = nextNoise(increments[i]);
        return;
    }
}

}  // namespace assets::audio
