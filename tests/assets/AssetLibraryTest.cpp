#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "platform/Services.h"
#include "support/LogCapture.h"

namespace {

using assets::AssetLibrary;
using hdtest::LogCapture;

bool isPlaceholder(const pf::BitmapData& data) {
    if (data.width() != 16 || data.height() != 16) return false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (data.getPixel32(x, y) != 0xFFFF00FF) return false;
    return true;
}

TEST(AssetLibraryTest, UnknownNamesGiveStandInsAndLogOncePerName) {
    LogCapture log;
    auto& library = AssetLibrary::instance();

    auto picture = library.bitmapData("test-no-such-picture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(isPlaceholder(*picture));
    EXPECT_TRUE(library.bitmap("test-no-such-picture")->bitmapData());

    auto clip = library.clip("test-no-such-clip");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 1);
    EXPECT_EQ(clip->numChildren(), 1u);

    auto sound = library.sound("test-no-such-sound");
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->seconds(), 0.05, 0.001);
    for (auto sample : sound->samples) ASSERT_EQ(sample, 0);

    library.bitmapData("test-no-such-picture");
    library.clip("test-no-such-clip");
    library.sound("test-no-such-sound");
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "unknown picture symbol 'test-no-such-picture'");
    EXPECT_EQ(log.lines[1], "unknown clip symbol 'test-no-such-clip'");
    EXPECT_EQ(log.lines[2], "unknown sound symbol 'test-no-such-sound'");
}

TEST(AssetLibraryTest, PicturesAndSoundsAreMadeOnceClipsEveryTime) {
    auto& library = AssetLibrary::instance();
    int pictures = 0, clips = 0, sounds = 0;
    library.registerBitmap("test-counted-picture", [&] {
        ++pictures;
        return std::make_shared<pf::BitmapData>(3, 2);
    });
    library.registerClip("test-counted-clip", [&] {
        ++clips;
        auto clip = std::make_shared<pf::Clip>();
        clip->addFrame({library.bitmap("test-counted-picture")});
        return clip;
    });
    library.registerSound("test-counted-sound", [&] {
        ++sounds;
        return std::make_shared<pf::SoundData>();
    });

    auto first = library.bitmap("test-counted-picture");
    auto second = library.bitmap("test-counted-picture");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->bitmapData(), second->bitmapData());
    EXPECT_EQ(library.sound("test-counted-sound"), library.sound("test-counted-sound"));
    EXPECT_NE(library.clip("test-counted-clip"), library.clip("test-counted-clip"));
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(clips, 2);
    EXPECT_TRUE(library.hasBitmap("test-counted-picture"));
    EXPECT_TRUE(library.hasClip("test-counted-clip"));
    EXPECT_TRUE(library.hasSound("test-counted-sound"));
}

TEST(AssetLibraryTest, BrokenFactoriesCostOneSymbolNotTheGame) {
    LogCapture log;
    auto& library = AssetLibrary::instance();
    library.registerBitmap("test-throwing-picture", []() -> Ptr<pf::BitmapData> { throw std::runtime_error("boom"); });
    library.registerClip("test-empty-clip", [] { return Ptr<pf::Clip>(); });
    library.registerSound("test-empty-sound", [] { return Ptr<pf::SoundData>(); });

    EXPECT_TRUE(isPlaceholder(*library.bitmapData("test-throwing-picture")));
    EXPECT_EQ(library.clip("test-empty-clip")->totalFrames(), 1);
    EXPECT_GT(library.sound("test-empty-sound")->samples.size(), 0u);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("test-throwing-picture"), std::string::npos);
    EXPECT_NE(log.lines[0].find("boom"), std::string::npos);
}

}  // namespace
