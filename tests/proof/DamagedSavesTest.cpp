#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/global.h"
#include "platform/LocalStore.h"
#include "title/QuestFixture.h"

namespace {

namespace fs = std::filesystem;
using hdtest::QuestGame;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path storeFile(const std::string& folder) { return fs::path(folder) / pf::LocalStore::fileNameFor(global::SAVE_NAME); }

// Real stores as the game leaves them: a quest saved on its first floor at the start, after
// some walking, after Save and Exit, and after End Quest.
std::vector<std::string> savedStores() {
    std::vector<std::string> stores;
    QuestGame game;
    auto keep = [&] {
        global::saveData->flush();
        stores.push_back(readBytes(storeFile(game.dataDir())));
    };
    game.enter();
    game.finishFade();
    global::saveClass->temporarySave();
    keep();
    for (const auto& p : {std::pair{275.0, 160.0}, {240.0, 240.0}, {310.0, 200.0}}) {
        game.tap(p.first, p.second);
        game.frames(30);
    }
    for (int i = 0; i < 2000 && global::battle; ++i) game.frames(1);
    global::saveClass->temporarySave();
    keep();
    global::windows->wait_for_exit_to_menu = true;
    game.title().fadeTransition(30);
    game.frames(QuestGame::MIDDLE + 1);
    game.finishFade();
    keep();
    game.enter();
    game.finishFade();
    global::endingQuest = true;
    global::windows->wait_for_exit_to_menu = true;
    game.title().fadeTransition(30);
    game.frames(QuestGame::MIDDLE + 1);
    game.finishFade();
    keep();
    return stores;
}

// One seeded mutation of a value: its kind changed, out of range, an array made too long,
// too short or nested too deep, or an entry of it changed the same ways.
pf::StoreValue mutateValue(const pf::StoreValue& value, std::mt19937_64& rng, int depth = 0) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int kind = pick(12);
    if (value.isArray() && value.size() > 0 && kind < 4 && depth < 3) {
        pf::StoreValue copy = value;
        const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(value.size())));
        copy.set(at, mutateValue(value.at(at), rng, depth + 1));
        return copy;
    }
    switch (kind) {
        case 4: return pf::StoreValue(true);
        case 5: return pf::StoreValue(static_cast<std::int64_t>(rng()));  // any 64-bit number
        case 6: return pf::StoreValue(-1 - pick(1000));
        case 7: return pf::StoreValue(pick(2) ? 1e300 : -0.5);
        case 8: {  // far too long
            pf::StoreValue long_ = pf::StoreValue::array();
            const int n = 100 + pick(5000);
            for (int i = 0; i < n; ++i) long_.append(pick(3) == 0 ? pf::StoreValue() : pf::StoreValue(pick(200) - 50));
            return long_;
        }
        case 9: {  // too short
            pf::StoreValue short_ = pf::StoreValue::array();
            for (std::size_t i = 0; i + 1 < value.size() / 2; ++i) short_.append(value.at(i));
            return short_;
        }
        case 10: {  // nested too deep
            pf::StoreValue deep = pf::StoreValue(1);
            const int levels = 5 + pick(300);
            for (int i = 0; i < levels; ++i) deep = pf::StoreValue(pf::StoreValue::Array{deep});
            return deep;
        }
        default: return pf::StoreValue::array();
    }
}

// A mutation of the whole store, as a file: keys changed or removed through the store, or the
// file's bytes truncated, overwritten or damaged in place.
void mutateStore(const std::string& folder, std::mt19937_64& rng) {
    const fs::path file = storeFile(folder);
    const int kind = static_cast<int>(rng() % 10);
    if (kind < 6) {
        Ptr<pf::LocalStore> store = pf::LocalStore::openIn(folder, global::SAVE_NAME);
        const std::vector<std::string> keys = store->keys();
        const int changes = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < changes && !keys.empty(); ++i) {
            const std::string& key = keys[rng() % keys.size()];
            if (rng() % 5 == 0) {
                store->remove(key);
            } else {
                store->set(key, mutateValue(store->get(key), rng));
            }
        }
        store->flush();
        return;
    }
    std::string bytes = readBytes(file);
    if (kind == 6) {
        bytes.resize(bytes.empty() ? 0 : rng() % bytes.size());
    } else if (kind == 7) {
        for (char& c : bytes) c = static_cast<char>(rng());
    } else {  // a few pages damaged in place
        const int flips = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < flips && !bytes.empty(); ++i) bytes[rng() % bytes.size()] = static_cast<char>(rng());
    }
    writeBytes(file, bytes);
}

// Ten thousand seeded mutations in ten shards: the game starts on each damaged store and
// presses Continue when offered. Nothing crashes (the sanitizers watch), Continue is offered
// only for a snapshot that passes the check, and a file the store could not read is kept.
class DamagedSavesTest : public ::testing::TestWithParam<int> {};

TEST_P(DamagedSavesTest, EveryMutationStartsCleanly) {
    // Thousands of flushes: on memory-backed storage where the machine has it. A kill or a
    // damaged file needs no disk to be tested, and the flushes' syncs then cost nothing.
    if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    static const std::vector<std::string> stores = savedStores();
    ASSERT_EQ(stores.size(), 4u);
    std::mt19937_64 rng(0xda3a9edull + static_cast<std::uint64_t>(GetParam()));
    int continued = 0;
    int keptAside = 0;
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE("shard " + std::to_string(GetParam()) + " mutation " + std::to_string(round));
        QuestGame* game = nullptr;
        std::string damaged;
        std::unique_ptr<QuestGame> owner = std::make_unique<QuestGame>([&](pf::LocalStore& store) {
            // The harness's store is empty; the saved one replaces its file before the game reads it.
            const std::string folder = fs::path(store.path()).parent_path().string();
            writeBytes(storeFile(folder), stores[rng() % stores.size()]);
            mutateStore(folder, rng);
            damaged = readBytes(storeFile(folder));
        });
        game = owner.get();
        const bool offered = game->title().continueButtonUp && game->title().continueButtonUp->visible;
        if (offered) {
            EXPECT_TRUE(global::saveClass->validateSnapshot());
            game->enter();
            game->finishFade();
            game->frames(30);
            ++continued;
        }
        if (game->logged("unreadable")) {
            bool kept = false;
            for (const auto& entry : fs::directory_iterator(game->dataDir())) {
                if (entry.is_regular_file() && readBytes(entry.path()) == damaged) kept = true;
            }
            EXPECT_TRUE(kept) << "a damaged store was not kept aside";
            ++keptAside;
        }
        if (HasFailure()) break;
    }
    std::printf("%d of 1000 continued, %d damaged files kept aside\n", continued, keptAside);
    EXPECT_GT(continued, 0) << "no mutation left a snapshot that could be continued";
    EXPECT_GT(keptAside, 0) << "no mutation damaged the file";
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedSavesTest, ::testing::Range(0, 10));

}  // namespace
