#include <gtest/gtest.h>

#include <algorithm>

#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "support/GameHarness.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace {

bool played(hdtest::GameHarness& game, const std::string& name) {
    const auto& plays = game.sound().plays();
    return std::any_of(plays.begin(), plays.end(), [&](const auto& p) { return p.name == name; });
}

TEST(TitleStandIn, ATapOnTheTitleBeginsAQuestOnFloorOneOnce) {
    hdtest::GameHarness game(800, 480);
    game.frames(3);
    game.sound().clearPlays();
    game.tap(400, 240);

    ASSERT_TRUE(global::floorHolder);
    EXPECT_TRUE(played(game, "buttonclickmp3"));
    EXPECT_EQ(global::current_floor, 1);
    EXPECT_TRUE(global::game_stage->contains(global::windows.get()));
    EXPECT_FALSE(global::game_stage->contains(global::titleScreen.get()));

    // The quest now takes the taps: a second one begins nothing new.
    const auto view = global::floorHolder;
    game.frames(3);
    game.tap(400, 240);
    EXPECT_EQ(global::floorHolder, view);
}

TEST(TitleStandIn, NoQuestBeginsWhileTheInQuestLayerIsUp) {
    hdtest::GameHarness game;
    global::game_stage->addChild(global::windows);
    EXPECT_FALSE(TitleScreen::mayBeginQuest());
    game.tap(275, 300);
    EXPECT_FALSE(global::floorHolder);
}

}  // namespace
