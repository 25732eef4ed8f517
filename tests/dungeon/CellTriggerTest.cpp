#include "dungeon/CellTrigger.h"

#include <gtest/gtest.h>

#include "dungeon/TilesetData.h"

namespace {

// Which flag holds back which trigger: every flag holds a fight, only a fade and a descent
// under way hold the stairs, and a beaten monster or an empty cell starts nothing.
TEST(CellTrigger, EachFlagHoldsBackTheTriggersItShould) {
    struct Case {
        const char* what;
        TriggerHolds holds;
        CellTrigger monster;  // on a live monster (the final boss alike)
        CellTrigger stairs;
    };
    const CellTrigger F = CellTrigger::Fight, D = CellTrigger::Descent, N = CellTrigger::Nothing;
    const Case cases[] = {
        {.what = "nothing held", .holds = {}, .monster = F, .stairs = D},
        {.what = "a fade", .holds = {.stopMovement = true}, .monster = N, .stairs = N},
        {.what = "a fight", .holds = {.fightRuns = true}, .monster = N, .stairs = D},
        {.what = "game over", .holds = {.gameOver = true}, .monster = N, .stairs = D},
        {.what = "a descent", .holds = {.descending = true}, .monster = N, .stairs = N},
        {.what = "a message", .holds = {.messageShown = true}, .monster = N, .stairs = D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cellTrigger(TilesetData::MONSTER, true, c.holds), c.monster);
        EXPECT_EQ(cellTrigger(TilesetData::FINAL_BOSS, true, c.holds), c.monster);
        EXPECT_EQ(cellTrigger(TilesetData::STAIRS, false, c.holds), c.stairs);
        EXPECT_EQ(cellTrigger(TilesetData::MONSTER, false, c.holds), N);
        for (const int code : {TilesetData::TREASURE, TilesetData::SHOP}) EXPECT_EQ(cellTrigger(code, false, c.holds), N) << code;
    }
}

}  // namespace
