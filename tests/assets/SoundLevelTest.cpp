// Music is matched by loudness and never falls silent; effects are told apart by ear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/audio/EffectSynth.h"
#include "assets/audio/Likeness.h"
#include "assets/audio/Loudness.h"
#include "assets/audio/MixBuffer.h"
#include "assets/audio/Tunes.h"

using namespace assets::audio;

namespace {

constexpr int RATE = 44100;

std::vector<float> sine(double freq, double amplitude, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * RATE));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * freq * static_cast<double>(i) / RATE));
    return out;
}

// A decaying tone burst at `at` seconds into `seconds` of silence.
std::vector<std::int16_t> ping(double freq, double at, double seconds) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * RATE), 0);
    for (std::size_t i = static_cast<std::size_t>(at * RATE); i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE - at;
        out[i] = static_cast<std::int16_t>(20000 * std::exp(-t * 25) * std::sin(2 * std::numbers::pi * freq * t));
    }
    return out;
}

Ptr<const pf::SoundData> made(const std::string& name) { return assets::AssetLibrary::instance().sound(name); }

double lufsOf(const pf::SoundData& sound, bool loop) {
    return Loudness::integrated(sound.samples, sound.sampleRate, loop, sound.channels);
}

// Two channels' samples one frame after another.
std::vector<std::int16_t> interleaved(const std::vector<float>& left, const std::vector<float>& right) {
    std::vector<std::int16_t> out(2 * left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        out[2 * i] = static_cast<std::int16_t>(std::lround(left[i] * 32767));
        out[2 * i + 1] = static_cast<std::int16_t>(std::lround(right[i] * 32767));
    }
    return out;
}

}  // namespace

TEST(Loudness, ReadsASineAsTheStandardDoesAndGatesOutSilence) {
    // A full-scale 1 kHz sine is about −3 LUFS, and loudness follows level decibel for decibel.
    EXPECT_NEAR(Loudness::integrated(sine(997, 1.0, 5), RATE, false), -3.0, 0.2);
    EXPECT_NEAR(Loudness::integrated(sine(997, 0.1, 5), RATE, false), -23.0, 0.2);
    // The weighting: deep bass counts for less than the same level at 1 kHz, 3 kHz for more.
    EXPECT_LT(Loudness::integrated(sine(40, 0.1, 5), RATE, false), -24.5);
    EXPECT_GT(Loudness::integrated(sine(3000, 0.1, 5), RATE, false), -22.5);
    // Long silences do not drag a track's loudness down: a tune with rests reads as its notes.
    std::vector<float> withGap = sine(997, 0.1, 3);
    withGap.resize(withGap.size() * 3, 0.0f);
    EXPECT_NEAR(Loudness::integrated(withGap, RATE, false), -23.0, 0.3);
    EXPECT_EQ(Loudness::integrated(std::vector<float>(RATE, 0.0f), RATE, false), Loudness::SILENT);
    EXPECT_EQ(Loudness::integrated(sine(997, 1.0, 0.2), RATE, false), Loudness::SILENT);  // shorter than a block
}

TEST(Loudness, StereoReadsAsTheMeanOfItsChannelsInEitherLayout) {
    const std::vector<float> tone = sine(997, 0.1, 5);
    const std::vector<float> silence(tone.size(), 0.0f);
    // The same sound on both sides reads as it does in mono; on one side only, 3 LU lower.
    std::vector<float> planes = tone;
    planes.insert(planes.end(), tone.begin(), tone.end());
    EXPECT_NEAR(Loudness::integrated(planes, RATE, false, 2), -23.0, 0.2);
    EXPECT_NEAR(Loudness::integrated(interleaved(tone, tone), RATE, false, 2), -23.0, 0.2);
    EXPECT_NEAR(Loudness::integrated(interleaved(tone, silence), RATE, false, 2), -26.0, 0.2);
    EXPECT_NEAR(Loudness::integrated(interleaved(silence, tone), RATE, false, 2), -26.0, 0.2);
    // A frame is quiet only if both sides are.
    std::vector<float> gap = tone;
    std::fill(gap.begin() + 1000, gap.begin() + 3000, 0.0f);
    EXPECT_NEAR(Loudness::longestRunBelow(interleaved(gap, gap), RATE, false, -60, 2), 2000.0 / RATE, 5.0 / RATE);
    EXPECT_LT(Loudness::longestRunBelow(interleaved(gap, tone), RATE, false, -60, 2), 5.0 / RATE);
}

TEST(Loudness, ASilentRunAcrossALoopsJoinCountsWhole) {
    std::vector<std::int16_t> samples(RATE, 1000);
    std::fill(samples.begin(), samples.begin() + 441, 0);  // 10 ms at the start
    std::fill(samples.end() - 882, samples.end(), 0);      // 20 ms at the end
    std::fill(samples.begin() + 20000, samples.begin() + 21000, 0);
    EXPECT_NEAR(Loudness::longestRunBelow(samples, RATE, true, -60), 0.030, 1e-4);
    EXPECT_NEAR(Loudness::longestRunBelow(samples, RATE, false, -60), 1000.0 / RATE, 1e-4);
    EXPECT_NEAR(Loudness::longestRunBelow(std::vector<std::int16_t>(100, 0), RATE, true, -60), 100.0 / RATE, 1e-9);
}

TEST(MixBufferLevels, SoftLimitKeepsQuietSamplesAndHoldsPeaksUnderTheCeiling) {
    MixBuffer mix(5, false);
    const float in[] = {0.1f, -0.3f, 0.9f, -2.0f, 4.0f};
    std::copy(std::begin(in), std::end(in), mix.data());
    mix.softLimit(0.5);
    EXPECT_FLOAT_EQ(mix.samples()[0], 0.05f);
    EXPECT_FLOAT_EQ(mix.samples()[1], -0.15f);
    EXPECT_FLOAT_EQ(mix.samples()[2], 0.45f);
    EXPECT_LT(mix.samples()[3], -MixBuffer::LIMIT_KNEE);
    EXPECT_GT(mix.samples()[4], -mix.samples()[3]);  // still in order, just bent
    EXPECT_LT(mix.samples()[4], MixBuffer::TARGET_PEAK);
}

TEST(MixBufferLevels, ALoopsEchoComesRoundIntoItsBeginningAndAStraightOnesRunsOff) {
    for (const bool circular : {true, false}) {
        MixBuffer mix(1000, circular);
        mix.data()[900] = 1.0f;
        mix.addEcho(200, 0.5, 0.5, 20000);
        // The first repeat lands 200 samples on: past a loop's end, at 100.
        float early = 0;
        for (int i = 0; i < 300; ++i) early = std::max(early, std::abs(mix.samples()[static_cast<std::size_t>(i)]));
        if (circular) {
            EXPECT_GT(early, 0.05f);
        } else {
            EXPECT_EQ(early, 0.0f);
            EXPECT_FLOAT_EQ(mix.samples()[900], 1.0f);  // the dry sound itself is untouched
        }
    }
}

TEST(MixBufferLevels, AStereoEchoBouncesLeftThenRight) {
    MixBuffer mix(3000, false, 2);
    mix.data(0)[100] = 1.0f;
    mix.data(1)[100] = 1.0f;
    mix.addEcho(1000, 0.5, 0.5, 20000);
    auto around = [&](int channel, std::size_t at) {
        float highest = 0;
        for (std::size_t i = at; i < at + 200; ++i) highest = std::max(highest, std::abs(mix.channel(channel)[i]));
        return highest;
    };
    // The first repeat leans left and the second right; each is softer than the one before.
    EXPECT_GT(around(0, 1100), 2 * around(1, 1100));
    EXPECT_GT(around(1, 2100), 2 * around(0, 2100));
    EXPECT_LT(around(1, 2100), around(0, 1100));
    EXPECT_FLOAT_EQ(mix.channel(0)[100], 1.0f);
}

TEST(MusicLevels, EveryTrackSitsAtItsLoudnessWithPeaksUnderMinusOne) {
    for (const Tune* tune : allTunes()) {
        const auto sound = made(tune->name);
        const bool loop = tune->kind == TuneKind::Loop;
        const double lufs = lufsOf(*sound, loop);
        const Tune& levelled = tune->kind == TuneKind::Intro ? *tune->leadsInto : *tune;
        // −16 within one unit; the hushed tracks may sit down to −19.
        const bool hushed = levelled.loudness < -16.5;
        EXPECT_LE(lufs, -15.0) << tune->name;
        EXPECT_GE(lufs, hushed ? -19.0 : -17.0) << tune->name;
        if (tune->kind == TuneKind::Intro) {
            EXPECT_NEAR(lufs, lufsOf(*made(levelled.name), true), 1.0) << tune->name;
        }
        int peak = 0;
        for (std::int16_t s : sound->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LE(20 * std::log10(peak / 32767.0), -0.95) << tune->name;
    }
}

TEST(MusicLevels, NoLoopOrIntroFallsSilentAnywhereAJoinIncluded) {
    for (const Tune* tune : allTunes()) {
        if (tune->kind == TuneKind::Once) continue;
        const auto sound = made(tune->name);
        const bool loop = tune->kind == TuneKind::Loop;
        EXPECT_LE(Loudness::longestRunBelow(sound->samples, sound->sampleRate, loop, -60, sound->channels), 0.030) << tune->name;
    }
}

TEST(EffectLikeness, TellsRhythmAndPitchApartButKnowsASoundAgain) {
    const auto a = ping(600, 0.0, 0.3);
    EXPECT_NEAR(Likeness::between(a, a, RATE), 1.0, 1e-9);
    EXPECT_GT(Likeness::between(a, ping(640, 0.0, 0.3), RATE), 0.9);     // a little off pitch is still a twin
    EXPECT_LT(Likeness::between(a, ping(600, 0.12, 0.3), RATE), 0.5);    // another rhythm
    EXPECT_LT(Likeness::between(a, ping(4000, 0.0, 0.3), RATE), 0.5);    // another register
    EXPECT_GT(Likeness::envelopes(a, ping(4000, 0.0, 0.3), RATE), 0.9);  // which the plain envelope misses
}

// Each effect must be recognisable with eyes closed, so no two may score above this.
TEST(EffectLikeness, NoTwoEffectsAreNearTwins) {
    constexpr double MAX_LIKENESS = 0.8;
    const auto names = EffectSynth::names();
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            const auto a = made(names[i]);
            const auto b = made(names[j]);
            EXPECT_LE(Likeness::between(a->samples, b->samples, RATE), MAX_LIKENESS) << names[i] << " and " << names[j];
        }
}
