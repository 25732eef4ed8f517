#pragma once

namespace assets {

// The side of a cell of the dungeon view, in stage units. Tiles, wall tops, map objects and the
// hero are drawn to it and placed on it, so the pictures and the game both read it from here.
inline constexpr int MAP_CELL = 35;

}  // namespace assets
