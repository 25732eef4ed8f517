#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/SoftLimiter.h"
#include "platform/SoundSystem.h"

namespace pf {

// The device's mix, worked out in floating point: every voice's samples (already in the
// device's channel layout) times its gain, the sum times MASTER_GAIN, then the soft limiter,
// then 16 bits. A voice plays its first part once and then, if it has one, its loop round and
// round; both joins are sample-exact, because they happen here, inside one mix call, not when
// the game next looks. Not thread-safe: the owner serialises calls (the device calls mix() on
// its audio thread).
class SoundMixer {
public:
    // Headroom for the sum: music and effects are each made to peak near −1 dBFS, so a few
    // of them at once would pass full scale several times over without it.
    static constexpr float MASTER_GAIN = 0.5f;

    struct Part {
        const std::int16_t* samples = nullptr;
        std::size_t frames = 0;
    };

    SoundMixer(int channels, int sampleRate);

    // Starts voice `id`. With no first part (no samples) the loop starts at once; a first part
    // of no frames still ends before the loop takes over. With no loop the voice ends with
    // its first part.
    void start(ChannelId id, Part first, Part loop, float gain);
    void stop(ChannelId id);
    void setGain(ChannelId id, float gain);
    bool has(ChannelId id) const;
    std::size_t voiceCount() const { return voices_.size(); }

    // Writes `frames` frames of the mix to `out`.
    void mix(std::int16_t* out, std::size_t frames);
    // Moves out the voices whose first part ended since the last call: those without a loop
    // are gone, the others are now in their loop.
    void takeFinished(std::vector<ChannelId>& into);

private:
    struct Voice {
        ChannelId id;
        Part first;
        Part loop;
        float gain;
        std::size_t at = 0;  // the next frame of the part that plays
        bool inLoop = false;
    };
    // Adds up to `frames` frames of the voice into the block; false when it has ended.
    bool addVoice(Voice& voice, float* block, std::size_t frames);

    int channels_;
    std::vector<Voice> voices_;
    std::vector<float> block_;
    std::vector<ChannelId> finished_;
    SoftLimiter limiter_;
};

}  // namespace pf
