/*
 * Both pictures are flat grey: 105 by 136 is five 21-unit columns by four 34-unit rows.
 */
#include "assets/dungeon/AreaArt.h"
#include "assets/dungeon/DungeonPictures.h"
namespace assets::dungeon {
pixel::Canvas drawHeroWalkSheet() { Canvas c(105, 136); c.fillRect(0,0,105,136,0xFF808080); return c; }
pixel::Canvas drawShop() { Canvas c(35, 35); c.fillRect(2,2,30,30,0xFF808080); return c; }
}
