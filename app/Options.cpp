/*
 * Turns the command line into an Options value, or into a help, version or error result. A table
 * pairs an option's name with whether it takes a value and with a function that checks and stores
 * it; parseOptions() walks the arguments once, looks each up and runs that function. Rules that
 * involve two options are tested after the walk, on the finished values, so the order of arguments
 * does not matter to them. The first error ends the parsing. The usage text is written by hand
 * apart from the table, so a new option needs an entry in both.
 */
#include "app/Options.h"

#include "app/NumberText.h"
#include "app/ShownText.h"

#include <charconv>
#include <functional>
#include <sstream>

namespace app {
namespace {

// A side beyond this costs hundreds of megabytes a frame buffer and no screen has it.
constexpr long MAX_SIDE = 8192;
constexpr long MAX_FPS = 1000;
// Bounds both --frames and the frame number of --resize-at. It fits even a 32-bit long, the type
// wholeNumber() returns.
constexpr long MAX_FRAMES = 1000000000;

// Errors travel as plain strings; an empty one means the value was taken.
using Apply = std::function<std::string(Options&, const std::string&)>;

// The name includes its dashes and is matched whole. takesValue decides whether the parser may
// consume the following argument; when it is false, apply is handed an empty string and ignores
// it.
struct OptionRule {
    const char* name;
    bool takesValue;
    Apply apply;
};

// "WxH" with both sides in 1..MAX_SIDE.
bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x', so "1x2x3" leaves "2x3" for the height and is refused there. The
    // outputs are written only once both sides are good, so a failed parse leaves them as they
    // were.
    auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    auto w = wholeNumber(text.substr(0, cross), 1, MAX_SIDE);
    auto h = wholeNumber(text.substr(cross + 1), 1, MAX_SIDE);
    if (!w || !h) return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// An argument as the error line shows it: one line, and cut so a huge argument is not
// printed whole.
std::string echoed(const std::string& text) {
    constexpr std::size_t MAX_ECHO = 60;
    return shownText(text, MAX_ECHO);
}

// The value comes from the user and goes through echoed(); the option and the expected form are
// the table's own text and go in as they are.
std::string badValue(const std::string& option, const std::string& value, const std::string& expected) {
    return "bad value '" + echoed(value) + "' for " + option + ": expected " + expected;
}

// Built on the first call and not changed afterwards, so the pointers findOption() returns into it
// stay valid. --help and --version have no entry because parseOptions() answers them itself.
const std::vector<OptionRule>& optionTable() {
    // clang-format off
    static const std::vector<OptionRule> table = {
        {.name = "--window", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             if (!parseSize(v, o.windowWidth, o.windowHeight)) return badValue("--window", v, "WxH, e.g. 1100x800");
             // Reached only after a good size, so the flag and the two sides change together. If
             // the option is repeated, the last size wins.
             o.windowGiven = true;
             return std::string();
         }},
        {.name = "--fullscreen", .takesValue = false, .apply = [](Options& o, const std::string&) {
             o.fullscreen = true;
             return std::string();
         }},
        {.name = "--fps", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             auto fps = wholeNumber(v, 1, MAX_FPS);
             if (!fps) return badValue("--fps", v, "a whole number from 1 to 1000");
             o.fps = static_cast<int>(*fps);
             return std::string();
         }},
        {.name = "--data-dir", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             // A missing value is caught before the rule runs, but "--data-dir=" or an empty
             // argument still gets here. The file options below test for the same case.
             if (v.empty()) return badValue("--data-dir", v, "a folder");
             o.dataDir = v;
             return std::string();
         }},
        {.name = "--frames", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             auto frames = wholeNumber(v, 1, MAX_FRAMES);
             if (!frames) return badValue("--frames", v, "a whole number of at least 1");
             o.frames = *frames;
             return std::string();
         }},
        {.name = "--screenshot", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             if (v.empty()) return badValue("--screenshot", v, "a PNG file name");
             o.screenshot = v;
             return std::string();
         }},
        {.name = "--headless", .takesValue = false, .apply = [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {.name = "--new-quest", .takesValue = false, .apply = [](Options& o, const std::string&) {
             o.newQuest = true;
             return std::string();
         }},
        {.name = "--resize-at", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             // "150:900x700" gives frame 150 and a size of 900 by 700. Without a colon the frame
             // stays empty, and the || below then skips the size, so the npos position is not used
             // to cut the text.
             auto colon = v.find(':');
             ScheduledResize r;
             auto frame = colon == std::string::npos ? std::nullopt : wholeNumber(v.substr(0, colon), 1, MAX_FRAMES);
             if (!frame || !parseSize(v.substr(colon + 1), r.width, r.height)) {
                 return badValue("--resize-at", v, "N:WxH, e.g. 150:900x700");
             }
             r.frame = *frame;
             // Filled in a local first, so a bad size adds nothing to the list. Repeats are kept
             // in command-line order, not sorted by frame.
             o.resizes.push_back(r);
             return std::string();
         }},
        {.name = "--seed", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             // Uses seedNumber() because the upper half of the 64-bit range does not fit in a
             // long.
             auto seed = seedNumber(v);
             if (!seed) return badValue("--seed", v, "a whole number from 0 to 18446744073709551615");
             o.seed = *seed;
             return std::string();
         }},
        {.name = "--record", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             if (v.empty()) return badValue("--record", v, "a file name");
             o.recordFile = v;
             return std::string();
         }},
        {.name = "--replay", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             if (v.empty()) return badValue("--replay", v, "a file name");
             o.replayFile = v;
             return std::string();
         }},
        {.name = "--report", .takesValue = true, .apply = [](Options& o, const std::string& v) {
             if (v.empty()) return badValue("--report", v, "a file name");
             o.reportFile = v;
             return std::string();
         }},
        {.name = "--no-draw", .takesValue = false, .apply = [](Options& o, const std::string&) {
             o.noDraw = true;
             return std::string();
         }},
        {.name = "--monkey", .takesValue = false, .apply = [](Options& o, const std::string&) {
             o.monkey = true;
             return std::string();
         }},
        {.name = "--autoplay", .takesValue = false, .apply = [](Options& o, const std::string&) {
             o.autoplay = true;
             return std::string();
         }},
    };
    // clang-format on
    return table;
}

// Exact match only: a shortened name such as "--win" finds nothing and gives null.
const OptionRule* findOption(const std::string& name) {
    for (const auto& rule : optionTable()) {
        if (name == rule.name) return &rule;
    }
    return nullptr;
}

// Starts from a fresh result, so options already taken before the error do not reach the caller.
ParsedOptions failure(std::string message) {
    ParsedOptions result;
    result.action = OptionsAction::Error;
    result.error = std::move(message);
    return result;
}

}  // namespace

// Arguments are handled left to right and the first one that settles the outcome wins: "--help
// --fps 0" shows the help, while "--fps 0 --help" reports the bad value.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Compared with the whole argument, so "--help=1" goes on to the table and ends as an
        // unknown option.
        if (arg == "--help" || arg == "-h") return {.action = OptionsAction::Help, .options = {}, .error = {}};
        if (arg == "--version") return {.action = OptionsAction::Version, .options = {}, .error = {}};

        // Cuts at the first '=', so a value may hold more of them: "--data-dir=a=b" gives "a=b".
        // With no '=' the position is npos and the name is the whole argument.
        auto equals = arg.find('=');
        std::string name = arg.substr(0, equals);
        const OptionRule* rule = arg.rfind("--", 0) == 0 ? findOption(name) : nullptr;
        if (!rule) {
            // For an unknown option only the part before '=' is shown: "-x=5" is reported as "-x".
            return failure(arg.rfind("-", 0) == 0 ? "unknown option " + echoed(name)
                                                  : "unexpected argument '" + echoed(arg) + "'");
        }
        std::string value;
        if (equals != std::string::npos) {
            // Tests for the '=' itself, so "--headless=" is refused although its value is empty.
            if (!rule->takesValue) return failure(name + " takes no value");
            value = arg.substr(equals + 1);
        } else if (rule->takesValue) {
            if (i + 1 >= args.size()) return failure(name + " needs a value");
            // The next argument is taken whatever it looks like, dashes included: in "--fps
            // --help" the rule for --fps gets "--help" and refuses it. Advancing i keeps the value
            // from being read again as an option.
            value = args[++i];
        }
        if (std::string error = rule->apply(result.options, value); !error.empty()) return failure(error);
    }
    Options& o = result.options;
    // These tests come before headless is derived below, so a clash is reported by the names the
    // user typed. The derived flag then counts for the --frames test: "--no-draw" alone fails with
    // the message about --headless.
    if (o.recordFile && o.replayFile) return failure("--record and --replay cannot be used together");
    if (o.replayFile && o.seed) return failure("--seed cannot be used with --replay: the tape carries its seed");
    if (o.monkey && o.autoplay) return failure("--monkey and --autoplay cannot be used together");
    if (o.replayFile && o.autoplay) return failure("--autoplay cannot be used with --replay: the tape holds the bot's input");
    if (o.replayFile && o.monkey) return failure("--monkey cannot be used with --replay: the tape holds the monkey's input");
    if (o.replayFile && o.newQuest) return failure("--new-quest cannot be used with --replay: the tape says how it began");
    // A replay and a run that draws nothing have no window.
    if (o.replayFile || o.noDraw) o.headless = true;
    // A run without a window and without an end would never stop; a replay ends with its tape.
    if (o.headless && !o.frames && !o.replayFile) return failure("--headless needs --frames N");
    return result;
}

// Returns the text and prints nothing. The limits and defaults quoted in it are plain words: a
// change to MAX_SIDE, for one, must be repeated here by hand.
std::string usageText(const std::string& program) {
    std::ostringstream out;
    out << "Usage: " << program << " [options]\n"
        << "\n"
        << "  --window WxH       window size in pixels (default 1100x800; at most the display\n"
        << "                     and 8192 a side)\n"
        << "  --fullscreen       start in desktop fullscreen (F11 or Alt+Enter toggles it)\n"
        << "  --fps N            frames per second (default 30)\n"
        << "  --data-dir DIR     folder for the saved game (default $HUNDRED_DEEP_DATA_DIR,\n"
        << "                     else $XDG_DATA_HOME/hundred-deep, else ~/.local/share/hundred-deep)\n"
        << "  --frames N         quit after N frames\n"
        << "  --screenshot FILE  write the last frame to FILE as PNG\n"
        << "  --headless         no window and no sound: draw in memory (needs --frames)\n"
        << "  --new-quest        start a quest on floor 1 at once, past the title screen\n"
        << "  --help             show this text\n"
        << "  --version          show the version\n"
        << "\n"
        << "Test options:\n"
        << "  --resize-at N:WxH  resize the window to WxH at frame N (may be repeated)\n"
        << "  --seed N           seed every random draw with N (the seed in use is always logged)\n"
        << "  --record FILE      write the run's input, frame by frame, with its seed to FILE\n"
        << "  --replay FILE      play a recorded run again exactly, without a window\n"
        << "  --report FILE      write a JSON summary of the run to FILE at exit\n"
        << "  --no-draw          run headless without drawing frames (the state stays the same)\n"
        << "  --monkey           feed seeded random input and check the game's invariants every frame\n"
        << "  --autoplay         let a player bot play through the game's own taps (invariants checked)\n";
    return out.str();
}

}  // namespace app
