/*
 * Turns an area and a set of wall sides into the name of a wall-top piece. The table has one row
 * for each of the 16 combinations of the four side flags, and a lookup finds the row by its flags,
 * then the column by the area's numeric value. Names are spelled out because their letter order
 * follows no single rule: right plus above ends in RU in four columns but in UR in the third.
 */
#include "assets/dungeon/DungeonSymbols.h"

namespace assets::dungeon {

namespace {

constexpr int R = SIDE_RIGHT, L = SIDE_LEFT, D = SIDE_BELOW, U = SIDE_ABOVE;

// Each area spells its names in its own letter order; the names are what the floor builder asks for.
struct WallTopNames {
    int sides;
    // Indexed by the numeric value of Area, so the column order must match the enum; a mismatch
    // would still compile but return another area's name.
    std::array<std::string, 5> byArea;  // temple, earth cave, swamp, catacombs, volcano
};

// clang-format off
const WallTopNames WALL_TOP_NAMES[] = {
    {.sides = R | L | D | U, .byArea = {"one_walltop_RLDU", "twenty_top_RLDU", "forty_walltop_RLUD", "sixty_walltop_RLUD", "eighty_walltop_RLDU"}},
    {.sides = R | L | D, .byArea = {"one_walltop_RLD", "twenty_top_RLD", "forty_walltop_RLD", "sixty_walltop_RLD", "eighty_walltop_RLD"}},
    {.sides = R | L | U, .byArea = {"one_walltop_RLU", "twenty_top_RLU", "forty_walltop_RLU", "sixty_walltop_RLU", "eighty_walltop_RLU"}},
    {.sides = R | L, .byArea = {"one_walltop_RL", "twenty_top_RL", "forty_walltop_RL", "sixty_walltop_RL", "eighty_walltop_RL"}},
    {.sides = R | D | U, .byArea = {"one_walltop_RUD", "twenty_top_RUD", "forty_walltop_RUD", "sixty_walltop_RUD", "eighty_walltop_RDU"}},
    {.sides = R | D, .byArea = {"one_walltop_RD", "twenty_top_RD", "forty_walltop_RD", "sixty_walltop_RD", "eighty_walltop_RD"}},
    {.sides = R | U, .byArea = {"one_walltop_RU", "twenty_top_RU", "forty_walltop_UR", "sixty_walltop_RU", "eighty_walltop_RU"}},
    {.sides = R, .byArea = {"one_walltop_R", "twenty_top_R", "forty_walltop_R", "sixty_walltop_R", "eighty_walltop_R"}},
    {.sides = L | D | U, .byArea = {"one_walltop_LUD", "twenty_top_LUD", "forty_walltop_LUD", "sixty_walltop_LDU", "eighty_walltop_LDU"}},
    {.sides = L | U, .byArea = {"one_walltop_LU", "twenty_top_LU", "forty_walltop_LU", "sixty_walltop_LU", "eighty_walltop_LU"}},
    {.sides = L | D, .byArea = {"one_walltop_LD", "twenty_top_LD", "forty_walltop_LD", "sixty_walltop_LD", "eighty_walltop_LD"}},
    {.sides = L, .byArea = {"one_walltop_L", "twenty_top_L", "forty_walltop_L", "sixty_walltop_L", "eighty_walltop_L"}},
    {.sides = D | U, .byArea = {"one_walltop_UD", "twenty_top_UD", "forty_walltop_UD", "sixty_walltop_UD", "eighty_walltop_DU"}},
    {.sides = U, .byArea = {"one_walltop_U", "twenty_top_U", "forty_walltop_U", "sixty_walltop_U", "eighty_walltop_U"}},
    {.sides = D, .byArea = {"one_walltop_D", "twenty_top_D", "forty_walltop_D", "sixty_walltop_D", "eighty_walltop_D"}},
    {.sides = 0, .byArea = {"one_walltop_NONE", "twenty_top_NONE", "forty_walltop_NONE", "sixty_walltop_NONE", "eighty_walltop_NONE"}},
};
// clang-format on

}  // namespace

// The returned reference points into the static table, so callers need not copy it. The area is
// not range-checked and must convert to 0 to 4.
const std::string& wallTopName(Area area, int sides) {
    // Rows are matched by their flags, not their position, so they may be reordered, except that
    // the first one also serves as the fallback.
    for (const auto& row : WALL_TOP_NAMES)
        if (row.sides == (sides & (SIDE_MASKS - 1))) return row.byArea[static_cast<int>(area)];
    // Reached when no row has the masked flags; the caller then gets the name for all four sides
    // rather than an error.
    return WALL_TOP_NAMES[0].byArea[static_cast<int>(area)];
}

}  // namespace assets::dungeon
