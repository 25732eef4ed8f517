// A journal left beside the store's file by a write that was cut short: SQLite plays it back on
// the first read, before any check of ours, and one copied in from elsewhere would replace the
// save with another file's pages.
#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "platform/DamagedCopies.h"
#include "platform/HotJournal.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"

namespace pf {

namespace fs = std::filesystem;

namespace {

const char* const JOURNAL = "-journal";

bool hasBytes(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return !ec && size > 0;
}

void removeCopy(const std::string& copy) {
    std::error_code ec;
    fs::remove(copy, ec);
    fs::remove(copy + JOURNAL, ec);
}

}  // namespace

bool LocalStore::journalBeside() const { return hasBytes(path_) && hasBytes(path_ + JOURNAL); }

// The file as it stands and its journal are kept together first, as the player's save. A
// journal that cannot be this file's stays with the copy, unplayed; a roll-back whose result
// fails the checks gives the kept file back; one that passes needs no copy.
LocalStore::Opened LocalStore::readAfterRollBack(std::string& why) {
    const std::string journal = path_ + JOURNAL;
    const std::string kept = DamagedCopies::freshName(path_);
    std::error_code ec;
    fs::copy_file(path_, kept, ec);
    if (auto foreign = HotJournal::foreignTo(path_, journal)) {
        if (!ec) fs::rename(journal, kept + JOURNAL, ec);
        if (ec) {
            removeCopy(kept);
            why = "the journal beside it is another file's and cannot be set aside: " + ec.message();
            return Opened::Unusable;
        }
        DamagedCopies::prune(path_);
        logMessage("Local store " + path_ + ": the journal beside it was not rolled back, as " + *foreign + "; it was moved to " +
                   kept + JOURNAL + " beside a copy of the file.");
        return readFile(why);
    }
    if (!ec) fs::copy_file(journal, kept + JOURNAL, ec);
    if (ec) {
        removeCopy(kept);
        why = "a journal lies beside it, and no copy could be kept before rolling it back: " + ec.message();
        return Opened::Unusable;
    }
    const Opened opened = readFile(why);
    if (opened != Opened::Damaged) {
        if (opened != Opened::Unusable)
            logMessage("Local store " + path_ +
                       ": a journal left by a write that was cut short lay beside it; after SQLite rolled it back the file "
                       "passed its checks.");
        removeCopy(kept);
        return opened;
    }
    // The journal held no good copy of this file's pages: the file goes back to how it stood.
    closeFile();
    values_.clear();
    const std::string rolledBack = why;
    fs::remove(journal, ec);
    fs::copy_file(kept, path_, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        why = "rolling back the journal beside it damaged it (" + rolledBack + "), and the file as it stood, kept in " + kept +
              ", cannot be put back: " + ec.message();
        return Opened::Unusable;
    }
    DamagedCopies::prune(path_);
    logMessage("Local store " + path_ + ": rolling back the journal beside it left a damaged file (" + rolledBack +
               "); the file as it stood was put back, and it and the journal are kept in " + kept + ".");
    return readFile(why);
}

}  // namespace pf
