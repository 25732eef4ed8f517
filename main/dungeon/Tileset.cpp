#include "dungeon/Tileset.h"

Tileset::Tileset() = default;
