/*
 * Checks the interface pictures served by the asset library: button clips, animation sheets and
 * window frames stretched to a size. Some tests compare pixels, to show that frames differ or that
 * corners survive stretching. Others compare pointers, to show that a picture is drawn once and
 * then shared. The last test also covers the library's own rule for keeping derived pictures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "assets/ui/UiPictures.h"

namespace {

using assets::AssetLibrary;

TEST(UiArt, ClipsHaveTheFramesTheLayerShows) {
    struct Case {
        const char* name;
        int frames;
    };
    for (const Case& c : std::vector<Case>{
             {"menuButton", 2}, {"invButton", 2}, {"zoomIn", 3}, {"zoomOut", 3}, {"potionButton", 2}, {"magicButton", 2}}) {
        SCOPED_TRACE(c.name);
        auto& library = AssetLibrary::instance();
        ASSERT_TRUE(library.hasClip(c.name));
        auto clip = library.clip(c.name);
        EXPECT_EQ(clip->totalFrames(), c.frames);
        EXPECT_EQ(clip->currentFrame(), 1);
        // Each frame looks different: pressed and limit states must be seen.
        std::vector<const pf::BitmapData*> seen;
        // Frames are numbered from 1. Each picture is compared with those before it, so three
        // frames give the pairs 1-2, 1-3 and 2-3.
        for (int f = 1; f <= c.frames; ++f) {
            clip->gotoAndStop(f);
            auto* picture = dynamic_cast<pf::Bitmap*>(clip->getChildAt(0).get());
            ASSERT_NE(picture, nullptr);
            for (const auto* other : seen)
                EXPECT_NE(std::vector<std::uint32_t>(other->pixels(), other->pixels() + other->width() * other->height()),
                          std::vector<std::uint32_t>(picture->bitmapData()->pixels(),
                                                     picture->bitmapData()->pixels() + other->width() * other->height()));
            seen.push_back(picture->bitmapData().get());
        }
    }
}

TEST(UiArt, AnimationSheetsHoldTheirCellsInRowsOfFive) {
    auto& library = AssetLibrary::instance();
    auto heal = library.bitmapData("healframes");
    auto wings = library.bitmapData("wingsframes");
    EXPECT_EQ(heal->width(), 225);
    EXPECT_EQ(heal->height(), 45 * 9);  // 41 cells: the ninth row holds one
    EXPECT_EQ(wings->width(), 225);
    EXPECT_EQ(wings->height(), 45 * 6);
    // Cells run left to right in rows of five: cell 40 starts at x 0, y 360, and cell 41 at x 45,
    // y 360. One pixel that is not fully transparent counts as drawn.
    auto drawn = [](const pf::BitmapData& sheet, int cell) {
        const int x0 = 45 * (cell % 5), y0 = 45 * (cell / 5);
        for (int y = y0; y < y0 + 45; ++y)
            for (int x = x0; x < x0 + 45; ++x)
                if (sheet.getPixel32(x, y) >> 24) return true;
        return false;
    };
    EXPECT_TRUE(drawn(*heal, 40));
    // The sheet has room for 45 cells, so the first place after the last picture must be empty.
    EXPECT_FALSE(drawn(*heal, 41));
    EXPECT_TRUE(drawn(*wings, 29));
}

TEST(UiArt, StretchedFramesKeepTheirCornersAtAnySize) {
    auto source = AssetLibrary::instance().bitmapData("windowMC");
    const int inset = assets::ui::WINDOW_INSETS.left;
    for (auto [w, h] : std::vector<std::pair<int, int>>{{300, 88}, {160, 100}, {31, 17}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto frame = assets::ui::stretchedFrame("windowMC", w, h);
        ASSERT_EQ(frame->width(), w);
        ASSERT_EQ(frame->height(), h);
        for (int y = 0; y < inset; ++y)
            for (int x = 0; x < inset; ++x) {
                EXPECT_EQ(frame->getPixel32(x, y), source->getPixel32(x, y));
                // The bottom right corner is measured back from the far edges of both pictures: in
                // a 300 by 88 frame, x = 0 and y = 0 read pixel 299, 87.
                EXPECT_EQ(frame->getPixel32(w - 1 - x, h - 1 - y),
                          source->getPixel32(source->width() - 1 - x, source->height() - 1 - y));
            }
        // The middle is parchment, so text in the default colour reads on it.
        EXPECT_EQ(frame->getPixel32(w / 2, h / 2), assets::ui::PARCHMENT);
    }
}

// Stretched frames and quick-button faces are drawn once and kept by the library, so every
// clip and every window of one size shares its pixels.
TEST(UiArt, DerivedPicturesAreDrawnOnceAndSharedThroughTheLibrary) {
    auto& library = AssetLibrary::instance();
    // Pointers are compared here, not pixels, so a second drawing that looked the same would fail.
    // The next two checks show that name, width and height all tell pictures apart, and that 123
    // by 45 is not mistaken for 45 by 123.
    EXPECT_EQ(assets::ui::stretchedFrame("windowMC", 123, 45), assets::ui::stretchedFrame("windowMC", 123, 45));
    EXPECT_NE(assets::ui::stretchedFrame("windowMC", 123, 45), assets::ui::stretchedFrame("windowMC", 45, 123));
    EXPECT_NE(assets::ui::stretchedFrame("windowMC", 123, 45), assets::ui::stretchedFrame("buttonImg", 123, 45));

    auto one = library.clip("zoomIn");
    auto two = library.clip("zoomIn");
    for (int f = 1; f <= 3; ++f) {
        one->gotoAndStop(f);
        two->gotoAndStop(f);
        // Casting to a reference throws if the child is not a bitmap, so a wrong child fails the
        // test and is never read through a null pointer.
        EXPECT_EQ(dynamic_cast<pf::Bitmap&>(*one->getChildAt(0)).bitmapData(),
                  dynamic_cast<pf::Bitmap&>(*two->getChildAt(0)).bitmapData())
            << "frame " << f;
    }

    int made = 0;
    auto counted = [&] {
        ++made;
        return std::make_shared<pf::BitmapData>(2, 2);
    };
    // The second request for a name must return the kept picture without calling the function
    // again, so made stays at 1.
    EXPECT_EQ(library.derivedPicture("test-derived", counted), library.derivedPicture("test-derived", counted));
    EXPECT_EQ(made, 1);
    // A function that returns null still yields a usable picture, so the caller gets the 16-wide
    // placeholder and not a null pointer.
    auto empty = library.derivedPicture("test-derived-empty", [] { return Ptr<pf::BitmapData>(); });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->width(), 16) << "a drawing that gives nothing shows the placeholder";
}

}  // namespace
