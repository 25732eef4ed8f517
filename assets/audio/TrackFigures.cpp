#include "assets/audio/TrackFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "assets/audio/Likeness.h"
#include "assets/audio/Loudness.h"
#include "assets/audio/Tracker.h"

namespace assets::audio {

namespace {

// Likeness works in frames of this length.
constexpr double PROFILE_FRAME = 0.01;

std::size_t framesOf(const pf::SoundData& sound) {
    return sound.samples.size() / static_cast<std::size_t>(std::max(sound.channels, 1));
}

int sampleAt(const pf::SoundData& sound, std::size_t frame, int channel) {
    return sound.samples[frame * static_cast<std::size_t>(sound.channels) + static_cast<std::size_t>(channel)];
}

}  // namespace

double TrackFigures::stereoCorrelation(const pf::SoundData& sound) {
    if (sound.channels != 2) return 1.0;
    double lr = 0, ll = 0, rr = 0;
    for (std::size_t i = 0; i + 1 < sound.samples.size(); i += 2) {
        const double l = sound.samples[i], r = sound.samples[i + 1];
        lr += l * r, ll += l * l, rr += r * r;
    }
    return ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 1.0;
}

int TrackFigures::seamStep(const pf::SoundData& loop) {
    const std::size_t frames = framesOf(loop);
    if (frames < 2) return 0;
    const auto reach = std::min<std::size_t>(frames / 2, static_cast<std::size_t>(SEAM_WINDOW * loop.sampleRate));
    int largest = 0;
    for (int c = 0; c < loop.channels; ++c)
        for (std::size_t k = 0; k < 2 * reach; ++k) {
            // From `reach` frames before the seam to `reach` after it, round the join.
            const std::size_t at = (frames - reach + k) % frames;
            const std::size_t next = (at + 1) % frames;
            largest = std::max(largest, std::abs(sampleAt(loop, next, c) - sampleAt(loop, at, c)));
        }
    return largest;
}

int TrackFigures::joinStep(const pf::SoundData& intro, const pf::SoundData& loop) {
    if (framesOf(intro) == 0 || framesOf(loop) == 0 || intro.channels != loop.channels) return 1 << 16;
    int largest = 0;
    for (int c = 0; c < loop.channels; ++c)
        largest = std::max(largest, std::abs(sampleAt(loop, 0, c) - sampleAt(intro, framesOf(intro) - 1, c)));
    return largest;
}

double TrackFigures::roleLoudness(const Tune& tune, Role role) {
    const bool loop = tune.kind == TuneKind::Loop;
    const MixBuffer whole = Tracker::render(tune);
    const MixBuffer alone = Tracker::render(tune, role);
    return Loudness::integrated(alone.samples(), SAMPLE_RATE, loop, alone.channels()) -
           Loudness::integrated(whole.samples(), SAMPLE_RATE, loop, whole.channels());
}

double TrackFigures::selfRepeat(const pf::SoundData& loop, const Tune& tune) {
    // The middle of the two sides, through the band envelopes.
    const std::size_t frames = framesOf(loop);
    std::vector<std::int16_t> middle(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (int c = 0; c < loop.channels; ++c) sum += sampleAt(loop, i, c);
        middle[i] = static_cast<std::int16_t>(sum / std::max(loop.channels, 1));
    }
    const std::vector<float> profile = Likeness::profile(middle, loop.sampleRate);
    const std::size_t count = profile.size() / Likeness::BANDS;
    const double barFrames = static_cast<double>(Tracker::barsLength(tune)) / tune.bars / (PROFILE_FRAME * loop.sampleRate);
    double mean = 0;
    for (float v : profile) mean += v;
    mean /= static_cast<double>(std::max<std::size_t>(profile.size(), 1));
    double most = -1.0;
    for (int shift = 1; shift < tune.bars; ++shift) {
        const auto by = static_cast<std::size_t>(std::llround(shift * barFrames)) % std::max<std::size_t>(count, 1);
        double ab = 0, aa = 0, bb = 0;
        for (std::size_t f = 0; f < count; ++f)
            for (std::size_t b = 0; b < Likeness::BANDS; ++b) {
                const double x = profile[f * Likeness::BANDS + b] - mean;
                const double y = profile[((f + by) % count) * Likeness::BANDS + b] - mean;
                ab += x * y, aa += x * x, bb += y * y;
            }
        if (aa > 0 && bb > 0) most = std::max(most, ab / std::sqrt(aa * bb));
    }
    return most;
}

}  // namespace assets::audio
