#include "core/ScreenMetrics.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int width;
    int height;
    double scale;
    int left;
    int top;
    int windowsWidth;
};

TEST(ScreenMetrics, FitsTheStageToEachScreen) {
    // clang-format off
    const Case cases[] = {
        {.width = 800, .height = 480, .scale = 1.2, .left = 70, .top = 0, .windowsWidth = 666},
        {.width = 480, .height = 800, .scale = 480.0 / 550, .left = 0, .top = 225, .windowsWidth = 550},
        {.width = 550, .height = 400, .scale = 1.0, .left = 0, .top = 0, .windowsWidth = 550},
        {.width = 1109, .height = 1500, .scale = 1109.0 / 550, .left = 0, .top = 346, .windowsWidth = 550},
        {.width = 1100, .height = 800, .scale = 2.0, .left = 0, .top = 0, .windowsWidth = 550},  // same shape
        {.width = 1366, .height = 768, .scale = 1.92, .left = 155, .top = 0, .windowsWidth = 711},
        {.width = 551, .height = 400, .scale = 1.0, .left = 0, .top = 0, .windowsWidth = 551},  // half a pixel of margin
        {.width = 0, .height = 0, .scale = 1.0 / 550, .left = 0, .top = 0, .windowsWidth = 550},  // minimised: one pixel
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const ScreenMetrics m = ScreenMetrics::forDevice(c.width, c.height);
        EXPECT_DOUBLE_EQ(m.scale, c.scale);
        EXPECT_EQ(m.left, c.left);
        EXPECT_EQ(m.top, c.top);
        EXPECT_EQ(m.windowsWidth, c.windowsWidth);
        EXPECT_EQ(m.windowsHeight, 400);
        EXPECT_EQ(m.screenWidth, std::max(c.width, 1));
        EXPECT_EQ(m.screenHeight, std::max(c.height, 1));
    }
}

// Dividing the width by a scale made from it loses a unit now and then; the window layer must
// still span exactly the stage's width on every relatively tall screen, and the stage must
// always fit on the screen.
TEST(ScreenMetrics, TallScreensAreExactlyOneStageWideAndTheStageAlwaysFits) {
    for (int width = 1; width <= 2400; ++width) {
        for (int height : {width * 400 / 550 + 1, width, 2 * width + 7}) {
            const ScreenMetrics m = ScreenMetrics::forDevice(width, height);
            ASSERT_EQ(m.windowsWidth, 550) << width << "x" << height;
            ASSERT_LE(550 * m.scale, width + 1e-9) << width << "x" << height;
            ASSERT_LE(400 * m.scale, height + 1e-9) << width << "x" << height;
            ASSERT_GE(m.top, 0) << width << "x" << height;
        }
    }
}

}  // namespace
