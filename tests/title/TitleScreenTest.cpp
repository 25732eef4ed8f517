/*
 * Starts quests from the title and checks which floors are offered, when the quest is built and
 * which button shows, then takes pictures of the title at several screen shapes. A case that needs
 * a certain store seeds it before the title reads it, since the deepest floor and the saved quest
 * decide what is offered. Time is counted in frames: the quest is built at the fade's middle
 * frame, so the tests step up to it and no further.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/TilesetData.h"
#include "support/GameHarness.h"
#include "title/QuestFixture.h"

namespace {

using hdtest::QuestGame;

// The floors the chooser offers, read off its buttons.
std::vector<int> offeredFloors(TitleScreen& title) {
    // START_FLOORS and floor_buttons share their index; a floor that is not on offer has a null
    // button.
    std::vector<int> floors;
    for (std::size_t i = 0; i < TitleScreen::START_FLOORS.size(); ++i)
        if (title.floor_buttons[i]) floors.push_back(TitleScreen::START_FLOORS[i]);
    return floors;
}

TEST(TitleEnter, ByTheDeepestFloorEscapedFrom) {
    struct Case {
        std::optional<int> deepest;
        bool chooser;
        std::vector<int> offered;
    };
    // The chooser begins at 9: with 8 stored, Enter still starts floor 1 at once. Without a stored
    // value the outcome is the same, and the key exists once Enter has been tapped.
    const Case cases[] = {
        {.deepest = std::nullopt, .chooser = false, .offered = {1}},
        {.deepest = 8, .chooser = false, .offered = {1}},
        {.deepest = 9, .chooser = true, .offered = {1, 9}},
        {.deepest = 100, .chooser = true, .offered = {1, 9, 19, 29, 39, 49, 59, 69, 79, 89, 99}},
    };
    for (const Case& c : cases) {
        QuestGame game([&](pf::LocalStore& s) {
            if (c.deepest) s.set("deepest_floor", *c.deepest);
        });
        const std::string what = c.deepest ? std::to_string(*c.deepest) : "missing";
        EXPECT_EQ(offeredFloors(game.title()), c.offered) << what;
        game.tapCentre(*game.title().enterButtonUp);
        EXPECT_TRUE(game.store().has("deepest_floor")) << what;
        EXPECT_EQ(game.title().floor_window->visible, c.chooser) << what;
        EXPECT_EQ(game.title().fading(), !c.chooser) << what;
        if (c.chooser) {
            EXPECT_FALSE(game.title().buttonsArmed()) << what;
            continue;
        }
        // Stops one frame short of the middle, then takes that frame, so a build one frame early
        // or late fails.
        game.frames(QuestGame::MIDDLE - 1);
        EXPECT_FALSE(game.questRunning()) << what << ": built before the middle frame";
        game.frames(1);
        EXPECT_TRUE(game.questRunning()) << what;
        EXPECT_EQ(global::current_floor, 1) << what;
        EXPECT_DOUBLE_EQ(global::blackness->alpha, 1) << what << ": built without the black cover";
    }
}

TEST(TitleEnter, TheChooserCancelsOrStartsOnTheFloorTapped) {
    QuestGame game([](pf::LocalStore& s) { s.set("deepest_floor", 29); });
    TitleScreen& title = game.title();
    game.tapCentre(*title.enterButtonUp);
    ASSERT_TRUE(title.floor_window->visible);
    // Enter under the open chooser is disarmed.
    game.tapCentre(*title.floor_buttons[11]);
    EXPECT_FALSE(title.floor_window->visible);
    EXPECT_TRUE(title.buttonsArmed());
    EXPECT_FALSE(title.fading());

    game.tapCentre(*title.enterButtonUp);
    game.tapCentre(*title.floor_buttons[3]);  // " 29 "
    game.frames(QuestGame::MIDDLE);
    ASSERT_TRUE(game.questRunning());
    EXPECT_EQ(global::current_floor, 29);
    EXPECT_EQ(global::current_tileset, TilesetData::SHOP_FLOOR_TILESET);
    EXPECT_FALSE(title.floor_window->visible);
    EXPECT_FALSE(global::game_stage->contains(&title));
}

TEST(TitleEnter, ContinueShowsOnlyForASavedQuestThatCanBeContinued) {
    {
        // Each game sits in its own block, so the first is torn down before the next sets up the
        // globals they share.
        QuestGame game;
        EXPECT_TRUE(game.title().enterButtonUp->visible);
        EXPECT_FALSE(game.title().continueButtonUp->visible);
    }
    {
        // saved_game without a snapshot behind it (a hand edit, another version).
        QuestGame game([](pf::LocalStore& s) { s.set("saved_game", true); });
        EXPECT_TRUE(game.title().enterButtonUp->visible);
        EXPECT_FALSE(game.title().continueButtonUp->visible);
        EXPECT_TRUE(game.logged("cannot be continued"));
        EXPECT_TRUE(game.store().has("saved_game")) << "the store is kept as it was";
    }
}

TEST(TitleEnter, TheStandInStartsAQuestFromTheCommandLineAsEnterDoes) {
    QuestGame game;
    // Called directly, newQuest must go through the same fade, so the quest is there after the
    // same number of frames.
    game.title().newQuest();
    game.frames(QuestGame::MIDDLE);
    EXPECT_TRUE(game.questRunning());
}

// From a screen three times as high as wide to one four times as wide as high, the picture,
// its sky and its ground reach every edge: no column or row at the border is left black.
TEST(TitlePicture, FillsTheScreenToEveryEdge) {
    constexpr std::uint32_t CLEAR = 0xFF000000;
    const struct {
        int width;
        int height;
    } screens[] = {{.width = 1600, .height = 400},
                   {.width = 1000, .height = 400},
                   {.width = 400, .height = 1200},
                   {.width = 550, .height = 900},
                   {.width = 1100, .height = 800}};
    for (const auto& screen : screens) {
        hdtest::GameHarness game(screen.width, screen.height);
        game.frames(2);
        const pf::BitmapData shot = game.snapshot();
        // Counts border pixels that are still opaque black. The corners are counted twice, which
        // does not matter as only a count of 0 passes.
        int black = 0;
        for (int x = 0; x < screen.width; ++x)
            for (int y : {0, screen.height - 1}) black += shot.getPixel32(x, y) == CLEAR;
        for (int y = 0; y < screen.height; ++y)
            for (int x : {0, screen.width - 1}) black += shot.getPixel32(x, y) == CLEAR;
        EXPECT_EQ(black, 0) << screen.width << "x" << screen.height;
    }
}

}  // namespace
