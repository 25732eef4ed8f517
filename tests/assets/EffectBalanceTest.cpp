// The fight's effects are heard together, every swing: they must hit alike hard, and the
// three noise bursts must each sound like their own element.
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
#include "assets/audio/SoundTargets.h"

using namespace assets::audio;

namespace {

constexpr int RATE = 44100;

Ptr<const pf::SoundData> made(const std::string& name) { return assets::AssetLibrary::instance().sound(name); }

double loudest(const pf::SoundData& sound) {
    return Loudness::loudestWindow(sound.samples, sound.sampleRate, targets::LOUDEST_WINDOW, sound.channels);
}

double peakDb(const pf::SoundData& sound) {
    int peak = 0;
    for (std::int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return 20 * std::log10(peak / 32767.0);
}

// `seconds` of a 1 kHz sine at `amplitude`, starting `at` seconds into `length` of silence.
std::vector<std::int16_t> burst(double amplitude, double at, double seconds, double length) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(length * RATE), 0);
    const auto from = static_cast<std::size_t>(at * RATE);
    for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * RATE) && from + i < out.size(); ++i)
        out[from + i] =
            static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * 997 * i / RATE)));
    return out;
}

}  // namespace

TEST(LoudestWindow, ReadsTheLoudestStretchOfASoundWhereverItFalls) {
    struct Case {
        double amplitude, at, seconds, length, lufs;
    };
    const Case cases[] = {
        {.amplitude = 1.0, .at = 0.0, .seconds = 1.0, .length = 1.0, .lufs = -3.0},    // a steady full-scale sine
        {.amplitude = 0.1, .at = 0.0, .seconds = 1.0, .length = 1.0, .lufs = -23.0},   // decibel for decibel
        {.amplitude = 1.0, .at = 0.6, .seconds = 0.2, .length = 1.0, .lufs = -3.0},    // late in a quiet sound
        {.amplitude = 1.0, .at = 0.0, .seconds = 0.05, .length = 0.05, .lufs = -6.0},  // half a window: half the energy
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Loudness::loudestWindow(burst(c.amplitude, c.at, c.seconds, c.length), RATE, 0.1), c.lufs, 0.3)
            << c.amplitude << " at " << c.at << " for " << c.seconds;
    EXPECT_EQ(Loudness::loudestWindow(std::vector<std::int16_t>(RATE, 0), RATE, 0.1), Loudness::SILENT);
}

TEST(EffectBalance, TheFightsEffectsHitWithinAFewUnitsOfEachOther) {
    double highest = -200, lowest = 0;
    std::string loudestName, quietestName;
    for (const char* name : targets::FIGHT_EFFECTS) {
        const double lufs = loudest(*made(name));
        if (lufs > highest) highest = lufs, loudestName = name;
        if (lufs < lowest) lowest = lufs, quietestName = name;
    }
    EXPECT_LE(highest - lowest, targets::FIGHT_SPREAD_LU) << loudestName << " against " << quietestName;
}

// Every effect peaks at the common level unless that would hit harder than the ceiling; then it
// sits on the ceiling instead. Either way none is left far under both.
TEST(EffectBalance, EveryEffectReachesTheCommonPeakOrTheCeilingAndNothingPassesEither) {
    for (const std::string& name : EffectSynth::names()) {
        const auto sound = made(name);
        const double lufs = loudest(*sound), peak = peakDb(*sound);
        EXPECT_LE(peak, -0.95) << name;
        EXPECT_LE(lufs, targets::EFFECT_CEILING_LUFS + 0.05) << name;
        EXPECT_TRUE(peak >= -1.05 || lufs >= targets::EFFECT_CEILING_LUFS - 0.1) << name << ": " << peak << " dBFS, " << lufs;
    }
}

// The sword is heard on every swing: its steel may glint, not ring on over the next blow.
TEST(EffectBalance, TheSwordsGlintDiesAwaySoonAfterTheSwish) {
    const auto sword = made("swordmp3");
    const std::vector<float> profile = Likeness::profile(sword->samples, sword->sampleRate);
    // The top two bands (above 2 kHz), frame by frame.
    std::vector<double> bright;
    for (std::size_t f = 0; f + Likeness::BANDS <= profile.size(); f += Likeness::BANDS)
        bright.push_back(std::hypot(profile[f + 3], profile[f + 4]));
    const auto top = static_cast<std::size_t>(std::max_element(bright.begin(), bright.end()) - bright.begin());
    constexpr std::size_t LATER = 15;  // frames of 10 ms
    for (std::size_t f = top + LATER; f < bright.size(); ++f)
        EXPECT_LT(20 * std::log10(bright[f] / bright[top] + 1e-12), -20.0) << "at " << f * 10 << " ms";
}

TEST(EffectBalance, AirFireAndTheExplosionEachSoundLikeThemselves) {
    const auto& bursts = targets::BURSTS;
    for (std::size_t i = 0; i < std::size(bursts); ++i)
        for (std::size_t j = i + 1; j < std::size(bursts); ++j) {
            const auto a = made(bursts[i]), b = made(bursts[j]);
            EXPECT_LE(Likeness::between(a->samples, b->samples, RATE), targets::MAX_BURST_LIKENESS)
                << bursts[i] << " and " << bursts[j];
            EXPECT_LE(Likeness::envelopes(a->samples, b->samples, RATE), targets::MAX_BURST_LIKENESS)
                << bursts[i] << " and " << bursts[j];
        }
}
