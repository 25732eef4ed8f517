#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct InputTape;

// A window resize that the smoke test asks for at a given frame.
struct ScheduledResize {
    long frame = 0;
    int width = 0;
    int height = 0;
};

// What the command line asks of the front end.
struct Options {
    int windowWidth = 1100;
    int windowHeight = 800;
    bool windowGiven = false;  // --window was on the command line, so the display must hold it
    bool fullscreen = false;
    int fps = 30;
    std::optional<std::string> dataDir;
    std::optional<long> frames;  // quit after this many frames
    std::optional<std::string> screenshot;
    bool headless = false;
    bool newQuest = false;                 // start a quest on floor 1 at once, past the title
    std::vector<ScheduledResize> resizes;  // in the order given
    // Test options for proving runs: a fixed seed, a recorded or replayed run, a summary at
    // exit, and headless frames that skip drawing.
    std::optional<std::uint64_t> seed;
    std::optional<std::string> recordFile;
    std::optional<std::string> replayFile;
    std::optional<std::string> reportFile;
    bool noDraw = false;
    bool monkey = false;                      // seeded random input, with the game's invariants checked every frame
    bool autoplay = false;                    // a player bot plays through the game's own input
    std::shared_ptr<const InputTape> replay;  // the tape of --replay, once read
};

enum class OptionsAction { Run, Help, Version, Error };

struct ParsedOptions {
    OptionsAction action = OptionsAction::Run;
    Options options;
    std::string error;  // one line, set with OptionsAction::Error
};

// Reads the arguments after the program's name. Values may follow their option as the next
// argument or after '=' (--fps=60). A repeated option takes its last value, except
// --resize-at, which adds to the list. --help and --version win over anything after them.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// Reads the tape of --replay and lets it set the run: stage size, frame rate, how it began
// and its length (a --frames below the tape's end cuts it short). Empty when it worked, else
// the one-line error naming the file and line.
std::string loadReplay(Options& options);

// The text of --help.
std::string usageText(const std::string& program);

}  // namespace app
