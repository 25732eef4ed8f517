#pragma once
#include <array>
#include <string>
#include <vector>

#include "assets/MapCell.h"

namespace assets::dungeon {

// One cell of the map, in units.
constexpr int CELL = MAP_CELL;

// The neighbours of a wall cell that are walls too, as bits of a mask (0 to 15).
constexpr int SIDE_RIGHT = 1;
constexpr int SIDE_LEFT = 2;
constexpr int SIDE_BELOW = 4;
constexpr int SIDE_ABOVE = 8;
constexpr int SIDE_MASKS = 16;

// Wall codes of a layout: a plain wall, and walls whose face ends on the left, the right or both.
constexpr int WALL = 1;
constexpr int WALL_LEFT = 2;
constexpr int WALL_RIGHT = 3;
constexpr int WALL_END = 4;

// The five areas of the cave, top to bottom.
enum class Area { Temple, EarthCave, Swamp, Catacombs, Volcano };
constexpr std::array<Area, 5> AREAS = {Area::Temple, Area::EarthCave, Area::Swamp, Area::Catacombs, Area::Volcano};

// The symbol names of one area's pieces.
struct AreaSymbols {
    Area area;
    std::array<std::string, 4> walls;  // by wall code 1 to 4
    std::string floor;
    std::vector<std::string> floorDetails;
    // Other drawings of the plain floor, whose edges match it; the floor builder lays them by
    // position so that a busy floor shows no grid.
    std::vector<std::string> floorVariants;
    std::vector<std::string> wallDetails;
    std::string stairs;
};

const AreaSymbols& symbolsOf(Area area);
// The wall top of an area for the walls among its neighbours (a mask of SIDE_ bits).
const std::string& wallTopName(Area area, int sides);

// The swamp's reed-grass fringes, laid over a floor cell beside walls.
enum class GrassEdge { Bottom, Top, Right, Left, BottomRight, TopRight, BottomLeft, TopLeft };
struct GrassEdgeSymbol {
    GrassEdge edge;
    std::string name;
};
const std::vector<GrassEdgeSymbol>& grassEdgeSymbols();

}  // namespace assets::dungeon
