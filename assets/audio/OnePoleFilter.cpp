#include "assets/audio/OnePoleFilter.h"

#include <algorithm>
#include <numbers>

namespace assets::audio {

void OnePoleFilter::setCutoff(double cutoff) {
    const double w = 2.0 * std::numbers::pi * std::max(cutoff, 1.0) / SAMPLE_RATE;
    coefficient_ = static_cast<float>(w / (1.0 + w));
    keep_ = 1.0f - coefficient_;
}

}  // namespace assets::audio
