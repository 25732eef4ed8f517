#include "render/TexelRowStore.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "render/Canvas.h"
#include "render/Renderer.h"

// Rows gathered from a picture are kept from one frame to the next; what is kept must never
// show in place of what the picture holds now.
namespace {

constexpr int WIDTH = 60;
constexpr int HEIGHT = 40;

// A picture with clear, opaque and translucent stretches in its rows.
Ptr<pf::BitmapData> picture(std::uint32_t tint) {
    auto image = std::make_shared<pf::BitmapData>(20, 10, true, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const std::uint32_t alpha = x < 8 ? 0 : x < 17 ? 0xFF : 0x80;
            image->setPixel32(x, y, alpha << 24 | ((tint + static_cast<std::uint32_t>(x * 9 + y * 31)) & 0xFFFFFF));
        }
    }
    return image;
}

// The stage drawn with nothing kept from before, for comparison.
pf::BitmapData drawnAfresh(const pf::Stage& stage) {
    render::TexelRowStore::shared().clear();
    pf::BitmapData out(WIDTH, HEIGHT, false);
    render::drawStageSoftware(stage, out);
    return out;
}

::testing::AssertionResult samePixels(const pf::BitmapData& a, const pf::BitmapData& b) {
    for (int i = 0; i < WIDTH * HEIGHT; ++i) {
        if (a.pixels()[i] != b.pixels()[i]) return ::testing::AssertionFailure() << "pixel " << i % WIDTH << ", " << i / WIDTH;
    }
    return ::testing::AssertionSuccess();
}

struct Scene {
    Ptr<pf::Stage> stage = std::make_shared<pf::Stage>(WIDTH, HEIGHT);
    Ptr<pf::Bitmap> shown = std::make_shared<pf::Bitmap>(picture(0x102030));
    Scene() {
        shown->scaleX = shown->scaleY = 2;
        shown->x = 3;
        stage->addChild(shown);
    }
};

TEST(TexelRowStoreTest, APictureChangedBetweenFramesShowsItsNewPixels) {
    Scene scene;
    pf::BitmapData frame(WIDTH, HEIGHT, false);
    render::drawStageSoftware(*scene.stage, frame);
    render::drawStageSoftware(*scene.stage, frame);
    ASSERT_GT(render::TexelRowStore::shared().size(), 0u);
    // A clear stretch gains an opaque texel, an opaque one turns translucent, one goes clear.
    const Ptr<pf::BitmapData> data = scene.shown->bitmapData();
    data->setPixel32(2, 3, 0xFFFF0000);
    data->setPixel32(10, 4, 0x40FFFFFF);
    data->fillRect({12, 0, 3, 10}, 0);
    render::drawStageSoftware(*scene.stage, frame);
    EXPECT_TRUE(samePixels(frame, drawnAfresh(*scene.stage)));
}

// Each new picture is made where the one before was freed, as the allocator likes to do, with
// the same size and as many changes, so only its serial tells it apart.
TEST(TexelRowStoreTest, APictureMadeWhereAFreedOneLivedIsNotTakenForIt) {
    Scene scene;
    pf::BitmapData frame(WIDTH, HEIGHT, false);
    for (std::uint32_t round = 1; round <= 6; ++round) {
        scene.shown->setBitmapData(nullptr);
        scene.shown->setBitmapData(picture(round * 0x203040));
        render::drawStageSoftware(*scene.stage, frame);
        const pf::BitmapData expected = drawnAfresh(*scene.stage);
        ASSERT_TRUE(samePixels(frame, expected)) << "round " << round;
    }
}

TEST(TexelRowStoreTest, CopiesAndAssignedPicturesTakeANewSerial) {
    const Ptr<pf::BitmapData> a = picture(0);
    pf::BitmapData copy = *a;
    EXPECT_NE(copy.serial(), a->serial());
    const std::uint64_t before = copy.serial();
    copy = *picture(0x405060);
    EXPECT_NE(copy.serial(), before);
}

TEST(TexelRowStoreTest, PicturesNotDrawnForAWhileAndTexelsPastTheBudgetAreLetGo) {
    render::TexelRowStore& store = render::TexelRowStore::shared();
    store.clear();
    Scene scene;
    pf::BitmapData frame(WIDTH, HEIGHT, false);
    render::drawStageSoftware(*scene.stage, frame);
    ASSERT_EQ(store.size(), 1u);
    scene.stage->removeChildren();
    for (std::uint64_t i = 0; i <= render::TexelRowStore::KEEP_FRAMES; ++i) render::drawStageSoftware(*scene.stage, frame);
    EXPECT_EQ(store.size(), 0u);

    // One frame of a huge picture gathered at a scale: held while it is drawn, gone after.
    auto huge = std::make_shared<pf::BitmapData>(1500, 1500, true, 0xFF336699);
    pf::BitmapData big(3000, 3000, false);
    render::Canvas canvas(big);
    canvas.drawImage(*huge, {2, 2, 0, 0}, 255, nullptr, false, canvas.bounds());
    EXPECT_GT(store.bytes(), render::TexelRowStore::BUDGET_BYTES);
    store.endFrame();
    EXPECT_LE(store.bytes(), render::TexelRowStore::BUDGET_BYTES);
}

}  // namespace
