/*
 * Checks how the asset library answers requests for pictures, clips and sounds: by unknown name,
 * from registered factories, and when a factory fails. The tests work on the one shared library
 * instance, and what they register or ask for stays known to it, so each uses symbol names of its
 * own. Counters inside the factories show when something is really built, while captured log lines
 * show which failures were reported.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "platform/Services.h"
#include "support/LogCapture.h"

namespace {

using assets::AssetLibrary;
using hdtest::LogCapture;

// True only for a 16 by 16 picture filled with opaque magenta. The size is checked first because
// the loops read fixed coordinates.
bool isPlaceholder(const pf::BitmapData& data) {
    if (data.width() != 16 || data.height() != 16) return false;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (data.getPixel32(x, y) != 0xFFFF00FF) return false;
    return true;
}

// Relies on these names not having been asked for earlier in the run: a name already reported
// would leave its line out of this capture.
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

    // The picture has now been asked for three times, counting the bitmap() call above, and the
    // clip and sound twice, yet only three lines may be logged.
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
        // Fetching the picture through the library, not building it here, lets the count below
        // show that clips share the stored pixels.
        clip->addFrame({library.bitmap("test-counted-picture")});
        return clip;
    });
    library.registerSound("test-counted-sound", [&] {
        ++sounds;
        return std::make_shared<pf::SoundData>();
    });

    auto first = library.bitmap("test-counted-picture");
    auto second = library.bitmap("test-counted-picture");
    // Each bitmap() call gives a new display object, but both point to the same pixel data.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->bitmapData(), second->bitmapData());
    EXPECT_EQ(library.sound("test-counted-sound"), library.sound("test-counted-sound"));
    EXPECT_NE(library.clip("test-counted-clip"), library.clip("test-counted-clip"));
    // Four requests reach the picture, two direct and one from each clip built, but its factory
    // runs once.
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(clips, 2);
    EXPECT_TRUE(library.hasBitmap("test-counted-picture"));
    EXPECT_TRUE(library.hasClip("test-counted-clip"));
    EXPECT_TRUE(library.hasSound("test-counted-sound"));
}

// Music is made only when asked for with its samples, and kept only while it is in use or
// among the few asked for last: a session through every area must not hold them all.
TEST(AssetLibraryTest, LongSoundsAreMadeOnlyToBeHeardAndFreedWhenLongUnused) {
    auto& library = AssetLibrary::instance();
    std::map<std::string, int> made;
    const std::vector<std::string> names = {"test-long-a", "test-long-b", "test-long-c", "test-long-d", "test-long-e"};
    for (const std::string& name : names) {
        auto build = [&made, name](bool withSamples) {
            auto sound = std::make_shared<pf::SoundData>();
            sound->name = name;
            sound->channels = 2;
            if (withSamples) {
                // Only full builds are counted, so an outline leaves the map empty.
                ++made[name];
                sound->samples.assign(2000, 1);
            } else {
                // Matches the full sound's length: 2000 samples over 2 channels are 1000 frames.
                sound->outlineFrames = 1000;
            }
            return sound;
        };
        library.registerLongSound(
            name, [build] { return build(true); }, [build] { return build(false); });
    }
    // The outline must be asked for before the full sound, since afterwards the library hands back
    // the full one.
    const auto outline = library.soundOutline("test-long-a");
    EXPECT_TRUE(outline->samples.empty());
    EXPECT_EQ(outline->frameCount(), 1000u);
    // Has to come before any made[...] lookup, which would itself insert an entry.
    EXPECT_TRUE(made.empty());

    const Ptr<const pf::SoundData> held = library.sound("test-long-a");
    EXPECT_EQ(library.soundOutline("test-long-a"), held);  // made already: no need to pretend
    // Weak pointers, so that watching a sound does not keep it alive; the pointer sound() returns
    // is gone by the end of each loop step.
    std::map<std::string, std::weak_ptr<const pf::SoundData>> watch;
    for (const std::string& name : names) watch[name] = library.sound(name);
    // Asked for last and kept, or held by someone; the rest are gone.
    EXPECT_FALSE(watch["test-long-a"].expired());
    EXPECT_TRUE(watch["test-long-b"].expired());
    for (const char* name : {"test-long-c", "test-long-d", "test-long-e"}) EXPECT_FALSE(watch[name].expired()) << name;
    // What is still there is not made again; what went is, when it is wanted.
    EXPECT_EQ(library.sound("test-long-a"), held);
    // The second build of b: its first was dropped while c, d and e were asked for.
    library.sound("test-long-b");
    EXPECT_EQ(made["test-long-a"], 1);
    EXPECT_EQ(made["test-long-b"], 2);
    EXPECT_EQ(made["test-long-e"], 1);
}

TEST(AssetLibraryTest, BrokenFactoriesCostOneSymbolNotTheGame) {
    LogCapture log;
    auto& library = AssetLibrary::instance();
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    library.registerBitmap("test-throwing-picture", []() -> Ptr<pf::BitmapData> { throw std::runtime_error("boom"); });
    library.registerClip("test-empty-clip", [] { return Ptr<pf::Clip>(); });
    library.registerSound("test-empty-sound", [] { return Ptr<pf::SoundData>(); });

    EXPECT_TRUE(isPlaceholder(*library.bitmapData("test-throwing-picture")));
    EXPECT_EQ(library.clip("test-empty-clip")->totalFrames(), 1);
    EXPECT_GT(library.sound("test-empty-sound")->samples.size(), 0u);
    // One line per failed symbol, in the order asked, so the throwing picture's comes first and
    // carries the exception's text.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("test-throwing-picture"), std::string::npos);
    EXPECT_NE(log.lines[0].find("boom"), std::string::npos);
}

}  // namespace
