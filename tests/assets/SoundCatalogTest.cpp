#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "assets/AssetLibrary.h"
#include "assets/audio/Pattern.h"
#include "assets/audio/Tracker.h"
#include "assets/audio/Tunes.h"
#include "core/MusicTable.h"
#include "core/SoundEffectTable.h"

using assets::AssetLibrary;

namespace {

const char* const EFFECTS[] = {
    "buttonclickmp3", "windowbuttonmp3", "equipmp3",          "unequipmp3",
    "gaingoldmp3",    "trademp3",        "stairsmp3",         "dropontosellwindowmp3",
    "airstrikemp3",   "earthstrikemp3",  "firestrikemp3",     "waterstrikemp3",
    "arrowclickmp3",  "chestopenmp3",    "enemyexplosionmp3", "openbagmp3",
    "showwindowmp3",  "snapbackmp3",     "swaptabmp3",        "swordmp3",
    "wingsmp3",       "statgemmp3",      "ArtifactJinglemp3", "medalgainedmp3",
    "healmp3",        "bitemp3",         "enemyswordmp3",     "enemyclubmp3",
};

enum class Kind { Loop, Intro, Once };

// Each track with the length of its bar, from its tempo and metre.
struct Track {
    const char* name;
    Kind kind;
    double barSeconds;
};
constexpr double bar44(double tempo) { return 4 * 60.0 / tempo; }
const Track TRACKS[] = {
    {.name = "TitleTheme", .kind = Kind::Loop, .barSeconds = bar44(100)},
    {.name = "AncientTempleIntro", .kind = Kind::Intro, .barSeconds = bar44(96)},
    {.name = "AncientTemple", .kind = Kind::Loop, .barSeconds = bar44(96)},
    {.name = "ShopBGM", .kind = Kind::Loop, .barSeconds = bar44(116)},
    {.name = "GameOvermp3", .kind = Kind::Once, .barSeconds = bar44(70)},
    {.name = "EarthCaveIntro", .kind = Kind::Intro, .barSeconds = bar44(88)},
    {.name = "EarthCave", .kind = Kind::Loop, .barSeconds = bar44(88)},
    {.name = "SwampIntro", .kind = Kind::Intro, .barSeconds = 2 * 60.0 / 84},  // 6/8: two dotted crotchets
    {.name = "Swamp", .kind = Kind::Loop, .barSeconds = 2 * 60.0 / 84},
    {.name = "CatacombsIntro", .kind = Kind::Intro, .barSeconds = bar44(72)},
    {.name = "Catacombs", .kind = Kind::Loop, .barSeconds = bar44(72)},
    {.name = "VolcanoIntro", .kind = Kind::Intro, .barSeconds = bar44(132)},
    {.name = "Volcano", .kind = Kind::Loop, .barSeconds = bar44(132)},
};

int peakOf(const pf::SoundData& sound) {
    int peak = 0;
    for (std::int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

double dbfs(int level) { return 20.0 * std::log10(level / 32767.0); }

Ptr<const pf::SoundData> sound(const std::string& name) {
    EXPECT_TRUE(AssetLibrary::instance().hasSound(name)) << name;
    return AssetLibrary::instance().sound(name);
}

}  // namespace

TEST(SoundCatalog, EverySymbolIsMadeAtTheCommonRateInItsChannelsAndPeaksBelowFullScale) {
    // Music is levelled by loudness (SoundLevelTest), and so are the effects that would hit too
    // hard at the common peak (EffectBalanceTest), so only the ceiling is held here, and a floor
    // that a silent stand-in would miss. Effects are mono, music stereo.
    std::vector<std::pair<std::string, bool>> names;
    for (const char* name : EFFECTS) names.emplace_back(name, false);
    for (const Track& track : TRACKS) names.emplace_back(track.name, true);
    for (const auto& [name, byLoudness] : names) {
        const auto made = sound(name);
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->name, name);
        EXPECT_EQ(made->sampleRate, 44100) << name;
        EXPECT_EQ(made->channels, byLoudness ? 2 : 1) << name;
        ASSERT_FALSE(made->samples.empty()) << name;
        EXPECT_EQ(made->samples.size() % static_cast<std::size_t>(made->channels), 0u) << name;
        // Silent stand-ins and clipping both show here.
        const double peak = dbfs(peakOf(*made));
        EXPECT_LE(peak, -0.95) << name;
        EXPECT_GE(peak, -12.0) << name;
    }
}

// Where nothing is heard the game takes a track's length from its outline instead of making
// it, so the two must agree to the frame, or the silent game would time its music wrongly.
TEST(SoundCatalog, EveryTracksOutlineHasTheMadeTracksLengthAndFormatWithoutItsSamples) {
    for (const assets::audio::Tune* tune : assets::audio::allTunes()) {
        const auto outline = assets::audio::Tracker::outline(*tune);
        const auto made = sound(tune->name);
        EXPECT_TRUE(outline->samples.empty()) << tune->name;
        EXPECT_EQ(outline->name, made->name);
        EXPECT_EQ(outline->frameCount(), made->frameCount()) << tune->name;
        EXPECT_EQ(outline->channels, made->channels) << tune->name;
        EXPECT_EQ(outline->sampleRate, made->sampleRate) << tune->name;
    }
}

TEST(SoundCatalog, EffectsAreShortAndStartAndEndInSilence) {
    int underFourTenths = 0;
    for (const char* name : EFFECTS) {
        const auto made = sound(name);
        const int peak = peakOf(*made);
        EXPECT_LT(made->seconds(), 1.2) << name;
        EXPECT_LT(std::abs(made->samples.front()), peak / 100) << name;
        EXPECT_LT(std::abs(made->samples.back()), peak / 100) << name;
        underFourTenths += made->seconds() < 0.4;
    }
    EXPECT_GT(underFourTenths, static_cast<int>(std::size(EFFECTS)) / 2);
}

// Loops last a minute or more (MusicBalanceTest holds the least), not endlessly.
TEST(SoundCatalog, LoopsJoinWithoutASeamAndLastWholeBars) {
    for (const Track& track : TRACKS) {
        if (track.kind != Kind::Loop) continue;
        const auto made = sound(track.name);
        EXPECT_LE(made->seconds(), 120.0) << track.name;
        // Each channel's last sample runs into its own first.
        const std::size_t last = made->samples.size() - 2;
        for (std::size_t c = 0; c < 2; ++c) {
            const int jump = std::abs(made->samples[last + c] - made->samples[c]);
            EXPECT_LE(jump, peakOf(*made) / 20) << track.name << " channel " << c;
        }
        const double bars = made->seconds() / track.barSeconds;
        EXPECT_NEAR(bars, std::round(bars), 1.5 / (44100 * track.barSeconds)) << track.name;
    }
}

// An intro ends on its bar line, on the very samples its loop ends on, so the loop's first
// frame follows on from it as it does from the loop's own last (MusicBalanceTest holds the step).
TEST(SoundCatalog, IntrosEndOnABarLineOnTheirLoopsLastSamples) {
    for (const Track& track : TRACKS) {
        if (track.kind != Kind::Intro) continue;
        const auto made = sound(track.name);
        const double barSamples = 44100 * track.barSeconds;
        const double length = static_cast<double>(made->frameCount());
        const double bars = std::round(length / barSamples);
        EXPECT_GE(bars, 1.0) << track.name;
        EXPECT_NEAR(length, bars * barSamples, 1.0) << track.name;
        const std::string loopName = std::string(track.name).substr(0, std::string(track.name).size() - 5);
        const auto loop = sound(loopName);
        EXPECT_EQ(made->samples.back(), loop->samples.back()) << track.name;
        EXPECT_EQ(made->samples.end()[-2], loop->samples.end()[-2]) << track.name;
    }
}

TEST(SoundCatalog, GameOverIsShortAndEndsInSilence) {
    const auto made = sound("GameOvermp3");
    EXPECT_LT(made->seconds(), 10.0);
    EXPECT_GT(made->seconds(), 3.0);
    const auto tail = std::vector<std::int16_t>(made->samples.end() - 2000, made->samples.end());
    EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](std::int16_t s) { return s == 0; }));
}

TEST(SoundCatalog, EveryIntroLeadsIntoItsOwnLoopAndEveryTuneIsWellWritten) {
    using namespace assets::audio;
    for (const Tune* tune : allTunes()) {
        if (tune->kind == TuneKind::Intro) {
            ASSERT_NE(tune->leadsInto, nullptr) << tune->name;
            EXPECT_EQ(std::string(tune->name), std::string(tune->leadsInto->name) + "Intro");
            EXPECT_EQ(tune->leadsInto->kind, TuneKind::Loop) << tune->name;
            EXPECT_EQ(partnerOf(*tune->leadsInto), tune) << tune->name;
            EXPECT_EQ(tune->leadsInto->tempo, tune->tempo) << tune->name;
        }
        for (const TuneLine& line : tune->lines) {
            const Pattern pattern = Pattern::parse(line.steps, tune->stepsPerBar());
            for (const std::string& error : pattern.errors()) ADD_FAILURE() << tune->name << " bar " << line.bar << ": " << error;
            EXPECT_LE(line.bar * tune->stepsPerBar() + pattern.steps(), tune->bars * tune->stepsPerBar()) << tune->name;
        }
    }
}

// The audio player asks for its sounds by the names in its own tables; a name the library
// does not know would play a short silence instead, and an intro would run into the wrong loop.
TEST(SoundCatalog, TheAudioPlayersTablesNameOnlySymbolsTheLibraryMakes) {
    const auto& library = AssetLibrary::instance();
    for (const SoundEffect& effect : soundEffectTable()) EXPECT_TRUE(library.hasSound(effect.sound)) << effect.sound;
    for (const MusicTrack& track : musicTable()) {
        EXPECT_TRUE(library.hasSound(track.track)) << track.track;
        if (track.loop == nullptr) continue;
        const auto tunes = assets::audio::allTunes();
        const auto intro =
            std::find_if(tunes.begin(), tunes.end(), [&](const auto* tune) { return std::string(tune->name) == track.track; });
        ASSERT_NE(intro, tunes.end()) << track.track;
        ASSERT_NE((*intro)->leadsInto, nullptr) << track.track;
        EXPECT_EQ(std::string((*intro)->leadsInto->name), track.loop);
    }
}
