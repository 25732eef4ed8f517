// Opening the store's file, which is outside input: checks of its place, its size, its schema
// and its rows, and what is done with what fails them.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "platform/DamagedCopies.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"
#include "platform/StoreCodec.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

// The one table the store makes, as SQLite keeps its statement, and that table's key index.
const char* const CREATE_SQL = "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
const char* const STORED_TABLE_SQL = "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
const char* const KEY_INDEX = "sqlite_autoindex_store_1";
const char* const UPSERT_SQL = "INSERT OR REPLACE INTO store (key, value) VALUES (?1, ?2)";
const char* const ERASE_SQL = "DELETE FROM store WHERE key = ?1";

// Far beyond what the game writes (a few kilobytes in a few dozen keys).
constexpr std::uintmax_t MAX_FILE_BYTES = 4 * 1024 * 1024;
constexpr std::int64_t MAX_ROWS = 20000;
constexpr int MAX_KEY_BYTES = 1024;
// A launch may wait a little for a file another program is writing; a frame may not.
constexpr int OPEN_WAIT_MS = 200;
constexpr int FRAME_WAIT_MS = 5;

std::string columnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// Why the store's place or a side file beside it cannot hold a database, or nothing. These
// are faults of the folder, not of the file, so they never cost the player's save.
std::optional<std::string> placeFault(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code ec;
        const std::string target = fs::read_symlink(path, ec).string();
        struct stat reached {};
        if (stat(path.c_str(), &reached) != 0) {
            if (errno == ELOOP) return "it is a loop of symbolic links";
            return "it is a symbolic link to " + target + ", which does not exist";
        }
        // Writing through the link would turn whatever it points at into the store.
        return "it is a symbolic link to " + target + ", and the store never writes through a link";
    } else if (lstat(path.c_str(), &link) == 0 && !S_ISREG(link.st_mode)) {
        return "it is not a file";
    }
    for (const char* side : DamagedCopies::SIDE_FILES) {
        struct stat beside {};
        if (lstat((path + side).c_str(), &beside) == 0 && !S_ISREG(beside.st_mode))
            return path + side + " beside it is not a file";
    }
    return std::nullopt;
}

std::optional<std::uintmax_t> fileSize(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

}  // namespace

void LocalStore::openFile() {
    if (auto fault = placeFault(path_)) {
        logMessage("Local store " + path_ + " cannot be used: " + *fault +
                   ". Values are kept in memory only this run; nothing was moved.");
        return;
    }
    std::string why;
    Opened opened = Opened::Damaged;
    if (auto size = fileSize(path_); size && *size > MAX_FILE_BYTES) {
        why = "larger than " + std::to_string(MAX_FILE_BYTES / (1024 * 1024)) + " MB";
    } else {
        opened = journalBeside() ? readAfterRollBack(why) : readFile(why);
        if (opened == Opened::Readable) {
            carryIntoNewFile(why);
            return;
        }
        if (opened == Opened::Ready) {
            sqlite3_busy_timeout(db_, FRAME_WAIT_MS);
            return;
        }
    }
    closeFile();
    values_.clear();
    if (opened == Opened::Unusable || !fileSize(path_)) {
        logMessage("Local store " + path_ + " cannot be used (" + why +
                   "). Values are kept in memory only this run; the file is left as it is.");
        return;
    }
    if (!moveAside(why)) return;
    if (tryOpen(why) != Opened::Ready) {
        logMessage("Local store " + path_ + " cannot be created (" + why + "); keeping values in memory only.");
        closeFile();
        return;
    }
    sqlite3_busy_timeout(db_, FRAME_WAIT_MS);
}

LocalStore::Opened LocalStore::readFile(std::string& why) {
    const Opened opened = tryOpen(why);
    return opened == Opened::Ready || opened == Opened::Readable ? loadRows(opened, why) : opened;
}

bool LocalStore::moveAside(const std::string& why, const std::string& after) {
    const std::string aside = DamagedCopies::freshName(path_);
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        logMessage("Local store " + path_ + " is damaged (" + why + ") and cannot be repaired: it could not be moved aside (" +
                   ec.message() + "). Values are kept in memory only this run.");
        return false;
    }
    for (const char* side : DamagedCopies::SIDE_FILES) {
        if (fileSize(path_ + side)) fs::rename(path_ + side, aside + side, ec);
    }
    const std::size_t pruned = DamagedCopies::prune(path_);
    logMessage("Local store " + path_ + " is damaged (" + why + "); it was moved to " + aside + " and " + after +
               (pruned ? " (" + std::to_string(pruned) + " older damaged copies removed)." : "."));
    return true;
}

// A file whose rows read but whose key index disagrees with them would take each write as a
// new row beside the old one, and the next launch would find it damaged and lose the whole
// session. Its values are read by now: the file goes aside whole and a new one takes them all
// at once. A read-only file is never written, so it is only read.
void LocalStore::carryIntoNewFile(const std::string& why) {
    if (readOnly_) {
        logMessage("Local store " + path_ + " is damaged (" + why +
                   ") and read-only: its values were read, and the file is left as it is.");
        sqlite3_busy_timeout(db_, FRAME_WAIT_MS);
        return;
    }
    if (!startNewFile(why, "every value it held was carried into a new file")) return;
    if (commitChanges()) return;
    const std::string fault = sqlite3_errmsg(db_);
    exec("ROLLBACK");
    logMessage("Local store " + path_ + ": the new file could not take the values yet (" + fault + "); they stay pending.");
}

// A file that read cleanly may still prove damaged when written to. Everything it held is in
// memory by then, so the file is kept aside whole and a new one is made to take every value.
bool LocalStore::replaceDamagedFile(const std::string& why) {
    return startNewFile(why + ", found while writing to it", "a new file takes every value");
}

bool LocalStore::startNewFile(const std::string& why, const std::string& after) {
    closeFile();
    return moveAside(why, after) && openNewFile();
}

bool LocalStore::openNewFile() {
    std::string fault;
    if (tryOpen(fault) != Opened::Ready) {
        logMessage("Local store " + path_ + " cannot be created (" + fault + "); keeping values in memory only.");
        closeFile();
        return false;
    }
    sqlite3_busy_timeout(db_, FRAME_WAIT_MS);
    clearPending_ = false;
    for (const auto& entry : values_) pending_.insert(entry.first);
    return true;
}

// Triggers, views and functions that a file's schema may name never run, and no statement can
// work for long; the limits are set before the file's schema is first read.
void LocalStore::guardConnection() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, static_cast<int>(MAX_FILE_BYTES));
    sqlite3_progress_handler(db_, WORK_STEP, &LocalStore::onProgress, this);
    sqlite3_busy_timeout(db_, OPEN_WAIT_MS);
}

LocalStore::Opened LocalStore::tryOpen(std::string& why) {
    const int opened = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) return failure(opened, why);
    guardConnection();
    readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
    startWork();
    // The default rollback journal with full syncs: a commit either lands whole or not at all.
    if (!exec("PRAGMA synchronous = FULL")) return failure(sqlite3_errcode(db_), why);
    if (Opened schema = checkSchema(why); schema != Opened::Ready) return schema;
    // The quick check finds what stops the rows from being read; only the full check compares
    // the key index with the rows, and a file that fails only that one still reads.
    if (Opened quick = check("PRAGMA quick_check", Opened::Damaged, why); quick != Opened::Ready) return quick;
    const Opened full = check("PRAGMA integrity_check(1)", Opened::Readable, why);
    if (full != Opened::Ready && full != Opened::Readable) return full;
    if (!readOnly_ && !exec(CREATE_SQL)) return failure(sqlite3_errcode(db_), why);
    if (sqlite3_prepare_v2(db_, UPSERT_SQL, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, ERASE_SQL, -1, &erase_, nullptr) != SQLITE_OK) {
        return failure(sqlite3_errcode(db_), why);
    }
    // A damaged read-only file says both in one line when its rows have been read.
    if (readOnly_ && full == Opened::Ready)
        logMessage("Local store " + path_ + " is read-only: what this run changes will not be kept.");
    return full;
}

// Runs one of SQLite's checks of the file: Ready when it says ok, else `failed`.
LocalStore::Opened LocalStore::check(const char* pragma, Opened failed, std::string& why) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, pragma, -1, &statement, nullptr) != SQLITE_OK) return failure(sqlite3_errcode(db_), why);
    const int stepped = sqlite3_step(statement);
    const std::string verdict = stepped == SQLITE_ROW ? columnText(statement, 0) : std::string();
    sqlite3_finalize(statement);
    if (stepped != SQLITE_ROW) return failure(sqlite3_errcode(db_), why);
    if (verdict == "ok") return Opened::Ready;
    why = "failed its check: " + verdict.substr(0, 80);
    return failed;
}

// Only the store's own table and its key index may be in the file: anything else (a trigger,
// a view, another table or index) came from elsewhere.
LocalStore::Opened LocalStore::checkSchema(std::string& why) {
    sqlite3_stmt* schema = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT type, name, sql FROM sqlite_schema", -1, &schema, nullptr) != SQLITE_OK)
        return failure(sqlite3_errcode(db_), why);
    int stepped;
    while ((stepped = sqlite3_step(schema)) == SQLITE_ROW) {
        const std::string type = columnText(schema, 0), name = columnText(schema, 1);
        const bool ownTable = type == "table" && name == "store" && columnText(schema, 2) == STORED_TABLE_SQL;
        const bool ownIndex = type == "index" && name == KEY_INDEX && sqlite3_column_type(schema, 2) == SQLITE_NULL;
        if (!ownTable && !ownIndex) {
            why = "it holds a " + type + " '" + name.substr(0, 40) + "' that the game never makes";
            sqlite3_finalize(schema);
            return Opened::Damaged;
        }
    }
    sqlite3_finalize(schema);
    return stepped == SQLITE_DONE ? Opened::Ready : failure(stepped, why);
}

// What a failed call says of the file: the faults of the file itself, against those of its
// surroundings (no room, no lock, no permission, a disk fault), which the file is not blamed for.
LocalStore::Opened LocalStore::failure(int code, std::string& why) const {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    if (code == SQLITE_INTERRUPT) why = "it takes too much work to read";
    switch (code & 0xFF) {
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
        case SQLITE_NOLFS:
        case SQLITE_PROTOCOL: return Opened::Unusable;
        default: return Opened::Damaged;
    }
}

// Reads every row. A key held by more than one row (one of them outside the key index) is read
// the way a write finds it, through the index; such a file is damaged but readable.
LocalStore::Opened LocalStore::loadRows(Opened found, std::string& why) {
    startWork();
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT rowid, key, value FROM store", -1, &select, nullptr) != SQLITE_OK)
        return failure(sqlite3_errcode(db_), why);
    std::vector<std::int64_t> badRows;
    std::set<std::string> doubled;
    std::int64_t rows = 0;
    int stepped;
    while ((stepped = sqlite3_step(select)) == SQLITE_ROW) {
        if (++rows > MAX_ROWS) {
            sqlite3_finalize(select);
            why = "more than " + std::to_string(MAX_ROWS) + " keys";
            return Opened::Damaged;
        }
        std::optional<StoreValue> value;
        const bool keyFits = sqlite3_column_type(select, 1) == SQLITE_TEXT && sqlite3_column_bytes(select, 1) <= MAX_KEY_BYTES;
        if (keyFits && sqlite3_column_bytes(select, 2) <= static_cast<int>(StoreCodec::MAX_TEXT_BYTES))
            value = StoreCodec::decode(columnText(select, 2));
        if (value && !value->isUnset()) {
            std::string key = columnText(select, 1);
            if (values_.count(key)) doubled.insert(key);
            values_[std::move(key)] = std::move(*value);
        } else {
            badRows.push_back(sqlite3_column_int64(select, 0));
        }
    }
    sqlite3_finalize(select);
    if (stepped != SQLITE_DONE) return failure(stepped, why);
    for (const std::string& key : doubled) readThroughIndex(key);
    if (found == Opened::Ready && !doubled.empty()) {
        why = "the key '" + doubled.begin()->substr(0, 40) + "' is held by more than one row";
        found = Opened::Readable;
    }
    // A readable damaged file goes aside whole, so its bad rows need no repair in place.
    if (found == Opened::Ready && !badRows.empty()) dropBadRows(badRows);
    return found;
}

// The value of the row the key index finds for the key: the one a write would replace. When
// the index finds none, the last row read stands.
void LocalStore::readThroughIndex(const std::string& key) {
    sqlite3_stmt* lookup = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM store WHERE key = ?1", -1, &lookup, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(lookup, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(lookup) == SQLITE_ROW) {
        std::optional<StoreValue> value;
        if (sqlite3_column_bytes(lookup, 0) <= static_cast<int>(StoreCodec::MAX_TEXT_BYTES))
            value = StoreCodec::decode(columnText(lookup, 0));
        if (value && !value->isUnset()) {
            values_[key] = std::move(*value);
        } else {
            values_.erase(key);
        }
    }
    sqlite3_finalize(lookup);
}

// The bad rows leave the file only once the whole file is kept in a copy; a file that cannot
// be written now is left whole and its bad rows are skipped again at the next launch.
void LocalStore::dropBadRows(const std::vector<std::int64_t>& rows) {
    const std::string count = std::to_string(rows.size()) + " unreadable value(s)";
    startWork();
    if (readOnly_ || !exec("BEGIN IMMEDIATE")) {
        const std::string why = readOnly_ ? "the file is read-only" : sqlite3_errmsg(db_);
        logMessage("Local store " + path_ + ": " + count + " skipped; the file cannot be repaired now (" + why +
                   ") and is left as it is.");
        return;
    }
    const std::string copy = DamagedCopies::freshName(path_);
    std::error_code ec;
    fs::copy_file(path_, copy, fs::copy_options::none, ec);
    if (ec) {
        exec("ROLLBACK");
        logMessage("Local store " + path_ + ": " + count + " left in place; a copy could not be made (" + ec.message() + ").");
        return;
    }
    sqlite3_stmt* erase = nullptr;
    bool dropped = sqlite3_prepare_v2(db_, "DELETE FROM store WHERE rowid = ?1", -1, &erase, nullptr) == SQLITE_OK;
    for (std::size_t i = 0; dropped && i < rows.size(); ++i) {
        sqlite3_bind_int64(erase, 1, rows[i]);
        dropped = sqlite3_step(erase) == SQLITE_DONE;
        sqlite3_reset(erase);
    }
    sqlite3_finalize(erase);
    dropped = dropped && exec("COMMIT");
    if (!dropped) exec("ROLLBACK");
    DamagedCopies::prune(path_);
    logMessage("Local store " + path_ + ": " + count + " " + (dropped ? "dropped" : "skipped") +
               "; the file as it was is kept in " + copy + ".");
}

}  // namespace pf
