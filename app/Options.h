#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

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
    bool newQuest = false;  // start a quest on floor 1 at once, past the title
    std::vector<ScheduledResize> resizes;  // in the order given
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

// The text of --help.
std::string usageText(const std::string& program);

}  // namespace app
