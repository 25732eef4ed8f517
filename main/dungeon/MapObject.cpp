/*
 * Turns 0-based layout cells into 1-based grid positions and drops the frame handlers and tweens
 * registered under the object's own address.
 */
#include "dungeon/MapObject.h"

#include "platform/FrameDispatcher.h"
#include "platform/Tweener.h"

MapObject::MapObject(int column, int row, int type) : _type(type), grid_x(column + 1), grid_y(row + 1) {}

void MapObject::stopFloorHandlers() {
    pf::frames().remove(this);
    pf::tweens().killTweensOf(this);
}
