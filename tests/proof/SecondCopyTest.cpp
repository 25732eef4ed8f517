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
#include "support/RunFolder.h"

namespace {

namespace fs = std::filesystem;

// Starts the game's program with these arguments, its output going to `log`.
pid_t startProgram(const std::vector<std::string>& args, const std::string& log) {
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        std::vector<char*> argv{const_cast<char*>(HD_GAME_PROGRAM)};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(HD_GAME_PROGRAM, argv.data());
        _exit(127);
    }
    return child;
}

// Its exit code, or -1 when it did not end by itself.
int waitFor(pid_t child) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
    const pid_t first =
        startProgram({"--headless", "--no-draw", "--autoplay", "--seed", "3", "--frames", "100000000", "--data-dir", data},
                     run.file("first.log"));
    ASSERT_GT(first, 0);
    // The lock is taken before the store is opened: once the store is there, so is the lock.
    for (int i = 0; i < 400 && !fs::exists(store); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(store)) << hdtest::readBytes(run.file("first.log"));

    EXPECT_EQ(waitFor(startProgram({"--headless", "--no-draw", "--frames", "10", "--data-dir", data}, run.file("second.log"))),
              2);
    const std::vector<std::string> said = linesOf(hdtest::readBytes(run.file("second.log")));
    ASSERT_EQ(said.size(), 1u) << hdtest::readBytes(run.file("second.log"));
    EXPECT_NE(said[0].find("another copy of the game"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(data), std::string::npos) << said[0];
    EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the first copy plays on";

    kill(first, SIGKILL);
    EXPECT_EQ(waitFor(first), -1);
    EXPECT_EQ(waitFor(startProgram({"--headless", "--no-draw", "--frames", "10", "--data-dir", data}, run.file("third.log"))), 0)
        << hdtest::readBytes(run.file("third.log"));
}

}  // namespace
