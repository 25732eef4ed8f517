#include "platform/MixerSoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/Services.h"

namespace pf {

namespace {

constexpr int DEVICE_RATE = 44100;
constexpr int DEVICE_CHANNELS = 2;
constexpr int DEVICE_CHUNK_FRAMES = 1024;
constexpr int MAX_SOURCE_CHANNELS = 8;
constexpr double NEVER = std::numeric_limits<double>::infinity();

// An intro that cannot be played still takes its turn (of no frames) before the loop, so its
// end handler runs as it would have.
constexpr std::int16_t NO_SAMPLES[1] = {0};

}  // namespace

// A sound in the device's format. A sound made in that format already is not copied: the
// mixer reads its own samples (`direct`), and each voice playing it holds the sound, so the
// samples outlive every voice that reads them.
struct MixerSoundSystem::Converted {
    std::weak_ptr<const SoundData> source;
    std::vector<std::int16_t> samples;
    SoundMixer::Part part;
    bool playable = false;
    bool direct = false;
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
    if (format != AUDIO_S16SYS) {
        logMessage("Sound is off: the audio device does not take 16-bit samples.");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer_ = std::make_unique<SoundMixer>(deviceChannels_, deviceRate_);
    // Everything is mixed by our own mixer, after the (silent) mixer channels.
    Mix_SetPostMix(postMix, this);
    return true;
}

MixerSoundSystem::~MixerSoundSystem() {
    if (!open_) return;
    // Takes the audio lock, so no post-mix call is running once it returns.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSoundSystem::postMix(void* self, unsigned char* stream, int bytes) {
    auto* system = static_cast<MixerSoundSystem*>(self);
    std::lock_guard lock(system->mixLock_);
    const auto frameBytes = static_cast<std::size_t>(system->deviceChannels_) * sizeof(std::int16_t);
    system->mixer_->mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / frameBytes);
}

std::shared_ptr<MixerSoundSystem::Converted> MixerSoundSystem::convert(const Ptr<const SoundData>& sound) {
    const auto known = conversions_.find(sound.get());
    // The same address with an expired source is a new sound that reuses freed memory.
    if (known != conversions_.end() && known->second->source.lock() == sound) return known->second;

    auto converted = std::make_shared<Converted>();
    // Kept even when the sound cannot be converted, so that is reported once, not per play.
    conversions_[sound.get()] = converted;
    converted->source = sound;
    const std::size_t frames = sound->samples.size() / static_cast<std::size_t>(std::max(1, sound->channels));
    if (frames == 0 || sound->channels <= 0 || sound->channels > MAX_SOURCE_CHANNELS || sound->sampleRate <= 0) return converted;

    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(sound->channels), sound->sampleRate,
                                         deviceFormat_, static_cast<Uint8>(deviceChannels_), deviceRate_);
    if (needed < 0) {
        logMessage("Sound " + sound->name + " cannot be played: " + SDL_GetError());
        return converted;
    }
    const std::size_t sourceSamples = frames * static_cast<std::size_t>(sound->channels);
    if (needed == 0) {
        converted->part = {.samples = sound->samples.data(), .frames = frames};
        converted->direct = true;
        converted->playable = true;
        return converted;
    }
    converted->samples.resize(sourceSamples * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted->samples.data(), sound->samples.data(), sourceSamples * sizeof(std::int16_t));
    cvt.buf = reinterpret_cast<Uint8*>(converted->samples.data());
    cvt.len = static_cast<int>(sourceSamples * sizeof(std::int16_t));
    if (SDL_ConvertAudio(&cvt) != 0) {
        logMessage("Sound " + sound->name + " cannot be converted: " + SDL_GetError());
        converted->samples.clear();
        return converted;
    }
    converted->samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t));
    converted->samples.shrink_to_fit();
    converted->part = {.samples = converted->samples.data(),
                       .frames = converted->samples.size() / static_cast<std::size_t>(deviceChannels_)};
    converted->playable = converted->part.frames > 0;
    return converted;
}

ChannelId MixerSoundSystem::play(const Ptr<const SoundData>& sound, double volume) { return start(sound, nullptr, volume); }

ChannelId MixerSoundSystem::playLooping(const Ptr<const SoundData>& intro, const Ptr<const SoundData>& loop, double volume) {
    if (!loop) return play(intro, volume);
    return start(intro, loop, volume);
}

ChannelId MixerSoundSystem::start(const Ptr<const SoundData>& first, const Ptr<const SoundData>& loop, double volume) {
    const ChannelId id = next_++;
    Voice voice{.volume = clampVolume(volume),
                .looping = loop != nullptr,
                .mixed = false,
                .endMs = 0.0,
                .onComplete = {},
                .data = {},
                .sources = {}};
    // A loop alone has no first part; an intro that cannot be played has one of no frames.
    SoundMixer::Part firstPart;
    SoundMixer::Part loopPart;
    bool playable = open_;
    for (const Ptr<const SoundData>* sound : {&first, &loop}) {
        if (!*sound) continue;
        std::shared_ptr<Converted> data = open_ ? convert(*sound) : nullptr;
        const bool isLoop = sound == &loop;
        if (!data || !data->playable) {
            // A loop that cannot be heard is still timed; an intro that cannot is skipped.
            if (isLoop) playable = false;
            if (!isLoop) firstPart = {.samples = NO_SAMPLES, .frames = 0};
            continue;
        }
        (isLoop ? loopPart : firstPart) = data->part;
        if (data->direct) voice.sources.push_back(*sound);
        voice.data.push_back(std::move(data));
    }
    if (playable && (loopPart.frames > 0 || firstPart.frames > 0)) {
        std::lock_guard lock(mixLock_);
        mixer_->start(id, firstPart, loopPart, static_cast<float>(voice.volume));
        voice.mixed = true;
    } else {
        voice.data.clear();
        voice.sources.clear();
        const bool loopOnly = loop && !first;
        voice.endMs = loopOnly ? NEVER : clock().nowMs() + (first ? first->seconds() * 1000.0 : 0.0);
    }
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
    std::erase_if(pending_, [&](const Pending& p) { return p.id == channel; });
    const auto it = voices_.find(channel);
    if (it == voices_.end()) return;
    if (it->second.mixed) {
        std::lock_guard lock(mixLock_);
        mixer_->stop(channel);
    }
    // Only now, with the mixer no longer reading them, may the samples go.
    voices_.erase(it);
}

void MixerSoundSystem::setVolume(ChannelId channel, double volume) {
    Voice* voice = find(channel);
    if (!voice) return;
    voice->volume = clampVolume(volume);
    if (!voice->mixed) return;
    std::lock_guard lock(mixLock_);
    mixer_->setGain(channel, static_cast<float>(voice->volume));
}

double MixerSoundSystem::volume(ChannelId channel) const {
    const Voice* voice = find(channel);
    return voice ? voice->volume : 0.0;
}

bool MixerSoundSystem::isPlaying(ChannelId channel) const { return find(channel) != nullptr; }

void MixerSoundSystem::onComplete(ChannelId channel, std::function<void()> handler) {
    if (Voice* voice = find(channel)) voice->onComplete = std::move(handler);
}

void MixerSoundSystem::firstPartEnded(ChannelId id) {
    const auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& voice = it->second;
    // The handler runs once: a looping voice plays on, but its first part does not come back.
    pending_.push_back({.id = id, .handler = std::move(voice.onComplete)});
    voice.onComplete = {};
    if (voice.looping) {
        voice.endMs = NEVER;
        return;
    }
    voices_.erase(it);
}

void MixerSoundSystem::dropUnusedConversions() {
    std::erase_if(conversions_,
                  [](const auto& entry) { return entry.second->source.expired() && entry.second.use_count() == 1; });
}

void MixerSoundSystem::update() {
    std::vector<ChannelId> ended;
    if (open_) {
        std::lock_guard lock(mixLock_);
        mixer_->takeFinished(ended);
    }
    const double now = clock().nowMs();
    for (const auto& [id, voice] : voices_)
        if (!voice.mixed && now >= voice.endMs) ended.push_back(id);
    for (const ChannelId id : ended) firstPartEnded(id);
    // Handlers may play and stop freely, so each one is taken off the list before it runs.
    while (!pending_.empty()) {
        std::function<void()> handler = std::move(pending_.front().handler);
        pending_.erase(pending_.begin());
        if (handler) handler();
    }
    dropUnusedConversions();
}

}  // namespace pf
