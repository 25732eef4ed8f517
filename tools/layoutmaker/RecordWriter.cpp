/*
 * Turns grids into text, either as C++ source for a pool's data file or as a readable map with its
 * measures. Both forms draw their rows through the same helper, so a printed map shows the
 * characters the data file holds. Nothing is stored between calls; output goes to the stream
 * passed in.
 */
#include "RecordWriter.h"

#include <string>

#include "dungeon/TilesetData.h"

namespace {

// These words must match the constants that writePoolFile declares, or the written file won't
// compile. A code other than the first three, 0 included, comes out as RIGHT.
const char* facingName(int facing) {
    switch (facing) {
        case TilesetData::FACING_DOWN: return "DOWN";
        case TilesetData::FACING_LEFT: return "LEFT";
        case TilesetData::FACING_UP: return "UP";
        default: return "RIGHT";
    }
}

std::string row(const LayoutGrid& g, int r) {
    std::string s;
    for (int c = 0; c < LayoutGrid::SIZE; ++c) s += TilesetData::cellChar(g.wall[r][c], g.object[r][c]);
    return s;
}

std::string functionName(const PoolTargets& pool) { return std::string(pool.name) + "Layouts"; }

// Puts an underscore before each capital, so earthCave becomes EARTH_CAVE. The casts are needed
// because isupper and toupper are undefined for negative char values.
std::string tableName(const PoolTargets& pool) {
    std::string s;
    for (const char* p = pool.name; *p; ++p) {
        if (std::isupper(static_cast<unsigned char>(*p))) s += '_';
        s += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    }
    return s;
}

}  // namespace

void RecordWriter::writeRecord(std::ostream& out, int id, const LayoutGrid& g) {
    out << "    {.id = " << id << ", .facing = " << facingName(g.facing) << ", .rows = {\n";
    // The last row closes both the row list and the record instead of adding a comma.
    for (int r = 0; r < LayoutGrid::SIZE; ++r)
        out << "        \"" << row(g, r) << "\"" << (r + 1 < LayoutGrid::SIZE ? ",\n" : "}},\n");
}

void RecordWriter::writePoolFile(std::ostream& out, const PoolTargets& pool, const std::vector<LayoutGrid>& layouts) {
    out << "// The " << pool.name << " pool, layouts " << pool.firstId << " to " << pool.firstId + 19
        << " (map legend in docs/layouts.md).\n"
        << "#include \"dungeon/LayoutRecord.h\"\n#include \"dungeon/TilesetData.h\"\n\nnamespace {\n\n"
        << "constexpr int DOWN = TilesetData::FACING_DOWN;\nconstexpr int LEFT = TilesetData::FACING_LEFT;\n"
        << "constexpr int UP = TilesetData::FACING_UP;\nconstexpr int RIGHT = TilesetData::FACING_RIGHT;\n\n"
        << "// clang-format off\nconstexpr LayoutRecord " << tableName(pool) << "[] = {\n";
    // Ids come from the position in the list, so layouts must be in id order without gaps.
    for (size_t i = 0; i < layouts.size(); ++i) writeRecord(out, pool.firstId + static_cast<int>(i), layouts[i]);
    out << "};\n// clang-format on\n\n}  // namespace\n\nstd::span<const LayoutRecord> " << functionName(pool) << "() { return "
        << tableName(pool) << "; }\n";
}

void RecordWriter::writeMap(std::ostream& out, int id, const LayoutGrid& g) {
    const Cell start = g.find(TilesetData::START);
    const Cell stairs = g.find(TilesetData::STAIRS);
    // The measures are counted from the grid itself, not taken from a target, so they show what
    // was really made.
    out << "layout " << id << ": open " << g.openCount() << ", monsters " << g.count(TilesetData::MONSTER) << ", treasure "
        << g.count(TilesetData::TREASURE) << ", facing " << facingName(g.facing) << ", fewest fights " << g.fewestMonsters();
    // The distance ignores walls and is left out when either cell wasn't found.
    if (start.row >= 0 && stairs.row >= 0)
        out << ", start-stairs " << std::abs(start.row - stairs.row) + std::abs(start.column - stairs.column);
    out << "\n";
    for (int r = 0; r < LayoutGrid::SIZE; ++r) out << "  " << row(g, r) << "\n";
}
