#include "assets/audio/TrackFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "assets/audio/Loudness.h"
#include "assets/audio/OnePoleFilter.h"
#include "assets/audio/Tracker.h"

namespace assets::audio {

namespace {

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

double TrackFigures::upperShare(const Tune& tune, Role role) {
    const MixBuffer alone = Tracker::render(tune, role);
    double all = 0, upper = 0;
    for (int c = 0; c < alone.channels(); ++c) {
        // Two one-pole stages: twelve decibels an octave below the speaker's reach.
        OnePoleFilter first(SMALL_SPEAKER), second(SMALL_SPEAKER);
        for (float x : alone.channel(c)) {
            const float y = second.highpass(first.highpass(x));
            all += static_cast<double>(x) * x, upper += static_cast<double>(y) * y;
        }
    }
    return all > 0 && upper > 0 ? 10 * std::log10(upper / all) : -200.0;
}

double TrackFigures::selfRepeat(const pf::SoundData& loop, const Tune& tune) {
    // The middle of the two sides, sample against sample: a section written again note for
    // note lines up exactly, while another tune over the same groove hardly does.
    const std::size_t frames = framesOf(loop);
    std::vector<float> middle(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < loop.channels; ++c) sum += static_cast<float>(sampleAt(loop, i, c));
        middle[i] = sum;
    }
    double energy = 0;
    for (float x : middle) energy += static_cast<double>(x) * x;
    if (energy <= 0 || tune.bars < 2) return 0.0;
    const double barFrames = static_cast<double>(frames) / tune.bars;
    double most = -1.0;
    for (int shift = 1; shift < tune.bars; ++shift) {
        const auto by = static_cast<std::size_t>(std::llround(shift * barFrames)) % frames;
        double sum = 0;
        // In two straight runs, either side of the wrap.
        for (std::size_t i = 0; i + by < frames; ++i) sum += static_cast<double>(middle[i]) * middle[i + by];
        for (std::size_t i = frames - by; i < frames; ++i) sum += static_cast<double>(middle[i]) * middle[i + by - frames];
        most = std::max(most, sum / energy);
    }
    return most;
}

}  // namespace assets::audio
