#include "dungeon/TilesetData.h"

TilesetData::TilesetData() = default;
