#include "assets/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/audio/Envelope.h"
#include "assets/audio/OnePoleFilter.h"
#include "assets/audio/Oscillator.h"

namespace assets::audio {

namespace {

constexpr double SECONDS_PER_SAMPLE = 1.0 / SAMPLE_RATE;
// Samples are made a block at a time, one stage after another, which keeps each inner loop
// short and free of the tone's choices.
constexpr int BLOCK = 64;

// The factor that takes `from` to `to` in `steps` equal multiplications.
double stepRatio(double from, double to, std::int64_t steps) {
    if (from <= 0.0 || to <= 0.0 || steps <= 0) return 1.0;
    return std::pow(to / from, 1.0 / static_cast<double>(steps));
}

// A slow sine wobble around 0, such as a vibrato's pitch change or a tremolo's level.
class Wobble {
public:
    Wobble(double rate, double depth) : increment_(rate / SAMPLE_RATE), depth_(depth) {}
    bool active() const { return increment_ > 0.0 && depth_ > 0.0; }
    double next() {
        const double value = Oscillator::sine(phase_);
        phase_ += increment_;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return value * depth_;
    }

private:
    double increment_;
    double depth_;
    double phase_ = 0.0;
};

// The tone's pitch, sample by sample: the slide, then the vibrato on top. The vibrato moves
// once a block; at a few hertz its steps are far too small and quick to hear.
class Pitch {
public:
    Pitch(const Tone& tone, std::int64_t length)
        : increment_(std::clamp(tone.freq / SAMPLE_RATE, 0.0, Oscillator::MAX_INCREMENT)),
          slideLeft_(tone.freqEnd <= 0.0 ? 0 : tone.slide > 0.0 ? MixBuffer::secondsToSamples(tone.slide) : length),
          slideRatio_(stepRatio(tone.freq, tone.freqEnd, slideLeft_)),
          // 2^(d/12) is close enough to 1 + d·ln2/12 at vibrato depths.
          vibrato_(tone.vibratoRate * BLOCK, tone.vibratoDepth * std::numbers::ln2 / 12.0) {}

    void fill(double* out, int count) {
        const double bend = vibrato_.active() ? 1.0 + vibrato_.next() : 1.0;
        if (slideLeft_ <= 0) {
            std::fill(out, out + count, std::min(increment_ * bend, Oscillator::MAX_INCREMENT));
            return;
        }
        for (int i = 0; i < count; ++i) {
            out[i] = std::min(increment_ * bend, Oscillator::MAX_INCREMENT);
            if (slideLeft_-- > 0) increment_ *= slideRatio_;
        }
    }

private:
    double increment_;
    std::int64_t slideLeft_;
    double slideRatio_;
    Wobble vibrato_;
};

// The low-pass (maybe sweeping) and high-pass stages.
class Filters {
public:
    Filters(const Tone& tone, std::int64_t length)
        : lowpassOn_(tone.lowpass > 0.0),
          highpassOn_(tone.highpass > 0.0),
          cutoff_(tone.lowpass),
          sweepRatio_(tone.lowpassEnd > 0.0 ? stepRatio(tone.lowpass, tone.lowpassEnd, length) : 1.0),
          lowpass_(tone.lowpass),
          highpass_(tone.highpass) {}

    void apply(float* samples, int count) {
        if (lowpassOn_ && sweepRatio_ != 1.0) {
            for (int i = 0; i < count; ++i) {
                cutoff_ *= sweepRatio_;
                lowpass_.setCutoff(cutoff_);
                samples[i] = lowpass_.lowpass(samples[i]);
            }
        } else if (lowpassOn_) {
            for (int i = 0; i < count; ++i) samples[i] = lowpass_.lowpass(samples[i]);
        }
        if (highpassOn_)
            for (int i = 0; i < count; ++i) samples[i] = highpass_.highpass(samples[i]);
    }

private:
    bool lowpassOn_;
    bool highpassOn_;
    double cutoff_;
    double sweepRatio_;
    OnePoleFilter lowpass_;
    OnePoleFilter highpass_;
};

}  // namespace

void Voice::render(const Tone& tone, MixBuffer& mix, std::int64_t start, double level) {
    const Envelope envelope(tone.attack, tone.decay, tone.sustain, tone.gate, tone.release);
    const std::int64_t length = MixBuffer::secondsToSamples(envelope.length());
    std::size_t at = mix.place(start);
    if (length <= 0 || at >= mix.size()) return;

    Pitch pitch(tone, length);
    Oscillator oscillator(tone.wave, tone.duty, tone.seed);
    Filters filters(tone, length);
    Wobble tremolo(tone.tremoloRate, tone.tremoloDepth * 0.5);
    const double tremoloCentre = 1.0 - tone.tremoloDepth * 0.5;
    const double gain = tone.gain * level;

    double increments[BLOCK];
    float samples[BLOCK];
    for (std::int64_t done = 0; done < length; done += BLOCK) {
        const int count = static_cast<int>(std::min<std::int64_t>(BLOCK, length - done));
        pitch.fill(increments, count);
        oscillator.fill(increments, samples, count);
        filters.apply(samples, count);
        // The envelope is exact at block edges and straight in between: a block is far shorter
        // than any of its curves, and the first and last samples still land on zero.
        const double from = gain * envelope.level(static_cast<double>(done) * SECONDS_PER_SAMPLE);
        const double to = gain * envelope.level(static_cast<double>(done + count) * SECONDS_PER_SAMPLE);
        const auto step = static_cast<float>((to - from) / count);
        auto amplitude = static_cast<float>(from);
        for (int i = 0; i < count; ++i, amplitude += step) samples[i] *= amplitude;
        if (tremolo.active())
            for (int i = 0; i < count; ++i) samples[i] *= static_cast<float>(tremoloCentre + tremolo.next());
        if (!mixIn(mix, at, samples, count)) return;
    }
}

// Adds a block at `at` and moves `at` past it, coming round at the end of a loop. False
// once a straight mix has no room left.
bool Voice::mixIn(MixBuffer& mix, std::size_t& at, const float* samples, int count) {
    float* out = mix.data();
    while (count > 0) {
        const int room = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), mix.size() - at));
        for (int i = 0; i < room; ++i) out[at + static_cast<std::size_t>(i)] += samples[i];
        at += static_cast<std::size_t>(room);
        samples += room;
        count -= room;
        if (at == mix.size()) {
            if (!mix.circular()) return false;
            at = 0;
        }
    }
    return true;
}

}  // namespace assets::audio
