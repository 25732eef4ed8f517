// Music as the player hears it: intros run into their loops without a click, every loop is
// long and varied enough not to wear out, wide enough to hear as stereo, and balanced with
// the tune on top, the drums under it and a bass that still carries on a small speaker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/audio/IntroJoin.h"
#include "assets/audio/SoundTargets.h"
#include "assets/audio/TrackFigures.h"
#include "assets/audio/Tunes.h"

using namespace assets::audio;

namespace {

Ptr<const pf::SoundData> made(const std::string& name) { return assets::AssetLibrary::instance().sound(name); }

std::vector<const Tune*> tunesOf(TuneKind kind) {
    std::vector<const Tune*> found;
    for (const Tune* tune : allTunes())
        if (tune->kind == kind) found.push_back(tune);
    return found;
}

pf::SoundData stereo(std::vector<std::int16_t> samples) {
    pf::SoundData sound;
    sound.channels = 2;
    sound.samples = std::move(samples);
    return sound;
}

}  // namespace

// The intro's last frame runs into the loop's first as the loop's own last frame does, so the
// step there is never larger than the steps the loop already takes round its seam.
TEST(MusicJoins, EveryIntroRunsIntoItsLoopNoHarderThanTheLoopRunsIntoItself) {
    for (const Tune* intro : tunesOf(TuneKind::Intro)) {
        const auto head = made(intro->name);
        const auto loop = made(intro->leadsInto->name);
        EXPECT_LE(TrackFigures::joinStep(*head, *loop), TrackFigures::seamStep(*loop)) << intro->name;
    }
}

TEST(MusicJoins, TheCrossFadeEndsOnTheLoopsLastFrameAndLeavesTheRestAlone) {
    // A silent intro of 100 ms into a loop that ends high on the left and low on the right.
    pf::SoundData intro = stereo(std::vector<std::int16_t>(2 * 4410, 0));
    std::vector<std::int16_t> tail(2 * 4410);
    for (std::size_t i = 0; i < tail.size(); i += 2) tail[i] = 3000, tail[i + 1] = -2000;
    const pf::SoundData loop = stereo(tail);
    IntroJoin::bake(intro, loop);
    EXPECT_EQ(intro.samples.end()[-2], 3000);
    EXPECT_EQ(intro.samples.end()[-1], -2000);
    const auto fade = static_cast<std::size_t>(IntroJoin::CROSS_FADE * 44100);
    // Before the fade nothing moves; through it the intro rises steadily to the loop's level.
    EXPECT_EQ(intro.samples[2 * (4410 - fade - 1)], 0);
    for (std::size_t i = 4410 - fade + 1; i < 4410; ++i) EXPECT_GE(intro.samples[2 * i], intro.samples[2 * (i - 1)]);
    // Another layout is left as it came.
    pf::SoundData mono;
    mono.samples.assign(4410, 7);
    IntroJoin::bake(mono, loop);
    EXPECT_EQ(mono.samples.back(), 7);
}

// One table over every loop: how long it lasts and whether it only repeats itself, how wide it
// sounds, and how its voices sit.
TEST(MusicBalance, EveryLoopIsLongVariedWideAndBalanced) {
    for (const Tune* tune : tunesOf(TuneKind::Loop)) {
        const auto sound = made(tune->name);
        EXPECT_GE(sound->seconds(), targets::MIN_LOOP_SECONDS) << tune->name;
        EXPECT_LE(TrackFigures::selfRepeat(*sound, *tune), targets::MAX_SELF_REPEAT) << tune->name;
        EXPECT_LE(TrackFigures::stereoCorrelation(*sound), targets::MAX_STEREO_CORRELATION) << tune->name;
        const TrackFigures::Balance balance = TrackFigures::balance(*tune);
        EXPECT_GE(balance.lead, balance.bass) << tune->name;
        EXPECT_GE(-balance.drums, targets::DRUMS_UNDER_MIX_MIN) << tune->name;
        EXPECT_LE(-balance.drums, targets::DRUMS_UNDER_MIX_MAX) << tune->name;
        EXPECT_GE(balance.bassUpper, targets::MIN_BASS_UPPER_SHARE) << tune->name;
    }
}

TEST(MusicBalance, IntrosAreStereoWithTheTuneOnTopToo) {
    for (const Tune* tune : tunesOf(TuneKind::Intro)) {
        EXPECT_LE(TrackFigures::stereoCorrelation(*made(tune->name)), targets::MAX_STEREO_CORRELATION) << tune->name;
        const TrackFigures::Balance balance = TrackFigures::balance(*tune);
        EXPECT_GE(balance.lead, balance.bass) << tune->name;
    }
}

TEST(MusicBalance, TheFiguresTellMonoFromStereoAndARepeatFromAVariation) {
    // The same on both sides is mono; one side's opposite, −1.
    std::vector<std::int16_t> same, opposite;
    for (int i = 0; i < 1000; ++i) {
        const auto v = static_cast<std::int16_t>((i % 50) * 100 - 2500);
        same.insert(same.end(), {v, v});
        opposite.insert(opposite.end(), {v, static_cast<std::int16_t>(-v)});
    }
    EXPECT_NEAR(TrackFigures::stereoCorrelation(stereo(same)), 1.0, 1e-9);
    EXPECT_NEAR(TrackFigures::stereoCorrelation(stereo(opposite)), -1.0, 1e-9);
    // A four-bar loop that is one bar four times over matches itself turned by a bar.
    const TuneLine none[] = {{.instrument = InstrumentId::Drums, .bar = 0, .steps = ". ."}};
    const Tune fourBars{
        .name = "f", .kind = TuneKind::Loop, .tempo = 120, .beatsPerBar = 2, .stepsPerBeat = 1, .bars = 4, .lines = none};
    std::vector<std::int16_t> repeated, varied;
    std::uint32_t noise = 1;
    for (int i = 0; i < 4000; ++i) {
        const auto bar = static_cast<std::int16_t>(((i % 1000) * 37 % 200) * 50 - 5000);
        noise = noise * 1664525u + 1013904223u;
        const auto fresh = static_cast<std::int16_t>(static_cast<int>(noise >> 20) - 2048);
        repeated.insert(repeated.end(), {bar, bar});
        varied.insert(varied.end(), {fresh, fresh});
    }
    EXPECT_GT(TrackFigures::selfRepeat(stereo(repeated), fourBars), 0.99);
    EXPECT_LT(TrackFigures::selfRepeat(stereo(varied), fourBars), targets::MAX_SELF_REPEAT);
}
