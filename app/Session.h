#pragma once
#include <optional>

#include "app/Options.h"
#include "platform/Ptr.h"
#include "platform/Stage.h"

namespace app {

// One run of the program's content on a device stage, whatever shows it (window or memory):
// chooses the data folder, makes the stage, starts the content and steps its frames. The
// sound system must be installed before, since the content may play at once. Ending the
// session drops every frame handler and tween, so nothing of it outlives the stage.
class Session {
public:
    Session(const Options& options, int deviceWidth, int deviceHeight);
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
    // True once the frame limit of the options is reached.
    bool finished() const;
    // A window size asked for at the frame about to run.
    std::optional<ScheduledResize> resizeDue() const;

private:
    const Options options_;
    Ptr<pf::Stage> stage_;
    long framesRun_ = 0;
    bool toldTooSmall_ = false;
};

}  // namespace app
