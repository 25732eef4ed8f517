/*
 * Reads and writes recorded input as lines of text. Loading takes a file whole into memory, parses
 * it line by line into an InputTape, and copies the tape's settings into the options for a replay.
 * Recording goes the other way: open writes the header lines, write adds one line per event, and
 * finish adds the end line without which the parser refuses a tape. Both directions share one
 * table of event names, so what is written can be read back. Load errors travel as text, with an
 * empty string for success.
 */
#include "app/InputTape.h"

#include "app/NumberText.h"
#include "app/Options.h"
#include "app/ShownText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace app {
namespace {

using Kind = pf::Stage::InputNote::Kind;

// Written by TapeWriter::open and compared as a whole line by parseTape, so both change together.
constexpr const char* HEADER = "hundred-deep input 1";
constexpr std::size_t MAX_LINE = 200;
constexpr long MAX_FRAME = 1000000000;
constexpr double MAX_COORDINATE = 100000;
// The largest 32-bit signed value, so an accepted code fits the int it is cast to.
constexpr long MAX_KEY = 2147483647;
constexpr long MAX_SIDE = 8192;
constexpr std::size_t MAX_EVENTS = 20000000;
// Twenty million events at their longest lines fit well within this.
constexpr std::size_t MAX_TAPE_BYTES = std::size_t{1} << 30;

struct KindName {
    Kind kind;
    const char* name;
    int numbers;  // how many numbers follow the name
};

// The number counts here must agree with the words readEvent takes and eventText writes for each
// kind.
constexpr KindName KIND_NAMES[] = {
    {.kind = Kind::Down, .name = "down", .numbers = 2},
    {.kind = Kind::Move, .name = "move", .numbers = 2},
    {.kind = Kind::Up, .name = "up", .numbers = 2},
    {.kind = Kind::Key, .name = "key", .numbers = 1},
    {.kind = Kind::Activate, .name = "activate", .numbers = 0},
    {.kind = Kind::Deactivate, .name = "deactivate", .numbers = 0},
    {.kind = Kind::Resize, .name = "resize", .numbers = 2},
};

const KindName* kindNamed(const std::string& name) {
    for (const auto& entry : KIND_NAMES) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

// A kind missing from the table would be written under the first entry's name, so a new kind needs
// an entry.
const KindName& nameOf(Kind kind) {
    for (const auto& entry : KIND_NAMES) {
        if (entry.kind == kind) return entry;
    }
    return KIND_NAMES[0];
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// The next line, without its newline; false at the end of the input. Reading stops one
// character past the longest line allowed, so an endless line costs nothing to refuse.
bool nextLine(std::istream& in, std::string& line) {
    using Traits = std::char_traits<char>;
    // Works on the stream's buffer directly, so the end of input shows in the return value and not
    // in the stream's state.
    line.clear();
    std::streambuf& buffer = *in.rdbuf();
    for (auto c = buffer.sbumpc(); !Traits::eq_int_type(c, Traits::eof()); c = buffer.sbumpc()) {
        if (c == '\n') return true;
        line += Traits::to_char_type(c);
        // Returns with 201 characters, which is how parseTape knows the line is too long. A
        // carriage return at the end counts towards the limit.
        if (line.size() > MAX_LINE) return true;
    }
    // A last line without a newline still counts as a line.
    return !line.empty();
}

// The whole of a regular file, read without blocking on anything else: a FIFO with no writer
// would hold a plain open for ever, and a device such as /dev/zero never ends.
std::optional<std::string> readTapeFile(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::string("cannot read the file: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    struct stat status {};
    // Asks about the open descriptor and not the path, so the file tested is the file read.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = "not a regular file";
    } else if (static_cast<std::uintmax_t>(status.st_size) > MAX_TAPE_BYTES) {
        why = "larger than 1 GiB, the most a tape may hold";
    } else {
        // Read to the cap and one byte past it, in case the file grew since it was measured.
        text.resize(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t got = 0;
        while (why.empty() && got <= MAX_TAPE_BYTES) {
            // Grows only when full, to at most one byte past the cap. There is thus always room
            // for at least one byte; a read of none would return 0 and look like the end of the
            // file.
            if (got == text.size()) text.resize(std::min(text.size() * 2, MAX_TAPE_BYTES + 1));
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n > 0) {
                got += static_cast<std::size_t>(n);
            } else if (n == 0) {
                // A read interrupted by a signal is no error and goes round again.
                break;
            } else if (errno != EINTR) {
                why = std::string("cannot read the file: ") + std::strerror(errno);
            }
        }
        text.resize(got);
        if (why.empty() && got > MAX_TAPE_BYTES) why = "larger than 1 GiB, the most a tape may hold";
    }
    ::close(fd);
    // The branches above only set the reason, so the descriptor is closed on every path before the
    // result is chosen.
    if (!why.empty()) return std::nullopt;
    return text;
}

std::optional<double> coordinate(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole word, so "12px" fails. from_chars also accepts "inf" and
    // "nan", which the finite test refuses.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || std::fabs(value) > MAX_COORDINATE) {
        return std::nullopt;
    }
    return value;
}

// to_chars without a precision gives the shortest text that reads back as the same double, so a
// replayed point equals the recorded one exactly.
std::string shortest(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

// Reads one event's name and numbers (the words after the frame stamp).
std::string readEvent(const std::vector<std::string>& w, pf::Stage::InputNote& note) {
    // The caller has made sure that there is a second word.
    const KindName* kind = kindNamed(w[1]);
    if (!kind) return "unknown event '" + (w[1].size() > 20 ? w[1].substr(0, 20) + "..." : w[1]) + "'";
    // For "5 down 10 20" there are 4 words, 2 + 2. Passing this test is what lets the cases below
    // index the words freely.
    if (static_cast<int>(w.size()) != 2 + kind->numbers) {
        return std::string(kind->name) + " takes " + std::to_string(kind->numbers) + " number(s)";
    }
    note = pf::Stage::InputNote{.kind = kind->kind};
    switch (kind->kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up: {
            auto x = coordinate(w[2]);
            auto y = coordinate(w[3]);
            if (!x || !y) return "a point needs two finite numbers within 100000";
            note.x = *x;
            note.y = *y;
            break;
        }
        case Kind::Key: {
            auto code = wholeNumber(w[2], 0, MAX_KEY);
            if (!code) return "a key code is a whole number from 0 to 2147483647";
            note.code = static_cast<int>(*code);
            break;
        }
        case Kind::Resize: {
            auto width = wholeNumber(w[2], 1, MAX_SIDE);
            auto height = wholeNumber(w[3], 1, MAX_SIDE);
            if (!width || !height) return "a size is two whole numbers from 1 to 8192";
            // A resize carries its width and height in the note's x and y; eventText turns them
            // back into whole numbers.
            note.x = static_cast<double>(*width);
            note.y = static_cast<double>(*height);
            break;
        }
        case Kind::Activate:
        case Kind::Deactivate: break;
    }
    return {};
}

}  // namespace

// The inverse of readEvent, without the frame stamp, which TapeWriter::write puts in front.
std::string eventText(const pf::Stage::InputNote& note) {
    const KindName& kind = nameOf(note.kind);
    std::string text = kind.name;
    switch (note.kind) {
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            text += ' ';
            text += shortest(note.x);
            text += ' ';
            text += shortest(note.y);
            break;
        case Kind::Resize:
            text += ' ';
            text += std::to_string(static_cast<long>(note.x));
            text += ' ';
            text += std::to_string(static_cast<long>(note.y));
            break;
        case Kind::Key:
            text += ' ';
            text += std::to_string(note.code);
            break;
        case Kind::Activate:
        case Kind::Deactivate: break;
    }
    return text;
}

// One pass with a flag for each header line. The four settings may come in any order, each once;
// events need all four, so a setting after the first event is always a repeat and refused.
TapeLoad parseTape(std::istream& in, const std::string& name) {
    InputTape tape;
    bool header = false, seed = false, fps = false, stage = false, start = false, ended = false;
    long lineNumber = 0;
    auto fail = [&](const std::string& why) {
        return TapeLoad{.tape = std::nullopt, .error = name + ":" + std::to_string(lineNumber) + ": " + why};
    };
    std::string line;
    while (nextLine(in, line)) {
        ++lineNumber;
        if (line.size() > MAX_LINE) return fail("line longer than 200 characters");
        // Unsigned, so bytes from 0x80 up, as in UTF-8 comments, do not turn negative and count as
        // control characters.
        for (unsigned char c : line) {
            if (c < 0x20 && c != '\t' && c != '\r') return fail("control character in the line");
        }
        // Lets tapes with CRLF line ends through; it must come before the header comparison, which
        // is exact.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and comments are skipped anywhere, even before the header and after the end
        // line. A '#' counts only as the first character.
        if (line.empty() || line.front() == '#') continue;
        const auto w = words(line);
        if (w.empty()) continue;
        if (!header) {
            if (line != HEADER) return fail("expected the first line 'hundred-deep input 1'");
            header = true;
            continue;
        }
        if (ended) return fail("nothing may follow the end line");
        if (w[0] == "seed") {
            if (seed || w.size() != 2) return fail(seed ? "a second seed line" : "seed takes one number");
            auto value = seedNumber(w[1]);
            if (!value) return fail("the seed is a whole number from 0 to 18446744073709551615");
            tape.seed = *value;
            seed = true;
        } else if (w[0] == "fps") {
            // A wrong number of words becomes an empty value, so it shares the message of a bad
            // number.
            auto value = w.size() == 2 ? wholeNumber(w[1], 1, 1000) : std::nullopt;
            if (fps || !value) return fail(fps ? "a second fps line" : "fps is a whole number from 1 to 1000");
            tape.fps = static_cast<int>(*value);
            fps = true;
        } else if (w[0] == "stage") {
            auto width = w.size() == 3 ? wholeNumber(w[1], 1, MAX_SIDE) : std::nullopt;
            auto height = w.size() == 3 ? wholeNumber(w[2], 1, MAX_SIDE) : std::nullopt;
            if (stage || !width || !height) {
                return fail(stage ? "a second stage line" : "stage is two whole numbers from 1 to 8192");
            }
            tape.stageWidth = static_cast<int>(*width);
            tape.stageHeight = static_cast<int>(*height);
            stage = true;
        } else if (w[0] == "start") {
            const bool known = w.size() == 2 && (w[1] == "title" || w[1] == "new-quest");
            if (start || !known) return fail(start ? "a second start line" : "start is 'title' or 'new-quest'");
            tape.newQuest = w[1] == "new-quest";
            start = true;
        } else if (w[0] == "end") {
            auto value = w.size() == 2 ? wholeNumber(w[1], 1, MAX_FRAME) : std::nullopt;
            if (!value) return fail("end is a whole number of frames, at least 1");
            // An event on the end frame itself is accepted.
            if (!tape.events.empty() && tape.events.back().frame > *value) {
                return fail("the end comes before the last event");
            }
            tape.endFrame = *value;
            ended = true;
        } else {
            if (!seed || !fps || !stage || !start) return fail("events come after the seed, fps, stage and start lines");
            auto frame = wholeNumber(w[0], 0, MAX_FRAME);
            if (!frame) return fail("expected a frame number, a header line or the end line");
            if (w.size() < 2) return fail("a frame number needs an event");
            // Several events may share a frame; they keep the order of their lines.
            if (!tape.events.empty() && *frame < tape.events.back().frame) {
                return fail("frame numbers must not decrease");
            }
            if (tape.events.size() >= MAX_EVENTS) return fail("more than 20000000 events");
            InputTape::Event event{.frame = *frame, .note = {}};
            if (std::string why = readEvent(w, event.note); !why.empty()) return fail(why);
            tape.events.push_back(event);
        }
    }
    ++lineNumber;
    if (!header) return fail("empty tape: expected 'hundred-deep input 1'");
    if (!seed || !fps || !stage || !start) return fail("the tape lacks its seed, fps, stage or start line");
    if (!ended) return fail("the tape has no end line (was the recording cut short?)");
    return TapeLoad{.tape = std::move(tape), .error = {}};
}

TapeLoad loadTape(const std::string& path) {
    // The path as the messages show it: a newline in it must not split the line.
    const std::string name = shownText(path);
    std::string why;
    std::optional<std::string> text = readTapeFile(path, why);
    if (!text) return TapeLoad{.tape = std::nullopt, .error = name + ": " + why};
    std::istringstream in(std::move(*text));
    return parseTape(in, name);
}

std::string loadReplay(Options& options) {
    if (!options.replayFile) return {};
    TapeLoad load = loadTape(*options.replayFile);
    // Returns before any option is touched, so a tape that fails to load leaves the options as
    // they were.
    if (!load.tape) return load.error;
    const InputTape& tape = *load.tape;
    options.windowWidth = tape.stageWidth;
    options.windowHeight = tape.stageHeight;
    options.fps = tape.fps;
    options.newQuest = tape.newQuest;
    // The tape's end caps the run but a shorter limit stands: with an end at 500, a limit of 100
    // stays 100 and one of 900 becomes 500.
    if (!options.frames || *options.frames > tape.endFrame) options.frames = tape.endFrame;
    // Has to come last: the move empties the tape that the lines above read through the reference.
    options.replay = std::make_shared<const InputTape>(std::move(*load.tape));
    return {};
}

// Closes a recording that finish never reached; it has no end line, so parseTape will refuse it.
TapeWriter::~TapeWriter() {
    if (file_) std::fclose(file_);
}

bool TapeWriter::open(const std::string& path, const InputTape& header) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    std::fprintf(file_, "%s\nseed %llu\nfps %d\nstage %d %d\nstart %s\n", HEADER, static_cast<unsigned long long>(header.seed),
                 header.fps, header.stageWidth, header.stageHeight, header.newQuest ? "new-quest" : "title");
    // A header that cannot be flushed does not fail the opening; the failure is remembered and
    // makes finish return false.
    failed_ = std::fflush(file_) != 0;
    return true;
}

void TapeWriter::write(long frame, const pf::Stage::InputNote& note) {
    if (!file_) return;
    std::fprintf(file_, "%ld %s\n", frame, eventText(note).c_str());
    // Flushed for each event, so a run that dies leaves its events up to that point in the file.
    // One failure marks the whole recording as failed.
    if (std::fflush(file_) != 0) failed_ = true;
}

bool TapeWriter::finish(long endFrame) {
    if (!file_) return false;
    // The parser wants an end of at least 1, so a run of 0 frames is written as 1.
    std::fprintf(file_, "end %ld\n", endFrame < 1 ? 1 : endFrame);
    // Has to be asked before fclose, after which the stream may not be used. Closing can fail too,
    // as it writes out what is still buffered.
    const bool written = !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    // Keeps the destructor from closing the file again and makes later writes do nothing.
    file_ = nullptr;
    return written && closed && !failed_;
}

}  // namespace app
