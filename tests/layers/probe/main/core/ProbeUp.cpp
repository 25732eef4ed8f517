/*
 * Includes dungeon from core, which stands below it in the game's order.
 */
#include "dungeon/Dungeon.h"
int probeUp() { return dungeonValue(); }
