#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/FolderLock.h"

namespace fs = std::filesystem;
using pf::FolderLock;

namespace {

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hd-lock-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string folder_;
};

// One holder at a time, the second refused at once; the lock is free again once let go. The
// folder is made when missing.
TEST_F(FolderLockTest, OneHolderAtATime) {
    const std::string data = folder_ + "/not/yet/there";
    auto first = std::make_unique<FolderLock>(data, "game.lock");
    EXPECT_EQ(first->state(), FolderLock::State::Held);
    EXPECT_TRUE(fs::is_regular_file(data + "/game.lock"));
    EXPECT_EQ(FolderLock(data, "game.lock").state(), FolderLock::State::HeldElsewhere);
    EXPECT_EQ(FolderLock(data, "other.lock").state(), FolderLock::State::Held) << "another name is another lock";
    first.reset();
    EXPECT_EQ(FolderLock(data, "game.lock").state(), FolderLock::State::Held);
}

// A process that dies holding the lock, even by SIGKILL, leaves the folder free.
TEST_F(FolderLockTest, ALockDiesWithItsProcess) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        FolderLock lock(folder_, "game.lock");
        const char held = lock.state() == FolderLock::State::Held ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(FolderLock(folder_, "game.lock").state(), FolderLock::State::HeldElsewhere);
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_EQ(FolderLock(folder_, "game.lock").state(), FolderLock::State::Held);
}

// Where no lock file can be made, that is said, and it is not taken for another holder.
TEST_F(FolderLockTest, NoPlaceForTheLockIsNoHolder) {
    std::ofstream(folder_ + "/plain") << "x";
    const FolderLock lock(folder_ + "/plain", "game.lock");
    EXPECT_EQ(lock.state(), FolderLock::State::Unavailable);
    EXPECT_FALSE(lock.why().empty());
}

}  // namespace
