#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QuestLayer.h"
#include "platform/BitmapData.h"
#include "platform/TextField.h"
#include "windows/WindowKit.h"

namespace {

constexpr double SCALE = 2;  // drawn as on a 1100 by 800 window

struct InkRows {
    int top = -1;
    int bottom = -1;  // last row with ink
};

// The rows where the label's own pixels lie: the button drawn with and without its label.
InkRows labelInk(pf::Container& button) {
    const int width = static_cast<int>(button.width() * SCALE) + 4,
              height = static_cast<int>(windowkit::BUTTON_ART_HEIGHT * SCALE);
    pf::DisplayObject& label = *button.getChildAt(2);
    pf::BitmapData with(width, height, true, 0), without(width, height, true, 0);
    with.draw(button, pf::Matrix{.sx = SCALE, .sy = SCALE});
    label.visible = false;
    without.draw(button, pf::Matrix{.sx = SCALE, .sy = SCALE});
    label.visible = true;
    InkRows ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (with.getPixel32(x, y) != without.getPixel32(x, y)) {
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
            }
    return ink;
}

// Measured in drawn pixels: a label stands in the middle of its frame, as much room above its
// letters as below them; labels with descenders keep their capitals at the same height.
TEST(ToolkitButton, LabelsStandInTheMiddleOfTheirFrame) {
    hdtest::QuestLayer game(1100, 800);
    const int artHeight = static_cast<int>(windowkit::BUTTON_ART_HEIGHT * SCALE);
    int capitalsTop = -1;
    // Capitals only, then letters that rise no higher than capitals, then an ascender.
    for (const char* label : {"X", "No", "OK", "Save and Exit"}) {
        SCOPED_TRACE(label);
        auto button = windowkit::newButton(label);
        const InkRows ink = labelInk(*button);
        ASSERT_GE(ink.top, 0) << "nothing drawn";
        const int above = ink.top, below = artHeight - 1 - ink.bottom;
        EXPECT_LE(std::abs(above - below), 2) << "above " << above << ", below " << below;
        if (capitalsTop < 0) capitalsTop = ink.top;
        if (std::string(label) != "Save and Exit") {
            EXPECT_NEAR(ink.top, capitalsTop, 1);
        }
    }
    for (const char* label : {"Yes"}) {
        SCOPED_TRACE(label);
        auto button = windowkit::newButton(label);
        EXPECT_NEAR(labelInk(*button).top, capitalsTop, 1);
    }
}

}  // namespace
