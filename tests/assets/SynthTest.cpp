/*
 * Checks the sound code from its smallest parts up to whole tunes: envelopes, waves, noise and
 * filters, then voices, mixes, pattern text, the tracker and named effects. Nothing is played;
 * samples are rendered and measured. The helpers turn a wave into numbers: oscillate renders it,
 * upwardCrossings gives its pitch and peakOf its height. Pitch and level are held to bounds, while
 * silence, lengths and repeatability are often checked exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/audio/EffectSynth.h"
#include "assets/audio/Envelope.h"
#include "assets/audio/MixBuffer.h"
#include "assets/audio/NoiseSource.h"
#include "assets/audio/OnePoleFilter.h"
#include "assets/audio/Oscillator.h"
#include "assets/audio/Pattern.h"
#include "assets/audio/Tracker.h"
#include "assets/audio/Voice.h"

using namespace assets::audio;

namespace {

// The oscillator takes its step in cycles per sample, so 441 Hz at 44100 becomes 0.01, one cycle
// every 100 samples.
std::vector<float> oscillate(Wave wave, double duty, double freq, int samples) {
    Oscillator oscillator(wave, duty, 1);
    std::vector<float> out(static_cast<std::size_t>(samples));
    for (float& s : out) s = oscillator.next(freq / SAMPLE_RATE);
    return out;
}

// Counts moves from below zero to zero or above, one for each cycle of a simple wave. A wave
// starting at 0 has no negative sample before it, so its first cycle goes uncounted. Empty input
// gives 0.
int upwardCrossings(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, samples.size());
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) ++count;
    return count;
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace

// Attack is linear, but decay and release are curved: halfway through the decay, at 0.02, the
// level is 0.5 + 0.5 × 0.5² = 0.625, not 0.75. The release starts when the gate of 0.1 ends, so
// the length is 0.1 + 0.05.
TEST(Envelope, FollowsAttackDecaySustainAndRelease) {
    const Envelope envelope(0.01, 0.02, 0.5, 0.1, 0.05);
    struct Point {
        double t;
        double level;
    };
    const Point points[] = {
        {.t = 0.0, .level = 0.0},     {.t = 0.005, .level = 0.5}, {.t = 0.01, .level = 1.0},
        {.t = 0.02, .level = 0.625},  {.t = 0.03, .level = 0.5},  {.t = 0.08, .level = 0.5},
        {.t = 0.125, .level = 0.125}, {.t = 0.15, .level = 0.0},  {.t = 0.3, .level = 0.0},
    };
    for (const Point& p : points) EXPECT_NEAR(envelope.level(p.t), p.level, 1e-9) << "at " << p.t;
    EXPECT_DOUBLE_EQ(envelope.length(), 0.15);
}

// The gate closes halfway up the attack, so the release must start from 0.5; starting from the
// sustain level of 1.0 would make the note jump. Halfway down, 0.5 × 0.5² leaves 0.125.
TEST(Envelope, EarlyGateReleasesFromWhereTheAttackGotTo) {
    const Envelope envelope(0.1, 0.0, 1.0, 0.05, 0.05);
    EXPECT_NEAR(envelope.level(0.05), 0.5, 1e-9);
    EXPECT_NEAR(envelope.level(0.075), 0.125, 1e-9);
    EXPECT_NEAR(envelope.level(0.1), 0.0, 1e-9);
}

// An edge of 0 would jump between silence and full level, which is heard as a click, so attack and
// release are both widened to MIN_EDGE.
TEST(Envelope, EdgesAreNeverSharperThanTheMinimum) {
    const Envelope envelope(0.0, 0.0, 1.0, 0.01, 0.0);
    EXPECT_NEAR(envelope.level(Envelope::MIN_EDGE / 2), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(envelope.length(), 0.01 + Envelope::MIN_EDGE);
    EXPECT_GT(envelope.level(0.01 + Envelope::MIN_EDGE / 2), 0.0);
}

TEST(Oscillator, EveryShapeRunsAtItsFrequencyWithoutOffset) {
    struct Case {
        Wave wave;
        double duty;
    };
    const Case cases[] = {
        {.wave = Wave::Sine, .duty = 0.5},    {.wave = Wave::Triangle, .duty = 0.5}, {.wave = Wave::Square, .duty = 0.5},
        {.wave = Wave::Square, .duty = 0.25}, {.wave = Wave::Saw, .duty = 0.5},
    };
    for (const Case& c : cases) {
        for (double freq : {110.0, 440.0, 1760.0}) {
            const auto samples = oscillate(c.wave, c.duty, freq, SAMPLE_RATE);
            // One second is rendered, so the count is the frequency itself; the tolerance of 1
            // covers the uncounted first cycle.
            EXPECT_NEAR(upwardCrossings(samples), freq, 1.0) << static_cast<int>(c.wave) << " duty " << c.duty << " at " << freq;
            double sum = 0.0;
            for (float s : samples) sum += s;
            EXPECT_NEAR(sum / SAMPLE_RATE, 0.0, 0.01) << static_cast<int>(c.wave) << " duty " << c.duty;
            // The limit is above 1 because centring can push one side out: a square with a swing
            // of 2, high a quarter of the time, averages zero at 1.5 and -0.5.
            EXPECT_LE(peakOf(samples), 1.6f);
        }
    }
}

TEST(Oscillator, StartsAtZero) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw})
        EXPECT_NEAR(oscillate(wave, 0.5, 440.0, 1)[0], 0.0f, 1e-6f) << static_cast<int>(wave);
}

TEST(Oscillator, SineApproximationStaysCloseToTheTrueSine) {
    for (int i = 0; i <= 1000; ++i) {
        const double phase = i / 1000.0;
        EXPECT_NEAR(Oscillator::sine(phase), std::sin(2.0 * std::numbers::pi * phase), 0.002) << phase;
    }
}

TEST(Noise, SameSeedSameNoiseAndBalanced) {
    NoiseSource a(5), b(5), c(6);
    int differences = 0;
    double sum = 0.0;
    for (int i = 0; i < 20000; ++i) {
        const float x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_TRUE(x == 1.0f || x == -1.0f);
        if (x != c.next()) ++differences;
        sum += x;
    }
    // Independent signs differ about half the time, near 10000 of 20000 draws, so 5000 is a loose
    // floor. A mean within 0.05 lets the counts of the two signs differ by at most 1000.
    EXPECT_GT(differences, 5000);
    EXPECT_NEAR(sum / 20000, 0.0, 0.05);
    NoiseSource zero(0);  // a zero state would stick at zero forever
    bool changes = false;
    const float first = zero.next();
    for (int i = 0; i < 100; ++i) changes |= zero.next() != first;
    EXPECT_TRUE(changes);
}

// A frequency of 0 must not freeze the noise: over 1500 of its 4409 neighbouring pairs have to
// differ. At 441 Hz the samples span about 44 cycles, so values are held and changes are few.
TEST(Noise, NoiseRateSetsHowOftenItChanges) {
    const auto fast = oscillate(Wave::Noise, 0.5, 0.0, 4410);
    const auto slow = oscillate(Wave::Noise, 0.5, 441.0, 4410);
    auto changes = [](const std::vector<float>& s) {
        int n = 0;
        for (std::size_t i = 1; i < s.size(); ++i) n += s[i] != s[i - 1];
        return n;
    };
    EXPECT_GT(changes(fast), 1500);
    EXPECT_LE(changes(slow), 100);
    EXPECT_GT(changes(slow), 20);
}

TEST(Filter, LowPassKeepsLowsAndHighPassKeepsHighs) {
    auto through = [](double freq, double cutoff, bool high) {
        OnePoleFilter filter(cutoff);
        auto samples = oscillate(Wave::Sine, 0.5, freq, SAMPLE_RATE / 10);
        for (float& s : samples) s = high ? filter.highpass(s) : filter.lowpass(s);
        // The first half is left out of the peak, so the filter's settling at the start is not
        // measured.
        return peakOf(std::vector<float>(samples.begin() + SAMPLE_RATE / 20, samples.end()));
    };
    EXPECT_GT(through(60.0, 1000.0, false), 0.9f);
    // At 16 times its cutoff an ideal one-pole low-pass lets through 1/sqrt(1 + 16²), about 0.06,
    // so 0.15 leaves some room.
    EXPECT_LT(through(8000.0, 500.0, false), 0.15f);
    EXPECT_GT(through(8000.0, 500.0, true), 0.9f);
    EXPECT_LT(through(60.0, 1000.0, true), 0.15f);
}

TEST(Voice, ToneStartsAndEndsInSilenceAndSlidesWhereItIsTold) {
    const Tone tone{.wave = Wave::Sine, .freq = 200, .freqEnd = 800, .attack = 0.01, .gate = 0.5, .release = 0.05};
    MixBuffer mix(static_cast<std::size_t>(SAMPLE_RATE), false);
    Voice::render(tone, mix, 100);
    const auto& s = mix.samples();
    EXPECT_EQ(s[99], 0.0f);
    EXPECT_LT(std::abs(s[101]), 0.01f);
    // Gate and release make 0.55 seconds, 24255 samples, so a note started at 100 ends at 24355.
    const auto end = static_cast<std::size_t>(100 + MixBuffer::secondsToSamples(0.55));
    EXPECT_LT(std::abs(s[end - 2]), 0.01f);
    EXPECT_EQ(s[end + 1], 0.0f);
    const int early = upwardCrossings(s, 100, 100 + SAMPLE_RATE / 10);
    const int late = upwardCrossings(s, end - SAMPLE_RATE / 10, end);
    // In a tenth of a second 23 crossings mean about 230 Hz and 73 about 730 Hz, so the pitch has
    // to climb from freq towards freqEnd.
    EXPECT_NEAR(early, 23, 4);
    EXPECT_NEAR(late, 73, 6);
}

TEST(Voice, TailsWrapRoundALoopAndStopAtTheEndOfAStraightMix) {
    const Tone tone{.wave = Wave::Sine, .freq = 300, .attack = 0.01, .gate = 0.2, .release = 0.05};
    // The tone lasts 11025 samples, but only 410 remain after position 4000. The loop carries the
    // rest on from its start, going round more than once; the straight mix drops it.
    MixBuffer loop(4410, true), straight(4410, false);
    Voice::render(tone, loop, 4000);
    Voice::render(tone, straight, 4000);
    EXPECT_GT(peakOf(std::vector<float>(loop.samples().begin(), loop.samples().begin() + 4000)), 0.5f);
    EXPECT_EQ(peakOf(std::vector<float>(straight.samples().begin(), straight.samples().begin() + 4000)), 0.0f);
    // Over the seam the wrapped note runs on as if the loop had no end.
    EXPECT_LT(std::abs(loop.samples().back() - loop.samples().front()), 2.0 * std::numbers::pi * 300 / SAMPLE_RATE);
}

TEST(Voice, PanLeansAVoiceToOneSideAndKeepsItsPower) {
    const Tone tone{.wave = Wave::Sine, .freq = 300, .attack = 0.01, .gate = 0.2, .release = 0.05};
    auto energies = [&](double pan) {
        MixBuffer mix(SAMPLE_RATE / 2, false, 2);
        Voice::render(tone, mix, 0, 1.0, pan);
        std::vector<double> sums;
        for (int c = 0; c < 2; ++c) {
            double sum = 0;
            for (float x : mix.channel(c)) sum += static_cast<double>(x) * x;
            sums.push_back(sum);
        }
        return sums;
    };
    MixBuffer mono(SAMPLE_RATE / 2, false);
    Voice::render(tone, mono, 0);
    double monoEnergy = 0;
    for (float x : mono.samples()) monoEnergy += static_cast<double>(x) * x;
    // In the centre both sides carry the mono voice whole; off-centre the power moves across.
    const auto centre = energies(0.0);
    EXPECT_NEAR(centre[0], monoEnergy, monoEnergy * 1e-6);
    EXPECT_NEAR(centre[1], monoEnergy, monoEnergy * 1e-6);
    for (const double pan : {-0.5, 0.5, 1.0}) {
        const auto sides = energies(pan);
        // At the centre each side holds the mono energy, so the total to keep is twice that. At
        // 1.0 the left is silent and the right holds it all, an amplitude gain of sqrt(2).
        EXPECT_NEAR(sides[0] + sides[1], 2 * monoEnergy, monoEnergy * 1e-4) << pan;
        EXPECT_GT(pan < 0 ? sides[0] : sides[1], 2.5 * (pan < 0 ? sides[1] : sides[0])) << pan;
    }
    EXPECT_EQ(energies(1.0)[0], 0.0);
}

TEST(MixBuffer, NormalisesToTheTargetPeakAndClampsAtFullScale) {
    MixBuffer mix(4, false);
    mix.data()[0] = 0.25f;
    mix.data()[1] = -0.5f;
    mix.data()[2] = 0.1f;
    // The loudest sample, -0.5, sets the gain and lands on TARGET_PEAK, so 0.25 lands on half of
    // it. One decibel below full scale is about 0.891, a gain of about 1.78 here.
    const auto sound = mix.toSoundData("x", mix.normalisingGain());
    EXPECT_EQ(sound->name, "x");
    EXPECT_EQ(sound->sampleRate, 44100);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_NEAR(sound->samples[1], -std::lround(MixBuffer::TARGET_PEAK * 32767), 1);
    EXPECT_NEAR(sound->samples[0], std::lround(MixBuffer::TARGET_PEAK * 32767 / 2), 1);
    EXPECT_EQ(sound->samples[3], 0);
    EXPECT_NEAR(20 * std::log10(std::abs(sound->samples[1]) / 32767.0), -1.0, 0.01);

    // A gain of 4 takes -0.5 to -2, which must stop at -32767 and not wrap round. A silent mix has
    // no peak to divide by, so its gain is 1.
    const auto loud = mix.toSoundData("x", 4.0);
    EXPECT_EQ(loud->samples[1], -32767);
    EXPECT_EQ(MixBuffer(10, false).normalisingGain(), 1.0);

    // Stereo comes out a frame at a time, left first.
    MixBuffer stereo(2, false, 2);
    stereo.data(0)[1] = 0.5f;
    stereo.data(1)[0] = -0.25f;
    const auto frames = stereo.toSoundData("s", 1.0);
    EXPECT_EQ(frames->channels, 2);
    EXPECT_EQ(frames->frameCount(), 2u);
    EXPECT_EQ(frames->samples, (std::vector<std::int16_t>{0, -8192, 16384, 0}));
}

TEST(Pattern, ReadsNotesHoldsRestsAndDrums) {
    // Eight steps give seven events: the hold lengthens A4 to 2, the rest adds nothing, and ks
    // puts two drums on step 7. Notes count semitones with A4 at 69, so E#5 is 77, the same as F5.
    const Pattern pattern = Pattern::parse("A4 - C4 . | F#3 Bb5 E#5 ks", 4);
    ASSERT_TRUE(pattern.errors().empty()) << pattern.errors().front();
    EXPECT_EQ(pattern.steps(), 8);
    struct Expected {
        int step, length, note;
        char drum;
    };
    const Expected expected[] = {
        {.step = 0, .length = 2, .note = 69, .drum = 0},   {.step = 2, .length = 1, .note = 60, .drum = 0},
        {.step = 4, .length = 1, .note = 54, .drum = 0},   {.step = 5, .length = 1, .note = 82, .drum = 0},
        {.step = 6, .length = 1, .note = 77, .drum = 0},   {.step = 7, .length = 1, .note = -1, .drum = 'k'},
        {.step = 7, .length = 1, .note = -1, .drum = 's'},
    };
    ASSERT_EQ(pattern.events().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& e = pattern.events()[i];
        EXPECT_EQ(e.step, expected[i].step) << i;
        EXPECT_EQ(e.length, expected[i].length) << i;
        EXPECT_EQ(e.note, expected[i].note) << i;
        if (e.note < 0) {
            EXPECT_EQ(e.drum, expected[i].drum) << i;
        }
    }
    EXPECT_DOUBLE_EQ(Pattern::noteFrequency(69), 440.0);
    EXPECT_NEAR(Pattern::noteFrequency(60), 261.63, 0.01);
}

TEST(Pattern, ReportsMistakes) {
    const char* broken[] = {
        "A4 - - | C4",            // a short last bar
        "A4 - - - - | C4 - - -",  // a long first bar
        "- A4 - -",               // a hold with no note before it
        "A4 . - -",               // a hold after a rest
        "H4 A4 - -",              // no such note
        "A4 A - -",               // a note without octave
        "A4 kz - -",              // no such drum
    };
    for (const char* text : broken) {
        const Pattern pattern = Pattern::parse(text, 4);
        EXPECT_FALSE(pattern.errors().empty()) << text;
    }
    // The steps after a mistake keep their places.
    EXPECT_EQ(Pattern::parse("A4 kz C4 D4", 4).events().back().step, 3);
}

TEST(Tracker, StepsLandOnTheirExactSampleAndLoopsWrapTheirTails) {
    // At 88 beats a minute an eighth is 15034.09 samples: rounding each step, not adding
    // rounded steps, keeps the bar lines where they belong.
    const TuneLine lines[] = {
        {.instrument = InstrumentId::RoundBass, .bar = 0, .steps = ". . . A3 . . . A3"},
    };
    const Tune loop{
        .name = "t", .kind = TuneKind::Loop, .tempo = 88, .beatsPerBar = 4, .stepsPerBeat = 2, .bars = 1, .lines = lines};
    // There are 176 steps a minute, so the bar is 8 × 15034.09 = 120272.7, rounded to 120273
    // samples; eight rounded steps would give 120272.
    EXPECT_EQ(Tracker::barsLength(loop), std::llround(8 * 44100 * 60.0 / 176));
    const MixBuffer mix = Tracker::render(loop);
    ASSERT_EQ(mix.size(), static_cast<std::size_t>(Tracker::barsLength(loop)));
    EXPECT_EQ(mix.channels(), 2);
    const std::vector<float> s(mix.channel(0).begin(), mix.channel(0).end());
    // The search skips the first 5000 samples because the last note's tail wraps into them and
    // would be found first. Step 3 falls on sample 45102.
    const auto firstSound =
        static_cast<std::size_t>(std::find_if(s.begin() + 5000, s.end(), [](float x) { return x != 0.0f; }) - s.begin());
    // A note's first sample is its envelope's zero; sound begins on the next.
    EXPECT_EQ(firstSound, static_cast<std::size_t>(std::llround(3 * 44100 * 60.0 / 176)) + 1);
    // The last note's release runs past the bar line into the start of the loop.
    EXPECT_NE(s[10], 0.0f);
    EXPECT_LT(std::abs(s.back() - s.front()), 0.05f * peakOf(s));
}

TEST(Tracker, IntroEndsOnItsBarLineWithItsTailsInside) {
    const TuneLine lines[] = {
        {.instrument = InstrumentId::Ghost, .bar = 0, .steps = "A4 - - - C5 - - -"},
        {.instrument = InstrumentId::Drums, .bar = 0, .steps = "k . . . . . . k"},
    };
    const Tune intro{
        .name = "i", .kind = TuneKind::Intro, .tempo = 72, .beatsPerBar = 4, .stepsPerBeat = 2, .bars = 1, .lines = lines};
    const MixBuffer mix = Tracker::render(intro);
    EXPECT_EQ(mix.size(), static_cast<std::size_t>(Tracker::barsLength(intro)));
    const std::vector<float> s(mix.channel(0).begin(), mix.channel(0).end());
    // A step is 18375 samples here, so this window, 127000 to 142000, takes in the drum hit at
    // 128625. The mix gets no extra length, so the tails must die down before the bar line.
    EXPECT_GT(peakOf(std::vector<float>(s.end() - 20000, s.end() - 5000)), 0.1f);
    EXPECT_LT(std::abs(s.back()), 0.001f);
}

TEST(Tracker, PlayedOnceTuneRingsOutIntoSilence) {
    const TuneLine lines[] = {
        {.instrument = InstrumentId::Lament, .bar = 0, .steps = "D4 - - -"},
    };
    const Tune once{
        .name = "o", .kind = TuneKind::Once, .tempo = 120, .beatsPerBar = 2, .stepsPerBeat = 2, .bars = 1, .lines = lines};
    // The bar is 4 × 11025 = 44100 samples, and a Once tune is made longer than that so its
    // release can finish. The closing 2000 samples must be exactly 0.
    const MixBuffer mix = Tracker::render(once);
    EXPECT_GT(mix.size(), static_cast<std::size_t>(Tracker::barsLength(once)));
    const std::vector<float> s(mix.channel(0).begin(), mix.channel(0).end());
    EXPECT_EQ(peakOf(std::vector<float>(s.end() - 2000, s.end())), 0.0f);
}

// Two calls must give identical samples, so an effect cannot depend on a clock or on what an
// earlier call left behind. An unknown name gives null, which callers have to check for.
TEST(Synth, SameSoundEveryTime) {
    const auto a = EffectSynth::make("firestrikemp3");
    const auto b = EffectSynth::make("firestrikemp3");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->samples, b->samples);
    EXPECT_EQ(EffectSynth::make("no such effect"), nullptr);
}
