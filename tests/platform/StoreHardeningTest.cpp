// The store's file as hostile input: what a crafted, oversized or misplaced file does.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/LocalStore.h"
#include "platform/StoreCodec.h"
#include "platform/StoreValue.h"
#include "support/StoreFixture.h"

namespace fs = std::filesystem;
using pf::LocalStore;
using pf::StoreCodec;
using pf::StoreValue;

namespace {

class StoreHardeningTest : public hdtest::StoreFixture {
protected:
    // A healthy save holding one key, as the game leaves it.
    void goodSave() {
        auto store = open();
        store->set("zoom", 1.5);
        ASSERT_TRUE(store->flush());
    }
    std::string rowsOf(int count, const std::string& value) const {
        std::string sql = "BEGIN;";
        for (int i = 0; i < count; ++i) sql += "INSERT INTO store VALUES ('k" + std::to_string(i) + "', '" + value + "');";
        return sql + "COMMIT;";
    }
};

// A file can carry its own SQL: none of it may run, and the file is set aside whole.
TEST_F(StoreHardeningTest, SchemaObjectsTheGameNeverMakesAreDamageAndNeverRun) {
    struct Case {
        const char* what;
        std::string sql;
        const char* named;
    };
    // clang-format off
    const Case cases[] = {
        {.what = "a trigger that never ends",
         .sql = "CREATE TRIGGER t BEFORE INSERT ON store BEGIN SELECT count(*) FROM (WITH RECURSIVE c(x) AS "
                "(SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c); END;",
         .named = "trigger 't'"},
        {.what = "a trigger that fills the disk",
         .sql = "CREATE TABLE junk (b BLOB); CREATE TRIGGER grow AFTER INSERT ON store BEGIN "
                "INSERT INTO junk VALUES (randomblob(10000000)); END;",
         .named = "'junk'"},
        {.what = "a view", .sql = "CREATE VIEW v AS SELECT * FROM store;", .named = "view 'v'"},
        {.what = "another index", .sql = "CREATE INDEX byValue ON store (value);", .named = "index 'byValue'"},
        {.what = "the table made another way",
         .sql = "DROP TABLE store; CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL "
                "DEFAULT (zeroblob(1000000000)));",
         .named = "table 'store'"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        log_.clear();
        goodSave();
        rawSql(c.sql);
        const std::string before = readBytes(file());

        auto store = open();
        EXPECT_TRUE(store->keys().empty());
        const auto copies = damagedCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readBytes(copies[0]), before) << "the file is kept as it was";
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(c.named), std::string::npos) << log_[0];
        store->set("zoom", 2.0);
        EXPECT_TRUE(store->flush());
        store->set("zoom", 2.5);
        EXPECT_TRUE(store->flush());
        EXPECT_LT(fs::file_size(file()), 64u * 1024u);
    }
}

// Past the limits a file is too costly to read: set aside whole, or its value dropped with a
// copy of the file kept. Just inside them everything reads back.
TEST_F(StoreHardeningTest, FilesAndValuesPastTheLimitsAreDamage) {
    auto arrayOf = [](std::size_t length) {
        std::string text = "[";
        for (std::size_t i = 0; i < length; ++i) text += i ? ",0" : "0";
        return text + "]";
    };
    struct Case {
        const char* what;
        std::string sql;
        bool fileAside;    // else the row is dropped and the rest kept
        const char* says;  // in the log
    };
    // clang-format off
    const Case cases[] = {
        {.what = "a 25 MB value",
         .sql = "INSERT INTO store VALUES ('big', '[' || substr(replace(hex(zeroblob(12500000)), '00', '0,'), 1, 25000000) || '0]');",
         .fileAside = true,
         .says = "larger than 4 MB"},
        {.what = "too many keys", .sql = rowsOf(20001, "1"), .fileAside = true, .says = "more than 20000 keys"},
        {.what = "a value too long",
         .sql = "INSERT INTO store VALUES ('big', '[' || substr(replace(hex(zeroblob(200000)), '00', '0,'), 1, 300000) || '0]');",
         .fileAside = false,
         .says = "1 unreadable"},
        {.what = "an array too long", .sql = "INSERT INTO store VALUES ('big', '" + arrayOf(StoreCodec::MAX_ARRAY_LENGTH + 1) + "');",
         .fileAside = false,
         .says = "1 unreadable"},
        {.what = "arrays too deep",
         .sql = "INSERT INTO store VALUES ('big', '" + std::string(StoreCodec::MAX_DEPTH + 1, '[') + std::string(StoreCodec::MAX_DEPTH + 1, ']') + "');",
         .fileAside = false,
         .says = "1 unreadable"},
        {.what = "a key too long", .sql = "INSERT INTO store VALUES ('" + std::string(1025, 'k') + "', '1');", .fileAside = false, .says = "1 unreadable"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        log_.clear();
        goodSave();
        rawSql(c.sql);

        auto store = open();
        EXPECT_EQ(store->has("zoom"), !c.fileAside);
        EXPECT_FALSE(store->has("big"));
        EXPECT_EQ(damagedCopies().size(), 1u);
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(c.says), std::string::npos) << log_[0];
    }

    // The largest of everything still reads back.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    log_.clear();
    goodSave();
    rawSql("INSERT INTO store VALUES ('long', '" + arrayOf(StoreCodec::MAX_ARRAY_LENGTH) +
           "');"
           "INSERT INTO store VALUES ('deep', '" +
           std::string(StoreCodec::MAX_DEPTH, '[') + std::string(StoreCodec::MAX_DEPTH, ']') + "');" + rowsOf(19997, "true"));
    auto store = open();
    EXPECT_EQ(store->keys().size(), 20000u);
    EXPECT_EQ(store->get("long").items().size(), StoreCodec::MAX_ARRAY_LENGTH);
    EXPECT_TRUE(log_.empty()) << (log_.empty() ? "" : log_.front());
    EXPECT_TRUE(damagedCopies().empty());
}

// The first copy is the one most likely to hold the player's real progress.
TEST_F(StoreHardeningTest, TheOldestAndTheNewestThreeDamagedCopiesAreKept) {
    // Eleven launches on a file that breaks every time; counters past 9 sort as numbers.
    for (int launch = 1; launch <= 11; ++launch) {
        writeBytes(file(), "launch " + std::to_string(launch) + " found no database here at all");
        open();
    }
    std::vector<std::string> kept;
    for (const auto& copy : damagedCopies()) kept.push_back(readBytes(copy));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept,
              (std::vector<std::string>{"launch 1 found no database here at all", "launch 10 found no database here at all",
                                        "launch 11 found no database here at all", "launch 9 found no database here at all"}));
    EXPECT_TRUE(logMentions("older damaged copies removed"));
}

// A file that cannot be written now keeps its bad rows, so copying it at every launch would
// only pile up copies: it is left whole, and each launch says why.
TEST_F(StoreHardeningTest, BadRowsOfAFileThatCannotBeRepairedLeaveNoCopies) {
    goodSave();
    rawSql("INSERT INTO store VALUES ('bad', '{');");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int launch = 0; launch < 3; ++launch) {
        auto store = open();
        EXPECT_EQ(store->get("zoom"), StoreValue(1.5));
        EXPECT_FALSE(store->has("bad"));
    }
    EXPECT_TRUE(damagedCopies().empty());
    EXPECT_TRUE(logMentions("cannot be repaired now"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Once the file can be written, it is repaired with a single copy kept.
    open();
    EXPECT_EQ(damagedCopies().size(), 1u);
}

// What is wrong around the file is no fault of the save: it is never moved aside, and the
// store runs in memory with a clear line in the log.
TEST_F(StoreHardeningTest, FaultsAroundTheFileNeverCostTheSave) {
    struct Case {
        const char* what;
        const char* says;
    };
    // clang-format off
    const Case cases[] = {
        {.what = "a dangling symbolic link", .says = "which does not exist"},
        {.what = "a loop of symbolic links", .says = "loop of symbolic links"},
        {.what = "a symbolic link to a file elsewhere", .says = "never writes through a link"},
        {.what = "a folder named like the journal", .says = "-journal beside it is not a file"},
        {.what = "a folder in the store's place", .says = "it is not a file"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        goodSave();
        const std::string save = readBytes(file());
        log_.clear();
        const std::string what = c.what;
        if (what == "a dangling symbolic link") {
            fs::rename(file(), folder_ + "/kept.sqlite");
            fs::create_symlink(folder_ + "/nowhere/Save.sqlite", file());
        } else if (what == "a loop of symbolic links") {
            fs::rename(file(), folder_ + "/kept.sqlite");
            fs::create_symlink(folder_ + "/other", file());
            fs::create_symlink(file(), folder_ + "/other");
        } else if (what == "a symbolic link to a file elsewhere") {
            // The save itself, moved away: even a link to a good store is not written through.
            fs::rename(file(), folder_ + "/kept.sqlite");
            fs::create_symlink(folder_ + "/kept.sqlite", file());
        } else if (what == "a folder named like the journal") {
            fs::create_directory(file() + "-journal");
        } else {
            fs::rename(file(), folder_ + "/kept.sqlite");
            fs::create_directory(file());
        }

        auto store = open();
        EXPECT_FALSE(store->hasFile());
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(c.says), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find("nothing was moved"), std::string::npos) << log_[0];
        EXPECT_TRUE(damagedCopies().empty());
        const std::string kept = fs::exists(folder_ + "/kept.sqlite") ? folder_ + "/kept.sqlite" : file();
        EXPECT_EQ(readBytes(kept), save);
        EXPECT_FALSE(fs::exists(folder_ + "/nowhere"));
        store->set("zoom", 3.0);
        EXPECT_FALSE(store->flush());
        EXPECT_FALSE(store->flush());
        EXPECT_EQ(log_.size(), 2u) << "a store in memory says so at its first flush only";
        EXPECT_EQ(readBytes(kept), save) << "nothing was written through the store's place";
    }
}

// A second row for a key, outside the key index: a row added under another key whose key was
// then changed in the file's bytes. The index still finds the real row, and writes go there;
// loading must read the key the same way, or the stale row wins every launch and what was
// flushed reads back as it was before. Such a file is damaged: kept whole, values carried.
TEST_F(StoreHardeningTest, AKeyHeldTwiceReadsTheRowTheIndexFindsAndTheFileIsCarriedOver) {
    {
        auto store = open();
        store->set("zoom", 1.5);
        store->set("medals", StoreValue(StoreValue::Array{StoreValue(), StoreValue(true), StoreValue(true)}));
        ASSERT_TRUE(store->flush());
    }
    rawSql("INSERT INTO store (rowid, key, value) VALUES (9223372036854775807, 'medalz', '[]');");
    // Patch the stale row's key in the table's page only; its index entry keeps 'medalz'.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* root = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'store'", -1, &root, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(root), SQLITE_ROW);
    const std::size_t page = static_cast<std::size_t>(sqlite3_column_int(root, 0));
    sqlite3_finalize(root);
    sqlite3_close(db);
    std::string bytes = readBytes(file());
    const std::size_t at = bytes.find("medalz", (page - 1) * 4096);
    ASSERT_LT(at, page * 4096) << "the stale row lies in the table's page";
    bytes[at + 5] = 's';
    writeBytes(file(), bytes);

    auto store = open();
    const StoreValue real(StoreValue::Array{StoreValue(), StoreValue(true), StoreValue(true)});
    EXPECT_EQ(store->get("medals"), real);
    EXPECT_FALSE(store->has("medalz"));
    EXPECT_EQ(store->get("zoom"), StoreValue(1.5));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("carried into a new file"), std::string::npos) << log_[0];
    const auto copies = damagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(copies[0]), bytes);

    const StoreValue more(StoreValue::Array{StoreValue(), StoreValue(true), StoreValue(true), StoreValue(true)});
    store->set("medals", more);
    ASSERT_TRUE(store->flush());
    store.reset();
    log_.clear();
    EXPECT_EQ(open()->get("medals"), more);
    EXPECT_TRUE(log_.empty());
}

// A file-size limit (ulimit -f) below what a flush writes: the flush fails and says so, the
// value stays in memory and pending, and the process lives on. Run in a child, whose exit
// code says how far it got; a signal would end it instead.
TEST_F(StoreHardeningTest, AFileSizeLimitFailsTheFlushInsteadOfEndingTheGame) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{.rlim_cur = 16 * 1024, .rlim_max = 16 * 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        auto store = open();
        StoreValue big = StoreValue::array();
        for (int i = 0; i < 20000; ++i) big.append(StoreValue(1000000 + i));
        store->set("big", big);
        if (store->flush()) _exit(11);
        if (!logMentions("flush failed")) _exit(12);
        if (store->get("big") != big) _exit(13);
        store->remove("big");
        store->set("small", 1);
        _exit(store->flush() ? 0 : 14);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(open()->get("small"), StoreValue(1));
}

// A lock held elsewhere is no damage either: the save stays, the store works in memory.
TEST_F(StoreHardeningTest, AFileLockedAtLaunchIsLeftAsItIs) {
    goodSave();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto store = open();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(store->hasFile());
    EXPECT_TRUE(damagedCopies().empty());
    EXPECT_TRUE(logMentions("the file is left as it is"));
    EXPECT_EQ(open()->get("zoom"), StoreValue(1.5));
}

}  // namespace
