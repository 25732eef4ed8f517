#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/global.h"
#include "platform/LocalStore.h"
#include "proof/FileBytes.h"
#include "proof/GameProcess.h"
#include "support/RunFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Two copies of the game on one data folder would each overwrite what the other saved, and
// the first copy's progress would be lost. The second to start refuses with one line and exit
// code 2, leaving the first to play on; once the first is gone, even killed, the folder is free.
TEST(SecondCopy, ASecondCopyOnOneDataFolderIsRefusedWhileTheFirstRuns) {
    const hdtest::RunFolder run("hundred-deep-second-copy");
    const std::string data = run.file("data");
    const fs::path store = fs::path(data) / pf::LocalStore::fileNameFor(global::SAVE_NAME);
    const pid_t first = hdtest::startProgram(
        {"--headless", "--no-draw", "--autoplay", "--seed", "3", "--frames", "100000000", "--data-dir", data},
        run.file("first.log"));
    ASSERT_GT(first, 0);
    // The lock is taken before the store is opened: once the store is there, so is the lock.
    for (int i = 0; i < 400 && !fs::exists(store); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(store)) << hdtest::readBytes(run.file("first.log"));

    EXPECT_EQ(hdtest::runProgram({"--headless", "--no-draw", "--frames", "10", "--data-dir", data}, run.file("second.log")), 2);
    const std::vector<std::string> said = linesOf(hdtest::readBytes(run.file("second.log")));
    ASSERT_EQ(said.size(), 1u) << hdtest::readBytes(run.file("second.log"));
    EXPECT_NE(said[0].find("another copy of the game"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(data), std::string::npos) << said[0];
    EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the first copy plays on";

    kill(first, SIGKILL);
    EXPECT_EQ(hdtest::waitProgram(first), -1);
    EXPECT_EQ(hdtest::runProgram({"--headless", "--no-draw", "--frames", "10", "--data-dir", data}, run.file("third.log")), 0)
        << hdtest::readBytes(run.file("third.log"));
}

}  // namespace
