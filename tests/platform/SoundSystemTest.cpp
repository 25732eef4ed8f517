#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>

#include <unistd.h>

#include "platform/MixerSoundSystem.h"
#include "platform/NullSoundSystem.h"
#include "platform/Scripted.h"
#include "platform/Services.h"
#include "platform/SoundSystem.h"
#include "support/LogCapture.h"

using pf::ChannelId;
using pf::NullSoundSystem;
using pf::SoundData;

namespace {

Ptr<const SoundData> tone(const std::string& name, std::size_t frames, int rate = 44100, int channels = 1) {
    auto data = std::make_shared<SoundData>();
    data->name = name;
    data->sampleRate = rate;
    data->channels = channels;
    data->samples.resize(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < data->samples.size(); ++i) {
        data->samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) * 0.05));
    }
    return data;
}

// Updates until the channel ends or the time runs out, as the front end would each frame.
bool waitForEnd(pf::SoundSystem& system, ChannelId channel, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (system.isPlaying(channel) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        system.update();
    }
    return !system.isPlaying(channel);
}

}  // namespace

TEST(NullSoundSystemTest, LengthInFramesRoundsUp) {
    struct Case {
        std::size_t frames;
        int rate;
        int channels;
        double fps;
        int expected;
    };
    const Case cases[] = {
        {.frames = 4410, .rate = 44100, .channels = 1, .fps = 30, .expected = 3},  // exactly 0.1 s
        {.frames = 4411, .rate = 44100, .channels = 1, .fps = 30, .expected = 4},
        {.frames = 4410, .rate = 44100, .channels = 2, .fps = 30, .expected = 3},  // frames, not samples
        {.frames = 44100, .rate = 44100, .channels = 1, .fps = 30, .expected = 30},
        {.frames = 22050, .rate = 22050, .channels = 1, .fps = 60, .expected = 60},
        {.frames = 1, .rate = 44100, .channels = 1, .fps = 30, .expected = 1},
        {.frames = 0, .rate = 44100, .channels = 1, .fps = 30, .expected = 1},
        {.frames = 100, .rate = 0, .channels = 1, .fps = 30, .expected = 1},
    };
    for (const Case& c : cases) {
        NullSoundSystem system(c.fps);
        bool ended = false;
        const ChannelId id = system.play(tone("t", c.frames, c.rate, c.channels));
        system.onComplete(id, [&] { ended = true; });
        EXPECT_EQ(system.framesLeft(id), c.expected) << c.frames << " at " << c.rate;
        for (int i = 1; i < c.expected; ++i) system.update();
        EXPECT_TRUE(system.isPlaying(id));
        EXPECT_FALSE(ended);
        system.update();
        EXPECT_FALSE(system.isPlaying(id));
        EXPECT_TRUE(ended) << c.frames << " at " << c.rate;
    }
}

TEST(NullSoundSystemTest, EndHandlersMayPlayAndStop) {
    NullSoundSystem system(30);
    const ChannelId a = system.play(tone("a", 1470));  // 1 frame
    const ChannelId b = system.play(tone("b", 1470));  // ends with a
    const ChannelId c = system.play(tone("c", 44100));
    std::vector<std::string> ran;
    ChannelId next = pf::NO_CHANNEL;
    system.onComplete(a, [&] {
        ran.push_back("a");
        system.stop(b);  // ended in this same update, but stopped before its handler ran
        system.stop(c);
        next = system.play(tone("next", 2940));
    });
    system.onComplete(b, [&] { ran.push_back("b"); });
    system.onComplete(c, [&] { ran.push_back("c"); });
    system.update();
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    // The sound started by the handler did not lose a frame to the update that started it.
    EXPECT_EQ(system.framesLeft(next), 2);
    EXPECT_EQ(system.playing(), std::vector<std::string>{"next"});
    system.update();
    system.update();
    EXPECT_FALSE(system.isPlaying(next));
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST(NullSoundSystemTest, StopNeverRunsTheHandler) {
    NullSoundSystem system(30);
    int ended = 0;
    const ChannelId kept = system.play(tone("kept", 1470));
    const ChannelId cleared = system.play(tone("cleared", 1470));
    const ChannelId stopped = system.play(tone("stopped", 1470));
    for (ChannelId id : {kept, cleared, stopped}) system.onComplete(id, [&] { ++ended; });
    system.onComplete(cleared, {});
    system.stop(stopped);
    system.stop(stopped);
    system.stop(pf::NO_CHANNEL);
    system.stop(999);
    EXPECT_FALSE(system.isPlaying(stopped));
    system.update();
    system.update();
    EXPECT_EQ(ended, 1);
    system.onComplete(kept, [&] { ++ended; });  // finished: ignored
    system.update();
    EXPECT_EQ(ended, 1);
}

TEST(NullSoundSystemTest, VolumesAndRecordedPlays) {
    NullSoundSystem system(30, NullSoundSystem::Record::Plays);
    const ChannelId loud = system.play(tone("loud", 10), 1.5);
    const ChannelId quiet = system.play(tone("quiet", 10), 0.25);
    const ChannelId broken = system.play(tone("broken", 10), std::numeric_limits<double>::quiet_NaN());
    const ChannelId missing = system.play(nullptr, -1);
    EXPECT_EQ(system.volume(loud), 1.0);
    EXPECT_EQ(system.volume(quiet), 0.25);
    EXPECT_EQ(system.volume(broken), 0.0);
    EXPECT_EQ(system.volume(missing), 0.0);
    system.setVolume(quiet, 0.75);
    EXPECT_EQ(system.volume(quiet), 0.75);
    EXPECT_EQ(system.volume(12345), 0.0);
    EXPECT_EQ(system.playing(), (std::vector<std::string>{"loud", "quiet", "broken", ""}));

    ASSERT_EQ(system.plays().size(), 4u);
    EXPECT_EQ(system.plays()[1].channel, quiet);
    EXPECT_EQ(system.plays()[1].name, "quiet");
    EXPECT_EQ(system.plays()[1].volume, 0.25);  // as played, not as changed later
    system.update();
    EXPECT_TRUE(system.playing().empty());
    EXPECT_EQ(system.plays().size(), 4u);  // the record outlives the sounds
    system.clearPlays();
    EXPECT_TRUE(system.plays().empty());
}

// A headless run plays hundreds of thousands of sounds: without a record asked for, nothing
// of a sound is kept once it has ended, whether it ran out or was stopped.
TEST(NullSoundSystemTest, KeepsOnlyWhatIsPlayingUnlessARecordIsAsked) {
    NullSoundSystem system(30);
    int ended = 0;
    for (int i = 0; i < 1000; ++i) {
        const ChannelId id = system.play(tone("step", 2));
        if (i % 2) {
            system.stop(id);
        } else {
            system.onComplete(id, [&] { ++ended; });
        }
        system.update();
    }
    EXPECT_TRUE(system.playing().empty());
    EXPECT_EQ(ended, 500);
    EXPECT_TRUE(system.plays().empty());
}

// The null back end keeps the device's timing: the loop takes the intro's channel on the
// frame the intro ends (its end handler runs then, once), and a loop never ends.
TEST(NullSoundSystemTest, ALoopTakesOverItsIntrosChannelAndNeverEnds) {
    NullSoundSystem system(30, NullSoundSystem::Record::Plays);
    int introEnds = 0;
    const ChannelId withIntro = system.playLooping(tone("intro", 4410), tone("loop", 2940));  // 3, then 2 frames
    const ChannelId alone = system.playLooping(nullptr, tone("alone", 1470));
    const ChannelId stopped = system.playLooping(tone("intro", 4410), tone("loop", 2940));
    for (ChannelId id : {withIntro, alone, stopped}) system.onComplete(id, [&] { ++introEnds; });
    system.update();
    system.update();
    system.stop(stopped);
    EXPECT_EQ(system.playing(), (std::vector<std::string>{"intro", "alone"}));
    system.update();
    EXPECT_EQ(introEnds, 1);
    EXPECT_EQ(system.playing(), (std::vector<std::string>{"loop", "alone"}));
    EXPECT_EQ(system.framesLeft(withIntro), 2);
    for (int i = 0; i < 100; ++i) system.update();
    EXPECT_EQ(introEnds, 1);
    EXPECT_TRUE(system.isPlaying(withIntro));
    EXPECT_TRUE(system.isPlaying(alone));
    ASSERT_EQ(system.plays().size(), 4u);  // three starts, and the loop taking over
    EXPECT_EQ(system.plays()[3].channel, withIntro);
    EXPECT_EQ(system.plays()[3].name, "loop");
}

TEST(SoundSystemSlotTest, DefaultsToTheNullBackEnd) {
    EXPECT_NE(dynamic_cast<NullSoundSystem*>(&pf::sound()), nullptr);
    auto own = std::make_unique<NullSoundSystem>(60);
    NullSoundSystem* installed = own.get();
    pf::setSoundSystem(std::move(own));
    EXPECT_EQ(&pf::sound(), installed);
    auto blip = std::make_shared<pf::SoundData>();
    blip->name = "blip";
    blip->samples.assign(441, 0);
    pf::sound().play(blip);
    pf::setSoundSystem(nullptr);
    // A fresh back end, not the one just dropped (which may share its freed address).
    auto* fresh = dynamic_cast<NullSoundSystem*>(&pf::sound());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->plays().empty());
}

class MixerSoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { pf::setLogSink({}); }
};

TEST_F(MixerSoundSystemTest, PlaysToTheEndAndStopsWithoutHandler) {
    pf::MixerSoundSystem system;
    ASSERT_TRUE(system.hasDevice());
    bool shortEnded = false;
    bool longEnded = false;
    const ChannelId shortOne = system.play(tone("short", 1100, 22050), 0.5);  // 50 ms, converted
    const ChannelId longOne = system.play(tone("long", 88200, 44100, 2));
    system.onComplete(shortOne, [&] { shortEnded = true; });
    system.onComplete(longOne, [&] { longEnded = true; });
    EXPECT_EQ(system.volume(shortOne), 0.5);
    system.setVolume(longOne, 2.0);
    EXPECT_EQ(system.volume(longOne), 1.0);

    EXPECT_TRUE(waitForEnd(system, shortOne, 3.0));
    EXPECT_TRUE(shortEnded);
    EXPECT_TRUE(system.isPlaying(longOne));
    system.stop(longOne);
    EXPECT_FALSE(system.isPlaying(longOne));
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        system.update();
    }
    EXPECT_FALSE(longEnded);
}

TEST_F(MixerSoundSystemTest, ManySoundsAtOnceAndChannelsReusedSafely) {
    pf::MixerSoundSystem system;
    ASSERT_TRUE(system.hasDevice());
    const auto longTone = tone("long", 44100 * 3);
    std::vector<ChannelId> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(system.play(longTone));
    system.update();
    for (ChannelId id : ids) EXPECT_TRUE(system.isPlaying(id));

    // A stop's end notice is still queued when the next sound starts: it must not end it.
    bool wronglyEnded = false;
    system.stop(ids[3]);
    const ChannelId after = system.play(longTone);
    system.onComplete(after, [&] { wronglyEnded = true; });
    for (int i = 0; i < 3; ++i) system.update();
    EXPECT_TRUE(system.isPlaying(after));
    EXPECT_FALSE(wronglyEnded);

    // Empty and missing sounds end at the next update.
    int quickEnds = 0;
    for (const auto& data : {tone("empty", 0), Ptr<const SoundData>()}) {
        system.onComplete(system.play(data), [&] { ++quickEnds; });
    }
    system.update();
    EXPECT_EQ(quickEnds, 2);
    for (ChannelId id : ids) system.stop(id);
    system.stop(after);
}

// A sound already in the device's format is played from its own samples, so its owner may
// drop it mid-play: the channel keeps it until it ends or stops, and lets it go then.
TEST_F(MixerSoundSystemTest, ASoundDroppedWhileItPlaysLastsUntilItsChannelEnds) {
    pf::MixerSoundSystem system;
    ASSERT_TRUE(system.hasDevice());
    for (const bool stopped : {false, true}) {
        auto sound = tone("dropped", 44100 / 5, 44100, 2);
        const std::weak_ptr<const SoundData> watch = sound;
        bool ended = false;
        const ChannelId id = system.play(sound);
        system.onComplete(id, [&] { ended = true; });
        sound.reset();
        EXPECT_FALSE(watch.expired());
        if (stopped) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            system.stop(id);
        } else {
            EXPECT_TRUE(waitForEnd(system, id, 3.0));
        }
        // The audio thread goes on mixing meanwhile; it must not read the freed samples.
        for (int i = 0; i < 5; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            system.update();
        }
        EXPECT_EQ(ended, !stopped);
        EXPECT_TRUE(watch.expired()) << (stopped ? "stopped" : "ended");
    }
    // A new sound at the freed address is not taken for the old one.
    for (int i = 0; i < 3; ++i) {
        const ChannelId id = system.play(tone("again", 4410, 44100, 2));
        EXPECT_TRUE(waitForEnd(system, id, 3.0));
    }
}

TEST_F(MixerSoundSystemTest, WithoutADeviceSoundsAreTimedOnTheClock) {
    hdtest::LogCapture log;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto clock = std::make_unique<pf::ScriptedClock>(1000.0);
    pf::ScriptedClock* time = clock.get();
    pf::setClock(std::move(clock));
    {
        pf::MixerSoundSystem system;
        EXPECT_FALSE(system.hasDevice());
        EXPECT_EQ(log.lines.size(), 1u);
        bool ended = false;
        const ChannelId id = system.play(tone("half", 22050));
        system.onComplete(id, [&] { ended = true; });
        time->set(1499);
        system.update();
        EXPECT_TRUE(system.isPlaying(id));
        time->set(1500);
        system.update();
        EXPECT_TRUE(ended);
        const ChannelId stopped = system.play(tone("stopped", 10));
        system.onComplete(stopped, [&] { ended = false; });
        system.stop(stopped);
        time->set(5000);
        system.update();
        EXPECT_TRUE(ended);
        // A timed intro hands over to its loop at its end, and the loop never ends.
        int introEnds = 0;
        const ChannelId looping = system.playLooping(tone("intro", 4410), tone("loop", 441));
        system.onComplete(looping, [&] { ++introEnds; });
        time->set(5099);
        system.update();
        EXPECT_EQ(introEnds, 0);
        for (const double at : {5100.0, 9000.0, 100000.0}) {
            time->set(at);
            system.update();
        }
        EXPECT_EQ(introEnds, 1);
        EXPECT_TRUE(system.isPlaying(looping));
        EXPECT_EQ(log.lines.size(), 1u);
    }
    pf::setClock(nullptr);
}

// The whole device path, captured by SDL's disk driver: the intro's last frame is followed
// by the loop's first and each round of the loop by the next, with nothing between.
TEST_F(MixerSoundSystemTest, TheCapturedOutputRunsIntroIntoLoopAndLoopIntoLoopWithoutAGap) {
    // Named for the process: other runs of the suite may capture at the same time.
    const std::string file = testing::TempDir() + "mixer-capture-" + std::to_string(getpid()) + ".raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    // Stereo at the device's rate, so the mixer plays these very samples; never zero, so a
    // dropped or silent frame shows.
    auto part = [](const std::string& name, std::size_t frames, int base) {
        auto data = std::make_shared<SoundData>();
        data->name = name;
        data->channels = 2;
        data->samples.resize(frames * 2);
        for (std::size_t i = 0; i < data->samples.size(); ++i)
            data->samples[i] = static_cast<std::int16_t>(base + static_cast<int>(i % 512) * 4);
        return Ptr<const SoundData>(data);
    };
    const auto intro = part("intro", 5000, 3000);
    const auto loop = part("loop", 3001, 9000);
    bool introEnded = false;
    {
        pf::MixerSoundSystem system;
        ASSERT_TRUE(system.hasDevice());
        const ChannelId id = system.playLooping(intro, loop);
        system.onComplete(id, [&] { introEnded = true; });
        for (int i = 0; i < 300 && !introEnded; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            system.update();
        }
        // Five rounds of the loop (340 ms) at least, with room for a slow audio thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        system.update();
        EXPECT_TRUE(system.isPlaying(id));
    }
    EXPECT_TRUE(introEnded);
    std::FILE* in = std::fopen(file.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<std::int16_t> captured;
    std::int16_t sample = 0;
    while (std::fread(&sample, sizeof sample, 1, in) == 1) captured.push_back(sample);
    std::fclose(in);
    std::remove(file.c_str());

    const auto start = std::find_if(captured.begin(), captured.end(), [](std::int16_t s) { return s != 0; });
    ASSERT_NE(start, captured.end());
    const std::size_t from = static_cast<std::size_t>(start - captured.begin());
    ASSERT_EQ(from % 2, 0u);
    const std::size_t expected = intro->samples.size() + 5 * loop->samples.size();
    ASSERT_GE(captured.size() - from, expected);
    std::size_t mismatches = 0;
    for (std::size_t i = 0; i < expected; ++i) {
        const std::int16_t source =
            i < intro->samples.size() ? intro->samples[i] : loop->samples[(i - intro->samples.size()) % loop->samples.size()];
        const auto heard = static_cast<std::int16_t>(std::lround(source * double{pf::SoundMixer::MASTER_GAIN}));
        mismatches += captured[from + i] != heard;
    }
    EXPECT_EQ(mismatches, 0u);
}
