// The three layouts outside the pools: the merchant's floor, the chest room and the last floor.
#include "dungeon/LayoutRecord.h"
#include "dungeon/TilesetData.h"

namespace {

constexpr int UP = TilesetData::FACING_UP;

// The merchant's floor: the stall stands between the start and the stairs; the four corner
// pockets of treasure are walled off, there to be looked at and never opened.
constexpr LayoutRecord SPECIAL[] = {
    {.id = 101,
     .facing = UP,
     .rows = {"###########", "#$$#...#$$#", "#$$#.>.#$$#", "###]...[###", "#....S....#", "#.........#", "###]...[###",
              "#$#.....#$#", "###].@.[###", "#.........#", "###########"}},
    // The chest room of floors 25, 50 and 75.
    {.id = 102,
     .facing = UP,
     .rows = {"###########", "#.........#", "#.......>.#", "#.........#", "#...$$$...#", "#....$....#", "#...$$$...#",
              "#.........#", "#.@.......#", "#.........#", "###########"}},
    // The last floor: five guards in a walled corridor before the final boss; no stairs.
    {.id = 103,
     .facing = UP,
     .rows = {"###########", "#..#...#..#", "#..#.B.#..#", "#.###m##.[#", "#...#m#...#", "#].[#m#.[##", "#...#m[#..#",
              "#.###m.[#.#", "###.....#.#", "#....@..#.#", "###########"}},
};

}  // namespace

std::span<const LayoutRecord> specialLayouts() { return SPECIAL; }
