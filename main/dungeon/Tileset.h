#pragma once
#include "assets/MapCell.h"
#include "dungeon/TilesetData.h"
#include "platform/Bitmap.h"
#include "platform/Container.h"

// One of a floor's three stacked layers, filled once from a layout grid:
// - LAYER_FLOOR, the ground: every cell's floor or wall-face piece with its details, flattened
//   into one picture;
// - LAYER_OBJECTS, the map objects: monsters, treasure, the merchant's stall and the stairs as
//   live display objects (they animate), also entered into the registry's floor_objects, and
//   the hero put on the start cell;
// - LAYER_TOPS, the wall tops drawn over the hero, flattened into one picture.
// All three share the layout's coordinates: origin at its top-left corner, 35 units a cell.
//
// The objects' per-frame handlers belong to the floor: takeDown() stops them all, and a layer
// that is dropped takes them down itself.
class Tileset : public pf::Container {
public:
    static constexpr int LAYER_FLOOR = 0;
    static constexpr int LAYER_OBJECTS = 1;
    static constexpr int LAYER_TOPS = 2;

    static constexpr int CELL = assets::MAP_CELL;
    static constexpr int PICTURE_WIDTH = 385;
    static constexpr int PICTURE_HEIGHT = 420;
    static constexpr int GROUND_OFFSET_Y = 26;  // a ground piece lies at (35c, 35r + 26)
    static constexpr int OBJECT_OFFSET_Y = 22;  // a map object at (35c, 35r + 22)
    static constexpr int TOP_OFFSET_Y = -2;     // a wall top at (35c, 35r - 2) ...
    static constexpr int TOP_DROP = 11;         // ... and this much lower when no wall is above it

    Ptr<pf::Bitmap> bitmap;  // the flattened picture of the ground or the tops; none for objects
    const pf::Rect tileRect{0, 0, CELL, CELL};

    Tileset();
    ~Tileset() override;

    // Fills the layer from a grid read [row][column]: the wall grid for the ground and the
    // tops, the object grid for the objects. The area's pictures follow current_floor.
    void createFloor(const TilesetData::Grid& grid, int mode);

    // Stops the per-frame handlers and tweens of every map object on the layer.
    void takeDown();

private:
    void buildGround(const TilesetData::Grid& grid);
    void buildTops(const TilesetData::Grid& grid);
    void buildObjects(const TilesetData::Grid& grid);
    Ptr<pf::DisplayObject> makeObject(int code, int column, int row);
    void showPicture(const Ptr<pf::BitmapData>& picture);
};
