#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/HeadlessFrontEnd.h"
#include "core/global.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/NullSoundSystem.h"
#include "platform/SoundSystem.h"
#include "platform/Tweener.h"
#include "support/LogCapture.h"
#include "support/PngSize.h"
#include "support/RunFolder.h"
#include "windows/WindowClass.h"

namespace {

// A whole run of the program without a window: the game boots, frames run, the window is
// resized on schedule, the last frame is saved, and everything is taken down again.
class HeadlessFrontEndTest : public ::testing::Test {
protected:
    app::Options options(long frames) const {
        app::Options o;
        o.headless = true;
        o.frames = frames;
        o.windowWidth = 480;
        o.windowHeight = 800;
        o.dataDir = folder_ + "/data";
        o.screenshot = folder_ + "/last.png";
        return o;
    }

    hdtest::RunFolder run_{"hundred-deep-run"};
    const std::string folder_ = run_.path();
};

TEST_F(HeadlessFrontEndTest, RunsResizesSavesTheLastFrameAndCleansUp) {
    app::Options o = options(12);
    o.resizes = {{.frame = 4, .width = 800, .height = 480}, {.frame = 12, .width = 550, .height = 400}};
    ASSERT_EQ(app::HeadlessFrontEnd(o).run(), 0);

    const auto size = hdtest::readPngSize(*o.screenshot);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 550);  // the resize at the last frame counts
    EXPECT_EQ(size->height, 400);
    EXPECT_TRUE(std::filesystem::is_directory(*o.dataDir));
    EXPECT_EQ(pf::frames().size(), 0u);
    EXPECT_EQ(pf::tweens().size(), 0u);
    EXPECT_NE(dynamic_cast<pf::NullSoundSystem*>(&pf::sound()), nullptr);
}

TEST_F(HeadlessFrontEndTest, ResizesAfterTheLastFrameNeverHappen) {
    app::Options o = options(5);
    o.resizes = {{.frame = 6, .width = 300, .height = 300}};
    ASSERT_EQ(app::HeadlessFrontEnd(o).run(), 0);
    const auto size = hdtest::readPngSize(*o.screenshot);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 480);
    EXPECT_EQ(size->height, 800);
}

TEST_F(HeadlessFrontEndTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    app::Options o = options(2);
    o.screenshot = folder_ + "/no such folder/last.png";
    EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 1);
    EXPECT_FALSE(std::filesystem::exists(*o.screenshot));
}

// A window too small for text shows only the clear colour and says so once, not a font error
// a frame; once it grows, the game is drawn again.
TEST_F(HeadlessFrontEndTest, AWindowTooSmallForTextStaysBlankAndSaysSoOnce) {
    hdtest::LogCapture log;
    app::Options o = options(8);
    o.newQuest = true;
    o.windowWidth = 1;
    o.windowHeight = 1;
    o.resizes = {{.frame = 4, .width = 60, .height = 600}, {.frame = 7, .width = 550, .height = 400}};
    ASSERT_EQ(app::HeadlessFrontEnd(o).run(), 0);
    ASSERT_EQ(log.lines.size(), 1u) << (log.lines.empty() ? "" : log.lines.back());
    EXPECT_NE(log.lines[0].find("too small"), std::string::npos) << log.lines[0];
    const auto size = hdtest::readPngSize(*o.screenshot);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 550);
}

// A setting changed during play waits for the store's next flush; every clean end of the
// program (the last of --frames, a quit signal) must still keep it.
TEST_F(HeadlessFrontEndTest, EveryCleanEndKeepsTheSettingsChangedDuringPlay) {
    for (bool signalled : {false, true}) {
        SCOPED_TRACE(signalled ? "SIGTERM" : "the end of --frames");
        std::filesystem::remove_all(folder_ + "/data");
        app::Options o = options(signalled ? 1000 : 4);
        o.newQuest = true;
        long frame = 0;
        const pf::FrameToken watching = pf::frames().add(&frame, [&] {
            if (++frame == 2) global::saveData->set("zoom", pf::StoreValue(2.0));
            if (frame == 3 && signalled) std::raise(SIGTERM);
        });
        ASSERT_EQ(app::HeadlessFrontEnd(o).run(), 0);
        EXPECT_EQ(frame, signalled ? 3 : 4);
        EXPECT_EQ(pf::LocalStore::openIn(*o.dataDir, "MRKSaveData")->get("zoom"), pf::StoreValue(2.0));
    }
}

// --new-quest starts on floor 1 at once, also on a store deep enough for the floor chooser,
// which Enter opens instead.
TEST_F(HeadlessFrontEndTest, NewQuestStartsOnFloorOneWhateverTheDeepestFloor) {
    for (int deepest : {0, 9, 100}) {
        SCOPED_TRACE("deepest floor " + std::to_string(deepest));
        std::filesystem::remove_all(folder_ + "/data");
        app::Options o = options(20);
        o.newQuest = true;
        {
            Ptr<pf::LocalStore> store = pf::LocalStore::openIn(*o.dataDir, "MRKSaveData");
            store->set("deepest_floor", deepest);
            ASSERT_TRUE(store->flush());
        }
        bool questOnFloorOne = false;
        const pf::FrameToken watching = pf::frames().add(&questOnFloorOne, [&] {
            questOnFloorOne =
                global::windows && global::windows->initiated() && global::floorHolder && global::current_floor == 1;
        });
        ASSERT_EQ(app::HeadlessFrontEnd(o).run(), 0);
        EXPECT_TRUE(questOnFloorOne);
    }
}

}  // namespace
