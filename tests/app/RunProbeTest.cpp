#include <gtest/gtest.h>

#include <vector>

#include "app/RunProbe.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "support/GameHarness.h"
#include "windows/WindowClass.h"

namespace {

// The probe reads the game's own flags after each frame; here they are set as a quest sets
// them, frame by frame, and the report must count each fight's end once and rightly.
TEST(RunProbe, CountsAWinAsAWinAndAGameOverAsALossOnly) {
    struct Step {
        bool battle;
        bool gameOver;
        bool questShown;
    };
    struct Case {
        const char* what;
        std::vector<Step> frames;
        int won;
        int lost;
    };
    const Case cases[] = {
        {.what = "a fight won, then the map",
         .frames = {{false, false, true}, {true, false, true}, {true, false, true}, {false, false, true}},
         .won = 1,
         .lost = 0},
        // The fight stays open under the game-over shade until the tap's fade takes the quest
        // down, and the reset clears every flag in that same frame.
        {.what = "a fight lost, then the title",
         .frames = {{false, false, true}, {true, false, true}, {true, true, true}, {true, true, true}, {false, false, false}},
         .won = 0,
         .lost = 1},
        {.what = "a fight won, then the quest left",
         .frames = {{true, false, true}, {false, false, true}, {false, false, false}},
         .won = 1,
         .lost = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hdtest::GameHarness game;
        auto view = std::make_shared<FloorHolder>();
        app::RunProbe probe;
        for (const Step& step : c.frames) {
            global::battle = step.battle;
            global::game_over = step.gameOver;
            if (step.questShown) {
                global::floorHolder = view;
                global::game_stage->addChild(view);
                global::game_stage->addChild(global::windows);
            } else {
                view->removeFromParent();
                global::windows->removeFromParent();
            }
            probe.afterFrame();
        }
        const app::RunReport report = probe.report(game.stage(), 0, 0);
        EXPECT_EQ(report.fightsWon, c.won);
        EXPECT_EQ(report.fightsLost, c.lost);
        EXPECT_EQ(report.questsStarted, 1);
        global::battle = false;
        global::game_over = false;
    }
}

}  // namespace
