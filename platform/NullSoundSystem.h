#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/SoundSystem.h"

namespace pf {

// The test back end: deterministic, counts time in frames. A sound lasts
// ceil(seconds × framesPerSecond) frames (at least one); update() advances every channel one
// frame and runs the end handlers of those that finished. A looping channel never ends: its
// intro's end is the frame its loop starts (recorded as a play on the same channel), and each
// round of the loop follows the last with no frame between. It holds only the sounds still
// playing, so a run of millions of frames keeps its memory; a test that asks what was played
// turns the record of plays on.
class NullSoundSystem : public SoundSystem {
public:
    enum class Record { Off, Plays };
    explicit NullSoundSystem(double framesPerSecond = 30.0, Record record = Record::Off);
    struct Play {
        ChannelId channel;
        std::string name;
        double volume;
    };
    ChannelId play(const Ptr<const SoundData>& sound, double volume = 1.0) override;
    ChannelId playLooping(const Ptr<const SoundData>& intro, const Ptr<const SoundData>& loop, double volume = 1.0) override;
    void stop(ChannelId channel) override;
    void setVolume(ChannelId channel, double volume) override;
    double volume(ChannelId channel) const override;
    bool isPlaying(ChannelId channel) const override;
    void onComplete(ChannelId channel, std::function<void()> handler) override;
    void update() override;
    bool wantsSamples() const override { return false; }

    // Every play since the last clearPlays(), when the record is on; else always empty.
    const std::vector<Play>& plays() const { return plays_; }
    void clearPlays() { plays_.clear(); }
    // Names of the sounds now playing, oldest first.
    std::vector<std::string> playing() const;
    // Frames until the channel's sound ends; for a loop, until its present round ends.
    int framesLeft(ChannelId channel) const;

private:
    struct Channel {
        ChannelId id;
        std::string name;
        int framesLeft;
        double volume;
        std::function<void()> onComplete;
        Ptr<const SoundData> loop;  // what follows for ever when the sound ends
        bool inLoop = false;
    };
    // A loop's round is over: the next begins at once.
    void nextRound(Channel& channel);
    Channel* find(ChannelId channel);
    const Channel* find(ChannelId channel) const;
    double fps_;
    Record record_;
    ChannelId next_ = 1;
    std::vector<Channel> channels_;
    // Channels that ended in the running update, waiting for their handlers.
    std::vector<Channel> ending_;
    std::vector<Play> plays_;
};

}  // namespace pf
