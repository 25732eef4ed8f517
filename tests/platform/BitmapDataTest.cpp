/*
 * Checks how BitmapData stores, clips, blends and disposes of pixels, and how ColorTransform
 * computes and clamps each channel. Colours are 32-bit values with alpha in the top byte, then
 * red, green and blue. The bitmap tests write through one call and read back through getPixel32,
 * which gives 0 outside the bitmap. Drawing goes through a rasterizer shared by all bitmaps, so
 * the test that installs one also removes it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/BitmapData.h"
#include "platform/ColorTransform.h"
#include "platform/Shape.h"

using namespace pf;

TEST(BitmapDataTest, PixelsInsideAndOutside) {
    BitmapData b(4, 3, true, 0x11223344);
    EXPECT_EQ(b.getPixel32(3, 2), 0x11223344u);
    EXPECT_EQ(b.getPixel32(4, 0), 0u);
    EXPECT_EQ(b.getPixel32(-1, 0), 0u);
    // The version is tested only for growth, so a change may raise it by any amount.
    const auto v = b.version();
    b.setPixel32(1, 1, 0x80FF0000);
    b.setPixel32(9, 9, 0xFFFFFFFF);  // ignored
    EXPECT_EQ(b.getPixel32(1, 1), 0x80FF0000u);
    EXPECT_GT(b.version(), v);

    BitmapData opaque(2, 2, false, 0x00123456);  // no transparency: alpha is always full
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
    // Alpha is forced to full on later writes too, not just on the constructor's fill.
    opaque.setPixel32(0, 0, 0x00000001);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF000001u);
}

TEST(BitmapDataTest, FillRectIsClippedToTheBitmap) {
    BitmapData b(4, 4);
    // The rectangle covers columns -2 to 1 and rows 2 to 11; clipping leaves columns 0 to 1 and
    // rows 2 to 3.
    b.fillRect({-2, 2, 4, 10}, 0xFF00FF00);
    EXPECT_EQ(b.getPixel32(0, 2), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(1, 3), 0xFF00FF00u);
    EXPECT_EQ(b.getPixel32(2, 3), 0u);
    EXPECT_EQ(b.getPixel32(0, 1), 0u);
}

TEST(BitmapDataTest, CopyPixelsClipsAtBothEdges) {
    BitmapData src(4, 4);
    for (int y = 0; y < 4; ++y) {
        // Each pixel encodes its own position, row in the high hex digit and column in the low
        // one, so (2, 3) holds 0xFF000032 and a wrong offset shows in the value.
        for (int x = 0; x < 4; ++x) src.setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x));
    }
    struct Case {
        const char* what;
        Rect from;
        Point to;
        int probeX, probeY;
        std::uint32_t expected;
    };
    // clang-format off
    const Case cases[] = {
        {.what = "plain block", .from = {1, 1, 2, 2}, .to = {0, 0}, .probeX = 1, .probeY = 1, .expected = 0xFF000022},
        {.what = "source sticks out left", .from = {-1, 0, 3, 1}, .to = {0, 0}, .probeX = 1, .probeY = 0, .expected = 0xFF000000},
        {.what = "nothing left of the block", .from = {-1, 0, 3, 1}, .to = {0, 0}, .probeX = 0, .probeY = 0, .expected = 0},
        {.what = "landing off the top-left", .from = {0, 0, 4, 4}, .to = {-2, -3}, .probeX = 0, .probeY = 0, .expected = 0xFF000032},
        {.what = "landing off the bottom-right", .from = {0, 0, 4, 4}, .to = {3, 3}, .probeX = 3, .probeY = 3, .expected = 0xFF000000},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BitmapData dest(4, 4);
        dest.copyPixels(src, c.from, c.to);
        // Clipping must not shift what remains: with the source starting at column -1, destination
        // (1, 0) gets source (0, 0) and destination (0, 0) stays empty. Landing at (-2, -3),
        // destination (0, 0) gets source (2, 3), which is 0x32.
        EXPECT_EQ(dest.getPixel32(c.probeX, c.probeY), c.expected);
    }

    // Onto itself, overlapping: the block is read as it was.
    src.copyPixels(src, {0, 0, 3, 1}, {1, 0});
    EXPECT_EQ(src.getPixel32(1, 0), 0xFF000000u);
    // Copying left to right in place would spread the first pixel along the row and leave
    // 0xFF000000 here.
    EXPECT_EQ(src.getPixel32(3, 0), 0xFF000002u);
}

TEST(BitmapDataTest, MergeAlphaBlendsOverWhatIsThere) {
    BitmapData src(1, 1, true, 0x80FF0000);  // half-transparent red
    BitmapData over(1, 1, true, 0xFF0000FF);
    over.copyPixels(src, {0, 0, 1, 1}, {0, 0}, true);
    const std::uint32_t p = over.getPixel32(0, 0);
    EXPECT_EQ(p >> 24, 0xFFu);
    // Source alpha 0x80 is 128/255, so red is about 128 and blue keeps 255 * 127/255 = 127; the
    // tolerance of 1 allows for rounding.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 128, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 127, 1);

    BitmapData onEmpty(1, 1);  // over transparent pixels the colour stays as it was
    onEmpty.copyPixels(src, {0, 0, 1, 1}, {0, 0}, true);
    EXPECT_EQ(onEmpty.getPixel32(0, 0), 0x80FF0000u);

    BitmapData replaced(1, 1, true, 0xFF0000FF);
    // Without the merge flag the source pixel replaces the old one, alpha included.
    replaced.copyPixels(src, {0, 0, 1, 1}, {0, 0});
    EXPECT_EQ(replaced.getPixel32(0, 0), 0x80FF0000u);
}

TEST(BitmapDataTest, DisposeAndDrawThroughTheRasterizer) {
    BitmapData b(8, 8, true, 0xFFFFFFFF);
    Shape source;
    int drawn = 0;
    // The lambda captures this test's locals by reference, so it has to be removed before they go
    // out of scope.
    BitmapData::setRasterizer(
        [&](BitmapData& into, const DisplayObject& what, const Matrix& m, double alpha, const ColorTransform*) {
            EXPECT_EQ(&what, &source);
            EXPECT_EQ(m.tx, 3);
            EXPECT_EQ(alpha, 0.5);
            into.setPixel32(0, 0, 0);
            ++drawn;
        });
    const auto v = b.version();
    b.draw(source, Matrix{.tx = 3}, 0.5);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    EXPECT_GT(b.version(), v);

    b.dispose();
    EXPECT_TRUE(b.disposed());
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
    b.draw(source);
    b.fillRect({0, 0, 8, 8}, 0xFFFFFFFF);
    // Still 1: drawing into a disposed bitmap must not reach the rasterizer.
    EXPECT_EQ(drawn, 1);
    BitmapData::setRasterizer(nullptr);
}

TEST(ColorTransformTest, OutOfRangeAndNotANumberStayInTheChannel) {
    pf::ColorTransform t;
    // Converting NaN or a value beyond the integer's range is undefined in C++, so these inputs
    // need handling before the conversion.
    t.redMultiplier = std::numeric_limits<double>::quiet_NaN();
    t.greenOffset = 1e300;
    t.blueOffset = -1e300;
    // Red turns from NaN to 0, green clamps to 255, blue clamps to 0, and alpha is untouched.
    EXPECT_EQ(t.apply(0xFF808080u), 0xFF00FF00u);
}

TEST(ColorTransformTest, SilhouetteKeepsAlphaAndConcatOrders) {
    const ColorTransform dark = ColorTransform::silhouette(0x102030);
    EXPECT_FALSE(dark.isIdentity());
    EXPECT_EQ(dark.apply(0x80FFFFFF), 0x80102030u);
    // The colour is replaced even where alpha is 0.
    EXPECT_EQ(dark.apply(0x00ABCDEF), 0x00102030u);

    ColorTransform half;
    half.redMultiplier = half.greenMultiplier = half.blueMultiplier = 0.5;
    // The silhouette applied after halving is still the silhouette; the other way round halves it.
    EXPECT_EQ(dark.concat(half).apply(0xFFFFFFFF), 0xFF102030u);
    // The argument of concat is applied first: white becomes 0x102030, then each channel is halved
    // to 0x08, 0x10 and 0x18.
    EXPECT_EQ(half.concat(dark).apply(0xFFFFFFFF), 0xFF081018u);

    ColorTransform bright;
    bright.redOffset = 300;
    bright.alphaMultiplier = 0.5;
    // Alpha is 255 * 0.5 = 127.5, which gives 0x80; truncation would give 0x7F.
    EXPECT_EQ(bright.apply(0xFF000000), 0x80FF0000u);  // clamped at 255, alpha halved and rounded
    EXPECT_TRUE(ColorTransform{}.isIdentity());
}
