#include "core/Audio.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetLibrary.h"
#include "core/MusicTable.h"
#include "core/SoundEffectTable.h"
#include "core/global.h"

namespace {

// Where nothing is heard only a sound's length counts, and a track is not worth making.
Ptr<const pf::SoundData> soundNamed(const char* name) {
    auto& library = assets::AssetLibrary::instance();
    return pf::sound().wantsSamples() ? library.sound(name) : library.soundOutline(name);
}

double sanitisedVolume(double volume) { return std::isnan(volume) ? 1.0 : std::clamp(volume, 0.0, 1.0); }

}  // namespace

Audio::~Audio() {
    // The channel's end handler points at this player, and a loop would play on for ever:
    // neither may outlive it.
    stopMusic();
}

void Audio::play_bgm(int id) {
    bgm_id = id;
    stopMusic();
    const MusicTrack* track = findMusicTrack(id);
    if (track == nullptr || musicHeld_) return;
    bgm = soundNamed(track->track);
    switch (track->atEnd) {
        case TrackEnd::RunIntoLoop:
            // The loop is queued behind the intro now, so the sound system runs the join itself.
            bgm_chan = pf::sound().playLooping(bgm, soundNamed(track->loop), effective(bgm_transform));
            pf::sound().onComplete(bgm_chan, [this] { introComplete(); });
            break;
        case TrackEnd::Repeat: bgmLoop(); break;
        case TrackEnd::Silence: bgm_chan = pf::sound().play(bgm, effective(bgm_transform)); break;
    }
}

void Audio::introComplete() {
    pf::sound().onComplete(bgm_chan, {});
    const MusicTrack* intro = findMusicTrack(bgm_id);
    if (intro == nullptr || intro->loop == nullptr) return;
    // The loop already plays on the intro's channel; it becomes the current track.
    bgm = soundNamed(intro->loop);
}

void Audio::bgmLoop() {
    if (!bgm) return;
    bgm_chan = pf::sound().playLooping(nullptr, bgm, effective(bgm_transform));
}

void Audio::play_se(int id) {
    last_se = (last_se + 1) % SE_RING_SIZE;
    const SoundEffect* effect = findSoundEffect(id);
    if (effect == nullptr) {
        applyEffectVolume();
        return;
    }
    se[last_se] = soundNamed(effect->sound);
    se_chan = pf::sound().play(se[last_se], effective(se_transform));
    std::erase_if(effectChannels_, [](pf::ChannelId channel) { return !pf::sound().isPlaying(channel); });
    effectChannels_.push_back(se_chan);
}

void Audio::applyMusicVolume() { pf::sound().setVolume(bgm_chan, effective(bgm_transform)); }

void Audio::applyEffectVolume() { pf::sound().setVolume(se_chan, effective(se_transform)); }

void Audio::restoreVolumes(double bgmVolume, double seVolume) {
    bgm_transform.volume = sanitisedVolume(bgmVolume);
    se_transform.volume = sanitisedVolume(seVolume);
}

void Audio::setMuted(bool muted) {
    global::mute = muted;
    applyMusicVolume();
    applyEffectVolume();
    for (pf::ChannelId channel : effectChannels_)
        if (pf::sound().isPlaying(channel)) pf::sound().setVolume(channel, effective(se_transform));
}

bool Audio::muted() const { return global::mute; }

void Audio::stopMusic() {
    // Drop the end handler first: a stopped track must never come back through it.
    pf::sound().onComplete(bgm_chan, {});
    pf::sound().stop(bgm_chan);
}

double Audio::effective(const VolumeSetting& setting) const { return muted() ? 0.0 : setting.volume; }

void playSe(int id) {
    if (global::audio) global::audio->play_se(id);
}
