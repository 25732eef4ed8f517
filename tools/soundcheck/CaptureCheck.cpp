/*
 * Finds where known loops start in a recorded capture and measures how cleanly each start follows
 * the sound before it. Captures and sounds are handled as interleaved 16-bit stereo, so a frame
 * index is multiplied by CHANNELS to reach a sample. The search compares samples directly: a
 * loop's opening frames are looked for at each position, then the closing frames of the loop or an
 * intro are looked for just before. Loading and the count of full-scale samples work independently
 * of that search.
 */
#include "CaptureCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/SoundMixer.h"

namespace {

constexpr int CHANNELS = 2;
constexpr int RATE = 44100;
// A loop is recognised by its first frames, a part's end by its last ones.
constexpr std::size_t MATCH_FRAMES = 2048;
// How far before a loop's start the end of what came before is looked for.
constexpr long MAX_GAP_FRAMES = RATE / 5;
// 44100 / 100 gives 441 frames, 10 ms.
constexpr long MOMENT_FRAMES = RATE / 100;
// The levels music can have been heard at: unscaled, or at the mixer's headroom.
constexpr double GAINS[] = {1.0, pf::SoundMixer::MASTER_GAIN};

int scaled(std::int16_t sample, double gain) { return static_cast<int>(std::lround(sample * gain)); }

// Whether capture frames from `at` on are the sound's frames from `from` on, at `gain`.
bool matches(const std::vector<std::int16_t>& capture, long at, const pf::SoundData& sound, std::size_t from, std::size_t frames,
             double gain) {
    // The sign is tested before the cast, since a negative position would turn into a huge
    // unsigned one. Only the capture's end is checked here; callers must keep `from + frames`
    // within the sound.
    if (at < 0 || static_cast<std::size_t>(at) + frames > capture.size() / CHANNELS) return false;
    const std::size_t c0 = static_cast<std::size_t>(at) * CHANNELS;
    const std::size_t s0 = from * CHANNELS;
    // One unit of difference is allowed per sample, which absorbs rounding after scaling; the
    // first larger difference ends the comparison.
    for (std::size_t i = 0; i < frames * CHANNELS; ++i)
        if (std::abs(capture[c0 + i] - scaled(sound.samples[s0 + i], gain)) > 1) return false;
    return true;
}

int largestStep(const pf::SoundData& sound, double gain) {
    int step = 0;
    // Each sample is compared with the one a frame earlier in the same channel, left with left and
    // right with right. Scaling comes before the subtraction so the result is comparable with
    // steps measured in the capture.
    for (std::size_t i = CHANNELS; i < sound.samples.size(); ++i)
        step = std::max(step, std::abs(scaled(sound.samples[i], gain) - scaled(sound.samples[i - CHANNELS], gain)));
    return step;
}

int stepAcross(const std::vector<std::int16_t>& capture, long frame) {
    if (frame <= 0) return 0;
    int step = 0;
    for (int c = 0; c < CHANNELS; ++c) {
        const std::size_t i = static_cast<std::size_t>(frame) * CHANNELS + static_cast<std::size_t>(c);
        step = std::max(step, std::abs(capture[i] - capture[i - CHANNELS]));
    }
    return step;
}

// The gap before `start` after which `before` ended, or -1 if it did not end just there.
long gapAfter(const std::vector<std::int16_t>& capture, long start, const pf::SoundData& before, double gain) {
    const std::size_t frames = before.frameCount();
    const std::size_t tail = std::min(MATCH_FRAMES, frames);
    // Gaps are tried from zero upwards, so the smallest one that fits is returned.
    for (long gap = 0; gap <= MAX_GAP_FRAMES; ++gap)
        if (matches(capture, start - gap - static_cast<long>(tail), before, frames - tail, tail, gain)) return gap;
    return -1;
}

}  // namespace

bool CaptureCheck::load(const std::string& path, std::vector<std::int16_t>& into) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    std::int16_t buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, sizeof buffer[0], 4096, in)) > 0) into.insert(into.end(), buffer, buffer + got);
    std::fclose(in);
    // Integer division drops a trailing half frame: 7 samples become 6.
    into.resize(into.size() / CHANNELS * CHANNELS);
    return true;
}

CaptureCheck::Clipping CaptureCheck::clipping(const std::vector<std::int16_t>& capture) {
    Clipping result;
    // Starting one full moment before frame 0 lets a clipped sample in the very first frame count
    // as a new moment.
    long lastClipped = -MOMENT_FRAMES;
    for (std::size_t i = 0; i < capture.size(); ++i) {
        const int level = std::abs(static_cast<int>(capture[i]));
        result.peak = std::max(result.peak, level);
        if (level < 32767) continue;
        const long frame = static_cast<long>(i / CHANNELS);
        ++result.samples;
        // Distance is measured from the latest clipped sample, not from the start of the run:
        // clipped frames 0, 440 and 880 make one moment, while 0 and 441 make two.
        if (frame - lastClipped >= MOMENT_FRAMES) ++result.moments;
        lastClipped = frame;
    }
    return result;
}

std::vector<CaptureCheck::Join> CaptureCheck::joins(
    const std::vector<std::int16_t>& capture, const std::vector<Ptr<const pf::SoundData>>& loops,
    const std::vector<std::pair<Ptr<const pf::SoundData>, Ptr<const pf::SoundData>>>& intros) {
    std::vector<Join> found;
    const long total = static_cast<long>(capture.size() / CHANNELS);
    for (const auto& loop : loops) {
        // A shorter loop cannot fill the comparison window, and matching it would read past its
        // samples.
        if (loop->frameCount() < MATCH_FRAMES) continue;
        for (const double gain : GAINS) {
            // Position 0 is left out because nothing was heard before it to join from.
            for (long at = 1; at + static_cast<long>(MATCH_FRAMES) <= total; ++at) {
                if (!matches(capture, at, *loop, 0, MATCH_FRAMES, gain)) continue;
                // What ran into this start: the loop's own last round, or its intro.
                std::vector<Ptr<const pf::SoundData>> before = {loop};
                for (const auto& [intro, into] : intros)
                    if (into == loop) before.push_back(intro);
                for (const auto& part : before) {
                    const long gap = gapAfter(capture, at, *part, gain);
                    if (gap < 0) continue;
                    found.push_back({.from = part->name,
                                     .to = loop->name,
                                     .atSeconds = static_cast<double>(at) / RATE,
                                     .gapFrames = gap,
                                     .step = stepAcross(capture, at),
                                     .ownLargestStep = std::max(largestStep(*part, gain), largestStep(*loop, gain)),
                                     .gain = gain});
                    // One join is reported per start; the loop itself is tried first, so it wins
                    // over an intro with the same ending.
                    break;
                }
                // Jumps past the opening just matched, so a steady opening is not found again at
                // each following frame. With the loop's own increment, a match at 1000 resumes at
                // 3049.
                at += static_cast<long>(MATCH_FRAMES);
            }
        }
    }
    // Joins were gathered loop by loop and gain by gain, so they are put back into playing order.
    std::sort(found.begin(), found.end(), [](const Join& a, const Join& b) { return a.atSeconds < b.atSeconds; });
    return found;
}
