#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pf {

// A millisecond clock; the front end installs a steady clock, tests a scripted one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() = 0;
};

// One uniform source in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

// Until one is installed (or after installing nullptr): a steady clock counting from the
// first read, and a Mersenne Twister seeded from the system's entropy.
Clock& clock();
void setClock(std::unique_ptr<Clock> clock);
Random& random();
void setRandom(std::unique_ptr<Random> random);
// The same Mersenne Twister as the default source, started from a given seed: two sources of
// one seed hand out the same numbers, on any machine.
std::unique_ptr<Random> makeSeededRandom(std::uint64_t seed);
// A seed from the system's entropy.
std::uint64_t entropySeed();

// The folder that holds the local store (created when missing).
const std::string& dataDir();
void setDataDir(const std::string& dir);
// The default: $HUNDRED_DEEP_DATA_DIR, else $XDG_DATA_HOME/hundred-deep, else ~/.local/share/hundred-deep.
std::string defaultDataDir();

// Messages for the player's log (stderr), one line each: line breaks inside a message
// become spaces. Safe from any thread.
void logMessage(const std::string& message);
// Sends every message to the sink instead of stderr (tests); an empty sink restores stderr.
void setLogSink(std::function<void(const std::string&)> sink);

// Opens an address in the user's browser; returns false when that failed. Never a shell.
// Only http:// and https:// addresses without spaces or control characters are accepted.
bool openUrl(const std::string& url);
// Opens a page on this device (an absolute path to an existing file) in the browser, as a
// file address; returns false when that failed.
bool openFilePage(const std::string& path);
// Replaces the desktop launcher behind openUrl and openFilePage (tests record the addresses
// instead of starting a browser); an empty opener restores the desktop's.
void setUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace pf
