#pragma once
#include "assets/dungeon/DungeonSymbols.h"
#include "assets/pixel/Canvas.h"

namespace assets::dungeon {

// The hero's walk sheet: 5 columns of 21 by 34 (stand, a step led by one leg, a step led by the
// other) in 4 rows by facing: down, left, right, up.
constexpr int HERO_WIDTH = 21;
constexpr int HERO_HEIGHT = 34;
constexpr int HERO_COLUMNS = 5;
enum class Facing { Down, Left, Right, Up };
constexpr Facing HERO_ROWS[] = {Facing::Down, Facing::Left, Facing::Right, Facing::Up};
pixel::Canvas drawHeroWalkSheet();

// The merchant's stall, one map cell.
pixel::Canvas drawShop();

// The swamp's reed grass along a floor cell's side or corner that touches a wall.
pixel::Canvas drawGrassEdge(GrassEdge edge);

}  // namespace assets::dungeon
