#pragma once
#include "assets/MapCell.h"
#include "assets/pixel/Canvas.h"
#include "platform/Clip.h"

// The fight's own pictures: the hero's swing in plain steel and in each element, his fall,
// the foe's explosion and the cast meter.
namespace assets::battle {

// The hero's sheets: cells of 56 by 35, five a row. A swing shows cells 0 to 18 (wind-up,
// the strike landing on cell 11, recovery); cells 12 to 19 follow through after a killing
// blow, cell 19 the guard again.
inline constexpr int HERO_CELL_WIDTH = 56;
inline constexpr int HERO_CELL_HEIGHT = MAP_CELL;
inline constexpr int SHEET_COLUMNS = 5;
inline constexpr int SWING_CELLS = 20;
inline constexpr int DEATH_CELLS = 9;  // cell 8 is the body left lying

// The element of a swing, as the fight counts them: 0 plain, 1 air, 2 earth, 3 fire, 4 water.
pixel::Canvas drawHeroSwingSheet(int element);
pixel::Canvas drawHeroDeathSheet();

// The explosion: 20 cells of 35 by 35, five a row.
inline constexpr int EXPLOSION_CELL = MAP_CELL;
inline constexpr int EXPLOSION_CELLS = 20;
pixel::Canvas drawExplosionSheet();

// The cast meter: a small frame 37 by 6 whose child "cast_stuff" is the bar, 35 by 4 at
// (1, 1); the fight sets the bar's width from 0 to 35.
inline constexpr int CAST_BAR_WIDTH = MAP_CELL;  // a full bar spans the hero's cell
inline constexpr int CAST_BAR_HEIGHT = 4;
Ptr<pf::Clip> makeCastMeter();

}  // namespace assets::battle
