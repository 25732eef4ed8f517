#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"
#include "platform/SoundSystem.h"
#include "support/RunFolder.h"

namespace {

// The monkey: seeded nonsense input across whole quests, with the game's invariants checked
// after every frame. A broken invariant fails the run (exit 1) and is counted in the report.
class MonkeyTest : public ::testing::TestWithParam<int> {
protected:
    app::Options monkey(std::uint64_t seed, long frames) {
        app::Options o = run_.quietRun(seed, frames);
        o.monkey = true;
        o.reportFile = run_.file("report.json");
        return o;
    }

    std::string report() const {
        std::ifstream in(folder_ + "/report.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    hdtest::RunFolder run_{"hundred-deep-monkey"};
    const std::string folder_ = run_.path();
};

// Eight runs of 25,000 frames each, so the suite's runner spreads them over its cores.
TEST_P(MonkeyTest, NothingBreaksUnderRandomInput) {
    const app::Options o = monkey(static_cast<std::uint64_t>(GetParam()) * 7919, 25000);
    EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 0);
    const std::string r = report();
    EXPECT_NE(r.find("\"errors\": 0,"), std::string::npos) << r;
    EXPECT_NE(r.find("\"quests_started\": "), std::string::npos) << r;
    EXPECT_EQ(r.find("\"quests_started\": 0,"), std::string::npos) << "the monkey never got into a quest: " << r;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(1, 9));

// A monkey's run is input like any other: recorded, it replays to the same end.
TEST_F(MonkeyTest, AMonkeysRunReplaysExactly) {
    app::Options o = monkey(424242, 4000);
    o.recordFile = folder_ + "/monkey.tape";
    o.reportFile = folder_ + "/recorded.json";
    ASSERT_EQ(app::HeadlessFrontEnd(o).run(), 0);

    app::Options again;
    again.replayFile = o.recordFile;
    again.dataDir = folder_ + "/data-replay";
    again.reportFile = folder_ + "/report.json";
    again.headless = true;
    again.noDraw = true;
    ASSERT_EQ(app::loadReplay(again), "");
    ASSERT_EQ(app::HeadlessFrontEnd(again).run(), 0);

    std::ifstream recorded(folder_ + "/recorded.json");
    std::stringstream text;
    text << recorded.rdbuf();
    EXPECT_EQ(report(), text.str());
}

}  // namespace
