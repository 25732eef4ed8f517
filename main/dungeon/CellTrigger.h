#pragma once

// What the cell the hero stands on starts, tested on every frame the hero stands: a live
// monster or the final boss starts a fight, the stairs the descent. The flags that hold a
// trigger back only delay it; it starts on the first frame they are all down.
enum class CellTrigger { Nothing, Fight, Descent };

// The quest's flags a trigger waits for.
struct TriggerHolds {
    bool stopMovement = false;  // a fade or a closing window: neither a fight nor a descent
    bool fightRuns = false;
    bool gameOver = false;
    bool descending = false;
    bool messageShown = false;  // a message window (the final boss's opening words) comes first
};

// `code` is the layout's object code of the cell; `liveMonster` whether a monster not yet
// beaten stands there.
CellTrigger cellTrigger(int code, bool liveMonster, const TriggerHolds& holds);
