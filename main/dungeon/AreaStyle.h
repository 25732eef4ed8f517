#pragma once
#include <string>
#include <vector>

// The five areas of the cave, by floor number.
inline constexpr int AREA_ANCIENT_TEMPLE = 0;  // floors 1 to 19
inline constexpr int AREA_EARTH_CAVE = 1;      // floors 20 to 39
inline constexpr int AREA_SWAMP = 2;           // floors 40 to 59
inline constexpr int AREA_CATACOMBS = 3;       // floors 60 to 79
inline constexpr int AREA_VOLCANO = 4;         // floors 80 to 100
inline constexpr int AREA_COUNT = 5;

// What an area looks and sounds like, and which layouts it draws from. Details are drawn with
// a die: k = ceil(r x die) picks entry k of the list, and a k past the list's end adds nothing.
struct AreaStyle {
    int area = AREA_ANCIENT_TEMPLE;
    int firstFloor = 1;   // lowest floor of the area
    int firstLayout = 1;  // its pool is firstLayout to firstLayout + 19
    int introMusic = 0;   // started on the area's floors that end in 0
    std::string wall;     // ground pieces for wall codes 1 to 4
    std::string wallLeft;
    std::string wallRight;
    std::string wallEnd;
    std::string floor;                      // the plain floor piece
    int floorDetailDie = 0;                 // 0: the floor is always plain
    std::vector<std::string> floorDetails;  // replace the plain piece
    // Other drawings of the plain piece with the same edges, laid by position (no die) so that
    // no two neighbours repeat one drawing and the floor shows no grid.
    std::vector<std::string> floorVariants;
    int wallDetailDie = 0;
    std::vector<std::string> wallDetails;  // drawn over the wall piece
    double wallDetailAlpha = 1;
    bool detailsOnPlainWallOnly = false;  // true: only code 1 gets details; else codes 1 to 4
    bool grassEdges = false;
    std::string stairs;
};

const std::vector<AreaStyle>& areaStyles();
// The area a floor belongs to; floors past 100 count as the volcano, below 1 as the temple.
int areaOfFloor(int floor);
// Which drawing of the plain floor a cell takes (0 the plain piece, then floorVariants in
// order), from its position alone, never the one of the cell on its left or above.
int plainFloorDrawing(int row, int column, int left, int above, int drawings);
const AreaStyle& areaStyleOfFloor(int floor);
// The wall-top piece of an area for a wall whose neighbours on each side are (or are not) walls.
const std::string& wallTopName(int area, bool right, bool left, bool below, bool above);
