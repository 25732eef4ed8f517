#pragma once
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/Stage.h"

namespace app {

// A run's input as the stage was fed it, stamped with the number of frames run before it,
// with the seed and the stage's first size: enough to play the run again exactly.
//
// The text form, one record a line ('#' starts a comment line, blank lines are skipped):
//   hundred-deep input 1      first line
//   seed N                    the random source's seed
//   fps N                     frames per second of the run
//   stage W H                 the device size at start
//   start title | start new-quest   whether the run began on the title or in a quest
//   F down X Y | F move X Y | F up X Y    pointer input in device pixels after F frames
//   F key CODE | F activate | F deactivate | F resize W H
//   end F                     the run's length in frames; last line
// Frame stamps never decrease and never pass the end; events stamped with the end itself came
// after the last frame (a press as the window closed) and are fed after it.
struct InputTape {
    struct Event {
        long frame = 0;
        pf::Stage::InputNote note;
    };

    std::uint64_t seed = 0;
    int fps = 30;
    int stageWidth = 0;
    int stageHeight = 0;
    bool newQuest = false;
    std::vector<Event> events;
    long endFrame = 0;
};

// The tape in a file, or a one-line error naming the file and line ("tape.txt:7: ..."), the
// path's control characters escaped. Only a regular file of at most 1 GiB is read, and no
// line may pass 200 characters: a FIFO or a device is refused at once.
struct TapeLoad {
    std::optional<InputTape> tape;
    std::string error;
};
TapeLoad loadTape(const std::string& path);
TapeLoad parseTape(std::istream& in, const std::string& name);

// Writes a tape as it is made: the header at once, each event as it comes, the end line last.
// Lines are flushed as written, so a run that dies still leaves what it had. finish() says
// whether every line reached the file.
class TapeWriter {
public:
    TapeWriter() = default;
    ~TapeWriter();
    TapeWriter(const TapeWriter&) = delete;
    TapeWriter& operator=(const TapeWriter&) = delete;

    bool open(const std::string& path, const InputTape& header);
    void write(long frame, const pf::Stage::InputNote& note);
    bool finish(long endFrame);
    bool isOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// One event as its line (without the frame stamp), e.g. "down 412.5 300".
std::string eventText(const pf::Stage::InputNote& note);

}  // namespace app
