#include "assets/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assets::audio {

namespace {

constexpr double BLOCK_SECONDS = 0.4;
constexpr int BLOCK_STEPS = 4;  // blocks overlap by three quarters
constexpr double ABSOLUTE_GATE = -70.0;
constexpr double RELATIVE_GATE = -10.0;
constexpr double OFFSET = -0.691;

// Two channels side by side, worked on at once.
using Pair = double __attribute__((vector_size(16)));

// A biquad in direct form I, for two channels at once.
struct Biquad {
    double b0, b1, b2, a1, a2;
    Pair x1 = {0, 0}, x2 = {0, 0}, y1 = {0, 0}, y2 = {0, 0};

    Pair run(Pair x) {
        // The sample before last and the inputs first: only the last multiply and subtract
        // wait on the sample before, which is the chain every sample runs along.
        const Pair y = (b0 * x + b1 * x1 + b2 * x2 - a2 * y2) - a1 * y1;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two K-weighting stages, made for any sample rate from their analogue prototypes.
Biquad highShelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {.b0 = (vh + vb * k / q + k * k) / a0,
            .b1 = 2.0 * (k * k - vh) / a0,
            .b2 = (vh - vb * k / q + k * k) / a0,
            .a1 = 2.0 * (k * k - 1.0) / a0,
            .a2 = (1.0 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {.b0 = 1.0, .b1 = -2.0, .b2 = 1.0, .a1 = 2.0 * (k * k - 1.0) / a0, .a2 = (1.0 - k / q + k * k) / a0};
}

double toLufs(double meanSquare) { return meanSquare > 0.0 ? OFFSET + 10.0 * std::log10(meanSquare) : Loudness::SILENT; }

// Up to two channels' worth of samples: channel c of frame i is at c·channelStep + i·frameStep.
template <typename Sample>
struct Frames {
    const Sample* data;
    std::size_t count;
    int channels;
    std::size_t channelStep;
    std::size_t frameStep;
};

template <typename Sample>
double measure(Frames<Sample> frames, int rate, bool circular, double scale) {
    const std::size_t count = frames.count;
    const int channels = std::clamp(frames.channels, 1, 2);
    const auto block = static_cast<std::size_t>(BLOCK_SECONDS * rate);
    if (count < block || block == 0) return Loudness::SILENT;
    Biquad shelf = highShelf(rate), pass = highPass(rate);
    // Both channels go through the filters together (a mono signal's second is silent), so
    // the second costs nothing.
    const Sample* first = frames.data;
    const Sample* second = channels == 2 ? frames.data + frames.channelStep : nullptr;
    auto weighted = [&](std::size_t i) {
        const std::size_t at = i * frames.frameStep;
        const Pair x = {static_cast<double>(first[at]) * scale, second ? static_cast<double>(second[at]) * scale : 0.0};
        const Pair y = pass.run(shelf.run(x));
        return y[0] * y[0] + y[1] * y[1];
    };
    if (circular)
        for (std::size_t i = count - std::min(count, static_cast<std::size_t>(rate)); i < count; ++i) weighted(i);

    // Squares summed per quarter block; each block is four quarters in a row.
    const std::size_t hop = block / BLOCK_STEPS;
    std::vector<double> quarters(count / hop, 0.0);
    for (std::size_t q = 0; q < quarters.size(); ++q) {
        double sum = 0.0;
        for (std::size_t i = q * hop; i < (q + 1) * hop; ++i) sum += weighted(i);
        quarters[q] = sum;
    }
    std::vector<double> blocks;
    for (std::size_t q = 0; q + BLOCK_STEPS <= quarters.size(); ++q) {
        double sum = 0.0;
        for (int j = 0; j < BLOCK_STEPS; ++j) sum += quarters[q + static_cast<std::size_t>(j)];
        blocks.push_back(sum / static_cast<double>(hop * BLOCK_STEPS * static_cast<std::size_t>(channels)));
    }
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int kept = 0;
        for (double b : blocks)
            if (toLufs(b) > gate) sum += b, ++kept;
        return kept > 0 ? sum / kept : 0.0;
    };
    const double ungated = gatedMean(ABSOLUTE_GATE);
    if (ungated <= 0.0) return Loudness::SILENT;
    return toLufs(gatedMean(std::max(ABSOLUTE_GATE, toLufs(ungated) + RELATIVE_GATE)));
}

}  // namespace

double Loudness::integrated(std::span<const float> samples, int sampleRate, bool circular, int channels) {
    const std::size_t count = channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    return measure(
        Frames<float>{.data = samples.data(), .count = count, .channels = channels, .channelStep = count, .frameStep = 1},
        sampleRate, circular, 1.0);
}

double Loudness::integrated(std::span<const std::int16_t> samples, int sampleRate, bool circular, int channels) {
    const std::size_t count = channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    const auto step = static_cast<std::size_t>(std::max(channels, 1));
    return measure(
        Frames<std::int16_t>{.data = samples.data(), .count = count, .channels = channels, .channelStep = 1, .frameStep = step},
        sampleRate, circular, 1.0 / 32768.0);
}

double Loudness::loudestWindow(std::span<const std::int16_t> samples, int sampleRate, double seconds, int channels) {
    const auto step = static_cast<std::size_t>(std::clamp(channels, 1, 2));
    const std::size_t count = samples.size() / step;
    const auto hop = static_cast<std::size_t>(0.01 * sampleRate);
    const std::size_t window = std::max<std::size_t>(hop, static_cast<std::size_t>(seconds * sampleRate) / hop * hop);
    if (hop == 0 || count == 0) return SILENT;
    Biquad shelf = highShelf(sampleRate), pass = highPass(sampleRate);
    // Squares summed per hop; a window is its hops in a row. A sound shorter than a window is
    // measured over one window all the same, the rest of it silence.
    std::vector<double> hops((count + hop - 1) / hop, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double scale = 1.0 / 32768.0;
        const Pair x = {samples[i * step] * scale, step == 2 ? samples[i * step + 1] * scale : 0.0};
        const Pair y = pass.run(shelf.run(x));
        hops[i / hop] += y[0] * y[0] + y[1] * y[1];
    }
    const std::size_t perWindow = window / hop;
    double loudest = 0.0;
    for (std::size_t h = 0; h < hops.size(); ++h) {
        double sum = 0.0;
        for (std::size_t j = h; j < std::min(hops.size(), h + perWindow); ++j) sum += hops[j];
        loudest = std::max(loudest, sum);
        if (h + perWindow >= hops.size()) break;
    }
    return toLufs(loudest / static_cast<double>(window * step));
}

double Loudness::longestRunBelow(std::span<const std::int16_t> samples, int sampleRate, bool circular, double dbfs,
                                 int channels) {
    const double threshold = 32767.0 * std::pow(10.0, dbfs / 20.0);
    const auto step = static_cast<std::size_t>(std::max(channels, 1));
    const std::size_t count = samples.size() / step;
    auto quiet = [&](std::size_t frame) {
        for (std::size_t c = 0; c < step; ++c)
            if (std::abs(static_cast<double>(samples[frame * step + c])) >= threshold) return false;
        return true;
    };
    std::size_t longest = 0, run = 0;
    // A loop is walked twice round so a run across its join counts whole.
    const std::size_t walk = circular ? 2 * count : count;
    for (std::size_t i = 0; i < walk; ++i) {
        if (quiet(i % count)) {
            longest = std::max(longest, std::min(++run, count));
        } else {
            run = 0;
        }
    }
    return sampleRate > 0 ? static_cast<double>(longest) / sampleRate : 0.0;
}

}  // namespace assets::audio
