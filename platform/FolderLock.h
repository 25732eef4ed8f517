#pragma once
#include <string>

namespace pf {

// An exclusive lock on a file in a folder, held while this object lives. The system lets go
// of it when the process ends, however it ends, so a crash never leaves the folder locked. A
// second holder, in this process or another, is refused at once rather than made to wait.
class FolderLock {
public:
    enum class State { Held, HeldElsewhere, Unavailable };

    // Creates the folder and the lock file when missing.
    FolderLock(const std::string& folder, const std::string& fileName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock could not be taken, when Unavailable.
    const std::string& why() const { return why_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string why_;
};

}  // namespace pf
