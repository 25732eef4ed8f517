#pragma once
#include "app/Options.h"

namespace app {

// Runs the content without a window or sound device: every frame is drawn in memory by the
// software renderer, as fast as it goes (game time is counted in frames, so pacing would
// change nothing but the wait). Always ends after the --frames limit.
class HeadlessFrontEnd {
public:
    explicit HeadlessFrontEnd(const Options& options) : options_(options) {}
    // The process's exit code.
    int run();

private:
    const Options options_;
};

}  // namespace app
