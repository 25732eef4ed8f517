#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace pf {

// What a rollback journal left beside a database says about the file it was written for.
// SQLite plays such a journal back on the first read of the file, whichever file wrote it;
// one copied in from elsewhere would replace the file with pages of another.
class HotJournal {
public:
    // Larger than any journal a store within its size limit can leave.
    static constexpr std::uintmax_t MAX_BYTES = 8 * 1024 * 1024;

    // Why the journal cannot have been written for the database, or nothing when it may have
    // been (or SQLite would not play it back at all). Sound but partial: a journal that holds
    // the database's first page tells, by that page's change counter, which file it belongs
    // to; one without that page passes.
    static std::optional<std::string> foreignTo(const std::string& database, const std::string& journal);
};

}  // namespace pf
