#pragma once
#include "platform/Ptr.h"
#include "platform/Stage.h"

namespace app {

// Puts what the program shows onto a freshly made device stage; with `newQuest` the game goes
// straight into a quest on floor 1.
void startContent(const Ptr<pf::Stage>& stage, bool newQuest = false);
// Keeps what the game has not written yet before the program ends: settings changed during
// play (the zoom, the help flags) wait for the store's next flush otherwise.
void stopContent();
// The player closes the program: a quest under way is saved as the game's own exits save it.
// Not for a run that ends at its frame limit, which leaves the store as play left it.
void quitContent();

}  // namespace app
