#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/SoundSystem.h"

namespace pf {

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

}  // namespace pf
