#pragma once

// Stand-ins for the reset after a quest and the return to the title, until the quest's own
// exits land: the reset replaces what one quest used with fresh tables, and the way back
// begins a fresh quest at once, so a game over never leaves the player stuck.
namespace QuestExitStandIns {

void resetEverything();
void returnToTitleScreen();

}  // namespace QuestExitStandIns
