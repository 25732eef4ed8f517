#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/audio/SampleRate.h"
#include "platform/Ptr.h"
#include "platform/SoundSystem.h"

namespace assets::audio {

// Samples being mixed, as floats: one channel (effects) or two (music, left then right).
// Each channel is a plane of its own, so a voice is added to a channel in one straight run.
// A circular buffer is a loop: whatever is mixed past its end comes round into its
// beginning, so the loop's last sample runs on into its first. Otherwise samples past the
// end are dropped.
class MixBuffer {
public:
    // Peaks land at −1 dBFS: full scale leaves no room for the device's resampling.
    static constexpr double TARGET_PEAK = 0.8912509;

    MixBuffer(std::size_t frames, bool circular, int channels = 1);

    // In frames: one sample of every channel.
    std::size_t size() const { return frames_; }
    int channels() const { return channels_; }
    bool circular() const { return circular_; }
    float* data(int channel = 0) { return samples_.data() + static_cast<std::size_t>(channel) * frames_; }
    std::span<const float> channel(int c) const { return {samples_.data() + static_cast<std::size_t>(c) * frames_, frames_}; }
    // Every plane, one after another.
    const std::vector<float>& samples() const { return samples_; }

    // Where sample `index` (counted from the buffer's start, maybe past its end) lands, or
    // size() when it falls outside a straight buffer.
    std::size_t place(std::int64_t index) const;

    float peak() const;
    // Integrated loudness in LUFS (see Loudness); a circular buffer is measured as a loop.
    double loudness() const;
    // The sum of the squares, every channel.
    double energy() const;
    // The share of the energy (scaled by gain) that softLimit(gain) would keep; 1 for silence.
    double limiterKeeps(double gain) const;
    // Repeats the mix `delay` samples later, each repeat `feedback` of the one before and a
    // little darker; `level` is the first repeat's share. In stereo the repeats of the whole
    // mix alternate, left first, then right. A circular buffer's repeats come round into its
    // beginning; a straight one's run off its end.
    void addEcho(std::int64_t delay, double feedback, double level, double cutoff);
    // The gain that brings the peak to TARGET_PEAK (1 for silence).
    double normalisingGain() const;
    // The gain that brings the loudness to `lufs`, with the peaks kept at TARGET_PEAK by
    // softLimited (1 for silence).
    double loudnessGain(double lufs) const;
    // Scales by gain, bending anything above LIMIT_KNEE smoothly so that no sample passes
    // TARGET_PEAK: music brought up to its loudness keeps its few tallest peaks in room.
    void softLimit(double gain);
    static constexpr double LIMIT_KNEE = 0.7;
    // 16-bit samples scaled by gain, rounded and clamped to full scale, channels interleaved.
    Ptr<pf::SoundData> toSoundData(const std::string& name, double gain) const;
    // The same through the soft limiter: softLimit(gain) and then toSoundData(name, 1) in one pass.
    Ptr<pf::SoundData> toLimitedSoundData(const std::string& name, double gain) const;

    static std::int64_t secondsToSamples(double seconds);

private:
    Ptr<pf::SoundData> convert(const std::string& name, double gain, bool limited) const;

    std::size_t frames_;
    int channels_;
    bool circular_;
    std::vector<float> samples_;
};

}  // namespace assets::audio
