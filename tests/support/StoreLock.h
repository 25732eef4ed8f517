#pragma once
#include <sqlite3.h>

#include <string>

namespace hdtest {

// Another program writing to the store's file: it holds the file's write lock from take()
// until release() (or its end), so every flush of the game meanwhile finds the file busy.
class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock() { release(); }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool take(const std::string& file) {
        release();
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return false;
        return sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    void release() {
        if (db_ == nullptr) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    bool held() const { return db_ != nullptr; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace hdtest
