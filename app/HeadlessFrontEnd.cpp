/*
 * Drives a session frame by frame into a bitmap in memory until it finishes, then saves the last
 * picture if asked and turns any failure into exit code 1. Output files are checked before
 * anything starts. The silent sound system goes in before the session is made and is removed only
 * after the inner block has destroyed the session.
 */
#include "app/HeadlessFrontEnd.h"

#include <cstdio>
#include <memory>

#include "app/OutputFiles.h"
#include "app/QuitSignal.h"
#include "app/Session.h"
#include "platform/BitmapData.h"
#include "platform/NullSoundSystem.h"
#include "platform/SoundSystem.h"
#include "render/Renderer.h"

namespace app {

int HeadlessFrontEnd::run() {
    if (!outputFilesWritable(options_)) return 1;
    watchQuitSignals();
    pf::setSoundSystem(std::make_unique<pf::NullSoundSystem>(options_.fps));
    int status = 0;
    {
        Session session(options_, options_.windowWidth, options_.windowHeight);
        auto surface = std::make_unique<pf::BitmapData>(options_.windowWidth, options_.windowHeight, false);
        while (!session.finished()) {
            if (auto resize = session.resizeDue()) session.resizeStage(resize->width, resize->height);
            session.frame();
            // The surface follows the stage, which a replayed resize may have changed too.
            const pf::Stage& stage = session.stage();
            if (surface->width() != stage.stageWidth() || surface->height() != stage.stageHeight()) {
                surface = std::make_unique<pf::BitmapData>(stage.stageWidth(), stage.stageHeight(), false);
            }
            // --no-draw skips the drawing, except of the last frame when it is to be saved.
            if (options_.noDraw && !(options_.screenshot && session.finished())) continue;
            if (session.tooSmallToDraw()) {
                surface->fillRect(pf::Rect{0, 0, static_cast<double>(surface->width()), static_cast<double>(surface->height())},
                                  0xFF000000);
            } else {
                render::drawStageSoftware(stage, *surface);
            }
        }
        // A failed finish sets the exit code but does not stop the screenshot from being saved.
        if (!session.finish()) status = 1;
        if (options_.screenshot && !render::savePng(*surface, *options_.screenshot)) {
            std::fprintf(stderr, "hundred-deep: %s\n", cannotWrite("screenshot", *options_.screenshot).c_str());
            status = 1;
        }
    }
    pf::setSoundSystem(nullptr);
    return status;
}

}  // namespace app
