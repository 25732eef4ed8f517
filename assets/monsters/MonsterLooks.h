#pragma once
#include <vector>

#include "assets/MapCell.h"
#include "assets/monsters/Pose.h"
#include "assets/pixel/Canvas.h"

namespace assets::monsters {

constexpr int MAP_CELL = assets::MAP_CELL;  // width of a map picture cell
constexpr int MAP_CELLS = 4;                // idle cells of a map picture
constexpr int SHEET_COLUMNS = 5;

// One monster kind as the pictures see it: its two symbols, the cell layout the game cuts
// the sheets by, and the routine that draws one cell of it in a pose. Pictures face left,
// toward the hero, and stand centred in their cell.
struct MonsterLook {
    const char* mapSymbol;
    const char* sheetSymbol;
    int cellWidth;
    int frameHeight;
    int attackFrames;
    int damageFrame;
    bool flying;
    pixel::Canvas (*draw)(int width, int height, const Pose& pose);

    int sheetRows() const { return (attackFrames + SHEET_COLUMNS - 1) / SHEET_COLUMNS; }
};

// Every kind, in bestiary order (kind id - 1).
const std::vector<MonsterLook>& monsterLooks();

// The battle sheet: attackFrames cells, five a row, cellWidth by frameHeight.
Ptr<pf::BitmapData> drawBattleSheet(const MonsterLook& look);
// The map picture: four idle cells in a row, 35 by frameHeight.
Ptr<pf::BitmapData> drawMapPicture(const MonsterLook& look);

}  // namespace assets::monsters
