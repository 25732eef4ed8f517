#include "platform/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/SoftLimiter.h"

using pf::ChannelId;
using pf::SoundMixer;

namespace {

constexpr int CHANNELS = 2;
constexpr int RATE = 44100;

// A stereo signal that is never zero, so a gap of even one frame shows; `seed` keeps two
// parts from looking alike.
std::vector<std::int16_t> signal(std::size_t frames, int seed) {
    std::vector<std::int16_t> out(frames * CHANNELS);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(2000 + seed * 300 + 1500 * std::sin(0.01 * static_cast<double>(i * (seed + 1))));
    return out;
}

SoundMixer::Part partOf(const std::vector<std::int16_t>& samples) {
    return {.samples = samples.data(), .frames = samples.size() / CHANNELS};
}

// Mixes `total` frames in uneven pieces, so joins fall inside a call, on its edge and
// across several calls.
std::vector<std::int16_t> mixInPieces(SoundMixer& mixer, std::size_t total) {
    std::vector<std::int16_t> out(total * CHANNELS);
    const std::size_t pieces[] = {37, 1, 1024, 511, 2048, 3};
    std::size_t done = 0;
    for (int i = 0; done < total; ++i) {
        const std::size_t count = std::min(pieces[i % 6], total - done);
        mixer.mix(out.data() + done * CHANNELS, count);
        done += count;
    }
    return out;
}

std::int16_t atMasterGain(std::int16_t sample) {
    return static_cast<std::int16_t>(std::lround(sample * static_cast<double>(SoundMixer::MASTER_GAIN)));
}

}  // namespace

// The mix must be the intro and then the loop again and again, sample for sample: not one
// frame dropped, repeated or left silent at any join, wherever the device's buffers fall.
TEST(SoundMixerTest, IntroRunsIntoItsLoopAndTheLoopIntoItselfWithoutAGap) {
    struct Case {
        std::size_t introFrames;
        std::size_t loopFrames;
    };
    const Case cases[] = {
        {.introFrames = 3000, .loopFrames = 1700},  // joins anywhere inside a buffer
        {.introFrames = 1024, .loopFrames = 2048},  // joins on a buffer's edge
        {.introFrames = 0, .loopFrames = 900},      // a loop alone
        {.introFrames = 100, .loopFrames = 5},      // many rounds inside one buffer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.introFrames << " then " << c.loopFrames);
        const auto intro = signal(c.introFrames, 1);
        const auto loop = signal(c.loopFrames, 2);
        SoundMixer mixer(CHANNELS, RATE);
        mixer.start(7, c.introFrames ? partOf(intro) : SoundMixer::Part{}, partOf(loop), 1.0f);
        const std::size_t total = c.introFrames + 4 * c.loopFrames + 333;
        const auto out = mixInPieces(mixer, total);
        std::size_t mismatches = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const std::size_t frame = i / CHANNELS;
            const std::size_t side = i % CHANNELS;
            const std::int16_t expected =
                frame < c.introFrames ? intro[i] : loop[((frame - c.introFrames) % c.loopFrames) * CHANNELS + side];
            mismatches += out[i] != atMasterGain(expected);
        }
        EXPECT_EQ(mismatches, 0u);
        EXPECT_TRUE(mixer.has(7));
    }
}

TEST(SoundMixerTest, TheFirstPartsEndIsReportedOnceAndOnlyAOneShotIsGoneAfterIt) {
    const auto intro = signal(500, 1);
    const auto loop = signal(300, 2);
    const auto once = signal(800, 3);
    SoundMixer mixer(CHANNELS, RATE);
    mixer.start(1, partOf(intro), partOf(loop), 1.0f);
    mixer.start(2, SoundMixer::Part{}, partOf(loop), 1.0f);
    mixer.start(3, partOf(once), SoundMixer::Part{}, 1.0f);
    // An intro that could not be made still takes its (empty) turn before the loop.
    const std::int16_t none[1] = {0};
    mixer.start(4, {.samples = none, .frames = 0}, partOf(loop), 1.0f);

    std::vector<ChannelId> finished;
    std::vector<std::int16_t> out(CHANNELS * 400);
    mixer.mix(out.data(), 400);
    mixer.takeFinished(finished);
    EXPECT_EQ(finished, std::vector<ChannelId>{4});
    finished.clear();
    for (int i = 0; i < 10; ++i) mixer.mix(out.data(), 400);
    mixer.takeFinished(finished);
    std::sort(finished.begin(), finished.end());
    EXPECT_EQ(finished, (std::vector<ChannelId>{1, 3}));
    EXPECT_TRUE(mixer.has(1));
    EXPECT_TRUE(mixer.has(2));
    EXPECT_FALSE(mixer.has(3));
    EXPECT_EQ(mixer.voiceCount(), 3u);

    // A stopped voice is silent at once, and its end is never reported.
    mixer.start(5, partOf(once), SoundMixer::Part{}, 1.0f);
    for (ChannelId id : {1, 2, 4}) mixer.stop(id);
    mixer.mix(out.data(), 400);
    mixer.stop(5);
    mixer.mix(out.data(), 400);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
    finished.clear();
    mixer.takeFinished(finished);
    EXPECT_TRUE(finished.empty());
}

TEST(SoundMixerTest, AVoicesGainScalesItFromTheNextBuffer) {
    const auto loop = signal(1000, 1);
    SoundMixer mixer(CHANNELS, RATE);
    mixer.start(1, SoundMixer::Part{}, partOf(loop), 0.0f);
    std::vector<std::int16_t> out(CHANNELS * 1000);
    mixer.mix(out.data(), 1000);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 0; }));
    mixer.setGain(1, 1.0f);
    mixer.mix(out.data(), 1000);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], atMasterGain(loop[i])) << i;
}

// The loudest pile-up the game can make: every effect slot and the music at full scale at
// once, in phase, and more besides. Nothing may reach full scale.
TEST(SoundMixerTest, AStagedLoudMixNeverReachesFullScale) {
    const std::size_t frames = RATE;
    std::vector<std::vector<std::int16_t>> voices;
    for (int v = 0; v < 12; ++v) {
        std::vector<std::int16_t> wave(frames * CHANNELS);
        for (std::size_t i = 0; i < wave.size(); ++i) {
            // Square waves at −1 dBFS and the occasional full-scale spike, the worst for a limiter.
            const bool high = ((i / CHANNELS) / (40 + v)) % 2 == 0;
            wave[i] = static_cast<std::int16_t>(i % 997 == 0 ? (high ? 32767 : -32768) : (high ? 29204 : -29204));
        }
        voices.push_back(std::move(wave));
    }
    SoundMixer mixer(CHANNELS, RATE);
    for (std::size_t v = 0; v < voices.size(); ++v) mixer.start(v + 1, partOf(voices[v]), SoundMixer::Part{}, 1.0f);
    const auto out = mixInPieces(mixer, frames);
    const int ceiling = static_cast<int>(std::lround(pf::SoftLimiter::CEILING * 32768.0));
    int loudest = 0;
    for (const std::int16_t s : out) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    EXPECT_LE(loudest, ceiling);
    EXPECT_GT(loudest, static_cast<int>(pf::SoftLimiter::THRESHOLD * 32768));  // limited, not silenced
}

// Below the threshold the limiter is not there at all: a quiet mix comes out bit for bit,
// both before any loud moment and once the gain has recovered from one.
TEST(SoftLimiterTest, TransparentBelowItsThresholdAndAgainAfterALoudMoment) {
    pf::SoftLimiter limiter(RATE);
    std::vector<float> quiet(RATE * CHANNELS);
    for (std::size_t i = 0; i < quiet.size(); ++i)
        quiet[i] = 0.49f * static_cast<float>(std::sin(0.003 * static_cast<double>(i)));
    auto through = quiet;
    limiter.process(through.data(), RATE, CHANNELS);
    EXPECT_EQ(through, quiet);

    std::vector<float> loud(RATE / 10 * CHANNELS, 1.8f);
    limiter.process(loud.data(), RATE / 10, CHANNELS);
    for (const float s : loud) ASSERT_LE(s, pf::SoftLimiter::CEILING);
    EXPECT_LT(limiter.gain(), 1.0);

    // The gain comes back within the release time, and then the quiet mix is untouched again.
    through = quiet;
    limiter.process(through.data(), RATE, CHANNELS);
    EXPECT_EQ(limiter.gain(), 1.0);
    through = quiet;
    limiter.process(through.data(), RATE, CHANNELS);
    EXPECT_EQ(through, quiet);
}

TEST(SoftLimiterTest, TheCurveRisesSmoothlyFromTheThresholdToJustUnderTheCeiling) {
    float last = 0.0f;
    for (float level = 0.0f; level < 20.0f; level += 0.01f) {
        const float out = pf::SoftLimiter::shaped(level);
        ASSERT_GE(out, last) << level;  // louder in never comes out quieter
        ASSERT_LE(out, pf::SoftLimiter::CEILING) << level;
        if (level <= pf::SoftLimiter::THRESHOLD) {
            ASSERT_EQ(out, level);
        }
        last = out;
    }
    // No corner at the threshold: just above it the curve still has a slope of about 1.
    const float t = pf::SoftLimiter::THRESHOLD;
    EXPECT_NEAR((pf::SoftLimiter::shaped(t + 0.001f) - t) / 0.001f, 1.0f, 0.01f);
}
