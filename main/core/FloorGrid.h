#pragma once

// A floor is this many cells a side: its layouts, its map objects and its view all count so.
inline constexpr int FLOOR_GRID_SIZE = 11;
