#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/FloorGrid.h"

class TilesetData;

struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};

// A layout being made or inspected: wall codes, object codes and the arrival facing, with the
// measures the pools are made to.
class LayoutGrid {
public:
    static constexpr int SIZE = FLOOR_GRID_SIZE;

    std::array<std::array<int, SIZE>, SIZE> wall{};
    std::array<std::array<int, SIZE>, SIZE> object{};
    int facing = 0;

    static LayoutGrid allWalls();
    static LayoutGrid fromData(const TilesetData& data, int id);

    static bool inside(Cell c) { return c.row > 0 && c.row < SIZE - 1 && c.column > 0 && c.column < SIZE - 1; }
    static std::vector<Cell> neighbours(Cell c);  // the in-grid ones, left, up, right, down
    static Cell ahead(Cell c, int facing);

    bool isOpen(Cell c) const { return wall[c.row][c.column] == 0; }
    int objectAt(Cell c) const { return object[c.row][c.column]; }
    int openCount() const;
    int count(int objectCode) const;
    int openNeighbours(Cell c) const;
    Cell find(int objectCode) const;
    std::vector<Cell> openCells() const;

    // Open cells reachable from `from` over open cells; with `chestsBlock`, treasure and the
    // stall stop the walk (a chest can be opened from beside it, never crossed).
    std::vector<std::vector<bool>> reach(Cell from, bool chestsBlock) const;
    bool allOpenConnected() const;
    // Fewest monsters crossed from start to stairs, chests blocking; -1 when no way exists.
    // `path` receives one such way, start and stairs excluded.
    int fewestMonsters(std::vector<Cell>* path = nullptr) const;

    // Sets codes 2 to 4 on walls that show a face over open floor.
    void applyFaceRule();
    static int faceCode(const LayoutGrid& g, Cell c);
};
