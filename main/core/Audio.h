#pragma once
#include <array>
#include <vector>

#include "core/SoundIds.h"
#include "core/VolumeSetting.h"
#include "platform/SoundSystem.h"

// Plays the background music and the sound effects by id, on the process's sound system.
// Music runs on one channel at a time; an intro runs on into its area's loop, a loop starts
// again at its end, the game-over tune plays once. The sound system runs both joins itself
// (the loop is handed over with the intro), so none waits for the game's next frame. Each effect gets a fresh channel and
// plays on to its end; the ring only remembers the five newest.
//
// Two volume settings (0 or 1) apply to every channel started. The M key's mute (the
// registry's `mute`, written only through setMuted) is kept apart from them: while muted
// every sound is silent, the ones already playing included, but the settings keep what the
// player chose in Options, so unmuting gives back exactly that, and
// storedBgmVolume()/storedSeVolume() are what a saver writes to the store, mute or not.
class Audio {
public:
    static constexpr int SE_RING_SIZE = 5;

    Audio() = default;
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    int bgm_id = BGM_TITLE_THEME;    // the id last asked for; an intro's id stays while its loop plays
    int last_se = SE_RING_SIZE - 1;  // so that the first effect takes slot 0
    pf::ChannelId bgm_chan = pf::NO_CHANNEL;
    pf::ChannelId se_chan = pf::NO_CHANNEL;
    Ptr<const pf::SoundData> bgm;  // the track now playing (after an intro, its loop)
    std::array<Ptr<const pf::SoundData>, SE_RING_SIZE> se;
    VolumeSetting se_transform;
    VolumeSetting bgm_transform;

    // Stops the music that plays and starts track `id` from its beginning (also when it is the
    // one already playing). An id outside the table leaves silence.
    void play_bgm(int id);
    // Starts effect `id` on a new channel; nothing already sounding is cut short.
    void play_se(int id);
    // The intro's end handler: its loop, already playing on the same channel, becomes `bgm`.
    void introComplete();
    // Starts `bgm` on a new channel, round and round for ever.
    void bgmLoop();

    // Applies the music setting (silenced while muted) to bgm_chan, and the effect setting to
    // se_chan, at once. Whoever changes a setting calls these.
    void applyMusicVolume();
    void applyEffectVolume();

    // Silences (or gives back) the music and every effect still sounding.
    void setMuted(bool muted);
    bool muted() const;
    // The volumes as the player set them, without the mute: what the store keeps.
    double storedBgmVolume() const { return bgm_transform.volume; }
    double storedSeVolume() const { return se_transform.volume; }
    // Takes the volumes read back from the store. Anything but a number in [0, 1] is clamped
    // into it (not a number counts as full), so a damaged store cannot make a channel blare.
    void restoreVolumes(double bgmVolume, double seVolume);

    // While the game is paused no music starts: play_bgm stops what plays and only records the
    // id, which the resume then plays.
    void setMusicHeld(bool held) { musicHeld_ = held; }

private:
    void stopMusic();
    double effective(const VolumeSetting& setting) const;

    bool musicHeld_ = false;
    // Every effect channel started and not yet seen to end: the mute reaches them all.
    std::vector<pf::ChannelId> effectChannels_;
};

// Plays effect `id` on the game's audio player; nothing before the registry has one (tests,
// tools, a window made before start-up).
void playSe(int id);
