/*
 * Includes downward from dungeon to core, giving 5 + 1 = 6.
 */
#pragma once
#include "core/Core.h"
inline int dungeonValue() { return coreValue() + 1; }
