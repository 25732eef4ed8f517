#include "platform/Services.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>

namespace pf {

namespace {

class SteadyClock : public Clock {
public:
    double nowMs() override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class TwisterRandom : public Random {
public:
    explicit TwisterRandom(std::uint64_t seed) : engine_(seed) {}
    // The top 53 bits as a fraction: every double in [0, 1) on the 2^-53 grid, never 1.
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

std::unique_ptr<Clock>& clockSlot() {
    static std::unique_ptr<Clock> slot;
    return slot;
}

std::unique_ptr<Random>& randomSlot() {
    static std::unique_ptr<Random> slot;
    return slot;
}

struct DataDir {
    bool chosen = false;
    std::string path;
};

DataDir& dataDirSlot() {
    static DataDir slot;
    return slot;
}

struct LogState {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
};

LogState& logState() {
    static LogState state;
    return state;
}

std::string envValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void makeFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) logMessage("Cannot create the data folder " + path + ": " + ec.message());
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// A web address the browser may open: http or https, something after the scheme, and
// nothing a launcher could take for a second argument or an option.
bool isWebAddress(const std::string& url) {
    const std::size_t schemeEnd = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
    if (schemeEnd == 0 || url.size() == schemeEnd) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

Clock& clock() {
    auto& slot = clockSlot();
    if (!slot) slot = std::make_unique<SteadyClock>();
    return *slot;
}

void setClock(std::unique_ptr<Clock> clock) { clockSlot() = std::move(clock); }

Random& random() {
    auto& slot = randomSlot();
    if (!slot) slot = std::make_unique<TwisterRandom>(entropySeed());
    return *slot;
}

void setRandom(std::unique_ptr<Random> random) { randomSlot() = std::move(random); }

std::unique_ptr<Random> makeSeededRandom(std::uint64_t seed) { return std::make_unique<TwisterRandom>(seed); }

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

const std::string& dataDir() {
    DataDir& dir = dataDirSlot();
    if (!dir.chosen) setDataDir(defaultDataDir());
    return dir.path;
}

void setDataDir(const std::string& dir) {
    DataDir& slot = dataDirSlot();
    slot.chosen = true;
    slot.path = dir;
    makeFolder(dir);
}

std::string defaultDataDir() {
    const std::string own = envValue("HUNDRED_DEEP_DATA_DIR");
    if (!own.empty()) return own;
    // The base directory rules ignore a relative XDG_DATA_HOME.
    const std::string xdg = envValue("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/hundred-deep";
    const std::string home = envValue("HOME");
    if (!home.empty()) return home + "/.local/share/hundred-deep";
    return "hundred-deep-data";
}

void logMessage(const std::string& message) {
    std::string line = message;
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    LogState& state = logState();
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(std::function<void(const std::string&)> sink) {
    LogState& state = logState();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

namespace {

std::function<bool(const std::string&)>& urlOpenerSlot() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

#if defined(__unix__) && !defined(__ANDROID__)
constexpr const char* LAUNCHER = "xdg-open";

// SDL hands addresses to the desktop's launcher through PATH and reports success whether or
// not the launcher was there, so it is looked for first.
bool launcherOnPath() {
    // Without a PATH the exec functions search the system's own folders.
    const char* set = std::getenv("PATH");
    const std::string path = set ? set : "/bin:/usr/bin";
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        // An empty entry is the current folder, as the exec functions read it.
        const std::string folder = end > start ? path.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + LAUNCHER;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}
#endif

// Hands the address to the desktop; SDL starts the launcher in a child of a child and
// returns without waiting for the browser.
bool launch(const std::string& url) {
    if (const auto& opener = urlOpenerSlot()) {
        if (opener(url)) return true;
        logMessage("Could not open " + url + ".");
        return false;
    }
#if defined(__unix__) && !defined(__ANDROID__)
    if (!launcherOnPath()) {
        logMessage("Could not open " + url + ": no " + LAUNCHER + " on the PATH to hand it to a browser.");
        return false;
    }
#endif
    if (SDL_OpenURL(url.c_str()) != 0) {
        logMessage("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

// A file address for an absolute path: every byte outside the unreserved set and '/' is
// percent-encoded, so spaces and control characters never reach the launcher raw.
std::string fileAddress(const std::string& path) {
    static const char* const HEX = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += HEX[c >> 4];
            url += HEX[c & 0xF];
        }
    }
    return url;
}

}  // namespace

bool openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        logMessage("Not opening " + url + ": only http and https addresses are opened.");
        return false;
    }
    return launch(url);
}

bool openFilePage(const std::string& path) {
    std::error_code error;
    if (path.empty() || path.front() != '/' || !std::filesystem::is_regular_file(path, error)) {
        logMessage("Not opening " + path + ": no such page.");
        return false;
    }
    return launch(fileAddress(path));
}

void setUrlOpener(std::function<bool(const std::string&)> opener) { urlOpenerSlot() = std::move(opener); }

}  // namespace pf
