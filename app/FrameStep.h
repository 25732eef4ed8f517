#pragma once

namespace app {

// One frame of the game: every frame handler and tween, then the sound's end notices. The
// front end and the test harness both step frames through this, so tests see the same order.
void advanceFrame();

}  // namespace app
