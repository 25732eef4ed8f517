#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/global.h"
#include "platform/LocalStore.h"
#include "proof/FileBytes.h"
#include "proof/GameProcess.h"
#include "support/RunFolder.h"
#include "title/QuestFixture.h"

namespace {

namespace fs = std::filesystem;

// The numbers of a --report file by key; the digest, a text, is left out.
std::map<std::string, long> readReport(const fs::path& path) {
    std::map<std::string, long> numbers;
    const std::string text = hdtest::readBytes(path);
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at)) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos) break;
        const std::string key = text.substr(at + 1, end - at - 1);
        char* after = nullptr;
        const char* value = text.c_str() + end + 2;  // past '":'
        const long number = std::strtol(value, &after, 10);
        if (after != value) numbers[key] = number;
        at = end + 1;
    }
    return numbers;
}

std::map<std::string, pf::StoreValue> storeValues(const std::string& folder) {
    std::map<std::string, pf::StoreValue> values;
    Ptr<pf::LocalStore> store = pf::LocalStore::openIn(folder, global::SAVE_NAME);
    for (const auto& key : store->keys()) values[key] = store->get(key);
    return values;
}

// Where the title's Continue lies on a 550 by 400 screen over this store, from the game itself.
std::optional<pf::Point> continueOnTitle(const std::string& storeFile) {
    const std::string bytes = hdtest::readBytes(storeFile);
    hdtest::QuestGame game([&](pf::LocalStore& store) { hdtest::writeBytes(store.path(), bytes); });
    const pf::Container* button = game.title().continueButtonUp.get();
    if (!button || !button->visible) return std::nullopt;
    const pf::Rect box = button->getBounds(&game.stage());
    return pf::Point{box.x + box.width / 2, box.y + box.height / 2};
}

// The quest across a real relaunch: a first launch lets the player bot play from a fresh
// store and ends at its frame limit, as a player closing the game would; a second launch
// presses Continue and ends as the quest appears. The second holds the quest the first saved at its last
// descent, by the numbers of both runs' reports and of the store.
TEST(QuestRelaunch, ASecondLaunchContinuesTheQuestTheFirstSaved) {
    const hdtest::RunFolder run("hundred-deep-relaunch");
    const fs::path folder = run.path();
    const std::string data = (folder / "data").string();
    const std::string storeFile = (fs::path(data) / pf::LocalStore::fileNameFor(global::SAVE_NAME)).string();

    // A run that ends with a quest under way below floor 1, whose snapshot is not a fresh
    // quest's (hurt, gold gained); the first length that gets there (a lost fight just before
    // the end leaves nothing to continue).
    std::map<std::string, long> first;
    std::map<std::string, pf::StoreValue> saved;
    auto worthContinuing = [&] {
        return saved["saved_game"].asBool() && first["quests_started"] > first["quests_ended"] && first["floor"] > 1 &&
               saved["hp"].asInt() < saved["maxHP"].asInt() && saved["gold"].asInt() != 100;
    };
    for (const char* frames : {"4000", "7000", "11000", "16000"}) {
        fs::remove_all(data);
        ASSERT_EQ(hdtest::runProgram({"--no-draw", "--autoplay", "--seed", "1", "--frames", frames, "--data-dir", data,
                                      "--report", (folder / "first.json").string()},
                                     (folder / "first.log").string()),
                  0)
            << hdtest::readBytes(folder / "first.log");
        first = readReport(folder / "first.json");
        saved = storeValues(data);
        if (worthContinuing()) break;
    }
    ASSERT_TRUE(worthContinuing()) << "no run of the bot ended with a quest worth continuing";
    std::printf("first launch: %ld frames, floor %ld, hp %ld, gold %ld; saved: floor %lld, hp %lld, gold %lld\n", first["frames"],
                first["floor"], first["hp"], first["gold"], static_cast<long long>(saved["current_floor"].asInt()),
                static_cast<long long>(saved["hp"].asInt()), static_cast<long long>(saved["gold"].asInt()));
    EXPECT_EQ(first["errors"], 0) << hdtest::readBytes(folder / "first.log");
    // Saves happen as the hero arrives on a floor: the quest was still on the saved one.
    EXPECT_EQ(first["floor"], saved["current_floor"].asInt());

    const auto tap = continueOnTitle(storeFile);
    ASSERT_TRUE(tap) << "the title offers no Continue over the first run's store";
    const int x = static_cast<int>(tap->x), y = static_cast<int>(tap->y);
    // The run ends while the fade still lifts: the quest is loaded at its middle frame, and no
    // step or fight starts before it ends (the hero may have been saved on a monster's cell,
    // walked there behind the descent's curtain, and the fight comes right after).
    const int tapFrame = 10, end = tapFrame + TitleScreen::DEFAULT_FADE * 3 / 4;
    std::ofstream(folder / "continue.tape") << "hundred-deep input 1\nseed 9\nfps 30\nstage 550 400\nstart title\n"
                                            << tapFrame << " down " << x << " " << y << "\n"
                                            << tapFrame << " up " << x << " " << y << "\nend " << end << "\n";

    ASSERT_EQ(hdtest::runProgram({"--replay", (folder / "continue.tape").string(), "--data-dir", data, "--report",
                                  (folder / "second.json").string()},
                                 (folder / "second.log").string()),
              0)
        << hdtest::readBytes(folder / "second.log");
    const std::map<std::string, long> second = readReport(folder / "second.json");
    EXPECT_EQ(second.at("errors"), 0) << hdtest::readBytes(folder / "second.log");
    EXPECT_EQ(second.at("quests_started"), 1);
    EXPECT_EQ(second.at("quests_ended"), 0);
    EXPECT_EQ(second.at("floor"), saved["current_floor"].asInt());
    EXPECT_EQ(second.at("deepest_floor"), saved["current_floor"].asInt());
    EXPECT_EQ(second.at("hp"), saved["hp"].asInt());
    EXPECT_EQ(second.at("mp"), saved["mp"].asInt());
    EXPECT_EQ(second.at("gold"), saved["gold"].asInt());
    EXPECT_EQ(second.at("medals"), first["medals"]);

    // Continuing and leaving without a descent saves nothing: the snapshot is there as it was.
    const std::map<std::string, pf::StoreValue> after = storeValues(data);
    for (const auto& [key, value] : saved) {
        const auto now = after.find(key);
        EXPECT_TRUE(now != after.end() && now->second == value) << key << " changed across the relaunch";
    }
}

// SIGTERM, as a desktop session ending sends it, to the real program in mid-quest: it ends
// cleanly, and the store holds the quest as it stood at the end, by the program's own report,
// not as the last descent saved it.
TEST(QuestRelaunch, ASignalledProgramKeepsTheQuestAsItStood) {
    const hdtest::RunFolder run("hundred-deep-signalled");
    const fs::path folder = run.path();
    const std::string data = (folder / "data").string();
    const pid_t child = hdtest::startProgram({"--no-draw", "--autoplay", "--seed", "1", "--frames", "100000000", "--data-dir",
                                              data, "--report", (folder / "report.json").string()},
                                             (folder / "run.log").string());
    ASSERT_GT(child, 0);
    usleep(4 * 1000 * 1000);  // some thousands of frames into play
    kill(child, SIGTERM);
    ASSERT_EQ(hdtest::waitProgram(child), 0) << hdtest::readBytes(folder / "run.log");

    std::map<std::string, long> report = readReport(folder / "report.json");
    ASSERT_GT(report["frames"], 0) << "no report was written";
    EXPECT_EQ(report["errors"], 0) << hdtest::readBytes(folder / "run.log");
    std::map<std::string, pf::StoreValue> saved = storeValues(data);
    std::printf("signalled at frame %ld on floor %ld with %ld gold\n", report["frames"], report["floor"], report["gold"]);
    if (report["quests_started"] == report["quests_ended"]) GTEST_SKIP() << "the signal came between quests";
    // An escape under way banks the quest instead; the bot's escapes are rare and brief.
    if (!saved["saved_game"].asBool() && saved["saved_gold"].asInt() == report["gold"])
        GTEST_SKIP() << "the signal came in an escape";
    if (!saved["saved_game"].asBool() && report["fights_lost"] > 0) GTEST_SKIP() << "the signal came as the hero fell";
    ASSERT_TRUE(saved["saved_game"].asBool());
    EXPECT_EQ(saved["current_floor"].asInt(), report["floor"]);
    EXPECT_EQ(saved["gold"].asInt(), report["gold"]);
}

}  // namespace
