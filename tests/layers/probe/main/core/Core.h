/*
 * Gives the bottom game folder's value, 5, on which dungeon and title build.
 */
#pragma once
inline int coreValue() { return 5; }
