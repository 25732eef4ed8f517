/*
 * Sums the playing voices into a float block, limits it and writes 16-bit samples, at most 1024
 * frames at a time. start() adds a voice, mix() has addVoice() advance it and drops it once it
 * ends, and takeFinished() later collects the ids noted on the way. Voices only point at their
 * samples, so that memory must outlive them.
 */
#include "platform/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace pf {

namespace {

constexpr std::size_t BLOCK_FRAMES = 1024;
constexpr float FULL_SCALE = 32768.0f;

void addPart(const SoundMixer::Part& part, std::size_t from, std::size_t frames, int channels, float gain, float* out) {
    const std::size_t count = frames * static_cast<std::size_t>(channels);
    const std::int16_t* in = part.samples + from * static_cast<std::size_t>(channels);
    for (std::size_t i = 0; i < count; ++i) out[i] += static_cast<float>(in[i]) * gain;
}

}  // namespace

SoundMixer::SoundMixer(int channels, int sampleRate)
    : channels_(std::max(1, channels)), block_(BLOCK_FRAMES * static_cast<std::size_t>(channels_)), limiter_(sampleRate) {
    // Room enough that the audio thread rarely has to allocate.
    voices_.reserve(64);
    finished_.reserve(256);
}

void SoundMixer::start(ChannelId id, Part first, Part loop, float gain) {
    // A null part counts as empty, so addPart() never reads through it.
    if (!first.samples) first.frames = 0;
    if (!loop.samples) loop.frames = 0;
    voices_.push_back(
        {.id = id, .first = first, .loop = loop, .gain = gain, .at = 0, .inLoop = first.samples == nullptr && loop.frames > 0});
}

void SoundMixer::stop(ChannelId id) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == id; });
    // An end already noted is dropped too, so takeFinished() does not report a stopped voice.
    std::erase(finished_, id);
}

void SoundMixer::setGain(ChannelId id, float gain) {
    for (Voice& v : voices_)
        if (v.id == id) v.gain = gain;
}

bool SoundMixer::has(ChannelId id) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
}

// With a first part of 3 frames and a loop of 2, a call for 8 takes 3, notes the end, then takes
// 2, 2 and 1, leaving at = 1. A part that ends exactly with the block is only noticed on the next
// call.
bool SoundMixer::addVoice(Voice& voice, float* block, std::size_t frames) {
    const float gain = voice.gain * MASTER_GAIN / FULL_SCALE;
    std::size_t done = 0;
    while (done < frames) {
        const Part& part = voice.inLoop ? voice.loop : voice.first;
        if (voice.at >= part.frames) {
            voice.at = 0;
            // inLoop is set only when the loop has frames; an empty loop would spin here forever.
            if (voice.inLoop) continue;
            finished_.push_back(voice.id);
            if (voice.loop.frames == 0) return false;
            voice.inLoop = true;
            continue;
        }
        const std::size_t take = std::min(frames - done, part.frames - voice.at);
        addPart(part, voice.at, take, channels_, gain, block + done * static_cast<std::size_t>(channels_));
        voice.at += take;
        done += take;
    }
    return true;
}

void SoundMixer::mix(std::int16_t* out, std::size_t frames) {
    const auto width = static_cast<std::size_t>(channels_);
    while (frames > 0) {
        const std::size_t count = std::min(frames, BLOCK_FRAMES);
        std::fill(block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(count * width), 0.0f);
        std::erase_if(voices_, [&](Voice& v) { return !addVoice(v, block_.data(), count); });
        limiter_.process(block_.data(), count, channels_);
        for (std::size_t i = 0; i < count * width; ++i) {
            const long s = std::lround(block_[i] * FULL_SCALE);
            out[i] = static_cast<std::int16_t>(std::clamp(s, -32768L, 32767L));
        }
        out += count * width;
        frames -= count;
    }
}

void SoundMixer::takeFinished(std::vector<ChannelId>& into) {
    // Appends, so ids the caller already holds stay in front.
    into.insert(into.end(), finished_.begin(), finished_.end());
    finished_.clear();
}

}  // namespace pf
