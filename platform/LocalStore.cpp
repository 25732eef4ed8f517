#include "platform/LocalStore.h"

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <system_error>

#include "platform/Services.h"
#include "platform/StoreCodec.h"

namespace pf {

namespace fs = std::filesystem;

std::string LocalStore::fileNameFor(const std::string& name) {
    std::string safe = name.empty() ? "store" : name;
    for (char& c : safe) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) c = '_';
    }
    return safe + ".sqlite";
}

Ptr<LocalStore> LocalStore::open(const std::string& name) { return openIn(dataDir(), name); }

// A file-size limit below the store's size would otherwise end the process in the middle of a
// write; ignored, the write fails with EFBIG and the flush fails like any other.
void LocalStore::ignoreFileSizeSignal() {
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)ignored;
}

Ptr<LocalStore> LocalStore::openIn(const std::string& folder, const std::string& name) {
    ignoreFileSizeSignal();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) logMessage("Local store: cannot create the folder " + folder + ": " + ec.message());
    Ptr<LocalStore> store(new LocalStore((fs::path(folder) / fileNameFor(name)).string()));
    store->openFile();
    return store;
}

LocalStore::LocalStore(std::string path) : path_(std::move(path)) {}

LocalStore::~LocalStore() { closeFile(); }

void LocalStore::closeFile() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close(db_);
    upsert_ = nullptr;
    erase_ = nullptr;
    db_ = nullptr;
}

void LocalStore::startWork() { workLeft_ = WORK_BUDGET; }

int LocalStore::onProgress(void* store) { return --static_cast<LocalStore*>(store)->workLeft_ < 0 ? 1 : 0; }

bool LocalStore::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

StoreValue LocalStore::get(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? StoreValue() : it->second;
}

void LocalStore::set(const std::string& key, const StoreValue& value) {
    if (value.isUnset()) {
        remove(key);
        return;
    }
    values_[key] = value;
    pending_.insert(key);
}

bool LocalStore::has(const std::string& key) const { return values_.count(key) != 0; }

void LocalStore::remove(const std::string& key) {
    values_.erase(key);
    pending_.insert(key);
}

std::vector<std::string> LocalStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

bool LocalStore::flush() {
    // A file taken away since the last flush holds nothing any more, changed or not.
    if (db_ && fileGone()) {
        if (!remakeGoneFile()) return false;
    } else if (pending_.empty() && !clearPending_) {
        return true;
    }
    if (!db_) {
        if (!toldNoFile_) logMessage("Local store " + path_ + ": flush failed (no file); changes are kept in memory only.");
        toldNoFile_ = true;
        return false;
    }
    // A file locked elsewhere fails the flush after a wait a frame can afford; the changes wait.
    if (commitChanges()) return true;
    std::string why = sqlite3_errmsg(db_);
    const int code = sqlite3_errcode(db_) & 0xFF;
    const bool moved = sqlite3_extended_errcode(db_) == SQLITE_READONLY_DBMOVED;
    exec("ROLLBACK");
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || moved || fileGone()) {
        const bool remade = code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? replaceDamagedFile(why) : remakeGoneFile();
        if (!remade) return false;
        if (commitChanges()) return true;
        why = sqlite3_errmsg(db_);
        exec("ROLLBACK");
    }
    logMessage("Local store " + path_ + ": flush failed (" + why + "); the changes stay pending.");
    return false;
}

bool LocalStore::fileGone() const {
    std::error_code ec;
    return !fs::exists(fs::symlink_status(path_, ec));
}

// The file, or its whole folder, was removed or moved away during play. SQLite would go on
// with the file it opened, which no launch finds again, and every later flush would fail as
// "readonly". The folder and a new file are made again and take every value held.
bool LocalStore::remakeGoneFile() {
    const std::string folder = fs::path(path_).parent_path().string();
    std::error_code ec;
    const bool folderGone = !fs::is_directory(folder, ec);
    fs::create_directories(folder, ec);
    const std::string cause = folderGone ? "its folder " + folder + " was removed or moved away during play"
                                         : "the file was removed or moved away during play";
    if (ec || !fileGone()) {
        // Something else took the file's place meanwhile: not ours to overwrite.
        logMessage("Local store " + path_ + ": " + cause + " and cannot be made again (" +
                   (ec ? ec.message() : "something else is there now") + "); the changes stay pending.");
        return false;
    }
    logMessage("Local store " + path_ + ": " + cause + "; a new file is made there to take every value held.");
    closeFile();
    return openNewFile();
}

bool LocalStore::commitChanges() {
    startWork();
    if (!exec("BEGIN IMMEDIATE") || !writeChanges() || !exec("COMMIT")) return false;
    pending_.clear();
    clearPending_ = false;
    return true;
}

bool LocalStore::writeChanges() {
    if (clearPending_ && !exec("DELETE FROM store")) return false;
    for (const std::string& key : pending_) {
        const auto it = values_.find(key);
        sqlite3_stmt* statement = it == values_.end() ? erase_ : upsert_;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != values_.end()) {
            const std::string text = StoreCodec::encode(it->second);
            sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (!done) return false;
    }
    return true;
}

void LocalStore::clear() {
    values_.clear();
    pending_.clear();
    clearPending_ = true;
    if (!db_) return;  // memory only: the next flush reports that
    startWork();
    if (exec("DELETE FROM store")) {
        clearPending_ = false;
        return;
    }
    logMessage("Local store " + path_ + ": clearing the file failed; it will be cleared at the next flush.");
}

}  // namespace pf
