/*
 * Sets the low-pass coefficients and filters blocks in place. The last output is kept in state_,
 * so consecutive blocks join without a seam, also across a change of cut-off.
 */
#include "assets/audio/OnePoleFilter.h"

#include <algorithm>
#include <numbers>

namespace assets::audio {

void OnePoleFilter::setCutoff(double cutoff) {
    // A cut-off below 1 Hz counts as 1 Hz, so w stays positive. At 1000 Hz w is about 0.1425,
    // giving a coefficient of about 0.125 and a keep_ of 0.875.
    const double w = 2.0 * std::numbers::pi * std::max(cutoff, 1.0) / SAMPLE_RATE;
    coefficient_ = static_cast<float>(w / (1.0 + w));
    keep_ = 1.0f - coefficient_;
}

void OnePoleFilter::lowpass(float* samples, int count) {
    const float k = keep_, c = coefficient_;
    const float k2 = k * k, k3 = k2 * k, k4 = k2 * k2;
    float y = state_;
    int i = 0;
    // All four inputs are read before the first output overwrites them, since the filter works in
    // place.
    for (; i + 4 <= count; i += 4) {
        // What the four inputs add, apart from the state they start from.
        const float u0 = c * samples[i];
        const float v1 = k * u0 + c * samples[i + 1];
        const float v2 = k * v1 + c * samples[i + 2];
        const float v3 = k * v2 + c * samples[i + 3];
        samples[i] = k * y + u0;
        samples[i + 1] = k2 * y + v1;
        samples[i + 2] = k3 * y + v2;
        y = k4 * y + v3;
        samples[i + 3] = y;
    }
    // The last one to three samples go through the plain recurrence.
    for (; i < count; ++i) samples[i] = y = k * y + c * samples[i];
    state_ = y;
}

}  // namespace assets::audio
