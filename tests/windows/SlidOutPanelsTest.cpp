#include <gtest/gtest.h>

#include <string>

#include "QuestLayer.h"
#include "dungeon/FloorHolder.h"
#include "title/TitleScreen.h"

namespace {

using hdtest::QuestLayer;

struct Size {
    int width, height;
};

// Pixels of the device that are not black outside the rectangle (device pixels, ends excluded).
int litOutside(const pf::BitmapData& shot, double left, double top, double right, double bottom) {
    int lit = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if (!inside && (shot.getPixel32(x, y) & 0xFFFFFF) != 0) ++lit;
        }
    return lit;
}

// Panels hide by sliding past the edges of the screen the layer is laid out for. Where the
// device shows more than that screen (a tall screen, or a resize to one), none of what slid
// out may show there.
TEST(SlidOutPanels, NothingSlidOutShowsAtAnyWindowSize) {
    const struct {
        Size start;
        Size now;
    } cases[] = {
        {.start = {1100, 800}, .now = {1250, 700}},
        {.start = {1100, 800}, .now = {800, 600}},
        {.start = {1100, 800}, .now = {1280, 900}},
        {.start = {600, 1000}, .now = {600, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start.width) + "x" + std::to_string(c.start.height) + " to " + std::to_string(c.now.width) +
                     "x" + std::to_string(c.now.height));
        QuestLayer game(c.start.width, c.start.height);
        WindowClass& layer = game.windows();
        // The map and the title behind may fill the margins; only the layer is looked at.
        global::floorHolder->visible = false;
        if (global::titleScreen) global::titleScreen->visible = false;
        layer.hud().hideUIButtons();
        layer.hideStatusWindow();
        game.frames(30);
        game.stage().resize(c.now.width, c.now.height);
        game.frames(1);
        // The layer is laid out again for the screen it is on now.
        const double laidOutWidth = global::WINDOWS_SCREEN_WIDTH, laidOutHeight = global::WINDOWS_SCREEN_HEIGHT;
        const pf::Point topLeft = layer.localToGlobal({0, 0});
        const pf::Point bottomRight = layer.localToGlobal({laidOutWidth, laidOutHeight});
        EXPECT_EQ(litOutside(game.snapshot(), topLeft.x - 0.5, topLeft.y - 0.5, bottomRight.x + 0.5, bottomRight.y + 0.5), 0);
    }
}

}  // namespace
