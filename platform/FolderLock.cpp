/*
 * Takes a non-blocking exclusive flock on a file in the constructor and keeps the descriptor open
 * as the hold on it; closing it in the destructor releases the lock and leaves the file in place.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace pf {

FolderLock::FolderLock(const std::string& folder, const std::string& fileName)
    : path_((std::filesystem::path(folder) / fileName).string()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Close-on-exec: a program started from the game (a browser) must not hold the lock on.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        why_ = std::strerror(errno);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // Saved first because later calls, close among them, may overwrite errno.
    const int error = errno;
    state_ = error == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    why_ = std::strerror(error);
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace pf
