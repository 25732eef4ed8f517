/*
 * Turns each sound into a row of band amplitudes, frame after frame, and correlates two such rows.
 * One path compares the rows as they are; the other first folds each frame's bands into a single
 * figure, so the split between bands no longer counts. One sample rate sets the frame length for
 * both sounds, so they must share it.
 */
#include "assets/audio/Likeness.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/OnePoleFilter.h"

namespace assets::audio {

namespace {

constexpr double FRAME_SECONDS = 0.01;
constexpr double SPLITS[Likeness::BANDS - 1] = {250.0, 700.0, 2000.0, 5500.0};

// Pearson correlation of two series, the shorter treated as silent past its end.
double correlate(const std::vector<float>& a, const std::vector<float>& b) {
    const std::size_t n = std::max(a.size(), b.size());
    if (n == 0) return 0.0;
    auto at = [](const std::vector<float>& v, std::size_t i) { return i < v.size() ? static_cast<double>(v[i]) : 0.0; };
    double meanA = 0, meanB = 0;
    for (std::size_t i = 0; i < n; ++i) meanA += at(a, i), meanB += at(b, i);
    meanA /= static_cast<double>(n);
    meanB /= static_cast<double>(n);
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = at(a, i) - meanA, y = at(b, i) - meanB;
        ab += x * y, aa += x * x, bb += y * y;
    }
    // A series that never varies, silence included, has no spread to divide by and scores 0, even
    // against itself.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

// Bands are added as energies: amplitudes 0.3 and 0.4 with the rest at zero give 0.5.
std::vector<float> summed(const std::vector<float>& profile) {
    std::vector<float> out(profile.size() / Likeness::BANDS, 0.0f);
    for (std::size_t f = 0; f < out.size(); ++f) {
        double energy = 0;
        for (int b = 0; b < Likeness::BANDS; ++b)
            energy += std::pow(profile[f * Likeness::BANDS + static_cast<std::size_t>(b)], 2.0);
        out[f] = static_cast<float>(std::sqrt(energy));
    }
    return out;
}

}  // namespace

std::vector<float> Likeness::profile(std::span<const std::int16_t> samples, int sampleRate) {
    const auto frame = static_cast<std::size_t>(FRAME_SECONDS * sampleRate);
    // Rounded up to keep a partial last frame: 1000 samples in frames of 441 make 3.
    const std::size_t frames = frame == 0 ? 0 : (samples.size() + frame - 1) / frame;
    std::vector<float> out(frames * BANDS, 0.0f);
    std::vector<OnePoleFilter> splits;
    for (double cutoff : SPLITS) splits.emplace_back(cutoff);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Each split's low-pass less the one below it is a band; what is left above the top is the last.
        float below = 0.0f;
        const auto x = static_cast<float>(samples[i] / 32768.0);
        float* bands = &out[(i / frame) * BANDS];
        // The differences telescope, so a sample's five band values add back up to x.
        for (int b = 0; b < BANDS - 1; ++b) {
            const float low = splits[static_cast<std::size_t>(b)].lowpass(x);
            bands[b] += (low - below) * (low - below);
            below = low;
        }
        bands[BANDS - 1] += (x - below) * (x - below);
    }
    // A partial last frame is also divided by the full length, as if silence filled the rest.
    for (float& energy : out) energy = std::sqrt(energy / static_cast<float>(frame));
    return out;
}

double Likeness::between(std::span<const std::int16_t> a, std::span<const std::int16_t> b, int sampleRate) {
    return correlate(profile(a, sampleRate), profile(b, sampleRate));
}

double Likeness::envelopes(std::span<const std::int16_t> a, std::span<const std::int16_t> b, int sampleRate) {
    return correlate(summed(profile(a, sampleRate)), summed(profile(b, sampleRate)));
}

}  // namespace assets::audio
