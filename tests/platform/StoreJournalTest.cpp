// A journal beside the store's file, left by a write that was cut short: the store's own, one
// copied in from another store, and one whose roll-back would damage the file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/LocalStore.h"
#include "platform/StoreValue.h"
#include "support/StoreFixture.h"

namespace fs = std::filesystem;
using pf::LocalStore;
using pf::StoreValue;

namespace {

class StoreJournalTest : public hdtest::StoreFixture {
protected:
    // A save flushed `flushes` times, so that its change counter tells it from another file's.
    void save(const std::string& name, int flushes, std::int64_t gold) {
        auto store = open(name);
        for (int i = 0; i < flushes; ++i) {
            store->set("gold", gold);
            store->set("flush", i);
            ASSERT_TRUE(store->flush());
        }
        store->set("zoom", 1.5);
        ASSERT_TRUE(store->flush());
    }
    // A write to the file that dies halfway, after it has spilled pages into the file: its
    // journal stays beside the file, as a kill or a power cut leaves it.
    void cutShortWrite(const std::string& name) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            sqlite3* db = nullptr;
            if (sqlite3_open(file(name).c_str(), &db) != SQLITE_OK) _exit(1);
            sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN IMMEDIATE; UPDATE store SET value = '-1';", nullptr, nullptr, nullptr);
            for (int i = 0; i < 400; ++i) {
                const std::string row =
                    "INSERT INTO store VALUES ('filler" + std::to_string(i) + "', '" + std::string(200, '7') + "')";
                sqlite3_exec(db, row.c_str(), nullptr, nullptr, nullptr);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(fs::exists(file(name) + "-journal"));
    }
    void expectTheSave(LocalStore& store, std::int64_t gold) {
        EXPECT_EQ(store.keys(), (std::vector<std::string>{"flush", "gold", "zoom"}));
        EXPECT_EQ(store.get("gold"), StoreValue(gold));
        EXPECT_EQ(store.get("zoom"), StoreValue(1.5));
    }
    std::vector<std::string> journalCopies() const {
        std::vector<std::string> found;
        for (const auto& copy : damagedCopies())
            if (fs::exists(copy + "-journal")) found.push_back(copy);
        return found;
    }
};

// The store's own journal is what makes a cut-short write undone: it is rolled back, the file
// is the save as the last finished flush left it, and no copy is left behind.
TEST_F(StoreJournalTest, TheStoresOwnJournalIsRolledBackAndNoCopyStays) {
    save("Save", 3, 40);
    const std::string before = readBytes(file());
    cutShortWrite("Save");
    ASSERT_NE(readBytes(file()), before) << "the cut-short write reached the file";

    auto store = open();
    expectTheSave(*store, 40);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("cut short"), std::string::npos) << log_[0];
    EXPECT_TRUE(damagedCopies().empty());
    EXPECT_FALSE(fs::exists(file() + "-journal"));
    store->set("gold", 41);
    EXPECT_TRUE(store->flush());
}

// Another store's journal copied in beside the save: played back, it would turn the save into
// that other store. It is set aside unplayed with a copy of the save, and the save reads.
TEST_F(StoreJournalTest, AnotherStoresJournalIsSetAsideUnplayed) {
    save("Save", 6, 43);
    save("Other", 1, 7);
    cutShortWrite("Other");
    const std::string journal = readBytes(file("Other") + "-journal");
    writeBytes(file() + "-journal", journal);
    const std::string before = readBytes(file());

    auto store = open();
    expectTheSave(*store, 43);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("not rolled back"), std::string::npos) << log_[0];
    EXPECT_FALSE(fs::exists(file() + "-journal"));
    const auto kept = journalCopies();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(kept[0]), before);
    EXPECT_EQ(readBytes(kept[0] + "-journal"), journal);
}

// A journal that holds no first page cannot be told from the file's own before it is played;
// when its roll-back leaves a damaged file, the file as it stood comes back.
TEST_F(StoreJournalTest, ARollBackThatDamagesTheFileGivesTheSaveBack) {
    save("Save", 2, 12);
    const std::string before = readBytes(file());
    const std::uint32_t pages = static_cast<std::uint32_t>(before.size() / 4096);
    auto bigEndian = [](std::uint32_t value) {
        std::string bytes(4, '\0');
        for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
        return bytes;
    };
    // One segment of one record, page 2 (the table) as zeros: its checksum with a zero nonce is 0.
    std::string journal =
        "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7" + bigEndian(1) + bigEndian(0) + bigEndian(pages) + bigEndian(512) + bigEndian(4096);
    journal.resize(512, '\0');
    journal += bigEndian(2) + std::string(4096, '\0') + bigEndian(0);
    writeBytes(file() + "-journal", journal);

    auto store = open();
    expectTheSave(*store, 12);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("put back"), std::string::npos) << log_[0];
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_FALSE(fs::exists(file() + "-journal"));
    const auto kept = journalCopies();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(kept[0]), before);
    EXPECT_EQ(readBytes(kept[0] + "-journal"), journal);
    store->set("gold", 13);
    EXPECT_TRUE(store->flush());
}

}  // namespace
