#pragma once
#include "dungeon/MapObject.h"

// A treasure on its cell. For now every treasure is a closed item chest with nothing drawn
// for it; the kinds, their contents and the openings come with the treasure's own code.
class Treasure : public MapObject {
public:
    static constexpr int CELL = 35;
    static constexpr int OPEN_CELL = 4;  // the open chest on the `redchest` sheet

    Ptr<pf::Bitmap> chest;

    // For the 0-based cell.
    Treasure(int column, int row);

    // Shows the chest open and marks it taken.
    void loadActivated() override;

private:
    void showCell(pf::Bitmap& picture, int cell);
};
