#include "dungeon/CellTrigger.h"

#include "dungeon/TilesetData.h"

namespace {

bool fightMayStart(const TriggerHolds& holds) {
    return !holds.stopMovement && !holds.fightRuns && !holds.gameOver && !holds.descending && !holds.messageShown;
}

}  // namespace

CellTrigger cellTrigger(int code, bool liveMonster, const TriggerHolds& holds) {
    if (code == TilesetData::MONSTER || code == TilesetData::FINAL_BOSS)
        return liveMonster && fightMayStart(holds) ? CellTrigger::Fight : CellTrigger::Nothing;
    // The stairs wait only for a fade and for a descent already under way.
    if (code == TilesetData::STAIRS && !holds.stopMovement && !holds.descending) return CellTrigger::Descent;
    return CellTrigger::Nothing;
}
