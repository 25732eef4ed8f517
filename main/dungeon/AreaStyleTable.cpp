/*
 * Keeps the look of each cave area in two constant tables and answers lookups on them. A floor
 * number is turned into an area, and the area into its style row; a wall top is found from the
 * area and the four neighbour flags. Both tables are built on first use and handed out by
 * reference, so callers share the same rows and strings. The choice of a plain floor drawing reads
 * neither table: it is pure arithmetic on its arguments.
 */
#include <algorithm>
#include <array>

#include "core/SoundIds.h"
#include "dungeon/AreaStyle.h"

// clang-format off
const std::vector<AreaStyle>& areaStyles() {
    // Two orders must hold here. A row's position must equal its area constant, because
    // areaStyleOfFloor indexes by area, and firstFloor must rise from row to row, because
    // areaOfFloor keeps the last row that fits. The layout pools do not follow the floors: the
    // earth cave draws from 41 to 60, the catacombs from 21 to 40. A die larger than its list
    // leaves pieces bare: 12 over three floor details decorates about a quarter of them. A row
    // without floorVariants keeps an empty list, so its plain floor has one drawing.
    static const std::vector<AreaStyle> rows = {
        {.area = AREA_ANCIENT_TEMPLE, .firstFloor = 1, .firstLayout = 1, .introMusic = BGM_ANCIENT_TEMPLE_INTRO, .wall = "one_wall", .wallLeft = "one_wallleft", .wallRight = "one_wallright", .wallEnd = "one_wallend", .floor = "one_floor", .floorDetailDie = 0, .floorDetails = {}, .wallDetailDie = 8, .wallDetails = {"onewalldetail1", "onewalldetail2", "onewalldetail3"}, .wallDetailAlpha = 0.6, .detailsOnPlainWallOnly = false, .grassEdges = false, .stairs = "one_stairs"},
        {.area = AREA_EARTH_CAVE, .firstFloor = 20, .firstLayout = 41, .introMusic = BGM_EARTH_CAVE_INTRO, .wall = "twenty_wall", .wallLeft = "twenty_wall_left", .wallRight = "twenty_wall_right", .wallEnd = "twenty_wall_end", .floor = "twenty_floor", .floorDetailDie = 0, .floorDetails = {}, .wallDetailDie = 6, .wallDetails = {"twenty_wall_detail1", "twenty_wall_detail2"}, .wallDetailAlpha = 1, .detailsOnPlainWallOnly = false, .grassEdges = false, .stairs = "twenty_stairs"},
        {.area = AREA_SWAMP, .firstFloor = 40, .firstLayout = 61, .introMusic = BGM_SWAMP_INTRO, .wall = "forty_wall", .wallLeft = "forty_wall_left", .wallRight = "forty_wall_right", .wallEnd = "forty_wall_end", .floor = "forty_floor", .floorDetailDie = 6, .floorDetails = {"forty_floor_detail1", "forty_floor_detail2", "forty_floor_detail3"}, .wallDetailDie = 4, .wallDetails = {"forty_wall_detail1", "forty_wall_detail2", "forty_wall_detail3", "forty_wall_detail4"}, .wallDetailAlpha = 1, .detailsOnPlainWallOnly = true, .grassEdges = true, .stairs = "fortystairs"},
        {.area = AREA_CATACOMBS, .firstFloor = 60, .firstLayout = 21, .introMusic = BGM_CATACOMBS_INTRO, .wall = "sixty_wall", .wallLeft = "sixty_wall_left", .wallRight = "sixty_wall_right", .wallEnd = "sixty_wall_end", .floor = "sixty_floor", .floorDetailDie = 12, .floorDetails = {"sixty_floor_detail1", "sixty_floor_detail2", "sixty_floor_detail3"}, .wallDetailDie = 12, .wallDetails = {"sixty_wall_detail1", "sixty_wall_detail2", "sixty_wall_detail3", "sixty_wall_detail4", "sixty_wall_detail5", "sixty_wall_detail6"}, .wallDetailAlpha = 1, .detailsOnPlainWallOnly = false, .grassEdges = false, .stairs = "sixty_stairs"},
        {.area = AREA_VOLCANO, .firstFloor = 80, .firstLayout = 81, .introMusic = BGM_VOLCANO_INTRO, .wall = "eighty_wall", .wallLeft = "eighty_wall_left", .wallRight = "eighty_wall_right", .wallEnd = "eighty_wall_end", .floor = "eighty_floor", .floorDetailDie = 12, .floorDetails = {"eighty_floor_detail1", "eighty_floor_detail2", "eighty_floor_detail3"}, .floorVariants = {"eighty_floor_b", "eighty_floor_c", "eighty_floor_d"}, .wallDetailDie = 8, .wallDetails = {"eighty_wall_detail1", "eighty_wall_detail2", "eighty_wall_detail3"}, .wallDetailAlpha = 0.6, .detailsOnPlainWallOnly = false, .grassEdges = false, .stairs = "eighty_stairs"},
    };
    return rows;
}

namespace {

// The wall tops by the neighbours that are walls. The letter order of a name differs from area
// to area; the names are the asset library's symbols as they are.
struct WallTopRow {
    bool right, left, below, above;
    // Indexed by the AREA_ constants, so the order is fixed. A row given fewer names than
    // AREA_COUNT still compiles and leaves empty strings for the areas at the end.
    std::array<std::string, AREA_COUNT> names;  // by area: one, twenty, forty, sixty, eighty
};

const std::vector<WallTopRow>& wallTopRows() {
    // One row for each of the sixteen combinations of the four flags. The names can't be assembled
    // from the flags: right, below and above together is one_walltop_RUD in the temple but
    // eighty_walltop_RDU in the volcano.
    static const std::vector<WallTopRow> rows = {
        {.right = true,  .left = true,  .below = true,  .above = true,  .names = {"one_walltop_RLDU", "twenty_top_RLDU", "forty_walltop_RLUD", "sixty_walltop_RLUD", "eighty_walltop_RLDU"}},
        {.right = true,  .left = true,  .below = true,  .above = false, .names = {"one_walltop_RLD",  "twenty_top_RLD",  "forty_walltop_RLD",  "sixty_walltop_RLD",  "eighty_walltop_RLD"}},
        {.right = true,  .left = true,  .below = false, .above = true,  .names = {"one_walltop_RLU",  "twenty_top_RLU",  "forty_walltop_RLU",  "sixty_walltop_RLU",  "eighty_walltop_RLU"}},
        {.right = true,  .left = true,  .below = false, .above = false, .names = {"one_walltop_RL",   "twenty_top_RL",   "forty_walltop_RL",   "sixty_walltop_RL",   "eighty_walltop_RL"}},
        {.right = true,  .left = false, .below = true,  .above = true,  .names = {"one_walltop_RUD",  "twenty_top_RUD",  "forty_walltop_RUD",  "sixty_walltop_RUD",  "eighty_walltop_RDU"}},
        {.right = true,  .left = false, .below = true,  .above = false, .names = {"one_walltop_RD",   "twenty_top_RD",   "forty_walltop_RD",   "sixty_walltop_RD",   "eighty_walltop_RD"}},
        {.right = true,  .left = false, .below = false, .above = true,  .names = {"one_walltop_RU",   "twenty_top_RU",   "forty_walltop_UR",   "sixty_walltop_RU",   "eighty_walltop_RU"}},
        {.right = true,  .left = false, .below = false, .above = false, .names = {"one_walltop_R",    "twenty_top_R",    "forty_walltop_R",    "sixty_walltop_R",    "eighty_walltop_R"}},
        {.right = false, .left = true,  .below = true,  .above = true,  .names = {"one_walltop_LUD",  "twenty_top_LUD",  "forty_walltop_LUD",  "sixty_walltop_LDU",  "eighty_walltop_LDU"}},
        {.right = false, .left = true,  .below = false, .above = true,  .names = {"one_walltop_LU",   "twenty_top_LU",   "forty_walltop_LU",   "sixty_walltop_LU",   "eighty_walltop_LU"}},
        {.right = false, .left = true,  .below = true,  .above = false, .names = {"one_walltop_LD",   "twenty_top_LD",   "forty_walltop_LD",   "sixty_walltop_LD",   "eighty_walltop_LD"}},
        {.right = false, .left = true,  .below = false, .above = false, .names = {"one_walltop_L",    "twenty_top_L",    "forty_walltop_L",    "sixty_walltop_L",    "eighty_walltop_L"}},
        {.right = false, .left = false, .below = true,  .above = true,  .names = {"one_walltop_UD",   "twenty_top_UD",   "forty_walltop_UD",   "sixty_walltop_UD",   "eighty_walltop_DU"}},
        {.right = false, .left = false, .below = false, .above = true,  .names = {"one_walltop_U",    "twenty_top_U",    "forty_walltop_U",    "sixty_walltop_U",    "eighty_walltop_U"}},
        {.right = false, .left = false, .below = true,  .above = false, .names = {"one_walltop_D",    "twenty_top_D",    "forty_walltop_D",    "sixty_walltop_D",    "eighty_walltop_D"}},
        {.right = false, .left = false, .below = false, .above = false, .names = {"one_walltop_NONE", "twenty_top_NONE", "forty_walltop_NONE", "sixty_walltop_NONE", "eighty_walltop_NONE"}},
    };
    return rows;
}

}  // namespace
// clang-format on

int areaOfFloor(int floor) {
    const auto& styles = areaStyles();
    // No row fits a floor below 1, so this starting value is the answer there.
    int area = AREA_ANCIENT_TEMPLE;
    // The loop runs on after a match, so the highest firstFloor not above the floor wins. Floor 45
    // passes 1, 20 and 40 but not 60, which gives the swamp; floor 150 passes all five and stays
    // in the volcano.
    for (const AreaStyle& style : styles)
        if (floor >= style.firstFloor) area = style.area;
    return area;
}

const AreaStyle& areaStyleOfFloor(int floor) { return areaStyles()[areaOfFloor(floor)]; }

// left and above are the drawing numbers already chosen for those two neighbours, so cells have to
// be settled left to right and top to bottom. A number outside 0 to drawings - 1, such as -1,
// excludes nothing and can stand for a neighbour that does not exist. Equal arguments give the
// same drawing each time.
int plainFloorDrawing(int row, int column, int left, int above, int drawings) {
    // Also keeps the remainder below from dividing by zero.
    if (drawings <= 1) return 0;
    // A scrambled pick, so that the drawings follow no pattern of their own; stepped on past
    // the neighbours' (with three drawings or more there is always one left).
    auto h = static_cast<unsigned>(row) * 0x9E3779B1u ^ static_cast<unsigned>(column) * 0x85EBCA77u;
    // A product's low bits depend only on the low bits of its factors, so with four drawings the
    // unmixed value would repeat every four rows and columns. The shifts bring high bits down to
    // where the remainder sees them.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // The remainder is taken unsigned, so the pick can't be negative.
    int drawing = static_cast<int>(h % static_cast<unsigned>(drawings));
    // With four drawings, a pick of 3, left 3 and above 0, it steps 3, 0, 1 and stays at 1. The
    // tries limit matters with two drawings when the neighbours use both: after two steps it is
    // back at the first pick, which then repeats one neighbour.
    for (int tries = 0; tries < drawings && (drawing == left || drawing == above); ++tries) drawing = (drawing + 1) % drawings;
    return drawing;
}

const std::string& wallTopName(int area, bool right, bool left, bool below, bool above) {
    // Keeps the index inside names: -1 reads the temple's name, 7 the volcano's.
    area = std::clamp(area, 0, AREA_COUNT - 1);
    for (const WallTopRow& row : wallTopRows())
        if (row.right == right && row.left == left && row.below == below && row.above == above) return row.names[area];
    return wallTopRows().back().names[area];  // every combination is listed; never reached
}
