#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "platform/Ptr.h"
#include "platform/Stage.h"

namespace app {

class Autoplay;
class CountingRandom;
class InvariantCheck;
class Monkey;
class FrameClock;
class RunProbe;
class TapeWriter;

// One run of the program's content on a device stage, whatever shows it (window or memory):
// chooses the data folder, makes the stage, starts the content and steps its frames. The
// sound system must be installed before, since the content may play at once. Ending the
// session flushes the store and drops every frame handler and tween, so nothing of it
// outlives the stage and no setting is lost.
//
// Every random draw comes from one source seeded by the session (with --seed's value, the
// tape's, or one from the system), and the seed is logged, so any run can be repeated. A
// recorded run writes the stage's input as it comes; a replayed one feeds the tape's input to
// the stage before the frames it was stamped for.
class Session {
public:
    Session(const Options& options, int deviceWidth, int deviceHeight);
    // The data folder a session of these options uses.
    static std::string dataFolder(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    pf::Stage& stage() { return *stage_; }
    // Gives the stage a new device size, unless it has that size already or the size is empty
    // (a minimised window may report one).
    void resizeStage(int deviceWidth, int deviceHeight);

    // True while the device is too small to hold readable text (under a fifth of the logical
    // stage, where the font engine refuses the sizes): the front end then shows only its clear
    // colour. Said once in the log.
    bool tooSmallToDraw();

    void frame();
    long framesRun() const { return framesRun_; }
    // True once the frame limit of the options is reached, or the player quit.
    bool finished() const;
    // The player closed the program (the window); a quit signal counts the same.
    void quit() { quit_ = true; }
    bool quitting() const;
    // A window size asked for at the frame about to run.
    std::optional<ScheduledResize> resizeDue() const;

    std::uint64_t seed() const { return seed_; }
    bool replaying() const { return options_.replay != nullptr; }
    // Ends the run: feeds the tape's input that came after the last frame, closes the
    // recording, prints the digest of a recorded or replayed run and writes the report.
    // False when the report could not be written or an invariant broke. Runs once; the
    // destructor calls it too.
    bool finish();
    std::uint64_t digest() const;

private:
    void feedTape(long upToFrame);

    const Options options_;
    Ptr<pf::Stage> stage_;
    long framesRun_ = 0;
    bool toldTooSmall_ = false;
    std::uint64_t seed_ = 0;
    CountingRandom* random_ = nullptr;  // owned by the platform's random slot
    FrameClock* clock_ = nullptr;       // owned by the platform's clock slot, when installed
    std::unique_ptr<TapeWriter> recorder_;
    std::unique_ptr<RunProbe> probe_;
    std::unique_ptr<Monkey> monkey_;
    std::unique_ptr<Autoplay> bot_;
    std::unique_ptr<InvariantCheck> invariants_;
    std::size_t nextEvent_ = 0;
    bool finished_ = false;
    bool ownsUrlOpener_ = false;  // the run took the desktop's launcher out of play
    bool quit_ = false;
};

}  // namespace app
