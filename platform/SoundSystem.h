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
    // A sound known by its length alone, its samples never made (for a back end that plays
    // nothing): its frames. 0 for a sound that has its samples.
    std::size_t outlineFrames = 0;

    std::size_t frameCount() const {
        if (samples.empty()) return outlineFrames;
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frameCount()) / sampleRate : 0.0; }
};

// A channel volume kept within [0, 1]; NaN gives 0.
inline double clampVolume(double volume) { return volume > 0.0 ? (volume < 1.0 ? volume : 1.0) : 0.0; }

using ChannelId = std::uint64_t;
constexpr ChannelId NO_CHANNEL = 0;

// Plays sounds, each from its start on a new channel of its own, any number at once.
// End notifications arrive on the game's thread from update(), which the front end calls
// once per frame; stopping a channel never runs its end handler.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    virtual ChannelId play(const Ptr<const SoundData>& sound, double volume = 1.0) = 0;
    // Plays `intro` once and then `loop` round and round on the same channel for ever. The
    // back end runs each join itself, so no silence falls between the intro and the loop or
    // between two rounds of the loop, whenever the game next looks. Without an intro the
    // loop starts at once and the channel never ends; with one, the end handler runs once,
    // when the intro has ended and the loop taken over.
    virtual ChannelId playLooping(const Ptr<const SoundData>& intro, const Ptr<const SoundData>& loop, double volume = 1.0) = 0;
    virtual void stop(ChannelId channel) = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual double volume(ChannelId channel) const = 0;
    virtual bool isPlaying(ChannelId channel) const = 0;
    // Sets (or with an empty function clears) the channel's end handler.
    virtual void onComplete(ChannelId channel, std::function<void()> handler) = 0;
    virtual void update() = 0;
    // False when nothing is heard (the null back end, no device): then a sound's length is
    // all that counts, and its samples need not be made.
    virtual bool wantsSamples() const = 0;
};

// The device back end on SDL_mixer. Opening the device may fail (no audio hardware): then it
// plays nothing, logs why once, and still reports each sound's end after its length in time.
std::unique_ptr<SoundSystem> makeMixerSoundSystem();

// The process's sound system (the silent NullSoundSystem until one is installed; installing
// nullptr goes back to one). The front end drops the device back end before it shuts SDL down.
SoundSystem& sound();
void setSoundSystem(std::unique_ptr<SoundSystem> system);

}  // namespace pf
