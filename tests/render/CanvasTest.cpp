#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "platform/BitmapData.h"
#include "platform/ColorTransform.h"
#include "render/Canvas.h"
#include "render/ColorLut.h"

// The canvas against a plain, pixel-at-a-time reading of its rules: which device pixels an
// image covers, which texel each one shows, and straight-alpha source over, to within one
// step per channel.
namespace {

constexpr int WIDTH = 24;
constexpr int HEIGHT = 20;

int channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// A 5x4 image whose rows are wholly opaque, wholly clear, a mix of the three kinds of pixel,
// and translucent throughout.
Ptr<pf::BitmapData> sprite() {
    const std::uint32_t rows[4][5] = {
        {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF102030},
        {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF, 0x00000000},
        {0xFFFF8000, 0x00FFFFFF, 0x80FF00FF, 0xFF00FFFF, 0x01FFFFFF},
        {0x40FF0000, 0x8000FF00, 0xC00000FF, 0xFEFFFFFF, 0x20FFFF00},
    };
    auto image = std::make_shared<pf::BitmapData>(5, 4, true, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) image->setPixel32(x, y, rows[y][x]);
    }
    return image;
}

// A background with some variety, translucent in places when the canvas keeps alpha.
pf::BitmapData background(bool transparent) {
    pf::BitmapData out(WIDTH, HEIGHT, transparent, 0);
    const std::uint32_t alphas[4] = {0xFF, 0x00, 0x80, 0x20};
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const std::uint32_t rgb = static_cast<std::uint32_t>((x * 37) & 0xFF) << 16 | ((y * 53) & 0xFF) << 8 | 0x40;
            out.setPixel32(x, y, alphas[(x + 2 * y) % 4] << 24 | rgb);
        }
    }
    return out;
}

// Straight-alpha "over" in real numbers; the texel's weight is its alpha times the draw's,
// to the nearest byte.
std::uint32_t over(std::uint32_t dest, std::uint32_t src, unsigned alpha) {
    const long a = std::lround((src >> 24) * alpha / 255.0);
    if (a == 0) return dest;
    const double sa = a / 255.0;
    const double da = (dest >> 24) / 255.0;
    const double outA = sa + da * (1 - sa);
    std::uint32_t out = static_cast<std::uint32_t>(std::lround(outA * 255)) << 24;
    for (int shift : {16, 8, 0}) {
        const double c = (channel(src, shift) * sa + channel(dest, shift) * da * (1 - sa)) / outA;
        out |= static_cast<std::uint32_t>(std::lround(c)) << shift;
    }
    return out;
}

struct Draw {
    const char* what;
    pf::Matrix matrix;
    unsigned alpha = 255;
    std::optional<pf::ColorTransform> transform = std::nullopt;
    render::PixelRect clip{0, 0, WIDTH, HEIGHT};
};

// What the canvas should make of one draw, pixel by pixel.
void drawByHand(pf::BitmapData& into, const pf::BitmapData& image, const Draw& d) {
    const pf::Matrix& m = d.matrix;
    const double left = std::min(m.tx, m.tx + m.sx * image.width());
    const double right = std::max(m.tx, m.tx + m.sx * image.width());
    const double top = std::min(m.ty, m.ty + m.sy * image.height());
    const double bottom = std::max(m.ty, m.ty + m.sy * image.height());
    for (int y = std::max(0, d.clip.y0); y < std::min(HEIGHT, d.clip.y1); ++y) {
        for (int x = std::max(0, d.clip.x0); x < std::min(WIDTH, d.clip.x1); ++x) {
            const double cx = x + 0.5;
            const double cy = y + 0.5;
            if (cx < left || cx >= right || cy < top || cy >= bottom) continue;
            const int u = std::clamp(static_cast<int>(std::floor((cx - m.tx) / m.sx)), 0, image.width() - 1);
            const int v = std::clamp(static_cast<int>(std::floor((cy - m.ty) / m.sy)), 0, image.height() - 1);
            std::uint32_t texel = image.getPixel32(u, v);
            if (d.transform) texel = d.transform->apply(texel);
            std::uint32_t& dest = into.pixels()[static_cast<std::size_t>(y) * WIDTH + x];
            dest = over(dest, texel, d.alpha);
            if (!into.transparent()) dest |= 0xFF000000;
        }
    }
}

void drawOnCanvas(render::Canvas& canvas, const pf::BitmapData& image, const Draw& d) {
    // A fresh table per draw: one freed and the next made at its address must not be confused.
    std::shared_ptr<const render::ColorLut> lut;
    if (d.transform) lut = std::make_shared<const render::ColorLut>(*d.transform);
    canvas.drawImage(image, d.matrix, d.alpha, lut, false, d.clip);
}

// Alpha within one step, and each colour within one step once weighted by its alpha: a
// faint pixel's colour is stored coarsely, so it may stray further on its own.
bool closeTo(std::uint32_t actual, std::uint32_t expected) {
    const int alphaA = channel(actual, 24);
    const int alphaE = channel(expected, 24);
    if (std::abs(alphaA - alphaE) > 1) return false;
    for (int shift : {16, 8, 0}) {
        if (std::abs(channel(actual, shift) * alphaA - channel(expected, shift) * alphaE) > 255) return false;
    }
    return true;
}

::testing::AssertionResult sameWithinOne(const pf::BitmapData& actual, const pf::BitmapData& expected) {
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const std::uint32_t a = actual.getPixel32(x, y);
            const std::uint32_t e = expected.getPixel32(x, y);
            if (!closeTo(a, e)) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel (%d, %d): got %08X, want %08X", x, y, a, e);
                return ::testing::AssertionFailure() << text;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

pf::ColorTransform tintWithAlphaOffset() {
    pf::ColorTransform t;
    t.redMultiplier = 0.5;
    t.blueOffset = 90;
    t.alphaOffset = 60;  // lifts clear texels into sight
    return t;
}

pf::ColorTransform halfAlpha() {
    pf::ColorTransform t;
    t.alphaMultiplier = 0.5;
    return t;
}

const std::vector<Draw> DRAWS = {
    {.what = "unscaled on whole pixels", .matrix = {1, 1, 3, 2}},
    {.what = "unscaled, translucent draw", .matrix = {1, 1, 3, 2}, .alpha = 128},
    {.what = "alpha 1 of 255", .matrix = {1, 1, 3, 2}, .alpha = 1},
    {.what = "alpha 0 draws nothing", .matrix = {2, 2, 0, 0}, .alpha = 0},
    {.what = "doubled", .matrix = {2, 2, 4, 5}},
    {.what = "uneven upscale", .matrix = {3, 2.5, 1, 1}},
    {.what = "fractional scale", .matrix = {1.5, 0.75, 2.25, 3.6}},
    {.what = "downscale", .matrix = {0.5, 0.5, 10, 10}},
    {.what = "flipped across", .matrix = {-2, 1, 14, 3}},
    {.what = "flipped both ways", .matrix = {-1, -3, 9, 15}},
    {.what = "sub-pixel position", .matrix = {1, 1, 0.4, 0.6}},
    {.what = "hangs off the top-left", .matrix = {3, 3, -4.5, -5}},
    {.what = "hangs off the bottom-right", .matrix = {2, 2, WIDTH - 3, HEIGHT - 3}},
    {.what = "wholly off the canvas", .matrix = {2, 2, -40, 3}},
    {.what = "cut by a clip", .matrix = {3, 3, 2, 2}, .clip = {5, 4, 11, 9}},
    {.what = "clip reaching past the canvas", .matrix = {4, 4, 6, 6}, .clip = {-5, -5, WIDTH + 5, 12}},
    {.what = "silhouette", .matrix = {2, 2, 6, 1}, .transform = pf::ColorTransform::silhouette(0x00FF00)},
    {.what = "tint lifting alpha", .matrix = {1.5, 2, 1, 7}, .alpha = 200, .transform = tintWithAlphaOffset()},
    {.what = "half alpha by transform", .matrix = {1, 1, 12, 12}, .transform = halfAlpha()},
};

TEST(CanvasTest, EachDrawMatchesSourceOverPixelByPixel) {
    const Ptr<pf::BitmapData> image = sprite();
    for (bool transparent : {false, true}) {
        for (const Draw& d : DRAWS) {
            pf::BitmapData actual = background(transparent);
            pf::BitmapData expected = background(transparent);
            render::Canvas canvas(actual);
            drawOnCanvas(canvas, *image, d);
            drawByHand(expected, *image, d);
            EXPECT_TRUE(sameWithinOne(actual, expected)) << d.what << (transparent ? " (translucent canvas)" : "");
        }
    }
}

// One canvas keeps what it gathered from an image between draws: every later draw of the same
// image, placed, faded or tinted differently, must still show what it would on its own.
TEST(CanvasTest, DrawsInTurnOnOneCanvasEachKeepTheirOwnPlacementAlphaAndTint) {
    const Ptr<pf::BitmapData> image = sprite();
    const Ptr<pf::BitmapData> other = sprite();
    other->fillRect({0, 0, 2, 2}, 0xFF8040C0);
    for (bool transparent : {false, true}) {
        pf::BitmapData actual = background(transparent);
        pf::BitmapData expected = background(transparent);
        render::Canvas canvas(actual);
        for (int round = 0; round < 2; ++round) {
            for (const Draw& d : DRAWS) {
                for (const pf::BitmapData* shown : {round == 0 ? image.get() : other.get(), image.get()}) {
                    drawOnCanvas(canvas, *shown, d);
                    drawByHand(expected, *shown, d);
                    // Checked after every draw, as a later one may paint over the evidence; then
                    // the reference goes on from the canvas's own pixels, so rounding cannot pile up.
                    ASSERT_TRUE(sameWithinOne(actual, expected))
                        << d.what << " in round " << round << (transparent ? " (translucent canvas)" : "");
                    std::copy_n(actual.pixels(), WIDTH * HEIGHT, expected.pixels());
                }
            }
        }
    }
}

// More placements than the canvas keeps rows for, so kept rows are given up and reused.
TEST(CanvasTest, ManyPlacementsOnOneCanvasEachShowTheirOwnColumns) {
    const Ptr<pf::BitmapData> image = sprite();
    pf::BitmapData actual = background(false);
    pf::BitmapData expected = background(false);
    render::Canvas canvas(actual);
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 150; ++k) {
            const double scale = 1 + (k % 50) * 0.07;
            const Draw d{.what = "placement", .matrix = {scale, scale, (k % 13) * 0.37 - 2, (k % 7) * 0.61 - 1}};
            drawOnCanvas(canvas, *image, d);
            drawByHand(expected, *image, d);
            ASSERT_TRUE(sameWithinOne(actual, expected)) << "placement " << k << " in round " << round;
            std::copy_n(actual.pixels(), WIDTH * HEIGHT, expected.pixels());
        }
    }
}

TEST(CanvasTest, AnImageChangedBetweenDrawsShowsItsNewPixels) {
    const Ptr<pf::BitmapData> image = sprite();
    pf::BitmapData actual = background(false);
    pf::BitmapData expected = background(false);
    render::Canvas canvas(actual);
    const Draw first{.what = "before", .matrix = {2, 2, 0, 0}};
    const Draw second{.what = "after", .matrix = {2, 2, 12, 8}};
    drawOnCanvas(canvas, *image, first);
    drawByHand(expected, *image, first);
    image->setPixel32(0, 1, 0xFF00FFFF);  // a clear row gains an opaque texel
    image->setPixel32(1, 0, 0x00000000);  // an opaque row loses one
    drawOnCanvas(canvas, *image, second);
    drawByHand(expected, *image, second);
    EXPECT_TRUE(sameWithinOne(actual, expected));
}

TEST(CanvasTest, AnImageDrawnOntoItselfInPlaceIsUnchanged) {
    pf::BitmapData self = background(false);
    const pf::BitmapData before = background(false);
    render::Canvas canvas(self);
    canvas.drawImage(self, {}, 255, nullptr, false, canvas.bounds());
    EXPECT_TRUE(sameWithinOne(self, before));
}

TEST(CanvasTest, SpansFillSolidTranslucentAndClearColoursInsideTheClip) {
    struct Span {
        int y, x0, x1;
        std::uint32_t argb;
        render::PixelRect clip;
    };
    const std::vector<Span> spans = {
        {.y = 2, .x0 = 3, .x1 = 15, .argb = 0xFF3366CC, .clip = {0, 0, WIDTH, HEIGHT}},
        {.y = 3, .x0 = -4, .x1 = WIDTH + 4, .argb = 0x80FF8000, .clip = {0, 0, WIDTH, HEIGHT}},
        {.y = 4, .x0 = 0, .x1 = WIDTH, .argb = 0x00FFFFFF, .clip = {0, 0, WIDTH, HEIGHT}},
        {.y = 5, .x0 = 0, .x1 = WIDTH, .argb = 0x01FFFFFF, .clip = {6, 0, 9, HEIGHT}},
        {.y = 6, .x0 = 10, .x1 = 4, .argb = 0xFFFFFFFF, .clip = {0, 0, WIDTH, HEIGHT}},
        {.y = 7, .x0 = 0, .x1 = WIDTH, .argb = 0xFFFFFFFF, .clip = {0, 8, WIDTH, HEIGHT}},
        {.y = -1, .x0 = 0, .x1 = WIDTH, .argb = 0xFFFFFFFF, .clip = {0, -5, WIDTH, HEIGHT}},
    };
    for (bool transparent : {false, true}) {
        pf::BitmapData actual = background(transparent);
        pf::BitmapData expected = background(transparent);
        render::Canvas canvas(actual);
        for (const Span& s : spans) {
            canvas.fillSpan(s.y, s.x0, s.x1, s.argb, s.clip);
            if (s.y < std::max(0, s.clip.y0) || s.y >= std::min(HEIGHT, s.clip.y1)) continue;
            for (int x = std::max({0, s.x0, s.clip.x0}); x < std::min({WIDTH, s.x1, s.clip.x1}); ++x) {
                std::uint32_t& dest = expected.pixels()[static_cast<std::size_t>(s.y) * WIDTH + x];
                dest = over(dest, s.argb, 255);
            }
        }
        EXPECT_TRUE(sameWithinOne(actual, expected)) << (transparent ? "translucent canvas" : "opaque canvas");
    }
}

// Rows of a layer drawn over others hold long clear and long opaque stretches, short ones and
// translucent edges between them. Drawn a row at a time they must come out exactly as each
// texel blended on its own would.
Ptr<pf::BitmapData> stretchedRows() {
    // Each row as stretches of (length, colour); the rows repeat down the image.
    const std::vector<std::vector<std::pair<int, std::uint32_t>>> rows = {
        {{10, 0x00000000}, {12, 0xFF804020}, {3, 0x80FF00FF}, {2, 0x00FFFFFF}, {9, 0xFF2040A0}, {4, 0x00000000}},
        {{1, 0xFF00FF00}, {30, 0x00000000}, {1, 0x40FFFFFF}, {8, 0xFFFFFFFF}},
        {{7, 0xFF102030}, {1, 0x00000000}, {7, 0xFF302010}, {7, 0x00000000}, {18, 0xFE405060}},
        {{40, 0xFF406080}},
    };
    auto image = std::make_shared<pf::BitmapData>(40, 8, true, 0);
    for (int y = 0; y < 8; ++y) {
        int x = 0;
        for (const auto& [length, colour] : rows[static_cast<std::size_t>(y) % rows.size()]) {
            for (int i = 0; i < length; ++i, ++x) image->setPixel32(x, y, colour ^ static_cast<std::uint32_t>(i % 3));
        }
    }
    return image;
}

TEST(CanvasTest, StretchedRowsDrawExactlyAsTexelByTexel) {
    constexpr int W = 100;
    constexpr int H = 30;
    const Ptr<pf::BitmapData> image = stretchedRows();
    struct Case {
        const char* what;
        pf::Matrix matrix;
        unsigned alpha;
        bool tinted;
    };
    const Case cases[] = {
        {"unscaled", {1, 1, 3, 2}, 255, false},
        {"doubled", {2, 2, 5, 4}, 255, false},
        {"uneven scale", {1.37, 1.37, 0.6, 0.2}, 255, false},
        {"flipped", {-2, 1, 90, 1}, 255, false},
        {"faded", {2, 2, 0, 0}, 128, false},
        {"silhouette", {2, 1, 7, 3}, 255, true},
    };
    for (bool transparent : {false, true}) {
        for (const Case& c : cases) {
            auto backdrop = [&] {
                pf::BitmapData out(W, H, transparent, 0);
                for (int i = 0; i < W * H; ++i) out.pixels()[i] = (i % 5 ? 0xFF000000u : 0x60000000u) | (i * 2654435761u >> 8);
                return out;
            };
            pf::BitmapData actual = backdrop();
            pf::BitmapData expected = backdrop();
            std::shared_ptr<const render::ColorLut> lut;
            if (c.tinted) lut = std::make_shared<const render::ColorLut>(pf::ColorTransform::silhouette(0x00FF00));
            render::Canvas canvas(actual);
            canvas.drawImage(*image, c.matrix, c.alpha, lut, false, canvas.bounds());
            // The same draw one device pixel at a time: a one-texel image under each pixel.
            render::Canvas single(expected);
            const pf::Matrix& m = c.matrix;
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x < W; ++x) {
                    const double u = (x + 0.5 - m.tx) / m.sx;
                    const double v = (y + 0.5 - m.ty) / m.sy;
                    if (u < 0 || v < 0 || u >= image->width() || v >= image->height()) continue;
                    pf::BitmapData texel(1, 1, true, image->getPixel32(static_cast<int>(u), static_cast<int>(v)));
                    single.drawImage(texel, {1, 1, double(x), double(y)}, c.alpha, lut, false, single.bounds());
                }
            }
            for (int i = 0; i < W * H; ++i) {
                ASSERT_EQ(actual.pixels()[i], expected.pixels()[i])
                    << c.what << (transparent ? " (translucent canvas)" : "") << " at (" << i % W << ", " << i / W << ")";
            }
        }
    }
}

// A gradient running down its box gives each row one colour; the row filled in one go must
// match the pixel-by-pixel fill exactly, as must rows that do change along their length.
TEST(CanvasTest, GradientRowsMatchTheirPixelByPixelFill) {
    std::uint32_t ramp[256];
    for (unsigned i = 0; i < 256; ++i) ramp[i] = (i / 2 + 100) << 24 | i << 16 | (255 - i) << 8 | 0x40;
    ramp[255] = 0xFF00FF00;
    ramp[0] = 0x00FFFFFF;
    struct Case {
        const char* what;
        double t0, dt;
    };
    const Case cases[] = {
        {"down the box: one colour a row", 0.3, 6e-17},  {"down the box, opaque end", 1.0, -1e-18},
        {"down the box, clear end", 0.0, 0.0},           {"across the box", 0.1, 0.013},
        {"across and clamped at both ends", -0.2, 0.06}, {"a step falls inside the row", 0.5 / 255 + 1e-9, -2e-11},
    };
    for (bool transparent : {false, true}) {
        for (const Case& c : cases) {
            pf::BitmapData actual = background(transparent);
            pf::BitmapData expected = background(transparent);
            render::Canvas canvas(actual);
            render::Canvas single(expected);
            const render::PixelRect clip{2, 0, WIDTH - 1, HEIGHT};
            canvas.fillGradientSpan(3, 0, WIDTH, ramp, c.t0, c.dt, clip);
            for (int x = clip.x0; x < clip.x1; ++x) {
                const double t = std::clamp(c.t0 + x * c.dt, 0.0, 1.0);
                single.fillSpan(3, x, x + 1, ramp[static_cast<int>(t * 255 + 0.5)], clip);
            }
            for (int i = 0; i < WIDTH * HEIGHT; ++i) {
                ASSERT_EQ(actual.pixels()[i], expected.pixels()[i])
                    << c.what << (transparent ? " (translucent canvas)" : "") << " at x " << i % WIDTH;
            }
        }
    }
}

// Long translucent spans are blended several pixels at a time; every alpha must give what one
// pixel at a time gives, over every kind of background pixel.
TEST(CanvasTest, TranslucentSpansMatchOnePixelAtATimeForEveryAlpha) {
    for (bool transparent : {false, true}) {
        for (std::uint32_t alpha = 0; alpha < 256; ++alpha) {
            const std::uint32_t colour = alpha << 24 | ((alpha * 0x10305u) & 0xFFFFFF);
            pf::BitmapData actual = background(transparent);
            pf::BitmapData expected = background(transparent);
            render::Canvas canvas(actual);
            render::Canvas single(expected);
            const render::PixelRect all{0, 0, WIDTH, HEIGHT};
            for (int y = 0; y < HEIGHT; ++y) {
                canvas.fillSpan(y, y % 3, WIDTH - y % 5, colour, all);
                for (int x = y % 3; x < WIDTH - y % 5; ++x) single.fillSpan(y, x, x + 1, colour, all);
            }
            for (int i = 0; i < WIDTH * HEIGHT; ++i) {
                ASSERT_EQ(actual.pixels()[i], expected.pixels()[i])
                    << "alpha " << alpha << (transparent ? " (translucent canvas)" : "") << " at " << i % WIDTH << ", "
                    << i / WIDTH;
            }
        }
    }
}

}  // namespace
