#include "platform/NullSoundSystem.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

// ceil(frames × fps / rate) computed without going through seconds, so a tenth of a second
// at 30 fps is exactly 3 frames rather than 3.0000000000000004 rounded up to 4.
int lengthInFrames(const SoundData* sound, double fps) {
    if (!sound || sound->sampleRate <= 0) return 1;
    const double frames = static_cast<double>(sound->frameCount()) * fps / sound->sampleRate;
    return std::max(1, static_cast<int>(std::ceil(frames - 1e-9)));
}

}  // namespace

NullSoundSystem::NullSoundSystem(double framesPerSecond, Record record)
    : fps_(framesPerSecond > 0.0 ? framesPerSecond : 30.0), record_(record) {}

ChannelId NullSoundSystem::play(const Ptr<const SoundData>& sound, double volume) {
    const ChannelId id = next_++;
    const std::string name = sound ? sound->name : std::string();
    channels_.push_back({.id = id,
                         .name = name,
                         .framesLeft = lengthInFrames(sound.get(), fps_),
                         .volume = clampVolume(volume),
                         .onComplete = {},
                         .loop = nullptr,
                         .inLoop = false});
    if (record_ == Record::Plays) plays_.push_back({.channel = id, .name = name, .volume = clampVolume(volume)});
    return id;
}

ChannelId NullSoundSystem::playLooping(const Ptr<const SoundData>& intro, const Ptr<const SoundData>& loop, double volume) {
    const ChannelId id = play(intro ? intro : loop, volume);
    if (loop) {
        channels_.back().loop = loop;
        channels_.back().inLoop = !intro;
    }
    return id;
}

NullSoundSystem::Channel* NullSoundSystem::find(ChannelId channel) {
    const auto it = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.id == channel; });
    return it == channels_.end() ? nullptr : &*it;
}

const NullSoundSystem::Channel* NullSoundSystem::find(ChannelId channel) const {
    return const_cast<NullSoundSystem*>(this)->find(channel);
}

void NullSoundSystem::stop(ChannelId channel) {
    std::erase_if(channels_, [&](const Channel& c) { return c.id == channel; });
    // A channel that ended in this update but whose handler has not run yet is stopped too.
    std::erase_if(ending_, [&](const Channel& c) { return c.id == channel; });
}

void NullSoundSystem::setVolume(ChannelId channel, double volume) {
    if (Channel* c = find(channel)) c->volume = clampVolume(volume);
}

double NullSoundSystem::volume(ChannelId channel) const {
    const Channel* c = find(channel);
    return c ? c->volume : 0.0;
}

bool NullSoundSystem::isPlaying(ChannelId channel) const { return find(channel) != nullptr; }

void NullSoundSystem::onComplete(ChannelId channel, std::function<void()> handler) {
    if (Channel* c = find(channel)) c->onComplete = std::move(handler);
}

void NullSoundSystem::update() {
    // Only the channels playing now advance: a sound that an end handler starts waits for
    // the next update.
    for (Channel& c : channels_) --c.framesLeft;
    for (auto it = channels_.begin(); it != channels_.end();) {
        if (it->framesLeft > 0) {
            ++it;
            continue;
        }
        if (it->loop) {
            nextRound(*it);
            ++it;
            continue;
        }
        ending_.push_back(std::move(*it));
        it = channels_.erase(it);
    }
    // Handlers may play and stop freely, so each one is taken off the list before it runs.
    while (!ending_.empty()) {
        std::function<void()> handler = std::move(ending_.front().onComplete);
        ending_.erase(ending_.begin());
        if (handler) handler();
    }
}

void NullSoundSystem::nextRound(Channel& channel) {
    channel.framesLeft = lengthInFrames(channel.loop.get(), fps_);
    if (channel.inLoop) return;
    channel.inLoop = true;
    // The intro is over: the loop takes the channel, and the intro's end handler runs.
    channel.name = channel.loop->name;
    if (record_ == Record::Plays) plays_.push_back({.channel = channel.id, .name = channel.name, .volume = channel.volume});
    ending_.push_back({.id = channel.id,
                       .name = channel.name,
                       .framesLeft = 0,
                       .volume = channel.volume,
                       .onComplete = std::move(channel.onComplete),
                       .loop = nullptr,
                       .inLoop = false});
    channel.onComplete = {};
}

std::vector<std::string> NullSoundSystem::playing() const {
    std::vector<std::string> names;
    for (const Channel& c : channels_) names.push_back(c.name);
    return names;
}

int NullSoundSystem::framesLeft(ChannelId channel) const {
    const Channel* c = find(channel);
    return c ? c->framesLeft : 0;
}

}  // namespace pf
