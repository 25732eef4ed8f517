/*
 * Measures music in two ways: from finished samples (stereo width, the steps at a seam or join,
 * self-repetition) and from fresh renders of a tune's separate roles (balance). The sample
 * measures share two helpers that treat the data as interleaved frames, and balance gets its mixes
 * from Tracker and its levels from Loudness. No state is kept between calls. Input too short or
 * too quiet to measure gets a fixed answer in place of a division by zero or the logarithm of
 * zero.
 */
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

// Counts whole frames: 7 samples in stereo give 3, and the odd sample is left out. A sound that
// only outlines a track, as Tracker::outline makes it, has no samples and so counts 0 frames here,
// whatever its outlineFrames says.
std::size_t framesOf(const pf::SoundData& sound) {
    // At least one channel is assumed, so a sound with a channel count of 0 does not divide by
    // zero.
    return sound.samples.size() / static_cast<std::size_t>(std::max(sound.channels, 1));
}

// Channels are interleaved: in stereo, frame 3 of channel 1 is sample 7. Nothing is range-checked,
// so callers must keep the frame below framesOf and the channel below sound.channels.
int sampleAt(const pf::SoundData& sound, std::size_t frame, int channel) {
    return sound.samples[frame * static_cast<std::size_t>(sound.channels) + static_cast<std::size_t>(channel)];
}

}  // namespace

// Sums the products of the two sides and divides by the root of their energies, so a difference in
// level alone does not read as width: left 100, -100 against right 50, -50 gives 10000 /
// sqrt(20000 * 5000) = 1. A side that is the other turned upside down gives -1.
double TrackFigures::stereoCorrelation(const pf::SoundData& sound) {
    if (sound.channels != 2) return 1.0;
    double lr = 0, ll = 0, rr = 0;
    for (std::size_t i = 0; i + 1 < sound.samples.size(); i += 2) {
        const double l = sound.samples[i], r = sound.samples[i + 1];
        lr += l * r, ll += l * l, rr += r * r;
    }
    // With one side silent the ratio would be 0 / 0. Such a track reads as mono, so it exceeds
    // MAX_STEREO_CORRELATION instead of passing as wide.
    return ll > 0 && rr > 0 ? lr / std::sqrt(ll * rr) : 1.0;
}

int TrackFigures::seamStep(const pf::SoundData& loop) {
    const std::size_t frames = framesOf(loop);
    if (frames < 2) return 0;
    // At 44100 Hz the window is 88 frames each side. Capping it at half the loop keeps frames -
    // reach from going below zero and stops the walk from visiting any step twice in a very short
    // loop.
    const auto reach = std::min<std::size_t>(frames / 2, static_cast<std::size_t>(SEAM_WINDOW * loop.sampleRate));
    int largest = 0;
    for (int c = 0; c < loop.channels; ++c)
        for (std::size_t k = 0; k < 2 * reach; ++k) {
            // From `reach` frames before the seam to `reach` after it, round the join.
            const std::size_t at = (frames - reach + k) % frames;
            // The wrap brings in the seam itself: with 1000 frames and a reach of 88, k = 87 gives
            // at = 999 and next = 0.
            const std::size_t next = (at + 1) % frames;
            largest = std::max(largest, std::abs(sampleAt(loop, next, c) - sampleAt(loop, at, c)));
        }
    return largest;
}

int TrackFigures::joinStep(const pf::SoundData& intro, const pf::SoundData& loop) {
    // Sounds that cannot be joined get 65536, one more than two 16-bit samples can differ by
    // (32767 against -32768 is 65535), so they read as worse than any real step between such
    // samples.
    if (framesOf(intro) == 0 || framesOf(loop) == 0 || intro.channels != loop.channels) return 1 << 16;
    int largest = 0;
    for (int c = 0; c < loop.channels; ++c)
        largest = std::max(largest, std::abs(sampleAt(loop, 0, c) - sampleAt(intro, framesOf(intro) - 1, c)));
    return largest;
}

namespace {

// Compares energies summed over all channels, hence 10 and not 20 before the logarithm: a tenth of
// the energy left after filtering gives -10 dB, just what MIN_BASS_UPPER_SHARE asks for. The
// filters are made anew for each channel, so one side's tail does not run into the other.
double upperShare(const MixBuffer& mix) {
    double all = 0, upper = 0;
    for (int c = 0; c < mix.channels(); ++c) {
        // Two one-pole stages: twelve decibels an octave below the speaker's reach.
        OnePoleFilter first(TrackFigures::SMALL_SPEAKER), second(TrackFigures::SMALL_SPEAKER);
        for (float x : mix.channel(c)) {
            const float y = second.highpass(first.highpass(x));
            all += static_cast<double>(x) * x, upper += static_cast<double>(y) * y;
        }
    }
    return all > 0 && upper > 0 ? 10 * std::log10(upper / all) : Loudness::SILENT;
}

}  // namespace

// Renders the tune five times, once whole and once per role. The levels are taken before
// makeTrack's gain and limiter, and each role is given relative to the whole: a mix at -20 with
// its drums at -30 gives -10, inside the 8 to 12 that the drums are to lie under it.
TrackFigures::Balance TrackFigures::balance(const Tune& tune) {
    const bool loop = tune.kind == TuneKind::Loop;
    auto lufs = [loop](const MixBuffer& mix) { return Loudness::integrated(mix.samples(), SAMPLE_RATE, loop, mix.channels()); };
    const double whole = lufs(Tracker::render(tune));
    // Kept in a variable because it is measured twice, for its level and for its upper share.
    const MixBuffer bass = Tracker::render(tune, Role::Bass);
    return {.lead = lufs(Tracker::render(tune, Role::Lead)) - whole,
            .bass = lufs(bass) - whole,
            .pad = lufs(Tracker::render(tune, Role::Pad)) - whole,
            .drums = lufs(Tracker::render(tune, Role::Drums)) - whole,
            .bassUpper = upperShare(bass)};
}

// Correlates the loop with itself turned round by 1 to bars - 1 bars and returns the best match. A
// four-bar loop made of the same two bars twice gives about 1 at a shift of 2. Shifts of 0 and of
// all the bars are left out, since there any loop matches itself fully.
double TrackFigures::selfRepeat(const pf::SoundData& loop, const Tune& tune) {
    // The middle of the two sides, sample against sample: a section written again note for
    // note lines up exactly, while another tune over the same groove hardly does.
    const std::size_t frames = framesOf(loop);
    std::vector<float> middle(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < loop.channels; ++c) sum += static_cast<float>(sampleAt(loop, i, c));
        // The sum is not halved: the same scale enters both the products and the energy, and
        // cancels out.
        middle[i] = sum;
    }
    double energy = 0;
    for (float x : middle) energy += static_cast<double>(x) * x;
    // Also covers an empty loop, whose energy is 0, so the remainders by frames below are not
    // reached with frames at 0.
    if (energy <= 0 || tune.bars < 2) return 0.0;
    const double barFrames = static_cast<double>(frames) / tune.bars;
    // Every fourth sample is plenty to tell a repeat from a variation.
    constexpr std::size_t STRIDE = 4;
    double most = -1.0;
    for (int shift = 1; shift < tune.bars; ++shift) {
        // A bar need not be a whole number of frames, so each shift is rounded from the exact
        // product and errors do not add up: 1003 frames in 4 bars give 250.75 a bar, and shifts of
        // 251, 502 and 752.
        const auto by = static_cast<std::size_t>(std::llround(shift * barFrames)) % frames;
        double sum = 0;
        // In two straight runs, either side of the wrap.
        for (std::size_t i = 0; i < frames; i += STRIDE) sum += static_cast<double>(middle[i]) * middle[(i + by) % frames];
        // Only one product in STRIDE was summed while the energy covers every sample, so the sum
        // is scaled up by STRIDE to be comparable. That makes the result an estimate, which can
        // stray slightly from the true figure.
        most = std::max(most, sum * STRIDE / energy);
    }
    return most;
}

}  // namespace assets::audio
