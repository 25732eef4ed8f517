// A folder includes its own headers and those of the folders below it, by either spelling.
#include "Dungeon.h"
#include "core/Core.h"
#include "dungeon/Dungeon.h"
int probeDown() { return coreValue() + dungeonValue(); }
