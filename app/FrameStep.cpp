/*
 * Runs the frame handlers first, then updates the sound, once per call.
 */
#include "app/FrameStep.h"

#include "platform/FrameDispatcher.h"
#include "platform/SoundSystem.h"

namespace app {

void advanceFrame() {
    pf::frames().dispatch();
    pf::sound().update();
}

}  // namespace app
