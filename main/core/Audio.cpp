#include "core/Audio.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetLibrary.h"
#include "core/MusicTable.h"
#include "core/SoundEffectTable.h"
#include "core/global.h"

namespace {

Ptr<const pf::SoundData> soundNamed(const char* name) { return assets::AssetLibrary::instance().sound(name); }

double sanitisedVolume(double volume) { return std::isnan(volume) ? 1.0 : std::clamp(volume, 0.0, 1.0); }

}  // namespace

Audio::~Audio() {
    // The channel's end handler points at this player; it must not outlive it.
    pf::sound().onComplete(bgm_chan, {});
}

void Audio::play_bgm(int id) {
    bgm_id = id;
    stopMusic();
    const MusicTrack* track = findMusicTrack(id);
    if (track == nullptr || musicHeld_) return;
    bgm = soundNamed(track->track);
    bgm_chan = pf::sound().play(bgm, effective(bgm_transform));
    switch (track->atEnd) {
        case TrackEnd::RunIntoLoop: pf::sound().onComplete(bgm_chan, [this] { introComplete(); }); break;
        case TrackEnd::Repeat: pf::sound().onComplete(bgm_chan, [this] { bgmLoop(); }); break;
        case TrackEnd::Silence: break;
    }
}

void Audio::introComplete() {
    pf::sound().onComplete(bgm_chan, {});
    const MusicTrack* intro = findMusicTrack(bgm_id);
    if (intro == nullptr || intro->loop == nullptr) return;
    // The loop becomes the current track, so that its own end replays the loop, not the intro.
    bgm = soundNamed(intro->loop);
    bgmLoop();
}

void Audio::bgmLoop() {
    if (!bgm) return;
    bgm_chan = pf::sound().play(bgm, effective(bgm_transform));
    pf::sound().onComplete(bgm_chan, [this] { bgmLoop(); });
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
