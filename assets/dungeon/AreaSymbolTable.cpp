/*
 * Holds the fixed tables that tie each dungeon area, and each edge or corner of grass, to the
 * symbol names of its pictures. Both tables are constant and private to this file; callers reach
 * them by reference through the two lookups at the end. The names follow no single pattern
 * ("one_wallleft" but "twenty_wall_left", "fortystairs" but "sixty_stairs"), so they are spelled
 * out rather than built from a prefix. Wall names run plain, left, right, end in every row, and an
 * area may leave its floor details or variants empty.
 */
#include "assets/dungeon/DungeonSymbols.h"

namespace assets::dungeon {

namespace {

// clang-format off
const AreaSymbols AREA_SYMBOLS[] = {
    {.area = Area::Temple, .walls = {"one_wall", "one_wallleft", "one_wallright", "one_wallend"}, .floor = "one_floor", .floorDetails = {}, .wallDetails = {"onewalldetail1", "onewalldetail2", "onewalldetail3"}, .stairs = "one_stairs"},
    {.area = Area::EarthCave, .walls = {"twenty_wall", "twenty_wall_left", "twenty_wall_right", "twenty_wall_end"}, .floor = "twenty_floor", .floorDetails = {}, .wallDetails = {"twenty_wall_detail1", "twenty_wall_detail2"}, .stairs = "twenty_stairs"},
    {.area = Area::Swamp, .walls = {"forty_wall", "forty_wall_left", "forty_wall_right", "forty_wall_end"}, .floor = "forty_floor", .floorDetails = {"forty_floor_detail1", "forty_floor_detail2", "forty_floor_detail3"}, .wallDetails = {"forty_wall_detail1", "forty_wall_detail2", "forty_wall_detail3", "forty_wall_detail4"}, .stairs = "fortystairs"},
    {.area = Area::Catacombs, .walls = {"sixty_wall", "sixty_wall_left", "sixty_wall_right", "sixty_wall_end"}, .floor = "sixty_floor", .floorDetails = {"sixty_floor_detail1", "sixty_floor_detail2", "sixty_floor_detail3"}, .wallDetails = {"sixty_wall_detail1", "sixty_wall_detail2", "sixty_wall_detail3", "sixty_wall_detail4", "sixty_wall_detail5", "sixty_wall_detail6"}, .stairs = "sixty_stairs"},
    {.area = Area::Volcano, .walls = {"eighty_wall", "eighty_wall_left", "eighty_wall_right", "eighty_wall_end"}, .floor = "eighty_floor", .floorDetails = {"eighty_floor_detail1", "eighty_floor_detail2", "eighty_floor_detail3"}, .floorVariants = {"eighty_floor_b", "eighty_floor_c", "eighty_floor_d"}, .wallDetails = {"eighty_wall_detail1", "eighty_wall_detail2", "eighty_wall_detail3"}, .stairs = "eighty_stairs"},
};
// clang-format on

// clang-format off
const std::vector<GrassEdgeSymbol> GRASS_EDGES = {
    {.edge = GrassEdge::Bottom, .name = "grassbottom"},
    {.edge = GrassEdge::Top, .name = "grasstop"},
    {.edge = GrassEdge::Right, .name = "grassright"},
    {.edge = GrassEdge::Left, .name = "grassleft"},
    {.edge = GrassEdge::BottomRight, .name = "grassbottomright"},
    {.edge = GrassEdge::TopRight, .name = "grasstopright"},
    {.edge = GrassEdge::BottomLeft, .name = "grassbottomleft"},
    {.edge = GrassEdge::TopLeft, .name = "grasstopleft"},
};
// clang-format on

}  // namespace

// The area's numeric value is the row index, and the row's own area field is not consulted. Rows
// must therefore stay in the enum's order: Temple, in row 0, has to be value 0, and a new area
// needs its row at the matching place.
const AreaSymbols& symbolsOf(Area area) { return AREA_SYMBOLS[static_cast<int>(area)]; }

const std::vector<GrassEdgeSymbol>& grassEdgeSymbols() { return GRASS_EDGES; }

}  // namespace assets::dungeon
