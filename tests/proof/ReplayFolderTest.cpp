#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/global.h"
#include "platform/LocalStore.h"
#include "proof/FileBytes.h"
#include "proof/GameProcess.h"
#include "support/RunFolder.h"

namespace {

namespace fs = std::filesystem;

// A tape does not carry the store it began on. Replayed without --data-dir it plays on a
// fresh folder of its own, gone at the end: the player's save (the folder the environment
// names) is never read or written, and the replay plays as it did when it was recorded on a
// fresh folder. With --data-dir it plays on that folder, as asked.
TEST(ReplayFolder, AReplayWithoutAFolderLeavesThePlayersSaveAlone) {
    const hdtest::RunFolder run("hundred-deep-replay-folder");
    const std::string tape = run.file("monkey.tape");
    ASSERT_EQ(hdtest::runProgram({"--headless", "--no-draw", "--monkey", "--seed", "4", "--frames", "600", "--data-dir",
                                  run.file("recorded"), "--record", tape},
                                 run.file("record.log")),
              0)
        << hdtest::readBytes(run.file("record.log"));

    const fs::path home = run.file("home");
    const fs::path temporary = run.file("tmp");
    fs::create_directories(home);
    fs::create_directories(temporary);
    const fs::path save = home / pf::LocalStore::fileNameFor(global::SAVE_NAME);
    { std::ofstream(save) << "the player's own save"; }
    setenv("HUNDRED_DEEP_DATA_DIR", home.c_str(), 1);
    setenv("TMPDIR", temporary.c_str(), 1);
    const int replayed = hdtest::runProgram({"--replay", tape}, run.file("replay.log"));
    const int given = hdtest::runProgram({"--replay", tape, "--data-dir", run.file("given")}, run.file("given.log"));
    unsetenv("HUNDRED_DEEP_DATA_DIR");
    unsetenv("TMPDIR");

    EXPECT_EQ(replayed, 0) << hdtest::readBytes(run.file("replay.log"));
    EXPECT_TRUE(hdtest::readBytes(save) == "the player's own save") << "the player's save was written";
    EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 1) << "nothing added beside the save";
    EXPECT_TRUE(fs::is_empty(temporary)) << "the replay's own folder is gone";
    // Both replays end where the recording did.
    const auto digestOf = [&](const std::string& log) {
        const std::string text = hdtest::readBytes(run.file(log));
        const auto at = text.find("digest ");
        return at == std::string::npos ? std::string() : text.substr(at, 24);
    };
    EXPECT_FALSE(digestOf("record.log").empty());
    EXPECT_EQ(digestOf("replay.log"), digestOf("record.log"));
    EXPECT_EQ(given, 0) << hdtest::readBytes(run.file("given.log"));
    EXPECT_EQ(digestOf("given.log"), digestOf("record.log"));
    EXPECT_TRUE(fs::exists(fs::path(run.file("given")) / pf::LocalStore::fileNameFor(global::SAVE_NAME)));
}

}  // namespace
