#include "dungeon/Treasure.h"

#include "assets/AssetLibrary.h"

Treasure::Treasure(int column, int row) : MapObject(column, row, OBJ_CHEST) {
    auto& library = assets::AssetLibrary::instance();
    chest = library.bitmap("redchest");
    status_copy = library.bitmap("redchest");
    showCell(*chest, 0);
    showCell(*status_copy, 0);
    addChild(chest);
}

void Treasure::loadActivated() {
    gone = true;
    showCell(*chest, OPEN_CELL);
    stopFloorHandlers();
}

void Treasure::showCell(pf::Bitmap& picture, int cell) {
    picture.scrollRect = pf::Rect{static_cast<double>(CELL * cell), 0, CELL, CELL};
}
