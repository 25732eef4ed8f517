#include "app/OutputFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/Options.h"
#include "app/ShownText.h"

namespace app {
namespace {

// Empty when the path can be opened for writing. A FIFO is not tried: opening and closing
// it would end the reader's input before the run wrote anything.
std::string tryWriting(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) return {};
    constexpr int WRITE = O_WRONLY | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), WRITE);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno != ENOENT) return std::strerror(errno);
    fd = ::open(path.c_str(), WRITE | O_CREAT | O_EXCL, 0666);
    // A link to nowhere is there to be written through, as the run will.
    if (fd < 0) return errno == EEXIST ? std::string() : std::strerror(errno);
    ::close(fd);
    ::unlink(path.c_str());
    return {};
}

}  // namespace

std::string cannotWrite(const std::string& what, const std::string& path, const std::string& why) {
    return "cannot write the " + what + " " + shownText(path) + (why.empty() ? "" : ": " + why);
}

bool outputFilesWritable(const Options& options) {
    const struct {
        const char* what;
        const std::optional<std::string>& path;
    } outputs[] = {
        {"recording", options.recordFile},
        {"report", options.reportFile},
        {"screenshot", options.screenshot},
    };
    for (const auto& output : outputs) {
        if (!output.path) continue;
        if (std::string why = tryWriting(*output.path); !why.empty()) {
            std::fprintf(stderr, "hundred-deep: %s\n", cannotWrite(output.what, *output.path, why).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace app
