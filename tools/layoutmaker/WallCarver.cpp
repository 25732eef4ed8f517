/*
 * Carves the bare floor for a layout. Each style draws its own pattern, then the number of open
 * cells is brought to the target while the floor stays in one piece. Most styles open the whole
 * inside, add walls and join what those cut apart; the catacombs grow from solid rock instead.
 * Randomness decides each shape, so a carve may fail, and the caller is expected to try again. The
 * outer wall stays closed because openCell and closeCell ignore cells outside the inner floor.
 */
#include "WallCarver.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int AXIS = 5;  // the temple's mirror column

int wallNeighbours(const LayoutGrid& g, Cell c) { return 4 - g.openNeighbours(c); }

}  // namespace

std::optional<LayoutGrid> WallCarver::carve(PoolStyle style, int open, bool sealedCell) {
    LayoutGrid g = LayoutGrid::allWalls();
    // The sealed cell counts as open but is added at the end: a target of 57 means 56 joined cells
    // and one apart.
    const int joined = sealedCell ? open - 1 : open;
    // Rock grows onto rock: a cell with three walls beside it weighs 10, one with none weighs 1,
    // so closed cells gather into lumps.
    const Weight shore = [](const LayoutGrid& grid, Cell c) { return 1.0 + wallNeighbours(grid, c) * wallNeighbours(grid, c); };
    const Weight even = [](const LayoutGrid&, Cell) { return 1.0; };
    // Walls grow along their line, so lines stay thin and long.
    const Weight inLine = [](const LayoutGrid& grid, Cell c) {
        const bool across = !grid.isOpen({c.row, c.column - 1}) || !grid.isOpen({c.row, c.column + 1});
        const bool along = !grid.isOpen({c.row - 1, c.column}) || !grid.isOpen({c.row + 1, c.column});
        // Walls on exactly one axis mean the cell would lengthen a line. Walls on both would make
        // a corner, and none at all a lone block, so those are rare.
        return across != along ? 6.0 : 0.2;
    };
    bool ok = true;
    switch (style) {
        case PoolStyle::TEMPLE:
            temple(g);
            ok = reachCount(g, joined, true, inLine, even);
            break;
        case PoolStyle::CATACOMBS:
            // This style steers its own count, so the result is merely checked.
            catacombs(g, joined);
            ok = g.openCount() == joined;
            break;
        case PoolStyle::EARTH_CAVE:
            earthCave(g);
            ok = reachCount(g, joined, false, shore, even);
            break;
        case PoolStyle::SWAMP:
            swamp(g);
            ok = reachCount(g, joined, false, shore, even);
            break;
        case PoolStyle::VOLCANO:
            volcano(g);
            ok = reachCount(g, joined, false, inLine, even);
            break;
    }
    // Must come before sealing, since the sealed cell would fail the connection test.
    if (!ok || !g.allOpenConnected()) return std::nullopt;
    if (sealedCell && !sealOne(g)) return std::nullopt;
    return g;
}

// A symmetric hall of dressed stone: thin walls split it into rooms with doorways on the
// axis or in mirrored pairs, side walls make aisles, pillars stand in the wide spaces. Only
// the left half is drawn; the right mirrors it.
void WallCarver::temple(LayoutGrid& g) {
    // Mirroring opens the full 9 by 9 hall, 81 cells, to be cut down afterwards.
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= AXIS; ++c) openCell(g, {r, c}, true);
    const int walls = roll(1, 2);
    int row = roll(2, 4);
    for (int i = 0; i < walls && row <= 8; ++i) {
        // A wall that begins at column 2 leaves a gap at both sides of the hall, besides its
        // doorway.
        const int from = roll(1, 2);
        for (int c = from; c <= AXIS; ++c) closeCell(g, {row, c}, true);
        // A door on the axis is one cell; one further left appears twice through the mirror.
        if (chance() < 0.5)
            openCell(g, {row, AXIS}, true);
        else
            openCell(g, {row, roll(from, AXIS - 1)}, true);
        row += roll(3, 4);
    }
    const int aisle = roll(2, 4);
    const int top = roll(1, 4), length = roll(3, 5);
    for (int r = top; r < top + length && r <= 9; ++r) closeCell(g, {r, aisle}, true);
    if (chance() < 0.5) openCell(g, {roll(top, std::min(9, top + length - 1)), aisle}, true);
    for (int r = 2; r <= 8; r += 2)
        for (int c = 2; c <= AXIS; c += 2) {
            // A pillar needs its whole 3 by 3 block open, so it touches no wall or earlier pillar,
            // not even at a corner.
            bool clear = true;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) clear = clear && g.isOpen({r + dr, c + dc});
            if (clear && chance() < 0.7) closeCell(g, {r, c}, true);
        }
    joinAll(g, true);
}

// Narrow crypts: a maze of one-wide passages on the odd rows and columns, a few loops so the
// way can be chosen, and here and there a small vault where four passages meet.
void WallCarver::catacombs(LayoutGrid& g, int open) {
    // Maps a 5 by 5 grid of nodes to the odd cells: (0,0) is cell (1,1) and (4,4) is cell (9,9).
    const auto node = [](int i, int j) { return Cell{1 + 2 * i, 1 + 2 * j}; };
    std::vector<std::vector<bool>> inTree(5, std::vector<bool>(5, false));
    std::vector<std::pair<int, int>> stack{{roll(0, 4), roll(0, 4)}};
    inTree[stack[0].first][stack[0].second] = true;
    openCell(g, node(stack[0].first, stack[0].second), false);
    while (!stack.empty()) {
        // Taken as a copy, because the push below may move the stack's storage.
        auto [i, j] = stack.back();
        std::vector<std::pair<int, int>> next;
        for (auto [di, dj] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
            const int a = i + di, b = j + dj;
            if (a >= 0 && a < 5 && b >= 0 && b < 5 && !inTree[a][b]) next.push_back({a, b});
        }
        if (next.empty()) {
            // A dead end: step back to the previous node and look for other ways from there. The
            // walk ends when the stack is empty and all 25 nodes are joined.
            stack.pop_back();
            continue;
        }
        auto [a, b] = next[roll(0, static_cast<int>(next.size()) - 1)];
        inTree[a][b] = true;
        openCell(g, node(a, b), false);
        // Opens the cell halfway between the nodes, such as (1,2) between (1,1) and (1,3). The
        // finished tree has 25 nodes and 24 links, 49 open cells, so no smaller target can be met.
        openCell(g, {(node(i, j).row + node(a, b).row) / 2, (node(i, j).column + node(a, b).column) / 2}, false);
        stack.push_back({a, b});
    }
    // Loops first, then vaults; a vault only where its four sides are passages.
    std::vector<Cell> links, vaults;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) {
            // A closed cell with one odd and one even coordinate lies between two nodes the tree
            // already joins, so opening it makes a loop.
            if ((r % 2) != (c % 2) && !g.isOpen({r, c})) links.push_back({r, c});
            if (r % 2 == 0 && c % 2 == 0) vaults.push_back({r, c});
        }
    std::shuffle(links.begin(), links.end(), rng_);
    std::shuffle(vaults.begin(), vaults.end(), rng_);
    // Up to three vaults are opened ahead of the links, so a low target doesn't use up its cells
    // on links alone.
    const int vaultWish = roll(0, 3);
    int made = 0;
    for (Cell v : vaults) {
        if (made >= vaultWish || g.openCount() >= open) break;
        openCell(g, v, false);
        ++made;
    }
    for (Cell l : links) {
        if (g.openCount() >= open) break;
        openCell(g, l, false);
    }
    // Nodes and links together make 25 + 40 = 65 cells, so this pass has work only for targets
    // above that.
    for (Cell v : vaults)
        if (g.openCount() < open) openCell(g, v, false);
}

// Packed soil: knobbly outcrops of rock, some grown out of the cave wall, leave passages of
// uneven width between them.
void WallCarver::earthCave(LayoutGrid& g) {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) openCell(g, {r, c}, false);
    const Cell steps[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const int outcrops = roll(4, 7);
    for (int i = 0; i < outcrops; ++i) {
        Cell at{roll(1, 9), roll(1, 9)};
        // Moves the beginning of some outcrops to the edge of the floor, where they join the cave
        // wall.
        if (chance() < 0.4) (chance() < 0.5 ? at.row : at.column) = chance() < 0.5 ? 1 : 9;
        int dir = roll(0, 3);
        for (int k = roll(2, 6); k > 0; --k) {
            closeCell(g, at, false);
            if (chance() < 0.5) dir = roll(0, 3);
            const Cell n{at.row + steps[dir].row, at.column + steps[dir].column};
            // A step off the floor is dropped and the same cell closed again, so an outcrop can
            // cover fewer cells than its drawn length.
            if (LayoutGrid::inside(n)) at = n;
        }
    }
    joinAll(g, false);
}

// Mud islands in black water: meandering channels cross the swamp from shore to shore, with a
// ford or two, and a few ponds lie on the islands.
void WallCarver::swamp(LayoutGrid& g) {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) openCell(g, {r, c}, false);
    const int channels = roll(2, 3);
    for (int i = 0; i < channels; ++i) {
        const bool across = chance() < 0.5;
        int line = roll(2, 8);
        std::vector<Cell> water;
        for (int k = 1; k <= 9; ++k) {
            // The clamp keeps channels off the outermost rows and columns. A drift leaves two
            // water cells touching at a corner, which still bars the way, as walking goes by the
            // four sides.
            if (chance() < 0.35) line = std::clamp(line + (chance() < 0.5 ? -1 : 1), 2, 8);
            const Cell c = across ? Cell{line, k} : Cell{k, line};
            water.push_back(c);
            closeCell(g, c, false);
        }
        // Indexes 1 to 7 of the nine water cells leave out both ends, so a ford never lies right
        // at the shore.
        for (int fords = roll(1, 2); fords > 0; --fords) openCell(g, water[roll(1, 7)], false);
    }
    for (int ponds = roll(1, 3); ponds > 0; --ponds) {
        const Cell c{roll(2, 8), roll(2, 8)};
        closeCell(g, c, false);
        if (chance() < 0.5) closeCell(g, {c.row, c.column + 1}, false);
    }
    joinAll(g, false);
}

// Long basalt ridges laid across the floor, each broken at one end or in the middle.
void WallCarver::volcano(LayoutGrid& g) {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c) openCell(g, {r, c}, false);
    const bool across = chance() < 0.6;
    // Lets one loop draw both directions; the ridges of a floor all run the same way.
    const auto at = [&](int line, int along) { return across ? Cell{line, along} : Cell{along, line}; };
    int line = roll(2, 3);
    while (line <= 8) {
        const int length = roll(5, 8);
        // The ridge starts at one side and leaves its gap at the other: length 6 covers 1 to 6 or
        // 4 to 9, with three cells to pass.
        const int from = chance() < 0.5 ? 1 : 10 - length;
        // The value 99 is beyond any cell, so the ridge stays straight. A real bend comes after
        // the first cell and before the last.
        int bend = chance() < 0.4 ? roll(from + 1, from + length - 2) : 99;
        int shift = 0;
        for (int k = from; k < from + length; ++k) {
            if (k == bend) shift = (line < 8 && chance() < 0.5) ? 1 : (line > 2 ? -1 : 1);
            closeCell(g, at(line + shift, k), false);
        }
        line += roll(2, 3);
    }
    joinAll(g, false);
}

void WallCarver::openCell(LayoutGrid& g, Cell c, bool mirrored) {
    if (!LayoutGrid::inside(c)) return;
    g.wall[c.row][c.column] = 0;
    // The twin of column c is 10 - c, so 3 pairs with 7, and column 5 is its own twin.
    if (mirrored) g.wall[c.row][2 * AXIS - c.column] = 0;
}

void WallCarver::closeCell(LayoutGrid& g, Cell c, bool mirrored) {
    if (!LayoutGrid::inside(c)) return;
    // Plain wall for now; face codes are set once the layout is finished.
    g.wall[c.row][c.column] = 1;
    if (mirrored) g.wall[c.row][2 * AXIS - c.column] = 1;
}

void WallCarver::openPath(LayoutGrid& g, Cell a, Cell b, bool mirrored) {
    const bool rowsFirst = chance() < 0.5;
    Cell at = a;
    openCell(g, at, mirrored);
    while (!(at == b)) {
        // Goes straight along one axis and then the other. From (2,2) to (4,3) with rows first it
        // opens (3,2), (4,2) and (4,3).
        const bool moveRow = at.row != b.row && (rowsFirst || at.column == b.column);
        if (moveRow)
            at.row += b.row > at.row ? 1 : -1;
        else
            at.column += b.column > at.column ? 1 : -1;
        openCell(g, at, mirrored);
    }
}

// Opens a short way from the first open cell's region to each region cut off from it.
void WallCarver::joinAll(LayoutGrid& g, bool mirrored) {
    // Each round links the nearest cut-off region and then looks again, because a path or its
    // mirrored twin may have joined others on the way.
    for (int guard = 0; guard < 40 && !g.allOpenConnected(); ++guard) {
        const auto cells = g.openCells();
        const auto seen = g.reach(cells.front(), false);
        Cell bestA, bestB;
        // Larger than the longest distance on the floor, which is 16, so the first valid pair
        // replaces it.
        int best = 99;
        for (Cell a : cells)
            for (Cell b : cells) {
                if (!seen[a.row][a.column] || seen[b.row][b.column]) continue;
                const int d = std::abs(a.row - b.row) + std::abs(a.column - b.column);
                if (d < best) best = d, bestA = a, bestB = b;
            }
        openPath(g, bestA, bestB, mirrored);
    }
}

bool WallCarver::reachCount(LayoutGrid& g, int open, bool mirrored, const Weight& closeWeight, const Weight& openWeight) {
    // Changes one cell or one mirrored pair a round, and fails when no cell fits or the rounds run
    // out.
    for (int guard = 0; guard < 400; ++guard) {
        const int now = g.openCount();
        if (now == open) return true;
        const int need = std::abs(now - open);
        std::vector<Cell> cells;
        std::vector<double> weights;
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c) {
                const Cell cell{r, c};
                if (mirrored && c > AXIS) continue;
                // A mirrored pair moves two cells; the axis moves one, and settles odd counts.
                const int step = mirrored && c != AXIS ? 2 : 1;
                // With one cell still to go, only axis cells remain in a mirrored floor, since a
                // pair would overshoot and the count would swing around the target.
                if (step > need) continue;
                if (now > open && g.isOpen(cell)) {
                    // Tried on a copy, so a closing that would split the floor or leave it empty
                    // never reaches the real grid.
                    LayoutGrid trial = g;
                    closeCell(trial, cell, mirrored);
                    if (!trial.allOpenConnected() || trial.openCount() == 0) continue;
                    cells.push_back(cell);
                    weights.push_back(closeWeight(g, cell));
                } else if (now < open && !g.isOpen(cell) && g.openNeighbours(cell) > 0) {
                    // Opening only beside open floor keeps the new cell joined to the rest.
                    cells.push_back(cell);
                    weights.push_back(openWeight(g, cell));
                }
            }
        const auto chosen = pick(cells, weights);
        if (!chosen) return false;
        if (now > open)
            closeCell(g, *chosen, mirrored);
        else
            openCell(g, *chosen, mirrored);
    }
    return false;
}

// Walls off one lone open cell inside solid rock.
bool WallCarver::sealOne(LayoutGrid& g) {
    std::vector<Cell> cells;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            if (!g.isOpen({r, c}) && g.openNeighbours({r, c}) == 0) cells.push_back({r, c});
    // No closed cell with four closed neighbours means failure, and the whole carve is dropped.
    // The chosen cell is opened without a mirror, so the count rises by exactly one.
    const auto chosen = pick(cells, std::vector<double>(cells.size(), 1.0));
    if (!chosen) return false;
    openCell(g, *chosen, false);
    return true;
}

std::optional<Cell> WallCarver::pick(const std::vector<Cell>& cells, const std::vector<double>& weights) {
    // The distribution needs at least one weight to match a cell, so an empty list is answered
    // first; callers treat that as a dead end.
    if (cells.empty()) return std::nullopt;
    std::discrete_distribution<size_t> d(weights.begin(), weights.end());
    return cells[d(rng_)];
}
