#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "core/global.h"
#include "platform/LocalStore.h"
#include "platform/StoreCodec.h"
#include "proof/FileBytes.h"
#include "support/LogCapture.h"
#include "support/RunFolder.h"

namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, pf::StoreValue>;

// What a file's table holds row by row, read past its key index.
Values tableRows(const fs::path& file) {
    Values rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT key, value FROM store NOT INDEXED", -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            if (auto value = pf::StoreCodec::decode(reinterpret_cast<const char*>(sqlite3_column_text(select, 1))))
                rows[key] = *value;
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

// One text from one statement over the file.
std::string askFile(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string answer = "(no answer)";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return answer;
}

Values readAll(const pf::LocalStore& store) {
    Values values;
    for (const auto& key : store.keys()) values[key] = store.get(key);
    return values;
}

// Saves whose key index disagrees with their rows, though every row reads and SQLite's quick
// check passes: one left by a kill during a write whose journal was then damaged, one with
// its index page emptied, one with a few bytes of it broken. A write to such a file adds a
// row beside the old one (or fails), and a later launch finds the file damaged and loses the
// whole session. At opening the file goes aside whole, every value it holds is carried into a
// new file, and the new file takes later writes like any other.
TEST(DamagedIndex, AFileWhoseIndexDisagreesWithItsRowsIsSetAsideAtOpeningWithEveryValue) {
    const char* source = std::getenv("HD_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "HD_SOURCE_DIR names the source tree";
    for (const char* fixture : {"torn-index.sqlite", "index-emptied.sqlite", "unwritable-index.sqlite"}) {
        SCOPED_TRACE(fixture);
        const hdtest::RunFolder run("hundred-deep-damaged-index");
        const fs::path folder = run.path();
        const fs::path file = folder / pf::LocalStore::fileNameFor(global::SAVE_NAME);
        const std::string damaged = hdtest::readBytes(fs::path(source) / "tests/proof/fixtures" / fixture);
        ASSERT_FALSE(damaged.empty());
        hdtest::writeBytes(file, damaged);
        Values expected = tableRows(file);
        ASSERT_GT(expected.size(), 30u);

        hdtest::LogCapture log;
        {
            Ptr<pf::LocalStore> store = pf::LocalStore::openIn(folder.string(), global::SAVE_NAME);
            ASSERT_TRUE(store->hasFile());
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("missing from index"), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[0].find("carried into a new file"), std::string::npos) << log.lines[0];
            bool kept = false;
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.path() != file && hdtest::readBytes(entry.path()) == damaged) kept = true;
            EXPECT_TRUE(kept) << "the damaged file was not kept aside whole";
            EXPECT_EQ(readAll(*store), expected);
            // Carried at once: a launch that ends now has lost nothing.
            EXPECT_EQ(tableRows(file), expected);
            EXPECT_EQ(askFile(file, "PRAGMA integrity_check"), "ok");

            store->set("att", pf::StoreValue(99));
            store->set("gold", pf::StoreValue(7));
            EXPECT_TRUE(store->flush());
        }
        expected["att"] = pf::StoreValue(99);
        expected["gold"] = pf::StoreValue(7);

        log.lines.clear();
        Ptr<pf::LocalStore> again = pf::LocalStore::openIn(folder.string(), global::SAVE_NAME);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        EXPECT_EQ(readAll(*again), expected);
        EXPECT_EQ(askFile(file, "SELECT count(*) FROM store NOT INDEXED"), std::to_string(expected.size())) << "one row per key";
    }
}

}  // namespace
