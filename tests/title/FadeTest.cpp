/*
 * Steps the title's fade to black and back and checks its darkness, its middle frame and its end.
 * The fade raises a shared flag at the middle and holds there until someone clears it; the tests
 * often play that part themselves. Others leave the flag standing, try odd lengths, or tap while
 * the screen darkens.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "title/QuestFixture.h"

namespace {

using hdtest::QuestGame;

double blackness() { return global::blackness->alpha; }
bool blacknessShown() { return global::blackness->parent() != nullptr; }

TEST(Fade, ThirtyFramesFrameByFrame) {
    QuestGame game;
    ASSERT_TRUE(game.title().fadeTransition(30));
    EXPECT_TRUE(global::stop_movement);
    struct Row {
        int frame;
        double alpha;
    };
    // Thirty frames split into 13 of darkening, a black stretch and a mirrored ramp: frame n has n
    // / 13 up to 13, stays at 1 through 17, then has (30 - n) / 13, so 18 gives 12 / 13 and 29
    // gives 1 / 13.
    const Row rows[] = {{1, 1.0 / 13}, {2, 2.0 / 13}, {12, 12.0 / 13}, {13, 1},         {14, 1},
                        {15, 1},       {16, 1},       {17, 1},         {18, 12.0 / 13}, {29, 1.0 / 13}};
    int frame = 0, raised = 0;
    for (const Row& row : rows) {
        while (frame < row.frame) {
            game.frames(1);
            ++frame;
            if (global::fade_mid_point) {
                ++raised;
                EXPECT_EQ(frame, 15);
                // Left standing, the flag would hold the timer at 15 and the later rows would
                // never match.
                global::fade_mid_point = false;  // the waiter's part
            }
        }
        EXPECT_NEAR(blackness(), row.alpha, 1e-9) << "frame " << row.frame;
        EXPECT_TRUE(blacknessShown()) << "frame " << row.frame;
    }
    game.frames(1);  // frame 30
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(blacknessShown());
    EXPECT_FALSE(game.title().fading());
    EXPECT_FALSE(global::stop_movement);
}

TEST(Fade, HoldsBlackAtTheMiddleUntilTheWaiterHasActed) {
    QuestGame game;
    game.title().fadeTransition(30);
    game.frames(15);
    ASSERT_TRUE(global::fade_mid_point);
    // The in-quest waiters sit out fights and pauses: the screen stays black meanwhile.
    game.frames(40);
    EXPECT_EQ(game.title().fade_timer, 15);
    EXPECT_DOUBLE_EQ(blackness(), 1);
    global::fade_mid_point = false;
    // The timer goes on from 15 through 16 and 17, both still black, to 18, the first lighter
    // frame.
    game.frames(3);
    EXPECT_EQ(game.title().fade_timer, 18);
    EXPECT_LT(blackness(), 1);
}

TEST(Fade, AMiddleNobodyTakesIsLetGoInTheEnd) {
    QuestGame game;
    game.title().fadeTransition(30);
    // Fifteen frames to the middle, the longest hold, and one more in which the fade clears the
    // flag itself and logs it.
    game.frames(15 + TitleScreen::MAX_HOLD + 1);
    EXPECT_FALSE(global::fade_mid_point);
    EXPECT_TRUE(game.logged("middle frame"));
    game.finishFade();
    EXPECT_FALSE(game.title().fading());
}

TEST(Fade, OddAndShortLengthsStillReachTheirMiddleOnceAndEnd) {
    // Zero and negative lengths are accepted too; the finite check below catches a ramp divided by
    // zero frames.
    for (const int length : {31, 7, 6, 5, 4, 2, 0, -3}) {
        QuestGame game;
        ASSERT_TRUE(game.title().fadeTransition(length));
        int raised = 0;
        // The bound of 100 frames keeps a fade that never ends from hanging the test.
        for (int frame = 0; frame < 100 && game.title().fading(); ++frame) {
            game.frames(1);
            EXPECT_TRUE(std::isfinite(blackness())) << length;
            EXPECT_GE(blackness(), 0) << length;
            EXPECT_LE(blackness(), 1) << length;
            if (global::fade_mid_point) {
                ++raised;
                global::fade_mid_point = false;
            }
        }
        EXPECT_EQ(raised, 1) << length;
        EXPECT_FALSE(game.title().fading()) << length;
    }
}

TEST(Fade, OneTransitionAtATimeAndEveryTapGoesToTheBlack) {
    QuestGame game;
    game.tapCentre(*game.title().enterButtonUp);
    ASSERT_TRUE(game.title().fading());
    EXPECT_FALSE(game.title().fadeTransition(30));
    game.frames(5);
    // Taps on Enter's spot while the screen darkens start nothing more.
    game.tap(275, 250);
    game.tapCentre(*game.title().enterButtonUp);
    game.frames(10);
    ASSERT_TRUE(game.questRunning());
    // A second start of the quest would put another floor view here, so the same pointer after the
    // fade shows there was just one.
    const auto view = global::floorHolder;
    game.finishFade();
    EXPECT_EQ(global::floorHolder, view);
    EXPECT_FALSE(global::fade_mid_point);
}

}  // namespace
