#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/global.h"
#include "platform/FrameDispatcher.h"
#include "platform/Tweener.h"
#include "title/QuestFixture.h"

namespace {

using hdtest::QuestGame;

// Resident memory of this process in kB, from the kernel's own count.
long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Ends the running quest the way the options menu does: End Quest, or Save and Exit.
void leave(QuestGame& game, bool saveFirst) {
    global::endingQuest = !saveFirst;
    global::windows->wait_for_exit_to_menu = true;
    game.title().fadeTransition(30);
    game.frames(QuestGame::MIDDLE + 1);
    game.finishFade();
}

// Fifty quests in one process, started from the title, walked a little and left by each of
// the exits in turn: nothing of one survives into the next (LeakSanitizer checks the rest at
// exit), and in a build without the sanitizers the resident memory stays flat.
TEST(ManyQuests, FiftyQuestsLeaveNothingBehind) {
    QuestGame game;
    const double taps[][2] = {{275, 160}, {240, 240}, {310, 200}, {275, 120}};
    [[maybe_unused]] long residentAfterFive = 0;  // read only without the sanitizers
    for (int quest = 1; quest <= 50; ++quest) {
        SCOPED_TRACE("quest " + std::to_string(quest));
        game.enter();
        game.finishFade();
        ASSERT_TRUE(game.questRunning());
        for (const auto& p : taps) {
            game.tap(p[0], p[1]);
            game.frames(25);
        }
        // A fight that started on the walk is left to end first; the menu waits for it.
        for (int i = 0; i < 2000 && (global::battle || global::game_over); ++i) {
            if (global::game_over) game.tap(275, 200);
            game.frames(1);
        }
        if (game.questRunning()) leave(game, quest % 3 == 0);
        game.finishFade();
        ASSERT_FALSE(game.questRunning());
        EXPECT_EQ(pf::frames().countOutside(pf::RUN_GROUP), 0u);
        EXPECT_EQ(pf::tweens().countOutside(pf::RUN_GROUP), 0u);
        if (quest == 5) residentAfterFive = residentKb();
    }
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(residentKb() - residentAfterFive, 2048) << "resident memory grew from quest 5 to quest 50";
#endif
}

}  // namespace
