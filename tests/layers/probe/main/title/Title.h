/*
 * Stands on dungeon, which stands on core, so its value is 7.
 */
#pragma once
#include "dungeon/Dungeon.h"
inline int titleValue() { return dungeonValue() + 1; }
