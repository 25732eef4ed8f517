/*
 * Unpacks the layouts' character maps into two grids per layout id, one of wall codes and one of
 * object codes, both read [row][column]. The constructor feeds each record of the six pools
 * through addLayout(), which checks it and throws std::invalid_argument at the first bad one. One
 * legend table serves both directions, so readCell() and cellChar() agree on the symbols.
 */
#include "dungeon/TilesetData.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "dungeon/LayoutRecord.h"

namespace {

// Each symbol stands for one pair of codes. Both must match on the way back, so a new kind of cell
// needs a row of its own here.
struct CellLegend {
    char symbol;
    int wall;
    int object;
};

// clang-format off
constexpr CellLegend LEGEND[] = {
    {.symbol = '.', .wall = TilesetData::FLOOR, .object = 0},
    {.symbol = '#', .wall = TilesetData::WALL, .object = 0},
    {.symbol = '[', .wall = TilesetData::WALL_LEFT, .object = 0},
    {.symbol = ']', .wall = TilesetData::WALL_RIGHT, .object = 0},
    {.symbol = 'I', .wall = TilesetData::WALL_END, .object = 0},
    {.symbol = '@', .wall = TilesetData::FLOOR, .object = TilesetData::START},
    {.symbol = '>', .wall = TilesetData::FLOOR, .object = TilesetData::STAIRS},
    {.symbol = 'm', .wall = TilesetData::FLOOR, .object = TilesetData::MONSTER},
    {.symbol = '$', .wall = TilesetData::FLOOR, .object = TilesetData::TREASURE},
    {.symbol = 'S', .wall = TilesetData::FLOOR, .object = TilesetData::SHOP},
    {.symbol = 'B', .wall = TilesetData::FLOOR, .object = TilesetData::FINAL_BOSS},
};
// clang-format on

[[noreturn]] void badLayout(int id, const std::string& what) {
    throw std::invalid_argument("floor layout " + std::to_string(id) + ": " + what);
}

}  // namespace

TilesetData::TilesetData() {
    for (auto pool :
         {templeLayouts(), catacombsLayouts(), earthCaveLayouts(), swampLayouts(), volcanoLayouts(), specialLayouts()})
        for (const LayoutRecord& record : pool) addLayout(record);
}

// On an unknown character it returns false and leaves both outputs as they were.
bool TilesetData::readCell(char c, int& wall, int& object) {
    for (const CellLegend& entry : LEGEND) {
        if (entry.symbol != c) continue;
        wall = entry.wall;
        object = entry.object;
        return true;
    }
    return false;
}

char TilesetData::cellChar(int wall, int object) {
    // A wall hides whatever the object grid repeats under it.
    if (wall > FLOOR) object = 0;
    for (const CellLegend& entry : LEGEND)
        if (entry.wall == wall && entry.object == object) return entry.symbol;
    // No legend entry uses this mark, so readCell() refuses it if it is ever read back.
    return '?';
}

// The data files are fixed, so a malformed record is a programming error; it is refused
// loudly rather than turned into a floor that cannot be played.
void TilesetData::addLayout(const LayoutRecord& record) {
    const int id = record.id;
    // The id indexes the arrays directly and counts from 1, so this check has to come before the
    // first use of it.
    if (id < 1 || id > LAYOUT_COUNT) badLayout(id, "id out of range");
    // A nonzero facing doubles as the mark that an id is taken, which is why the facing is stored
    // only after all rows have been read. It relies on no valid facing being 0.
    if (_facing[id] != 0) badLayout(id, "defined twice");
    if (record.facing != FACING_DOWN && record.facing != FACING_LEFT && record.facing != FACING_UP &&
        record.facing != FACING_RIGHT)
        badLayout(id, "unknown facing " + std::to_string(record.facing));
    for (int row = 0; row < SIZE; ++row) {
        // A row literal that is too short is padded with zeros, so its length shows here as less
        // than SIZE, before any cell of it is read.
        if (std::strlen(record.rows[row]) != SIZE)
            badLayout(id, "row " + std::to_string(row) + " is not " + std::to_string(SIZE) + " cells");
        for (int column = 0; column < SIZE; ++column) {
            const char c = record.rows[row][column];
            // Codes go straight into the grids, so a bad character leaves the layout half filled;
            // the throw then ends the constructor and no object with it comes to exist.
            if (!readCell(c, _floor[id][row][column], _floor_objects[id][row][column]))
                badLayout(id, std::string("unknown map character '") + c + "'");
        }
    }
    _facing[id] = record.facing;
}
