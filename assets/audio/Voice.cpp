#include "assets/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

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
    // The wobble `samples` after its start, straight from its phase.
    double at(std::int64_t samples) const {
        const double turns = static_cast<double>(samples) * increment_;
        return Oscillator::sine(turns - static_cast<double>(static_cast<std::int64_t>(turns))) * depth_;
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
          slideLeft_(tone.freqEnd <= 0.0 ? 0
                     : tone.slide > 0.0  ? MixBuffer::secondsToSamples(tone.slide)
                                         : length),
          slideRatio_(stepRatio(tone.freq, tone.freqEnd, slideLeft_)),
          // 2^(d/12) is close enough to 1 + d·ln2/12 at vibrato depths.
          vibrato_(tone.vibratoRate * BLOCK, tone.vibratoDepth * std::numbers::ln2 / 12.0) {}

    // The next block's increments into `out`; or, when the pitch holds through the block (no
    // slide under way), only that one increment, returned.
    std::optional<double> fill(double* out, int count) {
        const double bend = vibrato_.active() ? 1.0 + vibrato_.next() : 1.0;
        if (slideLeft_ <= 0) return std::min(increment_ * bend, Oscillator::MAX_INCREMENT);
        for (int i = 0; i < count; ++i) {
            out[i] = std::min(increment_ * bend, Oscillator::MAX_INCREMENT);
            if (slideLeft_-- > 0) increment_ *= slideRatio_;
        }
        return std::nullopt;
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
            lowpass_.lowpass(samples, count);
        }
        if (highpassOn_) {
            // The input less its low-pass, the low-pass worked out a block at a time.
            float low[BLOCK];
            std::copy(samples, samples + count, low);
            highpass_.lowpass(low, count);
            for (int i = 0; i < count; ++i) samples[i] -= low[i];
        }
    }

private:
    bool lowpassOn_;
    bool highpassOn_;
    double cutoff_;
    double sweepRatio_;
    OnePoleFilter lowpass_;
    OnePoleFilter highpass_;
};

// Each channel's share of a voice at `pan`: a centred voice sounds at its full level on both
// sides, and moving it to one side keeps its power.
void panGains(double pan, int channels, float* gains) {
    if (channels == 1) {
        gains[0] = 1.0f;
        return;
    }
    const double p = std::clamp(pan, -1.0, 1.0);
    gains[0] = static_cast<float>(std::sqrt(1.0 - p));
    gains[1] = static_cast<float>(std::sqrt(1.0 + p));
}

}  // namespace

void Voice::shape(const Tone& tone, std::vector<float>& out) {
    const Envelope envelope(tone.attack, tone.decay, tone.sustain, tone.gate, tone.release);
    const std::int64_t length = MixBuffer::secondsToSamples(envelope.length());
    out.assign(static_cast<std::size_t>(std::max<std::int64_t>(length, 0)), 0.0f);
    if (length <= 0) return;

    Pitch pitch(tone, length);
    Oscillator oscillator(tone.wave, tone.duty, tone.seed);
    Filters filters(tone, length);
    const Wobble tremolo(tone.tremoloRate, tone.tremoloDepth * 0.5);
    const double tremoloCentre = 1.0 - tone.tremoloDepth * 0.5;
    // The level the voice has reached `done` samples in: the envelope, with the tremolo on it.
    auto amplitudeAt = [&](std::int64_t done) {
        const double shaped = tone.gain * envelope.level(static_cast<double>(done) * SECONDS_PER_SAMPLE);
        return tremolo.active() ? shaped * (tremoloCentre + tremolo.at(done)) : shaped;
    };

    double increments[BLOCK];
    double from = amplitudeAt(0);
    for (std::int64_t done = 0; done < length; done += BLOCK) {
        const int count = static_cast<int>(std::min<std::int64_t>(BLOCK, length - done));
        float* samples = out.data() + done;
        if (const std::optional<double> steady = pitch.fill(increments, count))
            oscillator.fillSteady(*steady, samples, count);
        else
            oscillator.fill(increments, samples, count);
        filters.apply(samples, count);
        // The level is exact at block edges and straight in between: a block is far shorter
        // than any envelope curve or tremolo, and the first and last samples still land on zero.
        const double to = amplitudeAt(done + count);
        const auto step = static_cast<float>((to - from) / count);
        const auto first = static_cast<float>(from);
        for (int i = 0; i < count; ++i) samples[i] *= first + step * static_cast<float>(i);
        from = to;
    }
}

void Voice::render(const Tone& tone, MixBuffer& mix, std::int64_t start, double level, double pan) {
    const Placement place{.start = start, .level = level, .pan = pan};
    renderAt(tone, mix, {&place, 1});
}

void Voice::renderAt(const Tone& tone, MixBuffer& mix, std::span<const Placement> places) {
    std::vector<float> samples;
    shape(tone, samples);
    if (samples.empty()) return;
    for (const Placement& place : places) {
        std::size_t at = mix.place(place.start);
        if (at >= mix.size()) continue;
        float gains[2];
        panGains(place.pan, mix.channels(), gains);
        for (float& g : gains) g = static_cast<float>(g * place.level);
        mixIn(mix, at, samples.data(), static_cast<int>(samples.size()), gains);
    }
}

// Adds a block at `at` to every channel, each at its share, and moves `at` past it, coming
// round at the end of a loop. False once a straight mix has no room left.
bool Voice::mixIn(MixBuffer& mix, std::size_t& at, const float* samples, int count, const float* gains) {
    while (count > 0) {
        const int room = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), mix.size() - at));
        for (int c = 0; c < mix.channels(); ++c) {
            float* out = mix.data(c) + at;
            const float share = gains[c];
            for (int i = 0; i < room; ++i) out[i] += share * samples[i];
        }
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
