#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"

namespace {

int reportNumber(const std::string& report, const std::string& key) {
    const auto at = report.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::atoi(report.c_str() + at + key.size() + 4);
}

// The player bot from a fresh store, seeded: it gets into a quest through the title, fights
// and wins, takes the stairs, and after a lost fight taps its way into the next quest, all
// through taps, with the game's invariants checked on every frame.
TEST(Autoplay, PlaysThroughTheGamesOwnInput) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hundred-deep-bot-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    app::Options o;
    o.headless = true;
    o.noDraw = true;
    o.autoplay = true;
    o.seed = 1;
    o.frames = 30000;
    o.dataDir = pattern + "/data";
    o.reportFile = pattern + "/report.json";
    EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 0);
    std::ifstream in(*o.reportFile);
    std::stringstream text;
    text << in.rdbuf();
    const std::string r = text.str();
    std::filesystem::remove_all(pattern);

    EXPECT_EQ(reportNumber(r, "errors"), 0) << r;
    EXPECT_GE(reportNumber(r, "deepest_floor"), 4) << r;
    EXPECT_GE(reportNumber(r, "fights_won"), 10) << r;
    EXPECT_GE(reportNumber(r, "quests_started"), 1) << r;
}

}  // namespace
