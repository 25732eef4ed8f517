/*
 * Checks the simulated device that tests play on: running frames moves handlers, tweens and sound
 * on together, input goes to the object under the point, and the stage can be drawn to an image.
 * Frames, tweens, sound, clock and random numbers are reached through pf functions, so each test
 * builds its TestStage before using them. The last test shows that taking the device down clears
 * what was left there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "platform/Shape.h"
#include "platform/Tweener.h"
#include "support/PngSize.h"
#include "support/TestStage.h"

namespace {

using hdtest::TestStage;

// The length is cut down to whole samples, and resize fills them with zeros.
Ptr<pf::SoundData> beep(double seconds) {
    auto data = std::make_shared<pf::SoundData>();
    data->name = "beep";
    data->samples.resize(static_cast<std::size_t>(seconds * data->sampleRate));
    return data;
}

// Drawn from the shape's own origin and placed by x and y, so its local coordinates run from 0 to
// side; the tap and drag tests count on that.
Ptr<pf::Shape> square(double x, double y, double side, std::uint32_t rgb) {
    auto shape = std::make_shared<pf::Shape>();
    shape->graphics.beginFill(rgb);
    shape->graphics.drawRect(0, 0, side, side);
    shape->graphics.endFill();
    shape->x = x;
    shape->y = y;
    return shape;
}

TEST(TestStageTest, FramesRunHandlersTweensAndSoundInStep) {
    TestStage device;
    int handled = 0;
    const pf::FrameToken counting = pf::frames().add(&handled, [&] { ++handled; });
    auto box = square(0, 0, 10, 0xFF0000);
    device.stage().addChild(box);
    pf::tweens().to(box, 4, {{pf::TweenProperty::X, 40}});
    bool ended = false;
    const auto channel = pf::sound().play(beep(0.1));  // three frames at 30 per second
    pf::sound().onComplete(channel, [&] { ended = true; });

    device.frames(2);
    EXPECT_EQ(handled, 2);
    // Halfway through the four-frame tween from 0 to 40, x stands at 20.
    EXPECT_DOUBLE_EQ(box->x, 20);
    EXPECT_FALSE(ended);
    device.frames(1);
    EXPECT_TRUE(ended);
    ASSERT_EQ(device.plays().size(), 1u);
    EXPECT_EQ(device.plays()[0].name, "beep");
}

TEST(TestStageTest, TapAndHoldReachTheObjectUnderThePoint) {
    TestStage device(800, 600);
    auto button = square(100, 100, 50, 0x00FF00);
    device.stage().addChild(button);
    std::vector<std::string> heard;
    int frame = 0;
    const pf::FrameToken counting = pf::frames().add(&frame, [&] { ++frame; });
    button->addEventListener(pf::PointerEventType::Press,
                             [&](pf::PointerEvent&) { heard.push_back("press@" + std::to_string(frame)); });
    button->addEventListener(pf::PointerEventType::Release,
                             [&](pf::PointerEvent&) { heard.push_back("release@" + std::to_string(frame)); });
    button->addEventListener(pf::PointerEventType::Click,
                             [&](pf::PointerEvent&) { heard.push_back("click@" + std::to_string(frame)); });

    device.tap(120, 120);
    device.hold(149, 149, 5);
    device.tap(151, 120);  // just outside
    // The square covers 100 to 150, so 149 hits and 151 adds nothing. A tap runs no frame between
    // press and click; the hold runs five before its release.
    EXPECT_EQ(heard, (std::vector<std::string>{"press@0", "release@0", "click@0", "press@0", "release@5", "click@5"}));
}

TEST(TestStageTest, MoveToIsReadableInLocalUnitsDuringADrag) {
    TestStage device;
    auto box = square(100, 50, 20, 0x0000FF);
    box->scaleX = box->scaleY = 2;
    device.stage().addChild(box);
    device.press(110, 60);
    device.moveTo(140, 90);
    // From stage to local units: (140 - 100) / 2 = 20 across and (90 - 50) / 2 = 20 down.
    EXPECT_DOUBLE_EQ(box->mouseX(), 20);
    EXPECT_DOUBLE_EQ(box->mouseY(), 20);
    device.release(140, 90);
}

TEST(TestStageTest, ScreenshotDrawsTheStageAtDeviceSize) {
    TestStage device(64, 48);
    device.stage().addChild(square(8, 8, 16, 0xFF0000));
    const pf::BitmapData image = device.snapshot();
    EXPECT_EQ(image.width(), 64);
    EXPECT_EQ(image.height(), 48);
    // Pixels read as alpha, red, green, blue. The square covers 8 to 24, so (12, 12) is opaque red
    // and (40, 40) shows the bare stage, opaque black.
    EXPECT_EQ(image.getPixel32(12, 12), 0xFFFF0000u);
    EXPECT_EQ(image.getPixel32(40, 40), 0xFF000000u);

    const std::string path = device.dataDir() + "/shot.png";
    ASSERT_TRUE(device.screenshot(path));
    const auto size = hdtest::readPngSize(path);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 64);
    EXPECT_EQ(size->height, 48);
}

TEST(TestStageTest, ServicesAreScriptedAndTheWorldIsFreshEachTime) {
    std::string folder;
    // Weak, so that watching the shape doesn't itself keep it alive.
    std::weak_ptr<pf::Shape> leftover;
    {
        TestStage device;
        folder = device.dataDir();
        EXPECT_EQ(pf::dataDir(), folder);
        EXPECT_TRUE(std::filesystem::is_directory(folder));

        device.random().push(0.25);
        EXPECT_DOUBLE_EQ(pf::random().next(), 0.25);
        device.clock().set(1234);
        EXPECT_DOUBLE_EQ(pf::clock().nowMs(), 1234);

        pf::logMessage("two\nlines");
        EXPECT_EQ(device.log(), (std::vector<std::string>{"two lines"}));

        // A handler that keeps an object alive, and a tween that never ends.
        auto box = square(0, 0, 4, 0);
        leftover = box;
        pf::frames().add(
            box.get(), [] {}, box);
        pf::tweens().to(box, 1000, {{pf::TweenProperty::Alpha, 0}});
        device.stage().addChild(box);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    // The local box went out of scope before the device, so the stage, the handler and the tween
    // were the last to hold the shape; it is gone only if teardown lets go of all three.
    EXPECT_TRUE(leftover.expired());
    EXPECT_EQ(pf::frames().size(), 0u);
    EXPECT_EQ(pf::tweens().size(), 0u);

    TestStage next;
    EXPECT_NE(next.dataDir(), folder);
    EXPECT_TRUE(next.plays().empty());
}

}  // namespace
