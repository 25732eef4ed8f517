#include "assets/audio/MixBuffer.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/Loudness.h"
#include "assets/audio/OnePoleFilter.h"

namespace assets::audio {

namespace {

constexpr double FULL_SCALE = 32767.0;

}  // namespace

MixBuffer::MixBuffer(std::size_t frames, bool circular) : samples_(frames, 0.0f), circular_(circular) {}

std::size_t MixBuffer::place(std::int64_t index) const {
    const auto count = static_cast<std::int64_t>(samples_.size());
    if (count == 0) return 0;
    if (circular_) {
        const std::int64_t wrapped = index % count;
        return static_cast<std::size_t>(wrapped < 0 ? wrapped + count : wrapped);
    }
    return index < 0 || index >= count ? samples_.size() : static_cast<std::size_t>(index);
}

float MixBuffer::peak() const {
    float highest = 0.0f;
    for (float s : samples_) highest = std::max(highest, std::abs(s));
    return highest;
}

double MixBuffer::normalisingGain() const {
    const float highest = peak();
    return highest > 0.0f ? TARGET_PEAK / highest : 1.0;
}

double MixBuffer::loudness() const { return Loudness::integrated(samples_, SAMPLE_RATE, circular_); }

double MixBuffer::loudnessGain(double lufs) const {
    const double measured = loudness();
    return measured <= Loudness::SILENT ? 1.0 : std::pow(10.0, (lufs - measured) / 20.0);
}

double MixBuffer::energy() const {
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return sum;
}

void MixBuffer::softLimit(double gain) {
    const double room = TARGET_PEAK - LIMIT_KNEE;
    for (float& s : samples_) {
        const double v = s * gain;
        const double size = std::abs(v);
        if (size <= LIMIT_KNEE) {
            s = static_cast<float>(v);
            continue;
        }
        const double bent = LIMIT_KNEE + room * std::tanh((size - LIMIT_KNEE) / room);
        s = static_cast<float>(v < 0 ? -bent : bent);
    }
}

void MixBuffer::addEcho(std::int64_t delay, double feedback, double level, double cutoff) {
    const auto count = static_cast<std::int64_t>(samples_.size());
    if (delay <= 0 || delay >= count || level <= 0.0) return;
    // The repeats line: wet[n] = dry[n − delay] + feedback·wet[n − delay], darkened each time
    // round. A loop runs it twice round, so the repeats of its end reach its beginning (by
    // the second lap what is still missing has faded far below hearing).
    std::vector<float> wet(samples_.size(), 0.0f);
    OnePoleFilter darken(cutoff);
    const auto fb = static_cast<float>(feedback);
    const float* dry = samples_.data();
    float* out = wet.data();
    const int laps = circular_ ? 2 : 1;
    for (int lap = 0; lap < laps; ++lap) {
        // Samples whose source lies before the start: from the loop's end, or nothing.
        for (std::int64_t n = 0; n < delay; ++n) {
            const std::int64_t back = n - delay + count;
            out[n] = circular_ ? darken.lowpass(dry[back] + fb * out[back]) : 0.0f;
        }
        for (std::int64_t n = delay; n < count; ++n) out[n] = darken.lowpass(dry[n - delay] + fb * out[n - delay]);
    }
    const auto share = static_cast<float>(level);
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += share * wet[i];
}

Ptr<pf::SoundData> MixBuffer::toSoundData(const std::string& name, double gain) const {
    auto sound = std::make_shared<pf::SoundData>();
    sound->name = name;
    sound->sampleRate = SAMPLE_RATE;
    sound->channels = 1;
    sound->samples.resize(samples_.size());
    const double scale = gain * FULL_SCALE;
    std::transform(samples_.begin(), samples_.end(), sound->samples.begin(), [scale](float s) {
        const double scaled = std::clamp(s * scale, -FULL_SCALE, FULL_SCALE);
        return static_cast<std::int16_t>(scaled < 0.0 ? scaled - 0.5 : scaled + 0.5);
    });
    return sound;
}

std::int64_t MixBuffer::secondsToSamples(double seconds) {
    return std::llround(seconds * SAMPLE_RATE);
}

}  // namespace assets::audio
