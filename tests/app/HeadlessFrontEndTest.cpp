#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "app/HeadlessFrontEnd.h"
#include "app/Session.h"
#include "core/global.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/NullSoundSystem.h"
#include "platform/Services.h"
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

// A file the run is to write that cannot be written fails the run before its first frame,
// whichever of the three it is, with one line naming it; nothing the folder held is touched,
// and no file is left behind by the trying.
TEST_F(HeadlessFrontEndTest, OutputsThatCannotBeWrittenFailTheRunBeforeItStarts) {
    const std::string nowhere = folder_ + "/no such folder/out";
    const std::string kept = folder_ + "/kept.json", fresh = folder_ + "/fresh.json";
    { std::ofstream(kept) << "an earlier report"; }
    struct Case {
        const char* name;
        std::optional<std::string> app::Options::*output;
        const char* says;
    };
    const Case cases[] = {
        {"recording", &app::Options::recordFile, "cannot write the recording "},
        {"report", &app::Options::reportFile, "cannot write the report "},
        {"screenshot", &app::Options::screenshot, "cannot write the screenshot "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::Options o = options(3);
        o.reportFile = c.output == &app::Options::reportFile ? fresh : kept;
        o.screenshot = c.output == &app::Options::screenshot ? kept : fresh;
        o.*c.output = nowhere;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 1);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "hundred-deep: " + std::string(c.says) + nowhere + ": No such file or directory\n");
        EXPECT_FALSE(std::filesystem::exists(*o.dataDir)) << "the run started";
        std::ifstream in(kept);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an earlier report");
        EXPECT_FALSE(std::filesystem::exists(fresh));
    }
}

// A report to a FIFO reaches the program reading it: trying the file before the run must not
// open and close it, which would end the reader's input before the report was written.
TEST_F(HeadlessFrontEndTest, AReportToAFifoReachesItsReader) {
    const std::string fifo = folder_ + "/report.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string heard;
    std::thread reader([&] {
        std::ifstream in(fifo);
        heard.assign(std::istreambuf_iterator<char>(in), {});
    });
    app::Options o = options(2);
    o.reportFile = fifo;
    EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 0);
    reader.join();
    EXPECT_EQ(heard.rfind("{\"frames\": 2,", 0), 0u) << heard;
}

// A headless or bot-driven run opens no browser when a tap lands on NEXT GAME: the address is
// taken in and the desktop's launcher is back once the run is over.
TEST_F(HeadlessFrontEndTest, RunsWithNobodyWatchingOpenNoBrowser) {
    hdtest::LogCapture log;
    const char* oldPath = std::getenv("PATH");
    const std::string kept = oldPath ? oldPath : "";
    setenv("PATH", folder_.c_str(), 1);  // no launcher here: a real attempt would be logged
    for (const auto kind : {"headless", "monkey", "autoplay"}) {
        SCOPED_TRACE(kind);
        app::Options o = options(1);
        o.headless = std::string(kind) == "headless";
        o.monkey = std::string(kind) == "monkey";
        o.autoplay = std::string(kind) == "autoplay";
        {
            app::Session session(o, 550, 400);
            EXPECT_TRUE(pf::openUrl("https://example.org/next"));
            EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        }
        EXPECT_FALSE(pf::openUrl("https://example.org/next"));
        EXPECT_EQ(log.lines.size(), 1u);
        log.lines.clear();
    }
    if (oldPath) {
        setenv("PATH", kept.c_str(), 1);
    } else {
        unsetenv("PATH");
    }
}

// A recording whose writes fail during the run (a full disk) fails the run at its end.
TEST_F(HeadlessFrontEndTest, ARecordingThatFailsToBeWrittenFailsTheRun) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    app::Options o = options(3);
    o.recordFile = "/dev/full";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot write the recording /dev/full\n"), std::string::npos);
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
