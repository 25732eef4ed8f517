#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ptr.h"

namespace pf {

// A sound's samples: 16-bit PCM, interleaved when stereo.
struct SoundData {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    std::size_t frameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0; }
};

using ChannelId = std::uint64_t;
constexpr ChannelId NO_CHANNEL = 0;

// Plays sounds, each from its start on a new channel of its own, any number at once.
// End notifications arrive on the game's thread from update(), which the front end calls
// once per frame; stopping a channel never runs its end handler.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual ChannelId play(const Ptr<const SoundData>& sound, double volume = 1.0) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual double volume(ChannelId channel) const = 0;
    virtual bool isPlaying(ChannelId channel) const = 0;
    // Sets (or with an empty function clears) the channel's end handler.
    virtual void onComplete(ChannelId channel, std::function<void()> handler) = 0;
    virtual void update() = 0;
};

// The test back end: deterministic, counts time in frames. A sound lasts
// ceil(seconds × framesPerSecond) frames (at least one); update() advances every channel one
// frame and runs the end handlers of those that finished. Every play is recorded.
class NullSoundSystem : public SoundSystem {
public:
    explicit NullSoundSystem(double framesPerSecond = 30.0);
    struct Play {
        ChannelId channel;
        std::string name;
        double volume;
    };
    ChannelId play(const Ptr<const SoundData>& sound, double volume = 1.0) override;
    void stop(ChannelId channel) override;
    void setVolume(ChannelId channel, double volume) override;
    double volume(ChannelId channel) const override;
    bool isPlaying(ChannelId channel) const override;
    void onComplete(ChannelId channel, std::function<void()> handler) override;
    void update() override;

    const std::vector<Play>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    // Names of the sounds now playing, oldest first.
    std::vector<std::string> playing() const;
    int framesLeft(ChannelId channel) const;

private:
    struct Channel {
        ChannelId id;
        std::string name;
        int framesLeft;
        double volume;
        std::function<void()> onComplete;
    };
    Channel* find(ChannelId channel);
    const Channel* find(ChannelId channel) const;
    double fps_;
    ChannelId next_ = 1;
    std::vector<Channel> channels_;
    // Channels that ended in the running update, waiting for their handlers.
    std::vector<Channel> ending_;
    std::vector<Play> plays_;
};

// The device back end on SDL_mixer. Opening the device may fail (no audio hardware): then it
// plays nothing, logs why once, and still reports each sound's end after its length in time.
std::unique_ptr<SoundSystem> makeMixerSoundSystem();

// The process's sound system (a NullSoundSystem until one is installed; installing nullptr
// goes back to one). The front end drops the device back end before it shuts SDL down.
SoundSystem& sound();
void setSoundSystem(std::unique_ptr<SoundSystem> system);

}  // namespace pf
