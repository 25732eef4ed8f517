#include "dungeon/FloorHolder.h"

FloorHolder::FloorHolder() = default;
