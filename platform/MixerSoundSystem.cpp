#include "platform/MixerSoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "platform/Services.h"

namespace pf {

namespace {

constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK_FRAMES = 1024;
constexpr int FIRST_CHANNEL_COUNT = 16;
constexpr int MAX_SOURCE_CHANNELS = 8;

// The mixer's end notice carries no context, so the queue it fills is the process's own.
// It is filled on the audio thread (or inside Mix_HaltChannel) and drained by update().
struct FinishedQueue {
    std::mutex mutex;
    std::vector<int> channels;
};

FinishedQueue& finishedQueue() {
    static FinishedQueue queue;
    return queue;
}

void SDLCALL channelFinished(int channel) {
    FinishedQueue& queue = finishedQueue();
    std::lock_guard lock(queue.mutex);
    queue.channels.push_back(channel);
}

int mixerVolume(double volume) { return static_cast<int>(std::lround(clampVolume(volume) * MIX_MAX_VOLUME)); }

}  // namespace

// A sound in the device's format, with the mixer's chunk over it. A sound made in that
// format already is not copied: the chunk reads its own samples (`direct`), and each voice
// playing it holds the sound, so the samples outlive every channel that reads them.
struct MixerSoundSystem::Converted {
    std::weak_ptr<const SoundData> source;
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    double seconds = 0.0;
    bool direct = false;

    ~Converted() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

std::unique_ptr<SoundSystem> makeMixerSoundSystem() { return std::make_unique<MixerSoundSystem>(); }

MixerSoundSystem::MixerSoundSystem() { open_ = openDevice(); }

bool MixerSoundSystem::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logMessage(std::string("Sound is off: the audio system did not start (") + SDL_GetError() + ").");
        return false;
    }
    if (Mix_OpenAudio(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, DEVICE_CHUNK_FRAMES) != 0) {
        logMessage(std::string("Sound is off: no audio device could be opened (") + Mix_GetError() + ").");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
    deviceFormat_ = format;
    const int count = Mix_AllocateChannels(FIRST_CHANNEL_COUNT);
    channelVoice_.assign(static_cast<std::size_t>(count), NO_CHANNEL);
    for (int c = count - 1; c >= 0; --c) freeChannels_.push_back(c);
    {
        std::lock_guard lock(finishedQueue().mutex);
        finishedQueue().channels.clear();
        // Room enough that the audio thread never has to allocate.
        finishedQueue().channels.reserve(1024);
    }
    Mix_ChannelFinished(channelFinished);
    return true;
}

MixerSoundSystem::~MixerSoundSystem() {
    if (!open_) return;
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    voices_.clear();
    ending_.clear();
    conversions_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard lock(finishedQueue().mutex);
    finishedQueue().channels.clear();
}

std::shared_ptr<MixerSoundSystem::Converted> MixerSoundSystem::convert(const Ptr<const SoundData>& sound) {
    const auto known = conversions_.find(sound.get());
    // The same address with an expired source is a new sound that reuses freed memory.
    if (known != conversions_.end() && known->second->source.lock() == sound) return known->second;

    auto converted = std::make_shared<Converted>();
    // Kept even when the sound cannot be converted, so that is reported once, not per play.
    conversions_[sound.get()] = converted;
    converted->source = sound;
    converted->seconds = sound->seconds();
    const std::size_t frames = sound->frameCount();
    if (frames == 0 || sound->channels > MAX_SOURCE_CHANNELS || sound->sampleRate <= 0) return converted;

    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(sound->channels), sound->sampleRate,
                                         deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_);
    if (needed < 0) {
        logMessage("Sound " + sound->name + " cannot be played: " + SDL_GetError());
        return converted;
    }
    const std::size_t sourceBytes = frames * static_cast<std::size_t>(sound->channels) * sizeof(std::int16_t);
    if (needed == 0) {
        // The mixer only reads a chunk's bytes, so the const samples are safe to hand it.
        auto* samples = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(sound->samples.data()));
        converted->chunk = Mix_QuickLoad_RAW(samples, static_cast<Uint32>(sourceBytes));
        converted->direct = true;
        return converted;
    }
    converted->bytes.resize(sourceBytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted->bytes.data(), sound->samples.data(), sourceBytes);
    cvt.buf = converted->bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
        logMessage("Sound " + sound->name + " cannot be converted: " + SDL_GetError());
        converted->bytes.clear();
        return converted;
    }
    const auto length = static_cast<std::size_t>(cvt.len_cvt);
    converted->bytes.resize(length);
    converted->bytes.shrink_to_fit();
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(length));
    return converted;
}

int MixerSoundSystem::takeChannel() {
    if (freeChannels_.empty()) {
        const int had = static_cast<int>(channelVoice_.size());
        const int now = Mix_AllocateChannels(std::max(FIRST_CHANNEL_COUNT, had * 2));
        for (int c = now - 1; c >= had; --c) freeChannels_.push_back(c);
        channelVoice_.resize(static_cast<std::size_t>(std::max(now, had)), NO_CHANNEL);
    }
    if (freeChannels_.empty()) return -1;
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

ChannelId MixerSoundSystem::play(const Ptr<const SoundData>& sound, double volume) {
    Voice voice{.id = next_++,
                .mixChannel = -1,
                .volume = clampVolume(volume),
                .endMs = 0.0,
                .onComplete = {},
                .data = nullptr,
                .source = nullptr};
    std::shared_ptr<Converted> data = open_ && sound ? convert(sound) : nullptr;
    if (data && data->chunk) {
        const int channel = takeChannel();
        if (channel >= 0) {
            Mix_Volume(channel, mixerVolume(voice.volume));
            if (Mix_PlayChannel(channel, data->chunk, 0) == channel) {
                voice.mixChannel = channel;
                voice.data = data;
                if (data->direct) voice.source = sound;
                channelVoice_[static_cast<std::size_t>(channel)] = voice.id;
            } else {
                freeChannels_.push_back(channel);
            }
        }
    }
    if (voice.mixChannel < 0) voice.endMs = clock().nowMs() + (sound ? sound->seconds() * 1000.0 : 0.0);
    const ChannelId id = voice.id;
    voices_.emplace(id, std::move(voice));
    return id;
}

MixerSoundSystem::Voice* MixerSoundSystem::find(ChannelId channel) {
    const auto it = voices_.find(channel);
    return it == voices_.end() ? nullptr : &it->second;
}

const MixerSoundSystem::Voice* MixerSoundSystem::find(ChannelId channel) const {
    return const_cast<MixerSoundSystem*>(this)->find(channel);
}

void MixerSoundSystem::stop(ChannelId channel) {
    std::erase_if(ending_, [&](const Voice& v) { return v.id == channel; });
    const auto it = voices_.find(channel);
    if (it == voices_.end()) return;
    if (const int c = it->second.mixChannel; c >= 0) {
        Mix_HaltChannel(c);
        channelVoice_[static_cast<std::size_t>(c)] = NO_CHANNEL;
        stopped_.push_back(c);
    }
    voices_.erase(it);
}

void MixerSoundSystem::setVolume(ChannelId channel, double volume) {
    Voice* voice = find(channel);
    if (!voice) return;
    voice->volume = clampVolume(volume);
    if (voice->mixChannel >= 0) Mix_Volume(voice->mixChannel, mixerVolume(voice->volume));
}

double MixerSoundSystem::volume(ChannelId channel) const {
    const Voice* voice = find(channel);
    return voice ? voice->volume : 0.0;
}

bool MixerSoundSystem::isPlaying(ChannelId channel) const { return find(channel) != nullptr; }

void MixerSoundSystem::onComplete(ChannelId channel, std::function<void()> handler) {
    if (Voice* voice = find(channel)) voice->onComplete = std::move(handler);
}

void MixerSoundSystem::endVoice(std::map<ChannelId, Voice>::iterator it) {
    ending_.push_back(std::move(it->second));
    voices_.erase(it);
}

void MixerSoundSystem::collectFinishedChannels(std::vector<int>& quarantined) {
    std::vector<int> finished;
    {
        std::lock_guard lock(finishedQueue().mutex);
        // Copied, not swapped, so the queue keeps its room.
        finished = finishedQueue().channels;
        finishedQueue().channels.clear();
    }
    for (const int c : finished) {
        // A stopped channel's notice is the halt's own (or a natural end that the stop beat).
        if (c < 0 || c >= static_cast<int>(channelVoice_.size())) continue;
        if (std::find(quarantined.begin(), quarantined.end(), c) != quarantined.end()) continue;
        const ChannelId id = channelVoice_[static_cast<std::size_t>(c)];
        if (id == NO_CHANNEL) continue;
        channelVoice_[static_cast<std::size_t>(c)] = NO_CHANNEL;
        freeChannels_.push_back(c);
        if (const auto it = voices_.find(id); it != voices_.end()) endVoice(it);
    }
}

void MixerSoundSystem::collectTimedVoices() {
    const double now = clock().nowMs();
    for (auto it = voices_.begin(); it != voices_.end();) {
        const auto current = it++;
        if (current->second.mixChannel < 0 && now >= current->second.endMs) endVoice(current);
    }
}

void MixerSoundSystem::dropUnusedConversions() {
    std::erase_if(conversions_,
                  [](const auto& entry) { return entry.second->source.expired() && entry.second.use_count() == 1; });
}

void MixerSoundSystem::update() {
    std::vector<int> quarantined = std::move(stopped_);
    stopped_.clear();
    if (open_) collectFinishedChannels(quarantined);
    freeChannels_.insert(freeChannels_.end(), quarantined.begin(), quarantined.end());
    collectTimedVoices();
    // Handlers may play and stop freely, so each one is taken off the list before it runs.
    while (!ending_.empty()) {
        std::function<void()> handler = std::move(ending_.front().onComplete);
        ending_.erase(ending_.begin());
        if (handler) handler();
    }
    dropUnusedConversions();
}

}  // namespace pf
