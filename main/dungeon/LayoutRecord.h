#pragma once
#include <span>

#include "core/FloorGrid.h"

// One hand-made floor layout as the data files write it: the facing the hero takes on arrival
// and a merged map of a row of characters per grid row, row 0 at the top. A cell shows its wall code
// when it is a wall, else the object standing on it, else open floor. The characters are
// read by TilesetData::readCell (legend in docs/layouts.md).
struct LayoutRecord {
    int id;
    int facing;
    char rows[FLOOR_GRID_SIZE][FLOOR_GRID_SIZE + 1];
};

// The layouts of each pool, one data file each.
std::span<const LayoutRecord> templeLayouts();     // ids 1 to 20
std::span<const LayoutRecord> catacombsLayouts();  // ids 21 to 40
std::span<const LayoutRecord> earthCaveLayouts();  // ids 41 to 60
std::span<const LayoutRecord> swampLayouts();      // ids 61 to 80
std::span<const LayoutRecord> volcanoLayouts();    // ids 81 to 100
std::span<const LayoutRecord> specialLayouts();    // ids 101 to 103
