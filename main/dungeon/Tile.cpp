#include "dungeon/Tile.h"

#include <memory>

#include "core/global.h"
#include "dungeon/MapObject.h"
#include "dungeon/TilesetData.h"

namespace {

// The monster or treasure on a cell; nullptr for an empty cell and for the plain pictures
// (stairs, the merchant's stall) that share the table.
const MapObject* mapObjectAt(int column, int row) {
    return dynamic_cast<const MapObject*>(global::floor_objects[column][row].get());
}

// A missing object counts as present: a cell the layout marks is never opened up by mistake.
bool goneAt(int column, int row) {
    const MapObject* object = mapObjectAt(column, row);
    return object != nullptr && object->gone;
}

bool takenPickupAt(int column, int row) {
    const MapObject* object = mapObjectAt(column, row);
    if (object == nullptr || !object->gone) return false;
    return object->_type == MapObject::OBJ_GOLD_BAG || object->_type == MapObject::OBJ_STAT_GEM;
}

}  // namespace

Tile::Tile(int column, int row) : lev_x(column), lev_y(row) {
    const TilesetData& layouts = *global::game_tilesets;
    wall = layouts._floor[global::current_tileset][row][column] > TilesetData::FLOOR;
    obj = layouts._floor_objects[global::current_tileset][row][column];
}

bool Tile::isAGoodPath() const {
    if (wall) return false;
    switch (obj) {
        case TilesetData::MONSTER:
        case TilesetData::FINAL_BOSS: return goneAt(lev_x, lev_y);
        case TilesetData::SHOP:
        case TilesetData::STAIRS: return false;
        // An item or artifact chest stays in the way once opened; a bag or gem goes with its taking.
        case TilesetData::TREASURE: return takenPickupAt(lev_x, lev_y);
        default: return true;
    }
}
