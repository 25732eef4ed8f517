/*
 * Checks the pixel drawing tools from the bottom up: text sprites and palettes, drawing and
 * shading on a canvas, outlines, frames stretched from nine parts, and sheets of cells. Each test
 * builds a tiny picture in memory and compares single pixels with values worked out by hand, so a
 * coordinate in an expectation only makes sense next to the sprite or fill above it. No state is
 * shared between tests beyond the two colour constants.
 */
#include <gtest/gtest.h>

#include "assets/pixel/Canvas.h"
#include "assets/pixel/NineSlice.h"
#include "assets/pixel/SheetBuilder.h"

namespace {

using namespace assets::pixel;

constexpr Argb RED = 0xFFC03020;
constexpr Argb BLUE = 0xFF2040C0;

TEST(PixelToolkitTest, SpriteStringsParseToSizeWithClearPadding) {
    // The longest row sets the width, here 4, and an empty string still counts as a row, which
    // makes the height 4.
    Sprite sprite{"ab", "abcd", "", "."};
    EXPECT_EQ(sprite.width(), 4);
    EXPECT_EQ(sprite.height(), 4);
    EXPECT_EQ(sprite.at(1, 1), 'b');
    EXPECT_EQ(sprite.at(3, 0), Sprite::CLEAR);  // padded short row
    EXPECT_EQ(sprite.at(0, 2), Sprite::CLEAR);  // empty row
    // Reads outside the sprite give CLEAR on either axis.
    EXPECT_EQ(sprite.at(-1, 0), Sprite::CLEAR);
    EXPECT_EQ(sprite.at(0, 9), Sprite::CLEAR);
    EXPECT_EQ(Sprite{}.width(), 0);

    Sprite half{"ab.", "c.."};
    // The mirrored copy is appended without sharing a middle column, so width 3 becomes 6: "ab."
    // turns into "ab..ba" and "c.." into "c....c".
    Sprite whole = half.symmetric();
    EXPECT_EQ(whole.width(), 6);
    EXPECT_EQ(whole.at(5, 0), 'a');
    EXPECT_EQ(whole.at(5, 1), 'c');
    EXPECT_EQ(half.mirrored().at(2, 0), 'a');
    EXPECT_EQ(half.flipped().at(0, 0), 'c');
}

TEST(PixelToolkitTest, DrawingKeepsClearPixelsAndShowsUnknownKeysInMagenta) {
    Palette palette;
    palette.flat('r', RED);
    Sprite sprite{"r.", ".x", "zr"};
    // The clear '.' has no palette entry either, yet it is not reported as unknown.
    EXPECT_EQ(sprite.unknownKeys(palette), "xz");

    Canvas canvas(4, 4);
    canvas.fillRect(0, 0, 4, 4, BLUE);
    // The offset of 1 moves sprite cell (x, y) to canvas (x + 1, y + 1): 'x' lands on (2, 2) and
    // 'z' on (1, 3).
    canvas.drawSprite(sprite, palette, 1, 1);
    EXPECT_EQ(canvas.get(1, 1), RED);
    EXPECT_EQ(canvas.get(2, 1), BLUE);  // '.' leaves what was under it
    EXPECT_EQ(canvas.get(2, 2), MISSING_INK);
    EXPECT_EQ(canvas.get(1, 3), MISSING_INK);
    EXPECT_EQ(canvas.get(2, 3), RED);
}

TEST(PixelToolkitTest, ShadedInkIsLitTopLeftAndShadowedBottomRight) {
    Ramp ramp = Ramp::from(RED);
    Palette palette;
    palette.shaded('m', ramp).flat('s', BLUE);
    Canvas canvas(5, 5);
    // The canvas is one unit larger than the sprite, so the right and bottom edges meet clear
    // pixels, not the canvas border. Where edges meet at (3, 0) and (0, 3), the lit side wins over
    // the shadowed one.
    canvas.drawSprite(Sprite{"mmmm", "mmsm", "mmmm", "mmmm"}, palette, 0, 0);
    EXPECT_EQ(canvas.get(0, 0), ramp.light);
    EXPECT_EQ(canvas.get(3, 0), ramp.light);  // top edge
    EXPECT_EQ(canvas.get(0, 3), ramp.light);  // left edge
    EXPECT_EQ(canvas.get(3, 3), ramp.dark);
    EXPECT_EQ(canvas.get(3, 1), ramp.dark);  // right edge
    EXPECT_EQ(canvas.get(1, 1), ramp.mid);   // beside a flat detail, still inside the material
    EXPECT_EQ(canvas.get(2, 2), ramp.mid);
    EXPECT_EQ(canvas.get(2, 1), BLUE);
    EXPECT_GT(luminance(ramp.light), luminance(ramp.mid));
    EXPECT_GT(luminance(ramp.mid), luminance(ramp.dark));
}

TEST(PixelToolkitTest, OutlineRimsTheSilhouetteDarkerThanItsDarkestNeighbour) {
    Canvas canvas(5, 5);
    canvas.set(2, 2, RED);
    canvas.set(3, 2, BLUE);
    canvas.outline();
    // Four-way rim: sides and ends, no corners.
    EXPECT_EQ(canvas.get(2, 1), darker(RED));
    EXPECT_EQ(canvas.get(1, 2), darker(RED));
    EXPECT_EQ(canvas.get(4, 2), darker(BLUE));
    // (1, 1) touches the red pixel only diagonally, as (4, 3) does the blue one, so both stay
    // clear.
    EXPECT_TRUE(canvas.clear(1, 1));
    EXPECT_TRUE(canvas.clear(4, 3));
    EXPECT_EQ(canvas.get(2, 2), RED);
    // Between the two the darker material sets the rim.
    Canvas pair(3, 3);
    pair.set(0, 1, RED);
    pair.set(2, 1, 0xFFF0F0F0);
    pair.outline();
    // (1, 1) lies between red and near-white; taking the lighter neighbour would give a pale rim.
    EXPECT_EQ(pair.get(1, 1), darker(RED));
    EXPECT_LT(luminance(pair.get(1, 1)), luminance(RED));

    Canvas round(3, 3);
    round.set(1, 1, RED);
    // Passing true fills the diagonal neighbours as well, so a single pixel grows into a full 3 by
    // 3 block.
    round.outline(1, true);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_TRUE(round.solid(x, y)) << x << "," << y;
}

TEST(PixelToolkitTest, ShadingStepsNeverReachBlackUnlessStartingThere) {
    // Channels as low as 1, 2 and 3 are the hard case, because plain scaling could round them all
    // down to zero.
    for (Argb c : {0xFF101010u, 0xFF010203u, 0xFF181014u, RED}) {
        Argb d = darker(c, 2);
        EXPECT_NE(d & 0xFFFFFF, 0u) << std::hex << c;
        // Equality is allowed, since a colour this near black may have no darker step left.
        EXPECT_LE(luminance(d), luminance(c));
        EXPECT_EQ(alphaOf(d), alphaOf(c));
    }
    EXPECT_EQ(darker(0xFF000000), 0xFF000000u);
    EXPECT_GT(luminance(lighter(RED)), luminance(RED));
}

// A 6 by 6 frame with four different 2 by 2 corners, a 2-unit edge pattern and a middle.
Ptr<pf::BitmapData> frameSource() {
    auto source = std::make_shared<pf::BitmapData>(6, 6, true, 0xFF808080);
    // The canvas draws straight into the shared bitmap, so the fills below show up in the source
    // that is returned.
    Canvas c(source);
    c.fillRect(0, 0, 2, 2, 0xFF100000);
    c.fillRect(4, 0, 2, 2, 0xFF001000);
    c.fillRect(0, 4, 2, 2, 0xFF000010);
    c.fillRect(4, 4, 2, 2, 0xFF101010);
    // This pixel and the yellow one at (5, 5) make their corners uneven, so a flipped or shifted
    // corner fails the comparison.
    c.set(0, 0, 0xFFFFFFFF);
    c.set(5, 5, 0xFFFFFF00);
    c.set(2, 0, 0xFF00FF00);  // marks the top edge's first column
    return source;
}

TEST(PixelToolkitTest, NineSliceKeepsCornersAtEverySize) {
    auto source = frameSource();
    NineSlice frame(source, 2, 2, 2, 2);
    // The source's own size, then one whose edges hold whole repeats (6 and 4 units), then one
    // with odd edges (19 and 13) that cut the last repeat short.
    for (auto [w, h] : {std::pair{6, 6}, std::pair{10, 8}, std::pair{23, 17}}) {
        auto out = frame.render(w, h);
        ASSERT_EQ(out->width(), w);
        ASSERT_EQ(out->height(), h);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) {
                EXPECT_EQ(out->getPixel32(x, y), source->getPixel32(x, y)) << w;
                EXPECT_EQ(out->getPixel32(w - 2 + x, y), source->getPixel32(4 + x, y)) << w;
                EXPECT_EQ(out->getPixel32(x, h - 2 + y), source->getPixel32(x, 4 + y)) << w;
                EXPECT_EQ(out->getPixel32(w - 2 + x, h - 2 + y), source->getPixel32(4 + x, 4 + y)) << w;
            }
        // The edge repeats its 2-unit pattern instead of stretching it.
        for (int x = 2; x < w - 2; ++x)
            EXPECT_EQ(out->getPixel32(x, 0), source->getPixel32(2 + (x - 2) % 2, 0)) << w << " x " << x;
        EXPECT_EQ(out->getPixel32(w / 2, h / 2), 0xFF808080u);
    }
    // Smaller than its corners: nothing spills outside, the top-left corner shows first.
    auto tiny = frame.render(3, 3);
    // Corners of 2 and 2 need 4 units and only 3 are there, so they must overlap.
    EXPECT_EQ(tiny->width(), 3);
    EXPECT_EQ(tiny->getPixel32(0, 0), 0xFFFFFFFFu);
}

TEST(PixelToolkitTest, SheetPlacesEachPictureInItsOwnCell) {
    // Cells are 4 wide and 3 high, in 3 columns and 2 rows, which gives a sheet of 12 by 6.
    SheetBuilder sheet(4, 3, 3, 2);
    ASSERT_EQ(sheet.sheet()->width(), 12);
    ASSERT_EQ(sheet.sheet()->height(), 6);
    pf::BitmapData small(2, 2, true, RED);
    pf::BitmapData big(9, 9, true, BLUE);
    // Column 2, row 1 starts at (2 * 4, 1 * 3) = (8, 3), and the picture sits at the cell's top
    // left without being centred or scaled.
    sheet.place(2, 1, small);
    sheet.place(1, 0, big);
    sheet.place(3, 0, small);   // outside: ignored
    sheet.place(0, -1, small);  // outside: ignored
    const auto& px = *sheet.sheet();
    EXPECT_EQ(px.getPixel32(8, 3), RED);
    EXPECT_EQ(px.getPixel32(9, 4), RED);
    // Still inside the cell but past the 2-unit picture, so it stays transparent.
    EXPECT_EQ(px.getPixel32(10, 3), 0u);
    EXPECT_EQ(px.getPixel32(4, 0), BLUE);
    EXPECT_EQ(px.getPixel32(7, 2), BLUE);
    EXPECT_EQ(px.getPixel32(8, 0), 0u);  // the big picture stops at its cell's edge
    // The cell under the big picture: it is cut off in height as well as in width.
    EXPECT_EQ(px.getPixel32(4, 3), 0u);
    EXPECT_EQ(px.getPixel32(0, 0), 0u);
    pf::Rect cell = sheet.cellRect(2, 1);
    EXPECT_EQ(cell.x, 8);
    EXPECT_EQ(cell.y, 3);
}

TEST(PixelToolkitTest, VariantsByPaletteAndMirroredCanvases) {
    Sprite gem{"gg", "g."};
    Palette base;
    base.flat('g', RED);
    // Overlaying yields a new palette and leaves the base as it was: base is used after this and
    // must still draw red.
    Palette variant = base.overlaid(Palette().flat('g', BLUE));
    Canvas a(2, 2), b(2, 2);
    a.drawSprite(gem, base, 0, 0);
    b.drawSprite(gem, variant, 0, 0);
    EXPECT_EQ(a.get(0, 0), RED);
    EXPECT_EQ(b.get(0, 0), BLUE);
    EXPECT_TRUE(base.has('g'));

    // Mirrors in place, left to right: "gg", "g." becomes "gg", ".g".
    a.mirror();
    EXPECT_EQ(a.get(0, 0), RED);
    EXPECT_TRUE(a.clear(0, 1));
    EXPECT_EQ(a.get(1, 1), RED);

    Canvas half(4, 1);
    half.set(0, 0, RED);
    half.set(1, 0, BLUE);
    // Columns 0 and 1 are copied to 3 and 2, so the outermost colour stays outermost.
    half.mirrorLeftHalf();
    EXPECT_EQ(half.get(3, 0), RED);
    EXPECT_EQ(half.get(2, 0), BLUE);
}

}  // namespace
