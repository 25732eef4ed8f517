#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/SoundSystem.h"

struct Mix_Chunk;

namespace pf {

// The device back end (see makeMixerSoundSystem). Each play takes a mixer channel of its
// own; the mixer grows its channel count when all are busy. The mixer reports finished
// channels on its audio thread, where they are only queued; update() turns them into end
// handlers on the game's thread. Sounds are converted once to the device's format and kept
// while their data lives; a sound already in that format is played from its own samples.
// Without a device, every sound is timed on pf::clock() instead.
class MixerSoundSystem : public SoundSystem {
public:
    MixerSoundSystem();
    ~MixerSoundSystem() override;
    MixerSoundSystem(const MixerSoundSystem&) = delete;
    MixerSoundSystem& operator=(const MixerSoundSystem&) = delete;

    ChannelId play(const Ptr<const SoundData>& sound, double volume = 1.0) override;
    void stop(ChannelId channel) override;
    void setVolume(ChannelId channel, double volume) override;
    double volume(ChannelId channel) const override;
    bool isPlaying(ChannelId channel) const override;
    void onComplete(ChannelId channel, std::function<void()> handler) override;
    void update() override;

    // False when no device could be opened and sounds are only timed.
    bool hasDevice() const { return open_; }

private:
    struct Converted;
    struct Voice {
        ChannelId id;
        int mixChannel;  // -1: timed only
        double volume;
        double endMs;  // timed voices end here
        std::function<void()> onComplete;
        std::shared_ptr<Converted> data;
        // The sound itself while the mixer reads its samples in place.
        Ptr<const SoundData> source;
    };

    bool openDevice();
    std::shared_ptr<Converted> convert(const Ptr<const SoundData>& sound);
    int takeChannel();
    Voice* find(ChannelId channel);
    const Voice* find(ChannelId channel) const;
    void collectFinishedChannels(std::vector<int>& quarantined);
    void collectTimedVoices();
    void dropUnusedConversions();
    void endVoice(std::map<ChannelId, Voice>::iterator it);

    bool open_ = false;
    int deviceRate_ = 44100;
    unsigned short deviceFormat_ = 0;
    int deviceChannels_ = 2;
    ChannelId next_ = 1;
    std::map<ChannelId, Voice> voices_;
    // Which voice each mixer channel plays (NO_CHANNEL: none).
    std::vector<ChannelId> channelVoice_;
    std::vector<int> freeChannels_;
    // Channels stopped since the last update: their halt notice is still queued, so they are
    // reused only after the next update has drained it.
    std::vector<int> stopped_;
    std::map<const SoundData*, std::shared_ptr<Converted>> conversions_;
    std::vector<Voice> ending_;
};

}  // namespace pf
