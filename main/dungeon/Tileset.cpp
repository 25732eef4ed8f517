/*
 * Builds one layer of a floor from a layout grid, chosen by the mode given to createFloor(). The
 * ground and the wall tops are composed cell by cell in a small scratch bitmap, copied into one
 * large picture and shown as a single child. The objects layer instead makes live children and
 * enters the same pointers in global::floor_objects, which is indexed [column][row] while the
 * grids are [row][column]. The pictures and the kinds of monster depend on global::current_floor,
 * so it must be set before a layer is built.
 */
#include "dungeon/Tileset.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "assets/AssetLibrary.h"
#include "core/global.h"
#include "dungeon/AreaStyle.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "dungeon/Treasure.h"
#include "platform/Services.h"
#include "platform/Tweener.h"

namespace {

constexpr int LAST = TilesetData::SIZE - 1;

bool isWall(int code) { return code > TilesetData::FLOOR; }

// A neighbour outside the grid is no wall.
bool wallAt(const TilesetData::Grid& grid, int row, int column) {
    if (row < 0 || row > LAST || column < 0 || column > LAST) return false;
    return isWall(grid[row][column]);
}

// k = ceil(r x die): 1 to die, and 0 only when r is exactly 0.
int rollDie(int die) { return static_cast<int>(std::ceil(pf::random().next() * die)); }

// The entry that roll k names in a list of pieces, or nullptr when k names none.
const std::string* pieceOfRoll(const std::vector<std::string>& pieces, int k) {
    // Rolls past the end of the list mean no piece, so the die sets how rare details are: three
    // pieces on a die of 10 give a detail on rolls 1 to 3 and nothing on 4 to 10.
    return k >= 1 && k <= static_cast<int>(pieces.size()) ? &pieces[k - 1] : nullptr;
}

// Codes without a case of their own, WALL among them, take the plain wall piece.
const std::string& wallPiece(const AreaStyle& style, int code) {
    switch (code) {
        case TilesetData::WALL_LEFT: return style.wallLeft;
        case TilesetData::WALL_RIGHT: return style.wallRight;
        case TilesetData::WALL_END: return style.wallEnd;
        default: return style.wall;
    }
}

// A copy of a picture at an opacity, so that a detail can be laid over a piece pixel by pixel.
Ptr<pf::BitmapData> faded(const pf::BitmapData& source, double alpha) {
    // Only the alpha byte is scaled and the colour bits are kept: an opaque pixel at 0.5 gets
    // lround(127.5) = 128. The opacity must lie within 0 to 1, or the result no longer fits its
    // byte. Working on a copy leaves the source picture as it was for its other users.
    auto out = std::make_shared<pf::BitmapData>(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            std::uint32_t argb = source.getPixel32(x, y);
            auto a = static_cast<std::uint32_t>(std::lround(((argb >> 24) & 0xFF) * alpha));
            out->setPixel32(x, y, (a << 24) | (argb & 0x00FFFFFF));
        }
    return out;
}

// The pieces of one build, each fetched (and faded) once.
class PieceCache {
public:
    const pf::BitmapData& get(const std::string& name, double alpha = 1) {
        // The opacity is part of the key, so a piece used both plain and faded has two entries.
        // The references handed out point at bitmaps the map keeps, and hold as long as the cache
        // does.
        auto key = std::make_pair(name, alpha);
        auto it = pieces_.find(key);
        if (it != pieces_.end()) return *it->second;
        auto data = assets::AssetLibrary::instance().bitmapData(name);
        if (alpha < 1) data = faded(*data, alpha);
        return *(pieces_[key] = data);
    }

private:
    std::map<std::pair<std::string, double>, Ptr<pf::BitmapData>> pieces_;
};

void layOver(pf::BitmapData& cell, const pf::BitmapData& piece) {
    cell.copyPixels(piece, pf::Rect{0, 0, static_cast<double>(piece.width()), static_cast<double>(piece.height())},
                    pf::Point{0, 0}, true);
}

// The grass edges of a swamp floor cell away from the border, in the order they are laid.
struct GrassEdge {
    // Offsets are relative to the floor cell, rows growing downwards: wallRow = 1 is the cell
    // below. The open fields stay unused at zero when corner is false.
    const char* piece;
    int wallRow, wallColumn;                           // the neighbour that must be a wall
    int openRow1, openColumn1, openRow2, openColumn2;  // two that must not (corners only)
    bool corner;
};

// clang-format off
constexpr GrassEdge GRASS_EDGES[] = {
    {.piece = "grassbottom",      .wallRow = 1,  .wallColumn = 0,  .openRow1 = 0,  .openColumn1 = 0,  .openRow2 = 0,  .openColumn2 = 0,  .corner = false},
    {.piece = "grasstop",         .wallRow = -1, .wallColumn = 0,  .openRow1 = 0,  .openColumn1 = 0,  .openRow2 = 0,  .openColumn2 = 0,  .corner = false},
    {.piece = "grassright",       .wallRow = 0,  .wallColumn = 1,  .openRow1 = 0,  .openColumn1 = 0,  .openRow2 = 0,  .openColumn2 = 0,  .corner = false},
    {.piece = "grassleft",        .wallRow = 0,  .wallColumn = -1, .openRow1 = 0,  .openColumn1 = 0,  .openRow2 = 0,  .openColumn2 = 0,  .corner = false},
    {.piece = "grassbottomright", .wallRow = 1,  .wallColumn = 1,  .openRow1 = 1,  .openColumn1 = 0,  .openRow2 = 0,  .openColumn2 = 1,  .corner = true},
    {.piece = "grasstopright",    .wallRow = -1, .wallColumn = 1,  .openRow1 = -1, .openColumn1 = 0,  .openRow2 = 0,  .openColumn2 = 1,  .corner = true},
    {.piece = "grassbottomleft",  .wallRow = 1,  .wallColumn = -1, .openRow1 = 0,  .openColumn1 = -1, .openRow2 = 1,  .openColumn2 = 0,  .corner = true},
    {.piece = "grasstopleft",     .wallRow = -1, .wallColumn = -1, .openRow1 = -1, .openColumn1 = 0,  .openRow2 = 0,  .openColumn2 = -1, .corner = true},
};
// clang-format on

bool grassEdgeHolds(const GrassEdge& edge, const TilesetData::Grid& grid, int row, int column) {
    if (!wallAt(grid, row + edge.wallRow, column + edge.wallColumn)) return false;
    if (!edge.corner) return true;
    // A corner piece is for a wall that touches the cell only diagonally. For grassbottomright the
    // wall is below and to the right, while the cells straight below and straight right must be
    // free; a wall on either of those already brings its own straight edge.
    return !wallAt(grid, row + edge.openRow1, column + edge.openColumn1) &&
           !wallAt(grid, row + edge.openRow2, column + edge.openColumn2);
}

// The drawing of the plain floor each cell of the row above took, and the one on the left;
// -1 where a wall or a detail lies.
struct FloorDrawings {
    std::array<int, TilesetData::SIZE> above{};
    int left = -1;
};

// One cell of the ground: the wall-face or floor piece with its details and grass edges.

void drawGroundPiece(const TilesetData::Grid& grid, int row, int column, const AreaStyle& style, PieceCache& pieces,
                     FloorDrawings& drawings, pf::BitmapData& cell) {
    // The array is a one-row memory: on entry the slot still holds what the cell above drew, and
    // from here on it belongs to this cell for the row below. Setting it to -1 first covers the
    // wall and detail paths, which never write it again.
    int& drawn = drawings.above[static_cast<std::size_t>(column)];
    const int above = drawn;
    drawn = -1;
    // Without this the last cell of the previous row would count as the left neighbour of the
    // first cell in this one.
    if (column == 0) drawings.left = -1;
    int code = grid[row][column];
    if (isWall(code)) {
        drawings.left = -1;
        layOver(cell, pieces.get(wallPiece(style, code)));
        // Leaving before the roll means shaped wall pieces use up no random number in such a
        // style.
        if (style.detailsOnPlainWallOnly && code != TilesetData::WALL) return;
        if (const std::string* detail = pieceOfRoll(style.wallDetails, rollDie(style.wallDetailDie)))
            layOver(cell, pieces.get(*detail, style.wallDetailAlpha));
        return;
    }
    const std::string* floor =
        style.floorDetailDie > 0 ? pieceOfRoll(style.floorDetails, rollDie(style.floorDetailDie)) : nullptr;
    if (floor) {
        layOver(cell, pieces.get(*floor));
        drawings.left = -1;
    } else {
        // The count passed is the base floor plus its variants. Drawing 0 is style.floor and
        // drawing n is floorVariants[n - 1], so two variants make a count of 3 and drawings 0 to
        // 2.
        drawn = plainFloorDrawing(row, column, drawings.left, above, static_cast<int>(style.floorVariants.size()) + 1);
        layOver(cell, pieces.get(drawn == 0 ? style.floor : style.floorVariants[static_cast<std::size_t>(drawn - 1)]));
        drawings.left = drawn;
    }
    // Cells on the outer ring get no grass, so the edge checks below run only where all eight
    // neighbours lie inside the grid.
    if (!style.grassEdges || row == 0 || row == LAST || column == 0 || column == LAST) return;
    for (const GrassEdge& edge : GRASS_EDGES)
        if (grassEdgeHolds(edge, grid, row, column)) layOver(cell, pieces.get(edge.piece));
}

}  // namespace

Tileset::Tileset() = default;

// The floor table shares ownership of the objects, so dropping the layer need not destroy them;
// their handlers have to be stopped here. The children are still there, as the base class is
// destroyed after this body.
Tileset::~Tileset() { takeDown(); }

// Map objects stop their own handlers and tweens, through a virtual call that a kind can extend;
// the stall and stairs pictures can have only tweens ended here. The children themselves stay on
// the layer.
void Tileset::takeDown() {
    for (const auto& child : children()) {
        if (auto* object = dynamic_cast<MapObject*>(child.get()))
            object->stopFloorHandlers();
        else
            pf::tweens().killTweensOf(child.get());
    }
}

// An unknown mode leaves the layer empty. A call adds to the children already there and removes
// none, so a layer is meant to be filled once.
void Tileset::createFloor(const TilesetData::Grid& grid, int mode) {
    switch (mode) {
        case LAYER_FLOOR: buildGround(grid); break;
        case LAYER_OBJECTS: buildObjects(grid); break;
        case LAYER_TOPS: buildTops(grid); break;
        default: break;
    }
}

void Tileset::showPicture(const Ptr<pf::BitmapData>& picture) {
    bitmap = std::make_shared<pf::Bitmap>(picture);
    addChild(bitmap);
}

void Tileset::buildGround(const TilesetData::Grid& grid) {
    const AreaStyle& style = areaStyleOfFloor(global::current_floor);
    auto picture = std::make_shared<pf::BitmapData>(PICTURE_WIDTH, PICTURE_HEIGHT);
    pf::BitmapData cell(CELL, CELL);
    PieceCache pieces;
    FloorDrawings drawings;
    // The array starts as zeros, and 0 is a real drawing; -1 tells the first row that nothing lies
    // above it. Cells must then be visited row by row, left to right, for the remembered
    // neighbours to be the right ones.
    drawings.above.fill(-1);
    for (int row = 0; row <= LAST; ++row)
        for (int column = 0; column <= LAST; ++column) {
            // The scratch cell is reused, so it is cleared to transparent first; otherwise the
            // previous cell would show through the gaps of this one's pieces.
            cell.fillRect(tileRect, 0);
            drawGroundPiece(grid, row, column, style, pieces, drawings, cell);
            picture->copyPixels(cell, tileRect, pf::Point{double(CELL * column), double(CELL * row + GROUND_OFFSET_Y)});
        }
    showPicture(picture);
}

// A wall's piece is named by which of its four sides touch another wall. Cells that are no wall
// are skipped and leave the picture transparent, so the hero shows there.
void Tileset::buildTops(const TilesetData::Grid& grid) {
    int area = areaOfFloor(global::current_floor);
    auto picture = std::make_shared<pf::BitmapData>(PICTURE_WIDTH, PICTURE_HEIGHT);
    pf::BitmapData cell(CELL, CELL);
    PieceCache pieces;
    for (int row = 0; row <= LAST; ++row)
        for (int column = 0; column <= LAST; ++column) {
            if (!isWall(grid[row][column])) continue;
            bool above = wallAt(grid, row - 1, column);
            const std::string& name = wallTopName(area, wallAt(grid, row, column + 1), wallAt(grid, row, column - 1),
                                                  wallAt(grid, row + 1, column), above);
            cell.fillRect(tileRect, 0);
            layOver(cell, pieces.get(name));
            // A wall in row 0 has none above it, as the grid ends there, so it lies at 0 - 2 + 11
            // = 9. A wall in row 1 under another lies at 35 - 2 = 33. The offset of -2 applies
            // alone only from row 1 down, so no top starts above the picture.
            double y = CELL * row + TOP_OFFSET_Y + (above ? 0 : TOP_DROP);
            picture->copyPixels(cell, tileRect, pf::Point{double(CELL * column), y});
        }
    showPicture(picture);
}

void Tileset::buildObjects(const TilesetData::Grid& grid) {
    // Clearing the table lets go of the previous floor's objects and leaves null in each cell that
    // gets none on this floor.
    global::floor_objects = {};
    for (int row = 0; row <= LAST; ++row)
        for (int column = 0; column <= LAST; ++column) {
            int code = grid[row][column];
            if (code == TilesetData::START) {
                // The hero uses the same 1-based cells as MapObject. The start cell places no
                // object, so its table entry stays null.
                if (global::hero) global::hero->setPosition(column + 1, row + 1);
                continue;
            }
            Ptr<pf::DisplayObject> object = makeObject(code, column, row);
            if (!object) continue;
            object->x = CELL * column;
            object->y = CELL * row + OBJECT_OFFSET_Y;
            addChild(object);
            global::floor_objects[column][row] = object;
        }
}

// Monsters and treasure come back as MapObjects, the stall and stairs as plain bitmaps that the
// casts elsewhere skip. Null means that the cell holds nothing to place. Note the argument order,
// column before row, unlike the grid index.
Ptr<pf::DisplayObject> Tileset::makeObject(int code, int column, int row) {
    auto& library = assets::AssetLibrary::instance();
    switch (code) {
        case TilesetData::FINAL_BOSS: return std::make_shared<Monster>(column, row, true);
        case TilesetData::SHOP: return library.bitmap("shop");
        case TilesetData::TREASURE: return std::make_shared<Treasure>(column, row);
        case TilesetData::MONSTER: return std::make_shared<Monster>(column, row);
        case TilesetData::STAIRS: return library.bitmap(areaStyleOfFloor(global::current_floor).stairs);
        default: return nullptr;
    }
}
