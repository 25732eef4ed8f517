#include "platform/LocalStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/Services.h"
#include "platform/StoreCodec.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

const char* const TABLE_SQL = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
const char* const UPSERT_SQL = "INSERT OR REPLACE INTO store (key, value) VALUES (?1, ?2)";
const char* const ERASE_SQL = "DELETE FROM store WHERE key = ?1";
// SQLite keeps these beside the database; a leftover journal must travel with its file.
const char* const SIDE_FILES[] = {"-journal", "-wal", "-shm"};

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// A name beside the file that no earlier damaged copy uses.
std::string freshDamagedName(const std::string& path) {
    const std::string base = path + ".damaged-" + utcStamp();
    std::string candidate = base;
    for (int n = 2; exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace

std::string LocalStore::fileNameFor(const std::string& name) {
    std::string safe = name.empty() ? "store" : name;
    for (char& c : safe) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) c = '_';
    }
    return safe + ".sqlite";
}

Ptr<LocalStore> LocalStore::open(const std::string& name) { return openIn(dataDir(), name); }

Ptr<LocalStore> LocalStore::openIn(const std::string& folder, const std::string& name) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) logMessage("Local store: cannot create the folder " + folder + ": " + ec.message());
    Ptr<LocalStore> store(new LocalStore((fs::path(folder) / fileNameFor(name)).string()));
    store->openFile();
    return store;
}

LocalStore::LocalStore(std::string path) : path_(std::move(path)) {}

LocalStore::~LocalStore() { closeFile(); }

void LocalStore::openFile() {
    if (tryOpen() && loadRows()) return;
    const std::string why = db_ ? sqlite3_errmsg(db_) : "cannot open";
    closeFile();
    values_.clear();
    if (!exists(path_)) {
        logMessage("Local store " + path_ + " cannot be opened (" + why + "); keeping values in memory only.");
        return;
    }
    if (!moveAside(why)) return;
    if (!tryOpen()) {
        logMessage("Local store " + path_ + " cannot be created (" + (db_ ? sqlite3_errmsg(db_) : "cannot open") +
                   "); keeping values in memory only.");
        closeFile();
    }
}

bool LocalStore::moveAside(const std::string& why) {
    const std::string aside = freshDamagedName(path_);
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        logMessage("Local store " + path_ + " is unreadable (" + why + ") and could not be moved aside (" + ec.message() +
                   "); keeping values in memory only.");
        return false;
    }
    for (const char* side : SIDE_FILES) {
        if (exists(path_ + side)) fs::rename(path_ + side, aside + side, ec);
    }
    logMessage("Local store " + path_ + " is unreadable (" + why + "); it was moved to " + aside +
               " and an empty store was started.");
    return true;
}

bool LocalStore::tryOpen() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) return false;
    sqlite3_busy_timeout(db_, 2000);
    // The default rollback journal with full syncs: a commit either lands whole or not at all.
    if (!exec("PRAGMA synchronous = FULL")) return false;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
    const bool healthy = sqlite3_step(check) == SQLITE_ROW && columnText(check, 0) == "ok";
    sqlite3_finalize(check);
    if (!healthy || !exec(TABLE_SQL)) return false;
    return sqlite3_prepare_v2(db_, UPSERT_SQL, -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, ERASE_SQL, -1, &erase_, nullptr) == SQLITE_OK;
}

bool LocalStore::loadRows() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT rowid, key, value FROM store", -1, &select, nullptr) != SQLITE_OK) return false;
    std::vector<std::int64_t> badRows;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::optional<StoreValue> value;
        if (sqlite3_column_type(select, 1) == SQLITE_TEXT) value = StoreCodec::decode(columnText(select, 2));
        if (value && !value->isUnset()) {
            values_[columnText(select, 1)] = std::move(*value);
        } else {
            badRows.push_back(sqlite3_column_int64(select, 0));
        }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return false;
    if (!badRows.empty()) dropBadRows(badRows);
    return true;
}

void LocalStore::dropBadRows(const std::vector<std::int64_t>& rows) {
    const std::string count = std::to_string(rows.size());
    const std::string copy = freshDamagedName(path_);
    std::error_code ec;
    fs::copy_file(path_, copy, fs::copy_options::none, ec);
    if (ec) {
        logMessage("Local store " + path_ + ": " + count + " unreadable value(s) left in place; a copy could not be made (" +
                   ec.message() + ").");
        return;
    }
    bool dropped = exec("BEGIN IMMEDIATE");
    sqlite3_stmt* erase = nullptr;
    dropped = dropped && sqlite3_prepare_v2(db_, "DELETE FROM store WHERE rowid = ?1", -1, &erase, nullptr) == SQLITE_OK;
    for (std::size_t i = 0; dropped && i < rows.size(); ++i) {
        sqlite3_bind_int64(erase, 1, rows[i]);
        dropped = sqlite3_step(erase) == SQLITE_DONE;
        sqlite3_reset(erase);
    }
    sqlite3_finalize(erase);
    dropped = dropped && exec("COMMIT");
    if (!dropped) exec("ROLLBACK");
    logMessage("Local store " + path_ + ": " + count + " unreadable value(s) " + (dropped ? "dropped" : "ignored") +
               "; the file as it was is kept in " + copy + ".");
}

void LocalStore::closeFile() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close(db_);
    upsert_ = nullptr;
    erase_ = nullptr;
    db_ = nullptr;
}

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
    if (pending_.empty() && !clearPending_) return true;
    if (!db_) {
        logMessage("Local store " + path_ + ": flush failed (no file); changes are kept in memory only.");
        return false;
    }
    if (exec("BEGIN IMMEDIATE") && writeChanges() && exec("COMMIT")) {
        pending_.clear();
        clearPending_ = false;
        return true;
    }
    const std::string why = sqlite3_errmsg(db_);
    exec("ROLLBACK");
    logMessage("Local store " + path_ + ": flush failed (" + why + "); the changes stay pending.");
    return false;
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
    if (exec("DELETE FROM store")) {
        clearPending_ = false;
        return;
    }
    logMessage("Local store " + path_ + ": clearing the file failed; it will be cleared at the next flush.");
}

}  // namespace pf
