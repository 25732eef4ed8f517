#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/SoundMixer.h"
#include "platform/SoundSystem.h"

namespace pf {

// The device back end (see makeMixerSoundSystem). SDL_mixer opens the device, and its
// post-mix hook hands every buffer to our own SoundMixer, which plays all the voices, runs
// the loops' joins sample-exact and limits the sum. The mixer notes finished voices on the
// audio thread; update() turns them into end handlers on the game's thread. Sounds are
// converted once to the device's format and kept while their data lives; a sound already in
// that format is played from its own samples. Without a device, every sound is timed on
// pf::clock() instead.
class MixerSoundSystem : public SoundSystem {
public:
    MixerSoundSystem();
    ~MixerSoundSystem() override;
    MixerSoundSystem(const MixerSoundSystem&) = delete;
    MixerSoundSystem& operator=(const MixerSoundSystem&) = delete;

    ChannelId play(const Ptr<const SoundData>& sound, double volume = 1.0) override;
    ChannelId playLooping(const Ptr<const SoundData>& intro, const Ptr<const SoundData>& loop, double volume = 1.0) override;
    void stop(ChannelId channel) override;
    void setVolume(ChannelId channel, double volume) override;
    double volume(ChannelId channel) const override;
    bool isPlaying(ChannelId channel) const override;
    void onComplete(ChannelId channel, std::function<void()> handler) override;
    void update() override;
    bool wantsSamples() const override { return open_; }

    // False when no device could be opened and sounds are only timed.
    bool hasDevice() const { return open_; }

private:
    struct Converted;
    struct Voice {
        double volume;
        bool looping;  // a loop follows the first part, so the voice never ends
        bool mixed;    // in the mixer; otherwise only timed
        double endMs;  // a timed voice's first part ends here
        std::function<void()> onComplete;
        // What the mixer reads, kept until the mixer has let go of the voice.
        std::vector<std::shared_ptr<Converted>> data;
        std::vector<Ptr<const SoundData>> sources;
    };
    struct Pending {
        ChannelId id;
        std::function<void()> handler;
    };

    bool openDevice();
    static void postMix(void* self, unsigned char* stream, int bytes);
    ChannelId start(const Ptr<const SoundData>& first, const Ptr<const SoundData>& loop, double volume);
    std::shared_ptr<Converted> convert(const Ptr<const SoundData>& sound);
    Voice* find(ChannelId channel);
    const Voice* find(ChannelId channel) const;
    // The voice's first part is over: a looping voice plays on, the others are gone.
    void firstPartEnded(ChannelId id);
    void dropUnusedConversions();

    bool open_ = false;
    int deviceRate_ = 44100;
    unsigned short deviceFormat_ = 0;
    int deviceChannels_ = 2;
    ChannelId next_ = 1;
    std::map<ChannelId, Voice> voices_;
    std::map<const SoundData*, std::shared_ptr<Converted>> conversions_;
    std::vector<Pending> pending_;
    // Guards mixer_, which the audio thread reads in postMix.
    std::mutex mixLock_;
    std::unique_ptr<SoundMixer> mixer_;
};

}  // namespace pf
