#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/WindowFrontEnd.h"
#include "core/global.h"
#include "platform/Events.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "support/PngSize.h"
#include "windows/WindowClass.h"

namespace {

// The windowed program on SDL's dummy video driver (a real window and software renderer,
// nothing shown), driven from a frame handler that the session runs with the game's own.
class WindowFrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Unless the run asks for other drivers: no screen and no sound device needed.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string pattern = (std::filesystem::temp_directory_path() / "hundred-deep-window-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    app::Options options(long frames) const {
        app::Options o;
        o.frames = frames;
        o.fps = 1000;  // the pacing is the pacer's test; here it would only wait
        o.dataDir = folder_ + "/data";
        o.screenshot = folder_ + "/last.png";
        return o;
    }

    std::string folder_;
};

SDL_Event leftButton(Uint32 type, SDL_Window* window, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST_F(WindowFrontEndTest, APressAfterAResizeMeetsTheStageAtItsNewSize) {
    // The window is resized and clicked between two frames: the press must find the stage,
    // and so the game's fit, already at the new size.
    struct Heard {
        int stageWidth;
        int stageHeight;
        double x;
        double y;
    };
    std::vector<Heard> presses;
    int frame = 0;
    const pf::FrameToken watching = pf::frames().add(&frame, [&] {
        ++frame;
        SDL_Window* window = SDL_GetWindowFromID(1);
        ASSERT_NE(window, nullptr);
        if (frame == 1) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            EXPECT_EQ(w, 1100);
            EXPECT_EQ(h, 800);
            EXPECT_STREQ(SDL_GetWindowTitle(window), "Hundred Deep");
            EXPECT_NE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE, 0u);
            EXPECT_EQ(global::STAGE->stageWidth(), 1100);
            global::STAGE->addEventListener(pf::PointerEventType::Press, [&](pf::PointerEvent& e) {
                presses.push_back({global::STAGE->stageWidth(), global::STAGE->stageHeight(), e.stageX, e.stageY});
            });
        }
        if (frame == 3) {
            SDL_SetWindowSize(window, 700, 500);
            SDL_Event down = leftButton(SDL_MOUSEBUTTONDOWN, window, 350, 250);
            SDL_Event up = leftButton(SDL_MOUSEBUTTONUP, window, 350, 250);
            SDL_PushEvent(&down);
            SDL_PushEvent(&up);
        }
    });

    const app::Options o = options(6);
    ASSERT_EQ(app::WindowFrontEnd(o).run(), 0);
    EXPECT_EQ(frame, 6);
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].stageWidth, 700);
    EXPECT_EQ(presses[0].stageHeight, 500);
    EXPECT_DOUBLE_EQ(presses[0].x, 350);
    EXPECT_DOUBLE_EQ(presses[0].y, 250);
    // The last frame as the window showed it.
    const auto size = hdtest::readPngSize(*o.screenshot);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 700);
    EXPECT_EQ(size->height, 500);
    EXPECT_EQ(pf::frames().size(), 0u);
}

// Closing the window is a clean end: a setting changed during play is kept.
TEST_F(WindowFrontEndTest, ClosingTheWindowKeepsTheSettingsChangedDuringPlay) {
    app::Options o = options(1000);
    o.newQuest = true;
    int frame = 0;
    const pf::FrameToken watching = pf::frames().add(&frame, [&] {
        if (++frame != 2) return;
        global::saveData->set("zoom", pf::StoreValue(2.5));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    ASSERT_EQ(app::WindowFrontEnd(o).run(), 0);
    EXPECT_EQ(frame, 2);
    EXPECT_EQ(pf::LocalStore::openIn(*o.dataDir, "MRKSaveData")->get("zoom"), pf::StoreValue(2.5));
}

// Closing the window in a quest (the title bar's close, Alt+F4) saves the quest as it stands,
// as "Save and Exit" would: Continue finds the floor's gold, not what the last descent saved.
TEST_F(WindowFrontEndTest, ClosingTheWindowInAQuestSavesTheQuest) {
    app::Options o = options(1000);
    o.newQuest = true;
    int frame = 0;
    const pf::FrameToken watching = pf::frames().add(&frame, [&] {
        if (++frame != 40) return;  // past the fade into the quest
        ASSERT_TRUE(global::windows && global::windows->initiated());
        global::gold = 4321;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    ASSERT_EQ(app::WindowFrontEnd(o).run(), 0);
    EXPECT_EQ(frame, 40);
    const Ptr<pf::LocalStore> store = pf::LocalStore::openIn(*o.dataDir, "MRKSaveData");
    EXPECT_TRUE(store->get("saved_game").asBool());
    EXPECT_EQ(store->get("gold").asInt(), 4321);
    EXPECT_EQ(store->get("current_floor").asInt(), 1);
}

}  // namespace
