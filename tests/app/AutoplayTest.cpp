#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/FightForecast.h"
#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"
#include "battle/BattleFixture.h"

namespace {

int reportNumber(const std::string& report, const std::string& key) {
    const auto at = report.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::atoi(report.c_str() + at + key.size() + 4);
}

// The player bot from a fresh store, seeded: it gets into a quest through the title, fights,
// opens treasure, dresses and shops, takes the stairs, flies out on the wings when a quest
// looks lost and starts again from the deepest floor on offer, all through taps, with the
// game's invariants checked on every frame. Banked gains carry it past floor 20.
TEST(Autoplay, PlaysPastFloorTwentyThroughTheGamesOwnInput) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hundred-deep-bot-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    app::Options o;
    o.headless = true;
    o.noDraw = true;
    o.autoplay = true;
    o.seed = 1;
    o.frames = 150000;
    o.dataDir = pattern + "/data";
    o.reportFile = pattern + "/report.json";
    EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 0);
    std::ifstream in(*o.reportFile);
    std::stringstream text;
    text << in.rdbuf();
    const std::string r = text.str();
    std::filesystem::remove_all(pattern);

    EXPECT_EQ(reportNumber(r, "errors"), 0) << r;
    EXPECT_GE(reportNumber(r, "deepest_floor"), 20) << r;
    EXPECT_GE(reportNumber(r, "fights_won"), 100) << r;
    // Several quests, each but the last left on the wings or lost.
    const int started = reportNumber(r, "quests_started"), ended = reportNumber(r, "quests_ended");
    EXPECT_GE(started, 2) << r;
    EXPECT_GE(ended, started - 1) << r;
    EXPECT_LE(ended, started) << r;
}

// The bot's forecast of a fight against the fight itself, played out with every draw at the
// middle of the spread: the frame of the killing blow and the HP the hero lost. The cases
// cover the hero's head start, the foe's, a tie, a flying foe and a quick hero.
struct ForecastCase {
    int kind;
    int heroAgility;
    int heroAttack = 15;
};

class Forecast : public hdtest::BattleFixture, public ::testing::WithParamInterface<ForecastCase> {};

TEST_P(Forecast, MatchesTheFightAsItIsFought) {
    const ForecastCase c = GetParam();
    constexpr FloorHolder::Cell FOE{6, 5};
    enterRoom(kind(c.kind), {FOE});
    Hero& hero = *global::hero;
    hero.agi = c.heroAgility;
    hero.att = c.heroAttack;
    hero.hp = hero.maxHP = 5000;  // the hero outlasts every foe of the table
    const app::FightForecast f = app::FightForecast::of(hero, *kind(c.kind));

    Battle& fight = walkIntoFight(FOE);
    toFightFrame(0);
    while (!fight.enemy_defeated && fightFrame() < 3000) step();
    EXPECT_EQ(fightFrame(), f.frames);
    EXPECT_EQ(5000 - hero.hp, f.heroLoss);
    EXPECT_EQ(f.heroLoss, f.foeHits * f.foeHit);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Forecast,
                         ::testing::Values(ForecastCase{.kind = 1, .heroAgility = 12},  // Goo: the hero first
                                           ForecastCase{.kind = 2, .heroAgility = 12},  // Mad Bat: flies, first
                                           ForecastCase{.kind = 5, .heroAgility = 12},  // Goblin: a tie
                                           ForecastCase{.kind = 6, .heroAgility = 12},  // Vampire Bat: flies, tie
                                           ForecastCase{.kind = 15, .heroAgility = 12, .heroAttack = 60},  // Ninja: walks, first
                                           ForecastCase{.kind = 8, .heroAgility = 40}));                   // a hero of turn 0

}  // namespace
