#pragma once
#include <array>

#include "core/FloorGrid.h"

struct LayoutRecord;

// The 103 hand-made floor layouts: for each id a wall grid, an object grid and the facing the
// hero takes on arrival. Grids are read grid[row][column]. Entry 0 of each array is unused so
// that a layout id indexes it directly. Built complete by the constructor, read-only after.
class TilesetData {
public:
    static constexpr int SIZE = FLOOR_GRID_SIZE;
    static constexpr int LAYOUT_COUNT = 103;
    static constexpr int REGULAR_LAYOUT_COUNT = 100;

    // Wall codes. Every value above FLOOR is a wall; 2 to 4 only pick the wall's picture.
    static constexpr int FLOOR = 0;
    static constexpr int WALL = 1;
    static constexpr int WALL_LEFT = 2;   // its face ends on its left
    static constexpr int WALL_RIGHT = 3;  // its face ends on its right
    static constexpr int WALL_END = 4;    // its face is one cell wide

    // Object codes; anything below START holds no object.
    static constexpr int START = 6;
    static constexpr int STAIRS = 7;
    static constexpr int MONSTER = 8;
    static constexpr int TREASURE = 9;
    static constexpr int SHOP = 10;
    static constexpr int FINAL_BOSS = 11;

    // Facing codes of the hero's arrival.
    static constexpr int FACING_DOWN = 2;
    static constexpr int FACING_LEFT = 4;
    static constexpr int FACING_UP = 6;
    static constexpr int FACING_RIGHT = 8;

    // The three layouts outside the pools.
    static constexpr int SHOP_FLOOR_TILESET = 101;
    static constexpr int TREASURE_FLOOR_TILESET = 102;
    static constexpr int FINAL_FLOOR_TILESET = 103;

    using Row = std::array<int, SIZE>;
    using Grid = std::array<Row, SIZE>;

    std::array<Grid, LAYOUT_COUNT + 1> _floor{};
    std::array<Grid, LAYOUT_COUNT + 1> _floor_objects{};
    std::array<int, LAYOUT_COUNT + 1> _facing{};

    TilesetData();

    // The map character of one cell, split into its wall code and object code (0 for none).
    // Returns false for a character the legend does not know.
    static bool readCell(char c, int& wall, int& object);
    // The map character that shows a cell with this wall and object code.
    static char cellChar(int wall, int object);

private:
    void addLayout(const LayoutRecord& record);
};
