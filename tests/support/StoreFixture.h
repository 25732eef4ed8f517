/*
 * Gives each store test its own temporary folder and collects the log lines written meanwhile.
 * Tests open stores in that folder through the game's own class, then read, overwrite or query the
 * same files behind its back. The helpers agree on the path: folder, store name, then ".sqlite".
 */
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/LocalStore.h"
#include "platform/Services.h"

namespace hdtest {

namespace fs = std::filesystem;
using pf::LocalStore;

// A fresh folder for stores, with the log collected and ways to reach into the file.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/hd-store-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        pf::setLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must go before the fixture does.
        pf::setLogSink({});
        fs::remove_all(folder_);
    }

    Ptr<LocalStore> open(const std::string& name = "Save") { return LocalStore::openIn(folder_, name); }
    std::string file(const std::string& name = "Save") const { return folder_ + "/" + name + ".sqlite"; }

    std::vector<std::string> damagedCopies() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            // SQLite may leave a rollback journal beside a copy; counting it would report one
            // damaged file as two.
            if (name.find(".damaged-") != std::string::npos && name.find("-journal") == std::string::npos)
                found.push_back(entry.path().string());
        }
        return found;
    }

    static std::string readBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    // The temporary stream closes at the end of the statement, so the bytes are in the file on
    // return.
    static void writeBytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Works on the default "Save" file over a connection of its own.
    void rawSql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    bool logMentions(const std::string& word) const {
        for (const auto& line : log_) {
            if (line.find(word) != std::string::npos) return true;
        }
        return false;
    }

    std::string folder_;
    std::vector<std::string> log_;
};

}  // namespace hdtest
