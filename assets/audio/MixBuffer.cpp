#include "assets/audio/MixBuffer.h"

#include <algorithm>
#include <cmath>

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
