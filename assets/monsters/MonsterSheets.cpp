/*
 * Turns one MonsterLook into its two bitmaps by asking the pose functions for each cell's pose,
 * drawing it and placing it in a grid.
 */
#include "assets/monsters/MonsterLooks.h"
#include "assets/pixel/MapSprite.h"
#include "assets/pixel/SheetBuilder.h"

namespace assets::monsters {

Ptr<pf::BitmapData> drawBattleSheet(const MonsterLook& look) {
    pixel::SheetBuilder sheet(look.cellWidth, look.frameHeight, SHEET_COLUMNS, look.sheetRows());
    for (int cell = 0; cell < look.attackFrames; ++cell) {
        Pose pose = attackPose(cell, look.attackFrames, look.damageFrame, look.flying);
        // Cells fill left to right, then down: cell 7 lands in column 2, row 1. The temporary
        // canvas lives until place returns.
        sheet.place(cell % SHEET_COLUMNS, cell / SHEET_COLUMNS, *look.draw(look.cellWidth, look.frameHeight, pose).data());
    }
    return sheet.sheet();
}

Ptr<pf::BitmapData> drawMapPicture(const MonsterLook& look) {
    pixel::SheetBuilder sheet(MAP_CELL, look.frameHeight, MAP_CELLS, 1);
    for (int cell = 0; cell < MAP_CELLS; ++cell) {
        pixel::Canvas picture = look.draw(MAP_CELL, look.frameHeight, idlePose(cell, look.flying));
        pixel::finishForMap(picture, look.flying);
        sheet.place(cell, 0, *picture.data());
    }
    return sheet.sheet();
}

}  // namespace assets::monsters
