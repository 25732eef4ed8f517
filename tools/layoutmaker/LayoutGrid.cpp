/*
 * Holds a square dungeon floor as wall codes and object codes, and answers questions about how it
 * can be walked. A wall code of 0 means open floor, and count and find look at objects on open
 * cells alone. The searches spread through neighbours(), which keeps them inside the grid, while
 * applyFaceRule derives the wall codes from the open cells around them.
 */
#include "LayoutGrid.h"

#include <deque>
#include <limits>

#include "dungeon/TilesetData.h"

LayoutGrid LayoutGrid::allWalls() {
    LayoutGrid g;
    for (auto& row : g.wall) row.fill(TilesetData::WALL);
    return g;
}

// The id must be a valid index into the floor, object and facing tables alike.
LayoutGrid LayoutGrid::fromData(const TilesetData& data, int id) {
    LayoutGrid g;
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c) {
            g.wall[r][c] = data._floor[id][r][c];
            const int o = data._floor_objects[id][r][c];
            // Object codes below START are dropped to 0, so they count as no object here.
            g.object[r][c] = o >= TilesetData::START ? o : 0;
        }
    g.facing = data._facing[id];
    return g;
}

std::vector<Cell> LayoutGrid::neighbours(Cell c) {
    std::vector<Cell> out;
    const Cell steps[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    for (Cell s : steps) {
        Cell n{c.row + s.row, c.column + s.column};
        if (n.row >= 0 && n.row < SIZE && n.column >= 0 && n.column < SIZE) out.push_back(n);
    }
    return out;
}

// The result may lie outside the grid, and a facing that is not down, left or up steps right.
Cell LayoutGrid::ahead(Cell c, int facing) {
    switch (facing) {
        case TilesetData::FACING_DOWN: return {c.row + 1, c.column};
        case TilesetData::FACING_LEFT: return {c.row, c.column - 1};
        case TilesetData::FACING_UP: return {c.row - 1, c.column};
        default: return {c.row, c.column + 1};
    }
}

int LayoutGrid::openCount() const { return static_cast<int>(openCells().size()); }

int LayoutGrid::count(int objectCode) const {
    int n = 0;
    for (Cell c : openCells()) n += objectAt(c) == objectCode;
    return n;
}

int LayoutGrid::openNeighbours(Cell c) const {
    int n = 0;
    for (Cell x : neighbours(c)) n += isOpen(x);
    return n;
}

// Takes the first match in row order; a row of -1 tells the caller there is none.
Cell LayoutGrid::find(int objectCode) const {
    for (Cell c : openCells())
        if (objectAt(c) == objectCode) return c;
    return {-1, -1};
}

std::vector<Cell> LayoutGrid::openCells() const {
    std::vector<Cell> out;
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c)
            if (wall[r][c] == 0) out.push_back({r, c});
    return out;
}

// Flood fill over open cells, giving all false when the start is closed. With chestsBlock, a chest
// beside a reached cell is marked but not passed, so cells behind it stay false unless another way
// leads there.
std::vector<std::vector<bool>> LayoutGrid::reach(Cell from, bool chestsBlock) const {
    std::vector<std::vector<bool>> seen(SIZE, std::vector<bool>(SIZE, false));
    if (!isOpen(from)) return seen;
    std::deque<Cell> queue{from};
    seen[from.row][from.column] = true;
    while (!queue.empty()) {
        Cell c = queue.front();
        queue.pop_front();
        for (Cell n : neighbours(c)) {
            if (seen[n.row][n.column] || !isOpen(n)) continue;
            const int o = objectAt(n);
            const bool chest = o == TilesetData::TREASURE || o == TilesetData::SHOP;
            if (chestsBlock && chest) {
                seen[n.row][n.column] = true;  // seen from beside, not walked through
                continue;
            }
            seen[n.row][n.column] = true;
            queue.push_back(n);
        }
    }
    return seen;
}

bool LayoutGrid::allOpenConnected() const {
    const auto cells = openCells();
    if (cells.empty()) return true;
    const auto seen = reach(cells.front(), false);
    for (Cell c : cells)
        if (!seen[c.row][c.column]) return false;
    return true;
}

// Searches for the route from start to stairs with the fewest monsters, whatever its length: a
// long way past one monster beats a short way past two. Chests and shops block the way. Returns
// -1, leaving path untouched, when an end is missing or cut off.
int LayoutGrid::fewestMonsters(std::vector<Cell>* path) const {
    const Cell start = find(TilesetData::START);
    const Cell stairs = find(TilesetData::STAIRS);
    if (start.row < 0 || stairs.row < 0) return -1;
    constexpr int FAR = std::numeric_limits<int>::max();
    std::array<std::array<int, SIZE>, SIZE> cost;
    std::array<std::array<Cell, SIZE>, SIZE> from;
    for (auto& row : cost) row.fill(FAR);
    cost[start.row][start.column] = 0;
    std::deque<Cell> queue{start};
    while (!queue.empty()) {
        Cell c = queue.front();
        queue.pop_front();
        for (Cell n : neighbours(c)) {
            const int o = objectAt(n);
            if (!isOpen(n) || o == TilesetData::TREASURE || o == TilesetData::SHOP) continue;
            const int step = o == TilesetData::MONSTER ? 1 : 0;
            // Demanding a strictly lower cost stops free steps from re-queuing each other for ever
            // and keeps the from links free of loops.
            if (cost[c.row][c.column] + step >= cost[n.row][n.column]) continue;
            cost[n.row][n.column] = cost[c.row][c.column] + step;
            from[n.row][n.column] = c;
            // Free steps go to the front and monster steps to the back, so cheaper cells are
            // expanded first.
            step ? queue.push_back(n) : queue.push_front(n);
        }
    }
    const int best = cost[stairs.row][stairs.column];
    if (best == FAR) return -1;
    if (path) {
        path->clear();
        // Walks back from the stairs, so path runs from stairs to start and leaves out both ends.
        for (Cell c = from[stairs.row][stairs.column]; !(c == start); c = from[c.row][c.column]) path->push_back(c);
    }
    return best;
}

// A wall shows a face only if the cell below is open; the code then names the open sides, so open
// below and left gives WALL_LEFT. Cells outside the grid count as closed, which makes the bottom
// row plain WALL.
int LayoutGrid::faceCode(const LayoutGrid& g, Cell c) {
    const auto open = [&](int r, int col) { return r >= 0 && r < SIZE && col >= 0 && col < SIZE && g.wall[r][col] == 0; };
    if (!open(c.row + 1, c.column)) return TilesetData::WALL;
    const bool left = open(c.row, c.column - 1);
    const bool right = open(c.row, c.column + 1);
    if (left && right) return TilesetData::WALL_END;
    if (left) return TilesetData::WALL_LEFT;
    if (right) return TilesetData::WALL_RIGHT;
    return TilesetData::WALL;
}

void LayoutGrid::applyFaceRule() {
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c)
            if (wall[r][c] != 0) wall[r][c] = faceCode(*this, {r, c});
}
