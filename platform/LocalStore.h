#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Ptr.h"
#include "platform/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pf {

// A key-value store kept in an SQLite file, <folder>/<name>.sqlite, one row per key with the
// value as JSON (docs/store-format.md). Reads and writes work on memory; flush() writes every
// change since the last flush in one transaction, so a crash mid-flush loses nothing an
// earlier flush kept, and an unflushed write is gone after a restart.
//
// The file is outside input. Nothing here throws or aborts on bad data: a file SQLite cannot
// read, one holding anything but the store's own table, or one past the size limits is moved
// aside (<file>.damaged-<time>, the oldest and the newest three kept) and the store starts
// empty; a file whose key index disagrees with its rows is moved aside the same way, and every
// value it holds, each read the way a write finds it, goes into a new file at once; a row
// whose value does not parse is dropped from the file after the whole file was copied aside,
// and its key reads as unset; a file that reads but proves damaged when a flush writes to it
// is moved aside and a new file takes every value held. A journal beside the file is copied
// aside with it before SQLite rolls it back, and never played back when it is another file's;
// a roll-back that leaves the file damaged gives the copy back. Triggers and views never run,
// and every statement's work is bounded, so no file can stall the game. A fault that is not
// in the file (a link in its place, a lock held elsewhere, a journal that is no file) leaves
// the file as it is and the store in memory; a file or folder taken away during play is made
// again at the next flush with every value held. Each of these leaves one line in the log,
// and flush() reports false while it lasts.
class LocalStore {
public:
    // Opens (creating when missing) the store of that name in the data folder. The name is
    // made safe for a file name: every character outside [A-Za-z0-9_-] becomes '_', so it can
    // never leave the folder.
    static Ptr<LocalStore> open(const std::string& name);
    // The same in a given folder, created when missing.
    static Ptr<LocalStore> openIn(const std::string& folder, const std::string& name);
    // The file name a store name maps to (no folder).
    static std::string fileNameFor(const std::string& name);

    ~LocalStore();
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // A copy of the value as last written; unset when missing.
    StoreValue get(const std::string& key) const;
    // Keeps a copy of the value. Writing an unset value removes the key (so does set(key, {}):
    // an empty array is StoreValue::array()).
    void set(const std::string& key, const StoreValue& value);
    bool has(const std::string& key) const;
    void remove(const std::string& key);
    // Every key, in ascending order.
    std::vector<std::string> keys() const;

    // Writes the changes since the last flush in one transaction. On failure nothing of this
    // flush reaches the file, the changes stay pending for the next flush, and it logs why.
    bool flush();
    // Removes every key, from memory and from the file, at once.
    void clear();

    const std::string& path() const { return path_; }
    // True when the store is backed by a file (false: memory only).
    bool hasFile() const { return db_ != nullptr; }

private:
    // What opening found: a usable file, a damaged one whose rows still read, a fault in the
    // file itself, or a fault around it.
    enum class Opened { Ready, Readable, Damaged, Unusable };

    explicit LocalStore(std::string path);
    static void ignoreFileSizeSignal();
    void openFile();
    Opened tryOpen(std::string& why);
    // Opens the file, checks it and reads its rows.
    Opened readFile(std::string& why);
    bool journalBeside() const;
    Opened readAfterRollBack(std::string& why);
    void guardConnection();
    Opened checkSchema(std::string& why);
    Opened check(const char* pragma, Opened failed, std::string& why);
    Opened loadRows(Opened found, std::string& why);
    void readThroughIndex(const std::string& key);
    void carryIntoNewFile(const std::string& why);
    Opened failure(int code, std::string& why) const;
    // `after` says what the store does next, for the log.
    bool moveAside(const std::string& why, const std::string& after = "an empty store was started");
    void dropBadRows(const std::vector<std::int64_t>& rowIds);
    void closeFile();
    bool exec(const char* sql);
    // One transaction of the pending changes; false (nothing written) when it failed.
    bool commitChanges();
    bool writeChanges();
    bool replaceDamagedFile(const std::string& why);
    // Sets the file aside and opens a new one with every value held pending; false (memory
    // only, said in the log) when either fails.
    bool startNewFile(const std::string& why, const std::string& after);
    // A new file in the store's place, with every value held pending for it.
    bool openNewFile();
    bool fileGone() const;
    bool remakeGoneFile();
    // Starts the work budget of one operation; a statement that spends it is interrupted.
    void startWork();
    static int onProgress(void* store);
    // SQLite calls the progress handler every WORK_STEP virtual machine steps; an operation may
    // take WORK_BUDGET calls (some 20 million steps, far more than any store of the game needs).
    static constexpr int WORK_STEP = 1000;
    static constexpr int WORK_BUDGET = 20000;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::map<std::string, StoreValue> values_;
    // Keys written or removed since the last flush.
    std::set<std::string> pending_;
    // A clear that has not reached the file yet.
    bool clearPending_ = false;
    bool readOnly_ = false;
    bool toldNoFile_ = false;  // a memory-only store says so at its first failed flush only
    int workLeft_ = 0;
};

}  // namespace pf
