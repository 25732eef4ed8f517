#include "platform/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// Once the gain is this close to 1 it is 1 again, so quiet passages come out bit for bit.
constexpr double UNITY_SNAP = 1e-5;

}  // namespace

SoftLimiter::SoftLimiter(int sampleRate) : release_(1.0 - std::exp(-1.0 / (RELEASE_SECONDS * std::max(1, sampleRate)))) {}

float SoftLimiter::shaped(float level) {
    if (level <= THRESHOLD) return level;
    // tanh leaves the threshold with slope 1, so there is no corner to hear.
    const float room = CEILING - THRESHOLD;
    return THRESHOLD + room * std::tanh((level - THRESHOLD) / room);
}

void SoftLimiter::process(float* samples, std::size_t frames, int channels) {
    const auto width = static_cast<std::size_t>(std::max(1, channels));
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * width;
        float peak = 0.0f;
        for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::fabs(frame[c]));
        const double wanted = peak > THRESHOLD ? static_cast<double>(shaped(peak)) / peak : 1.0;
        if (wanted < gain_) {
            gain_ = wanted;
        } else if (gain_ < 1.0) {
            gain_ += (wanted - gain_) * release_;
            if (1.0 - gain_ < UNITY_SNAP) gain_ = 1.0;
        }
        if (gain_ == 1.0) continue;
        const auto g = static_cast<float>(gain_);
        for (std::size_t c = 0; c < width; ++c) frame[c] *= g;
    }
}

}  // namespace pf
