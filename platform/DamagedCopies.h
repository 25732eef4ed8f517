#pragma once
#include <cstddef>
#include <string>

namespace pf {

// The copies of a store's file that were set aside as damaged: <file>.damaged-<UTC
// yyyymmdd-hhmmss>, with -2, -3... when that name is taken, each with its SQLite side files.
// Only the oldest and the newest few are kept, so a file that breaks at every launch cannot
// fill the disk.
class DamagedCopies {
public:
    static constexpr std::size_t KEEP = 3;
    // SQLite keeps these beside a database; they travel with their file.
    static constexpr const char* SIDE_FILES[] = {"-journal", "-wal", "-shm"};

    // A name beside the file that no earlier copy uses.
    static std::string freshName(const std::string& path);
    // Removes all but the oldest and the KEEP newest copies of the file (side files included);
    // the number removed.
    static std::size_t prune(const std::string& path);
};

}  // namespace pf
