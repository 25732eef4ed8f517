#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "render/Renderer.h"
#include "tests/render/RenderFixture.h"

namespace {

using namespace renderfixture;

// A software SDL renderer drawing into a surface: the window path without a window.
class WindowRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
        SDL_Quit();
    }

    std::uint32_t windowPixel(int x, int y) const {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
        return row[x] | 0xFF000000;  // the window has no alpha of its own
    }

    static int difference(std::uint32_t a, std::uint32_t b) {
        int most = 0;
        for (int shift : {16, 8, 0}) most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        return most;
    }

    // Largest channel difference between the window and the software drawing of a stage.
    int worstDifference(const pf::Stage& stage, render::WindowRenderer& window) {
        window.draw(stage);
        pf::BitmapData soft(WIDTH, HEIGHT, true, 0);
        render::drawStageSoftware(stage, soft);
        int worst = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) worst = std::max(worst, difference(windowPixel(x, y), soft.getPixel32(x, y)));
        }
        return worst;
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

TEST_F(WindowRendererTest, AgreesWithTheSoftwareRendererOnTheFixture) {
    Scene scene = build();
    render::WindowRenderer window(sdl_);
    window.draw(*scene.stage);
    pf::BitmapData soft(WIDTH, HEIGHT, true, 0);
    render::drawStageSoftware(*scene.stage, soft);

    struct Probe {
        int x, y;
        const char* what;
    };
    const Probe probes[] = {
        {.x = 4, .y = 2, .what = "chequer"},
        {.x = 7, .y = 3, .what = "chequer, second texel"},
        {.x = 8, .y = 6, .what = "chequer, last"},
        {.x = 20, .y = 2, .what = "scroll corner"},
        {.x = 22, .y = 4, .what = "scrolled"},
        {.x = 25, .y = 3, .what = "cut by the scroll rectangle"},
        {.x = 1, .y = 21, .what = "alpha"},
        {.x = 31, .y = 21, .what = "silhouette"},
        {.x = 33, .y = 23, .what = "silhouette, half alpha"},
        {.x = 30, .y = 23, .what = "silhouette, no alpha"},
        {.x = 45, .y = 5, .what = "rectangle"},
        {.x = 57, .y = 41, .what = "invisible"},
    };
    for (const Probe& p : probes) {
        EXPECT_LE(difference(windowPixel(p.x, p.y), soft.getPixel32(p.x, p.y)), 2)
            << p.what << ": window " << std::hex << windowPixel(p.x, p.y) << " software " << soft.getPixel32(p.x, p.y);
    }
    EXPECT_EQ(windowPixel(31, 21), GREEN);
    EXPECT_EQ(windowPixel(20, 2), MAGENTA);

    // Text lands on the same pixels: both paths place the same rasterised lines.
    int textDifference = 0;
    for (int y = 30; y < HEIGHT; ++y) {
        for (int x = 0; x < 30; ++x)
            textDifference = std::max(textDifference, difference(windowPixel(x, y), soft.getPixel32(x, y)));
    }
    EXPECT_LE(textDifference, 2);
}

TEST_F(WindowRendererTest, FollowsChangesBetweenFrames) {
    Scene scene = build();
    render::WindowRenderer window(sdl_);
    EXPECT_LE(worstDifference(*scene.stage, window), 2);

    // Pixels changed in place, a moved and tinted object, new text and a redrawn shape must
    // all show, not the cached textures of the first frame.
    auto data = std::static_pointer_cast<pf::Bitmap>(scene.stage->getChildAt(0))->bitmapData();
    data->setPixel32(0, 0, YELLOW);
    scene.clipped->scrollRect = pf::Rect{0, 0, 4, 4};
    scene.silhouette->colorTransform = pf::ColorTransform::silhouette(0x0000FF);
    scene.silhouette->x = 31;
    scene.label->setText("Lo");
    scene.box->graphics.clear();
    scene.box->graphics.beginFill(0xFF8800, 0.5);
    scene.box->graphics.drawEllipse(40, 2, 12, 8);
    scene.box->graphics.endFill();
    scene.faded->alpha = 1;
    EXPECT_LE(worstDifference(*scene.stage, window), 2);
    EXPECT_EQ(windowPixel(4, 2), YELLOW);
    EXPECT_EQ(windowPixel(31, 20), BLUE);
}

TEST_F(WindowRendererTest, FixedFaceLinesLandOnTheSamePixels) {
    // The fixed face's lines are cut and raised for its accents; both paths must place them
    // alike, accents above the line's top included.
    pf::Stage stage(WIDTH, HEIGHT);
    auto group = std::make_shared<pf::Container>();
    group->scaleX = group->scaleY = 2.4;
    auto label = std::make_shared<pf::TextField>();
    pf::TextFormat f;
    f.font = "fixed";
    f.size = 8;
    f.color = 0xFFFFFF;
    label->setFormat(f);
    label->setWidth(24);
    label->setText("\xC3\x89g5\n0/");
    group->addChild(label);
    stage.addChild(group);
    render::WindowRenderer window(sdl_);
    EXPECT_LE(worstDifference(stage, window), 2);
}

TEST_F(WindowRendererTest, ScaledStageAgreesAwayFromEdges) {
    // The game's stage sits scaled on the device at a fractional scale.
    Scene scene = build();
    auto game = std::make_shared<pf::Container>();
    while (scene.stage->numChildren() > 0) game->addChild(scene.stage->getChildAt(0));
    game->scaleX = game->scaleY = 0.75;
    game->x = 0.5;
    scene.stage->addChild(game);
    render::WindowRenderer window(sdl_);
    window.draw(*scene.stage);
    pf::BitmapData soft(WIDTH, HEIGHT, true, 0);
    render::drawStageSoftware(*scene.stage, soft);
    // Centres of the chequer's texels, the rectangle and the silhouette.
    const int probes[][2] = {{4, 2}, {7, 4}, {5, 5}, {33, 4}, {24, 16}};
    for (const auto& p : probes) {
        EXPECT_LE(difference(windowPixel(p[0], p[1]), soft.getPixel32(p[0], p[1])), 2) << p[0] << "," << p[1];
    }
}

TEST_F(WindowRendererTest, OnePictureShownSmoothAndSharpDrawsEachItsOwnWay) {
    // A red and blue pair of texels doubled: smoothing blends them where they meet.
    auto pair = image(2, 1, RED);
    pair->setPixel32(1, 0, BLUE);
    pf::Stage stage(WIDTH, HEIGHT);
    auto smooth = bitmap(pair, 0, 0, 8);
    smooth->smoothing = true;
    auto sharp = bitmap(pair, 0, 10, 8);
    stage.addChild(smooth);
    stage.addChild(sharp);
    render::WindowRenderer window(sdl_);
    auto row = [&](int y) {
        std::vector<std::uint32_t> pixels;
        for (int x = 0; x < 16; ++x) pixels.push_back(windowPixel(x, y));
        return pixels;
    };
    // Each way on its own, then both in one frame, again and again.
    sharp->visible = false;
    window.draw(stage);
    const auto smoothAlone = row(4);
    sharp->visible = true;
    smooth->visible = false;
    window.draw(stage);
    const auto sharpAlone = row(14);
    EXPECT_NE(smoothAlone, sharpAlone);
    smooth->visible = true;
    for (int frame = 0; frame < 3; ++frame) {
        window.draw(stage);
        EXPECT_EQ(row(4), smoothAlone) << "frame " << frame;
        EXPECT_EQ(row(14), sharpAlone) << "frame " << frame;
    }
}

}  // namespace
