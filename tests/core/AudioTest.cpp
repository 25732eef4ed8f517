/*
 * Steps the music and effects player through a NullSoundSystem, so that starts, ends, loops and
 * volumes can be checked to the exact frame. The fixture installs that system, registers short
 * sounds and then builds the player; the tests give it orders, advance time with frames() and read
 * back the system's channels and its list of plays. No time passes between calls to frames(), so
 * sounds started together run level. The list of plays grows until clearPlays() empties it, so the
 * place of that call decides what a test counts.
 */
#include "core/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "core/MusicTable.h"
#include "core/SoundEffectTable.h"
#include "platform/NullSoundSystem.h"
#include "platform/SoundSystem.h"

namespace {

// The sample counts and the sound system share this rate, which makes one update() equal to one
// frame of lengthOf().
constexpr int FPS = 30;

// Every track and effect gets a short sound of a known length in frames, so the tests can
// step to the exact frame a sound ends.
int lengthOf(const std::string& name) { return 3 + static_cast<int>(name.size() % 7); }

// Lengths run from 3 to 9 frames: "ShopBGM" has 7 letters and gets 3 + 0, "GameOvermp3" has 11 and
// gets 3 + 4 = 7. With at least 3 frames, a sound is still running one frame before its end.
void registerShortSounds() {
    auto& library = assets::AssetLibrary::instance();
    auto add = [&](const std::string& name) {
        // The loader holds its own copy of the name, so it does not depend on the reference given
        // to add, which may be gone when the sound is loaded.
        library.registerSound(name, [name] {
            auto sound = std::make_shared<pf::SoundData>();
            sound->name = name;
            // At a sample rate of 8000, for example, 3 frames come to 3 * 8000 / 30 = 800 samples.
            sound->samples.assign(static_cast<std::size_t>(lengthOf(name) * sound->sampleRate / FPS), 0);
            return sound;
        });
    };
    for (const MusicTrack& track : musicTable()) add(track.track);
    for (const SoundEffect& effect : soundEffectTable()) add(effect.sound);
}

class AudioTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the move, which leaves system empty; afterwards sound only
    // watches an object owned elsewhere. The player is built last, once the system and the sounds
    // are in place.
    void SetUp() override {
        auto system = std::make_unique<pf::NullSoundSystem>(FPS, pf::NullSoundSystem::Record::Plays);
        sound = system.get();
        pf::setSoundSystem(std::move(system));
        registerShortSounds();
        audio = std::make_shared<Audio>();
    }
    // The player goes first, while the sound system it plays on is still installed. If a test has
    // already reset audio, the second reset does nothing.
    void TearDown() override {
        audio.reset();
        pf::setSoundSystem(nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) sound->update();
    }
    std::vector<std::string> playing() const { return sound->playing(); }
    // Gives the names in the order the plays were recorded. A loop going round on its channel adds
    // no entry, so a track started anew can be told from one that merely repeats.
    std::vector<std::string> playedNames() const {
        std::vector<std::string> names;
        for (const auto& play : sound->plays()) names.push_back(play.name);
        return names;
    }

    pf::NullSoundSystem* sound = nullptr;
    Ptr<Audio> audio;
};

using Names = std::vector<std::string>;

// The loop takes over the intro's channel on the frame the intro ends, with the intro's id
// kept; then it goes round on that channel for ever, each round straight after the last.
TEST_F(AudioTest, EachIntroRunsIntoItsLoopWhichThenRepeatsWithTheIntroIdKept) {
    for (const MusicTrack& intro : musicTable()) {
        if (intro.atEnd != TrackEnd::RunIntoLoop) continue;
        SCOPED_TRACE(intro.track);
        sound->clearPlays();
        // This must also stop the loop left running by the intro before it, or playing() would
        // list two names.
        audio->play_bgm(intro.id);
        const pf::ChannelId channel = audio->bgm_chan;
        frames(lengthOf(intro.track) - 1);
        EXPECT_EQ(playing(), Names{intro.track});
        frames(1);
        EXPECT_EQ(playing(), Names{intro.loop});
        EXPECT_EQ(audio->bgm_chan, channel);
        EXPECT_EQ(audio->bgm_id, intro.id);
        EXPECT_EQ(audio->bgm->name, intro.loop);
        EXPECT_EQ(sound->framesLeft(channel), lengthOf(intro.loop));
        // The loop's own end must bring the loop back, not the intro.
        frames(3 * lengthOf(intro.loop));
        // Three further rounds of the loop still leave a single entry for it. The outer
        // parentheses keep the comma inside the braces from splitting the macro's arguments.
        EXPECT_EQ(playedNames(), (Names{intro.track, intro.loop}));
        EXPECT_EQ(playing(), Names{intro.loop});
        EXPECT_EQ(audio->bgm_chan, channel);
    }
}

TEST_F(AudioTest, LoopsGoRoundOnOneChannelForEverAndTheGameOverTunePlaysOnce) {
    for (const MusicTrack& track : musicTable()) {
        if (track.atEnd != TrackEnd::Repeat) continue;
        SCOPED_TRACE(track.track);
        sound->clearPlays();
        audio->play_bgm(track.id);
        const pf::ChannelId first = audio->bgm_chan;
        frames(lengthOf(track.track) - 1);
        // One frame before the end, the channel must report exactly one frame left; the next
        // update then has to show a full length again, with no silent frame between.
        EXPECT_EQ(sound->framesLeft(first), 1);
        frames(1);
        // The next round began on the frame the last one ended.
        EXPECT_EQ(sound->framesLeft(first), lengthOf(track.track));
        frames(5 * lengthOf(track.track));
        EXPECT_EQ(playing(), Names{track.track});
        EXPECT_EQ(audio->bgm_chan, first);
        EXPECT_EQ(sound->plays().size(), 1u);
    }

    audio->play_bgm(BGM_GAME_OVER);
    // Cleared after the start this time, so the list begins empty and any replay of the tune would
    // show up in it.
    sound->clearPlays();
    frames(lengthOf("GameOvermp3"));
    EXPECT_TRUE(playing().empty());
    // Long enough for a late restart to appear, as the tune itself lasts 7 frames. The id stays
    // even though nothing sounds any more.
    frames(200);
    EXPECT_TRUE(sound->plays().empty());
    EXPECT_EQ(audio->bgm_id, BGM_GAME_OVER);
}

TEST_F(AudioTest, AskingForThePlayingTrackRestartsItFromItsBeginning) {
    audio->play_bgm(BGM_SHOP);
    // Two of the 3 frames of "ShopBGM" have passed, so a full count afterwards proves a restart
    // and not a track left running.
    frames(2);
    const pf::ChannelId old = audio->bgm_chan;
    audio->play_bgm(BGM_SHOP);
    EXPECT_FALSE(sound->isPlaying(old));
    EXPECT_EQ(playing(), Names{"ShopBGM"});
    EXPECT_EQ(sound->framesLeft(audio->bgm_chan), lengthOf("ShopBGM"));
}

// A stopped track must never come back: neither a loop through its own end handler nor an
// intro through its loop.
TEST_F(AudioTest, ATrackThatWasStoppedNeverComesBack) {
    audio->play_bgm(BGM_ANCIENT_TEMPLE);
    // Each call replaces the track before it, so a loop and an intro are both cut off before their
    // ends, with end handling still pending.
    audio->play_bgm(BGM_EARTH_CAVE_INTRO);
    audio->play_bgm(BGM_SHOP);
    sound->clearPlays();
    frames(lengthOf("ShopBGM") - 1);
    EXPECT_TRUE(sound->plays().empty());
    // Runs well past the ends the two stopped tracks would have had, since no sound here is longer
    // than 9 frames.
    frames(40);
    for (const auto& play : sound->plays()) EXPECT_EQ(play.name, "ShopBGM");
    EXPECT_EQ(playing(), Names{"ShopBGM"});
}

TEST_F(AudioTest, UnknownMusicIdsStopTheMusicAndLeaveSilence) {
    // The ids lie below the table, above it and at the far end of the int range. Each round starts
    // a real track first, so the silence has to come from the unknown id.
    for (int id : {-1, 13, 1000, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(id);
        audio->play_bgm(BGM_TITLE_THEME);
        sound->clearPlays();
        audio->play_bgm(id);
        EXPECT_EQ(audio->bgm_id, id);
        EXPECT_TRUE(playing().empty());
        frames(30);
        EXPECT_TRUE(sound->plays().empty());
    }
}

TEST_F(AudioTest, EffectsOverlapInARingOfFiveSlots) {
    std::vector<int> slots;
    std::vector<pf::ChannelId> channels;
    // Six effects for five slots: the sixth wraps round to slot 0. No frame passes in between, so
    // all six also end together after 3 frames.
    for (int i = 0; i < 6; ++i) {
        audio->play_se(SE_BITE);
        slots.push_back(audio->last_se);
        channels.push_back(audio->se_chan);
    }
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    // Reusing slot 0 stops nothing: all six sound at once, the first included.
    EXPECT_EQ(playing().size(), 6u);
    EXPECT_TRUE(sound->isPlaying(channels.front()));
    EXPECT_EQ(audio->se_chan, channels.back());
    frames(lengthOf("bitemp3"));
    EXPECT_TRUE(playing().empty());
}

TEST_F(AudioTest, AnUnknownEffectAdvancesTheRingAndPlaysNothing) {
    audio->play_se(SE_HEAL);
    const pf::ChannelId newest = audio->se_chan;
    for (int id : {-1, 28, 500}) {
        const int before = audio->last_se;
        audio->play_se(id);
        // The slot moves on although nothing starts, while se_chan keeps pointing at the last
        // effect that did play.
        EXPECT_EQ(audio->last_se, (before + 1) % 5);
        EXPECT_EQ(audio->se_chan, newest);
    }
    EXPECT_EQ(sound->plays().size(), 1u);
    EXPECT_TRUE(sound->isPlaying(newest));
}

TEST_F(AudioTest, NewChannelsTakeTheVolumeSettings) {
    audio->bgm_transform.volume = 0;
    audio->se_transform.volume = 0;
    audio->play_bgm(BGM_TITLE_THEME);
    audio->play_se(SE_SHOW_WINDOW);
    // A silent track still runs, so turning the music back on is heard at once.
    EXPECT_TRUE(sound->isPlaying(audio->bgm_chan));
    EXPECT_EQ(sound->volume(audio->bgm_chan), 0.0);
    EXPECT_EQ(sound->volume(audio->se_chan), 0.0);
    audio->bgm_transform.volume = 1;
    // The call carries the changed setting to the channel already running; for effects, the new
    // value is checked on the next one started.
    audio->applyMusicVolume();
    EXPECT_EQ(sound->volume(audio->bgm_chan), 1.0);
    // The loop after the track's end keeps the setting too.
    frames(lengthOf("TitleTheme"));
    EXPECT_EQ(sound->volume(audio->bgm_chan), 1.0);

    audio->se_transform.volume = 1;
    audio->play_se(SE_SHOW_WINDOW);
    EXPECT_EQ(sound->volume(audio->se_chan), 1.0);
}

TEST_F(AudioTest, TheMuteSilencesWithoutChangingTheVolumesToStore) {
    audio->play_bgm(BGM_SWAMP_INTRO);
    audio->play_se(SE_SWORD);
    // se_chan follows the newest effect, so the earlier channel is kept here to show that muting
    // reaches it too.
    const pf::ChannelId older = audio->se_chan;
    audio->play_se(SE_BITE);
    audio->setMuted(true);
    EXPECT_EQ(sound->volume(audio->bgm_chan), 0.0);
    EXPECT_EQ(sound->volume(audio->se_chan), 0.0);
    EXPECT_EQ(sound->volume(older), 0.0) << "every effect still sounding is silenced";
    EXPECT_EQ(audio->storedBgmVolume(), 1.0);
    EXPECT_EQ(audio->storedSeVolume(), 1.0);
    // Channels started while muted are silent too, the loop after an intro included.
    frames(lengthOf("SwampIntro"));
    // Looks at the last name alone, so an effect still listed before the loop does not matter.
    EXPECT_EQ(playing().back(), "Swamp");
    EXPECT_EQ(sound->volume(audio->bgm_chan), 0.0);
    audio->play_se(SE_HEAL);
    EXPECT_EQ(sound->volume(audio->se_chan), 0.0);

    audio->setMuted(false);
    EXPECT_EQ(sound->volume(audio->bgm_chan), 1.0);
    EXPECT_EQ(sound->volume(audio->se_chan), 1.0);
}

TEST_F(AudioTest, HeldMusicRecordsTheIdAndStartsNothing) {
    audio->play_bgm(BGM_VOLCANO_INTRO);
    audio->setMusicHeld(true);
    audio->play_bgm(BGM_GAME_OVER);
    EXPECT_EQ(audio->bgm_id, BGM_GAME_OVER);
    EXPECT_TRUE(playing().empty());
    audio->setMusicHeld(false);
    // The recorded id is enough to start the right track once the hold is lifted.
    audio->play_bgm(audio->bgm_id);
    EXPECT_EQ(playing(), Names{"GameOvermp3"});
}

TEST_F(AudioTest, VolumesFromTheStoreAreKeptBetweenSilentAndFull) {
    // A NaN that slipped through would fail the comparison below, because NaN equals nothing,
    // itself included; it has to come back as full volume.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double given;
        double kept;
    } cases[] = {{.given = 0, .kept = 0},  {.given = 1, .kept = 1}, {.given = 0.5, .kept = 0.5},
                 {.given = -3, .kept = 0}, {.given = 7, .kept = 1}, {.given = nan, .kept = 1}};
    for (const auto& c : cases) {
        audio->restoreVolumes(c.given, c.given);
        EXPECT_EQ(audio->storedBgmVolume(), c.kept) << c.given;
        EXPECT_EQ(audio->storedSeVolume(), c.kept) << c.given;
    }
}

TEST_F(AudioTest, APlayerThatIsGoneLeavesNoHandlerBehind) {
    audio->play_bgm(BGM_CATACOMBS_INTRO);
    audio.reset();
    // The intro lasts 3 frames, so 8 updates go past the point where its loop would have started.
    frames(lengthOf("CatacombsIntro") + 5);  // would call into the freed player
    EXPECT_TRUE(playing().empty());
}

}  // namespace
