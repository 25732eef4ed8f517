/*
 * Draws small stages in memory with the software renderer and compares pixels with colours worked
 * out by hand. The stage tests build a tree of objects, pass it through drawn() and read the
 * result back, using near() where blending or soft edges may round and plain equality where they
 * may not. Text has no fixed pixels to expect, so those tests measure the lit area with litBox()
 * or compare two drawings. The last two tests leave drawn() aside: one draws through BitmapData
 * after installing the rasteriser, the other saves a PNG and loads it again with SDL_image.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "render/PixelRect.h"
#include "render/Renderer.h"
#include "tests/render/RenderFixture.h"

namespace {

using namespace renderfixture;

// Returned as a signed int so that near() can subtract two channels and get a negative difference
// instead of a wrapped one.
int channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// Each of A, R, G, B within tolerance.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 1) {
    for (int shift : {24, 16, 8, 0}) {
        if (std::abs(channel(actual, shift) - channel(expected, shift)) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "got %08X, want %08X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// The bitmap starts wholly clear and takes the stage's own size, so an opaque background pixel in
// the result can only come from the clear colour being drawn.
pf::BitmapData drawn(const pf::Stage& stage, std::uint32_t clear = BLACK) {
    pf::BitmapData out(stage.stageWidth(), stage.stageHeight(), true, 0);
    render::drawStageSoftware(stage, out, clear);
    return out;
}

struct Probe {
    int x, y;
    std::uint32_t argb;
    const char* what;
};

// clang-format off
// Everything the fixture scene promises, pixel by pixel.
const std::vector<Probe> SCENE_PROBES = {
    {.x = 4, .y = 2, .argb = RED, .what = "chequer top-left texel"},
    {.x = 6, .y = 4, .argb = RED, .what = "same texel, scaled up"},
    {.x = 7, .y = 2, .argb = GREEN, .what = "second texel starts 3 pixels on"},
    {.x = 4, .y = 5, .argb = BLUE, .what = "second row"},
    {.x = 9, .y = 7, .argb = WHITE, .what = "last pixel of the chequer"},
    {.x = 3, .y = 2, .argb = BLACK, .what = "left of the chequer"},
    {.x = 10, .y = 2, .argb = BLACK, .what = "right of the chequer"},
    {.x = 4, .y = 8, .argb = BLACK, .what = "below the chequer"},
    {.x = 20, .y = 2, .argb = MAGENTA, .what = "scroll corner shows content (2, 2)"},
    {.x = 21, .y = 2, .argb = YELLOW, .what = "scrolled content"},
    {.x = 23, .y = 5, .argb = YELLOW, .what = "last pixel inside the scroll rectangle"},
    {.x = 24, .y = 2, .argb = BLACK, .what = "content beyond the scroll rectangle is cut"},
    {.x = 20, .y = 6, .argb = BLACK, .what = "cut below as well"},
    {.x = 1, .y = 21, .argb = 0xFF404040, .what = "alpha 0.5 inside alpha 0.5"},
    {.x = 4, .y = 21, .argb = BLACK, .what = "beside the faded square"},
    {.x = 30, .y = 20, .argb = GREEN, .what = "silhouette colour"},
    {.x = 33, .y = 23, .argb = 0xFF008000, .what = "silhouette keeps half alpha"},
    {.x = 30, .y = 23, .argb = BLACK, .what = "silhouette keeps zero alpha"},
    {.x = 40, .y = 2, .argb = BLUE, .what = "rectangle corner"},
    {.x = 49, .y = 7, .argb = BLUE, .what = "rectangle far corner"},
    {.x = 50, .y = 2, .argb = BLACK, .what = "right of the rectangle"},
    {.x = 40, .y = 8, .argb = BLACK, .what = "below the rectangle"},
    {.x = 57, .y = 41, .argb = BLACK, .what = "invisible bitmap"},
};
// clang-format on

bool lit(std::uint32_t argb) { return (argb & 0xFFFFFF) != 0; }

// The smallest box holding every lit pixel in rows y0..y1 (x1, y1 exclusive); empty when none.
render::PixelRect litBox(const pf::BitmapData& image, int y0, int y1) {
    // Starts inside out, with the near sides at the far edges and the far sides at 0, so the first
    // lit pixel sets all four: (5, 31) gives {5, 31, 6, 32}. With no lit pixel it stays inside
    // out, which callers test with isEmpty().
    render::PixelRect box{image.width(), image.height(), 0, 0};
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!lit(image.getPixel32(x, y))) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x + 1), std::max(box.y1, y + 1)};
        }
    }
    return box;
}

TEST(SoftwareRendererTest, DrawsTheFixtureScene) {
    Scene scene = build();
    const pf::BitmapData out = drawn(*scene.stage);
    for (const Probe& p : SCENE_PROBES) EXPECT_TRUE(near(out.getPixel32(p.x, p.y), p.argb)) << p.what;

    // The label lights pixels only inside its text, which starts after the 2-unit gutter.
    const render::PixelRect text = litBox(out, 30, HEIGHT);
    // The other visible pieces of the scene end above row 24 and the label starts at row 30, so
    // this box can hold nothing but label pixels.
    ASSERT_FALSE(text.isEmpty());
    // The label stands at (2, 30), so past the gutter its text begins at x 4 and y 32. The right
    // side is allowed one pixel beyond the rounded-up width.
    EXPECT_GE(text.x0, 4);
    EXPECT_LE(text.x1, 4 + static_cast<int>(std::ceil(scene.label->textWidth())) + 1);
    EXPECT_GE(text.y0, 32);
    EXPECT_LE(text.y1, 32 + static_cast<int>(std::ceil(scene.label->lineHeight())));
}

TEST(SoftwareRendererTest, ClearsToTheGivenColourAndTheStageKeepsItsOwnPlacement) {
    pf::Stage stage(8, 8);
    EXPECT_EQ(drawn(stage, 0xFF123456).getPixel32(5, 5), 0xFF123456u);

    stage.addChild(bitmap(image(1, 1, RED), 0, 0, 2));
    // The 1x1 image doubled covers pixels 0 and 1, and the stage's own offset moves it to 3 and 4.
    // Pixels 2 and 5 are its neighbours on either side.
    stage.x = 3;
    const pf::BitmapData out = drawn(stage);
    EXPECT_EQ(out.getPixel32(3, 0), RED);
    EXPECT_EQ(out.getPixel32(4, 1), RED);
    EXPECT_EQ(out.getPixel32(2, 0), BLACK);
    EXPECT_EQ(out.getPixel32(5, 0), BLACK);
}

// Pixel px shows texel floor((px + 0.5 - x) / scale), and nothing when that falls outside 0 to 3.
// At scale 1.5, pixel 2 gives 2.5 / 1.5 = 1.67, so texel 1, and pixel 6 gives 4.33, past the end.
// At x 0.6 and scale 1, pixel 0 gives -0.1 and stays untouched. At x 4 and scale -1 it gives 3.5,
// so the last texel comes first.
TEST(SoftwareRendererTest, NearestNeighbourMapsPixelCentresBackToTexels) {
    const std::vector<std::uint32_t> texels = {RED, GREEN, BLUE, WHITE};
    auto strip = image(4, 1, 0);
    for (int i = 0; i < 4; ++i) strip->setPixel32(i, 0, texels[static_cast<std::size_t>(i)]);
    struct Case {
        double x, scale;
        std::vector<int> columns;  // texel under device pixels 0, 1, 2 ... (-1: untouched)
    };
    // clang-format off
    const std::vector<Case> cases = {
        {.x = 0, .scale = 1.5, .columns = {0, 1, 1, 2, 3, 3, -1}},
        {.x = 0.4, .scale = 1, .columns = {0, 1, 2, 3, -1}},
        {.x = 0.6, .scale = 1, .columns = {-1, 0, 1, 2, 3, -1}},
        {.x = 0, .scale = 0.5, .columns = {1, 3, -1}},
        {.x = 4, .scale = -1, .columns = {3, 2, 1, 0, -1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        pf::Stage stage(8, 1);
        auto b = bitmap(strip, c.x, 0);
        // Only the width is scaled. Halved in height too, the one-row strip would end at 0.5 and
        // miss the row's pixel centre, and flipped in height it would leave the stage.
        b->scaleX = c.scale;
        stage.addChild(b);
        const pf::BitmapData out = drawn(stage);
        for (std::size_t px = 0; px < c.columns.size(); ++px) {
            const std::uint32_t want = c.columns[px] < 0 ? BLACK : texels[static_cast<std::size_t>(c.columns[px])];
            EXPECT_EQ(out.getPixel32(static_cast<int>(px), 0), want) << "x " << c.x << " scale " << c.scale << " pixel " << px;
        }
    }
}

TEST(SoftwareRendererTest, WildPlacementsDrawNothing) {
    const double nan = std::nan("");
    struct Case {
        double x, scale;
    };
    // C++ does not define converting a double to int when it is NaN, infinite or beyond int's
    // range, so such placements have to be caught before any pixel index is made from them. Scale
    // 0 is a different trap: the area is empty, and finding a texel would divide by zero.
    for (const Case& c : {Case{.x = 1e300, .scale = 1}, Case{.x = 1e300, .scale = 1e300}, Case{.x = -INFINITY, .scale = 1},
                          Case{.x = nan, .scale = 1}, Case{.x = 0, .scale = nan}, Case{.x = 0, .scale = 0}}) {
        pf::Stage stage(8, 8);
        stage.addChild(bitmap(image(2, 2, RED), c.x, c.x, c.scale));
        auto shape = std::make_shared<pf::Shape>();
        shape->x = c.x;
        // The shape takes the position on x alone and the scale on y alone, while the bitmap takes
        // both values on both axes, so one bad axis has to be enough to draw nothing.
        shape->scaleY = c.scale;
        shape->graphics.beginFill(0xFF0000);
        shape->graphics.drawEllipse(0, 0, 4, 4);
        shape->graphics.endFill();
        stage.addChild(shape);
        const pf::BitmapData out = drawn(stage);
        for (int i = 0; i < 64; ++i) EXPECT_EQ(out.pixels()[i], BLACK) << "x " << c.x << " scale " << c.scale;
    }
}

TEST(SoftwareRendererTest, NestedScrollRectanglesIntersect) {
    pf::Stage stage(16, 16);
    auto outer = std::make_shared<pf::Container>();
    outer->scrollRect = pf::Rect{0, 0, 8, 8};
    auto inner = std::make_shared<pf::Container>();
    inner->x = 4;
    inner->y = 4;
    inner->scrollRect = pf::Rect{0, 0, 8, 8};
    // On each axis outer shows stage pixels 0 to 7 and inner, moved by 4, pixels 4 to 11, which
    // leaves 4 to 7. The image itself would reach pixel 15, so black at (8, 4) and (12, 12) is the
    // work of the clips and not of the image running out.
    inner->addChild(bitmap(image(12, 12, RED), 0, 0));
    outer->addChild(inner);
    stage.addChild(outer);
    const pf::BitmapData out = drawn(stage);
    EXPECT_EQ(out.getPixel32(4, 4), RED);
    EXPECT_EQ(out.getPixel32(7, 7), RED);
    EXPECT_EQ(out.getPixel32(8, 4), BLACK);  // inside inner's rectangle, outside outer's
    EXPECT_EQ(out.getPixel32(3, 4), BLACK);  // inside outer's, left of inner's
    EXPECT_EQ(out.getPixel32(12, 12), BLACK);
}

TEST(SoftwareRendererTest, ColourTransformsCombineDownTheTree) {
    pf::Stage stage(4, 4);
    auto parent = std::make_shared<pf::Container>();
    pf::ColorTransform half;
    half.redMultiplier = half.greenMultiplier = half.blueMultiplier = 0.5;
    parent->colorTransform = half;
    auto child = bitmap(image(2, 2, WHITE), 0, 0);
    // The order shows in the result. Silhouette first turns white into red 255, which the parent
    // halves to about 128; halving first would be overwritten by the silhouette and leave red at
    // 255.
    child->colorTransform = pf::ColorTransform::silhouette(0xFF0000);
    parent->addChild(child);
    // This child has no transform of its own, so the parent's halving alone makes it grey.
    parent->addChild(bitmap(image(2, 2, WHITE), 2, 2));
    stage.addChild(parent);
    const pf::BitmapData out = drawn(stage);
    // The child's silhouette comes first, then the parent halves it.
    EXPECT_TRUE(near(out.getPixel32(0, 0), 0xFF800000));
    EXPECT_TRUE(near(out.getPixel32(3, 3), 0xFF808080));
}

TEST(SoftwareRendererTest, ShapesFillOutlineAndGradient) {
    pf::Stage stage(64, 32);
    auto shape = std::make_shared<pf::Shape>();
    auto& g = shape->graphics;
    g.beginFill(0xFF0000);
    // The circle spans 2 to 14 on both axes. The centre of pixel (3, 3) is 4.5 away on each, a
    // distance of about 6.4, so it lies inside that box but outside the radius of 6.
    g.drawCircle(8, 8, 6);
    g.endFill();
    g.beginFill(0x00FF00);
    g.drawRoundRect(18, 2, 12, 12, 8, 8);
    g.endFill();
    // The colour follows the pixel's centre along the 26-unit box: pixel 34 is 0.5 / 26 of the
    // way, 255 times which is about 5 (05), and pixel 59 is 25.5 / 26, about 250 (FA).
    g.beginGradientFill({{.rgb = 0x000000, .alpha = 1, .ratio = 0}, {.rgb = 0xFFFFFF, .alpha = 1, .ratio = 255}}, 0,
                        pf::Rect{34, 2, 26, 6});
    g.drawRect(34, 2, 26, 6);
    g.endFill();
    g.lineStyle(2, 0x0000FF);
    g.beginFill(0xFFFF00);
    g.drawRect(4, 18, 12, 10);
    g.endFill();
    g.lineStyle(0);
    g.beginFill(0xFFFFFF, 0);  // an invisible touch area draws nothing
    // Drawn last and across the whole stage, so if it did paint, the probes on the earlier shapes
    // would change as well.
    g.drawRect(0, 0, 64, 32);
    g.endFill();
    stage.addChild(shape);
    const pf::BitmapData out = drawn(stage);

    // clang-format off
    const std::vector<Probe> probes = {
        {.x = 8, .y = 8, .argb = RED, .what = "circle centre"},
        {.x = 2, .y = 8, .argb = RED, .what = "circle's left edge"},
        {.x = 3, .y = 3, .argb = BLACK, .what = "outside the circle, inside its box"},
        {.x = 18, .y = 8, .argb = GREEN, .what = "round rectangle's straight side"},
        {.x = 18, .y = 2, .argb = BLACK, .what = "round rectangle's cut corner"},
        {.x = 24, .y = 2, .argb = GREEN, .what = "round rectangle's top edge"},
        {.x = 34, .y = 4, .argb = 0xFF050505, .what = "gradient start"},
        {.x = 59, .y = 4, .argb = 0xFFFAFAFA, .what = "gradient end"},
        {.x = 10, .y = 22, .argb = 0xFFFFFF00, .what = "fill inside the outline"},
        {.x = 4, .y = 22, .argb = BLUE, .what = "outline straddles the left edge"},
        {.x = 3, .y = 22, .argb = BLUE, .what = "outline outside the left edge"},
        {.x = 2, .y = 22, .argb = BLACK, .what = "beyond the outline"},
        {.x = 10, .y = 17, .argb = BLUE, .what = "outline on top"},
        {.x = 62, .y = 30, .argb = BLACK, .what = "transparent fill"},
    };
    // clang-format on
    for (const Probe& p : probes) EXPECT_TRUE(near(out.getPixel32(p.x, p.y), p.argb, 6)) << p.what;
    // The gradient brightens steadily from left to right.
    for (int x = 35; x < 60; ++x) EXPECT_GE(channel(out.getPixel32(x, 4), 16), channel(out.getPixel32(x - 1, 4), 16));
}

TEST(SoftwareRendererTest, TextIsRasterisedAtTheDeviceScale) {
    // Size 12 in a container scaled twice draws exactly what size 24 draws unscaled.
    auto makeLabel = [](double size) {
        auto t = std::make_shared<pf::TextField>();
        pf::TextFormat f;
        f.size = size;
        f.color = 0xFFEE88;
        t->setFormat(f);
        t->setText("Gold 50");
        return t;
    };
    pf::Stage scaled(120, 40);
    auto zoom = std::make_shared<pf::Container>();
    zoom->scaleX = zoom->scaleY = 2;
    zoom->addChild(makeLabel(12));
    scaled.addChild(zoom);
    pf::Stage plain(120, 40);
    auto big = makeLabel(24);
    // In the zoomed stage the text starts at 2 * 2 = 4; here the gutter of 2 stays as it is, and
    // the offset of 2 makes up the same 4. Without it no pixel would line up.
    big->x = big->y = 2;  // the gutter doubles with the scale
    plain.addChild(big);

    const pf::BitmapData a = drawn(scaled);
    const pf::BitmapData b = drawn(plain);
    int litPixels = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            ASSERT_EQ(a.getPixel32(x, y), b.getPixel32(x, y)) << x << "," << y;
            litPixels += lit(a.getPixel32(x, y));
        }
    }
    // Two blank pictures would pass the comparison above, so the text must also be seen to have
    // drawn something.
    EXPECT_GT(litPixels, 50);
    // Fully covered pixels carry the text's colour.
    bool solid = false;
    for (int i = 0; i < 120 * 40; ++i) solid |= a.pixels()[i] == 0xFFFFEE88;
    EXPECT_TRUE(solid);
}

TEST(SoftwareRendererTest, TextAlignsInItsBox) {
    for (auto align : {pf::TextAlign::Left, pf::TextAlign::Center, pf::TextAlign::Right}) {
        pf::Stage stage(200, 30);
        auto t = std::make_shared<pf::TextField>();
        pf::TextFormat f;
        f.size = 16;
        f.color = 0xFFFFFF;
        f.align = align;
        t->setFormat(f);
        t->setText("OK");
        // The box is as wide as the stage and much wider than the text, which leaves room for the
        // three alignments to put it in clearly different places.
        t->setWidth(200);
        stage.addChild(t);
        const render::PixelRect box = litBox(drawn(stage), 0, 30);
        ASSERT_FALSE(box.isEmpty());
        // The expected edges come from the field's own layout, not from fixed numbers, so they
        // follow the font's real widths. The field is neither moved nor scaled, so its units are
        // device pixels.
        const double left = t->lineX(0);
        const double right = left + t->lineWidth(0);
        // Glyph ink sits within a couple of pixels of the advance box.
        EXPECT_NEAR(box.x0, left, 3) << static_cast<int>(align);
        EXPECT_NEAR(box.x1, right, 3) << static_cast<int>(align);
    }
}

TEST(SoftwareRendererTest, BitmapDataDrawUsesTheInstalledRasteriser) {
    // BitmapData::draw does its drawing through the rasteriser installed here, so this has to come
    // before the first draw.
    render::installRasterizer();
    render::installRasterizer();  // twice is harmless

    auto holder = std::make_shared<pf::Container>();
    holder->x = 100;  // replaced by the draw's matrix
    holder->alpha = 0.1;
    holder->addChild(bitmap(image(2, 2, 0x80FF0000), 1, 1));

    pf::BitmapData target(8, 8, true, 0);
    const auto version = target.version();
    // The matrix moves the child from (1, 1) to (3, 4), so it covers x 3 to 4 and y 4 to 5, with
    // (2, 3) just outside. Were the holder's own x of 100 used, nothing would land in the 8-pixel
    // target, and its alpha of 0.1 would leave far less than 80.
    target.draw(*holder, pf::Matrix{1, 1, 2, 3});
    EXPECT_GT(target.version(), version);
    // Straight alpha into a transparent bitmap: full red, half covered.
    EXPECT_TRUE(near(target.getPixel32(3, 4), 0x80FF0000));
    EXPECT_EQ(target.getPixel32(2, 3), 0u);
    // Drawn again over itself, half coverage builds up: 128 + 128 * (1 - 128 / 255) is about 192,
    // or C0, while the colour stays full red.
    target.draw(*holder, pf::Matrix{1, 1, 2, 3});
    EXPECT_TRUE(near(target.getPixel32(3, 4), 0xC0FF0000, 2));

    // The call's alpha and colour transform apply.
    pf::BitmapData tinted(8, 8, true, 0);
    const pf::ColorTransform blue = pf::ColorTransform::silhouette(0x0000FF);
    // Half of the image's alpha 80 is 40. Doubled in size, the child covers pixels 2 to 5, so (5,
    // 5) is its last pixel and (6, 6) the first one beyond.
    tinted.draw(*holder, pf::Matrix{2, 2, 0, 0}, 0.5, &blue);
    EXPECT_TRUE(near(tinted.getPixel32(2, 2), 0x400000FF));
    EXPECT_TRUE(near(tinted.getPixel32(5, 5), 0x400000FF));
    EXPECT_EQ(tinted.getPixel32(6, 6), 0u);

    // An opaque bitmap stays opaque.
    pf::BitmapData opaque(4, 4, false, 0xFF000000);
    // Half-covered red over black gives red 80; the coverage goes into the colour and the alpha
    // stays FF.
    opaque.draw(*holder);
    EXPECT_TRUE(near(opaque.getPixel32(1, 1), 0xFF800000));
}

TEST(SoftwareRendererTest, SavePngRoundTrips) {
    // Inside this test the name hides the fixture's image() function.
    pf::BitmapData image(3, 2, true, 0);
    const std::vector<std::uint32_t> pixels = {0xFFFF0000, 0x8000FF00, 0x00000000, 0xFF0000FF, 0xFF123456, 0x40FFFFFF};
    for (int i = 0; i < 6; ++i) image.setPixel32(i % 3, i / 3, pixels[static_cast<std::size_t>(i)]);
    const std::string path = (std::filesystem::temp_directory_path() / "hd_render_roundtrip.png").string();
    ASSERT_TRUE(render::savePng(image, path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loader picks the surface's pixel format from the file, so it is converted to the layout
    // of the 32-bit values above before they are compared.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion returns a separate surface, so the loaded one can go at once, before an
    // assertion can leave the test early.
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 3);
    EXPECT_EQ(argb->h, 2);
    for (int i = 0; i < 6; ++i) {
        // Rows are pitch bytes apart, which may be more than width * 4, so the step is taken in
        // bytes before the row is read as 32-bit pixels.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + (i / 3) * argb->pitch);
        const std::uint32_t got = row[i % 3];
        const std::uint32_t want = pixels[static_cast<std::size_t>(i)];
        // A fully transparent pixel's colour carries no meaning.
        if (want >> 24 == 0) {
            EXPECT_EQ(got >> 24, 0u);
        } else {
            EXPECT_EQ(got, want) << i;
        }
    }
    SDL_FreeSurface(argb);
    std::filesystem::remove(path);

    // Failure is reported by the return value, both for a bitmap whose pixels have been disposed
    // of and for a folder that does not exist.
    pf::BitmapData gone(2, 2);
    gone.dispose();
    EXPECT_FALSE(render::savePng(gone, path));
    EXPECT_FALSE(render::savePng(image, "/nonexistent-folder/x.png"));
}

}  // namespace
