#include "app/Content.h"

#include "core/global.h"
#include "platform/FrameDispatcher.h"
#include "title/Main.h"
#include "title/TitleScreen.h"

namespace app {

// The game's entry point. The frame dispatcher holds it for the session, so it ends (and
// takes the game down with it) when the session drops its handlers, while the stage and the
// sound system still exist.
void startContent(const Ptr<pf::Stage>& stage, bool newQuest) {
    auto game = std::make_shared<Main>(stage);
    pf::frames().add(
        game.get(), [] {}, game);
    // As if Enter were pressed on the title and floor 1 chosen, even on a store deep enough for
    // the chooser.
    if (newQuest) global::titleScreen->newQuestOnFirstFloor();
}

void quitContent() { Main::handleQuit(); }

void stopContent() {
    if (global::saveData) global::saveData->flush();
}

}  // namespace app
