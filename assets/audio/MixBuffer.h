#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/audio/SampleRate.h"
#include "platform/Ptr.h"
#include "platform/SoundSystem.h"

namespace assets::audio {

// Mono samples being mixed, as floats. A circular buffer is a loop: whatever is mixed past
// its end comes round into its beginning, so the loop's last sample runs on into its first.
// Otherwise samples past the end are dropped.
class MixBuffer {
public:
    // Peaks land at −1 dBFS: full scale leaves no room for the device's resampling.
    static constexpr double TARGET_PEAK = 0.8912509;

    MixBuffer(std::size_t frames, bool circular);

    std::size_t size() const { return samples_.size(); }
    bool circular() const { return circular_; }
    float* data() { return samples_.data(); }
    const std::vector<float>& samples() const { return samples_; }

    // Where sample `index` (counted from the buffer's start, maybe past its end) lands, or
    // size() when it falls outside a straight buffer.
    std::size_t place(std::int64_t index) const;

    float peak() const;
    // The gain that brings the peak to TARGET_PEAK (1 for silence).
    double normalisingGain() const;
    // 16-bit samples scaled by gain, rounded and clamped to full scale.
    Ptr<pf::SoundData> toSoundData(const std::string& name, double gain) const;

    static std::int64_t secondsToSamples(double seconds);

private:
    std::vector<float> samples_;
    bool circular_;
};

}  // namespace assets::audio
