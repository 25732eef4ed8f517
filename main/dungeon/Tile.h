#pragma once

// One cell of the path search's grid, taken from the current layout when the floor is built:
// whether it is a wall, the object code the layout puts there, and which of its sides are
// closed by the grid's border or a wall beyond. Whether a path may cross it is asked anew at
// every search, since defeated monsters and taken treasure stop blocking.
class Tile {
public:
    bool wall = false;
    int lev_x;    // layout column 0..10
    int lev_y;    // layout row 0..10
    int obj = 0;  // the layout's object code here (TilesetData::START ... FINAL_BOSS), 0 for none
    bool upBlocked = false;
    bool downBlocked = false;
    bool leftBlocked = false;
    bool rightBlocked = false;

    // Reads the cell from the registry's current layout.
    Tile(int column, int row);

    // Whether a path may pass through the cell as the map stands now.
    bool isAGoodPath() const;
};
