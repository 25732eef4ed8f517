#include <gtest/gtest.h>

#include <cstdlib>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/global.h"
#include "platform/LocalStore.h"
#include "save/SaveData.h"
#include "support/GameHarness.h"
#include "title/TitleScreen.h"

namespace {

// The game saving its quest over and over, killed with SIGKILL at random moments: the store
// must never be damaged, and the last save that finished must be there whole.
// A thousand kills in four shards, so the suite's runner spreads them over its cores.
class KillDuringSaveTest : public ::testing::TestWithParam<int> {
protected:
    static constexpr int KILLS = 250;
};

// In the forked child: saves the running quest in a loop, telling the parent after each save
// that finished which gold it held. Never returns.
[[noreturn]] void saveForever(int out, const std::string& folder) {
    // The parent's connection is never used here; the child opens its own.
    global::saveData = pf::LocalStore::openIn(folder, global::SAVE_NAME);
    for (int gold = 1;; ++gold) {
        global::gold = gold;
        global::saveClass->temporarySave();
        if (write(out, &gold, sizeof gold) != sizeof gold) _exit(3);
    }
}

TEST_P(KillDuringSaveTest, NoKillDamagesTheStoreOrLosesAFinishedSave) {
    // Thousands of flushes: on memory-backed storage where the machine has it. A kill or a
    // damaged file needs no disk to be tested, and the flushes' syncs then cost nothing.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    hdtest::GameHarness game;
    game.frames(2);
    // Into a quest, as Enter would have it.
    global::titleScreen->newQuest();
    for (int i = 0; i < 40; ++i) game.frames(1);
    ASSERT_TRUE(global::floorHolder);
    const std::string folder = game.dataDir() + "/kills";
    std::filesystem::create_directories(folder);

    std::mt19937 rng(20270101 + GetParam());
    int lastSeen = 0;
    int damagedRuns = 0;
    for (int round = 0; round < KILLS; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            saveForever(pipeEnds[1], folder);
        }
        close(pipeEnds[1]);
        // Let it finish a random number of saves (at least one), then kill it at a random
        // moment of the next one.
        const int saves = 1 + static_cast<int>(rng() % 4);
        int gold = 0;
        for (int i = 0; i < saves; ++i) ASSERT_EQ(read(pipeEnds[0], &gold, sizeof gold), static_cast<ssize_t>(sizeof gold));
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        kill(child, SIGKILL);
        // Saves the child finished before the kill landed still count as finished.
        int more = 0;
        while (read(pipeEnds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) gold = more;
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";

        Ptr<pf::LocalStore> store = pf::LocalStore::openIn(folder, global::SAVE_NAME);
        ASSERT_TRUE(store->hasFile());
        const std::int64_t stored = store->get("gold").asInt(-1);
        // The save that was cut off is either all there or not at all.
        EXPECT_TRUE(stored == gold || stored == gold + 1) << "kill " << round << ": gold " << stored << " after save " << gold;
        EXPECT_TRUE(store->get("saved_game").asBool());
        Ptr<pf::LocalStore> kept = global::saveData;
        global::saveData = store;
        std::string why;
        EXPECT_TRUE(global::saveClass->validateSnapshot(&why)) << "kill " << round << ": " << why;
        global::saveData = kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().find("damaged") != std::string::npos) ++damagedRuns;
        }
        if (HasFailure()) break;
        lastSeen = gold;
    }
    EXPECT_EQ(damagedRuns, 0);
    EXPECT_GT(lastSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, KillDuringSaveTest, ::testing::Range(0, 4));

}  // namespace
