#pragma once

namespace app {

// SIGTERM and SIGINT end the run the way closing the window does: the frame loop stops at
// its next frame and the session takes the game down cleanly, keeping what must be kept.
void watchQuitSignals();
bool quitRequested();

}  // namespace app
