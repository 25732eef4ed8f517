/*
 * Registers the dungeon pictures, first area by area under the names in each area's symbol table,
 * then the pieces that belong to no single area. What is stored is a lambda holding just what it
 * needs to draw later, so no canvas exists until a picture is asked for.
 */
#include "assets/AssetLibrary.h"
#include "assets/dungeon/AreaArt.h"
#include "assets/dungeon/DungeonPictures.h"

namespace assets {

namespace {

using dungeon::Area;

// Adapts a routine that returns a canvas to the library's factory type by passing on the canvas's
// pixel data.
void registerCanvas(AssetLibrary& library, const std::string& name, std::function<pixel::Canvas()> draw) {
    library.registerBitmap(name, [draw = std::move(draw)] { return draw().data(); });
}

// Everything the floor builder asks of one area: faces, floors, details, the 16 tops, stairs.
void registerArea(AssetLibrary& library, Area area) {
    const auto& symbols = dungeon::symbolsOf(area);
    // The lambdas copy this pointer and outlive the call, so the area's art must live as long as
    // the library may draw from it.
    const dungeon::AreaArt* art = &dungeon::areaArt(area);
    // Codes count from 1 and the table from 0: code 1 takes its name from walls[0].
    for (int code = dungeon::WALL; code <= dungeon::WALL_END; ++code)
        registerCanvas(library, symbols.walls[code - 1], [art, code] { return art->wallFace(code); });
    registerCanvas(library, symbols.floor, [art] { return art->floor(0); });
    // floor(0) is the plain floor above, so detail slot 0 draws floor(1).
    for (std::size_t i = 0; i < symbols.floorDetails.size(); ++i)
        registerCanvas(library, symbols.floorDetails[i], [art, i] { return art->floor(static_cast<int>(i) + 1); });
    for (std::size_t i = 0; i < symbols.floorVariants.size(); ++i)
        registerCanvas(library, symbols.floorVariants[i], [art, i] { return art->plainFloor(static_cast<int>(i) + 1); });
    for (std::size_t i = 0; i < symbols.wallDetails.size(); ++i)
        registerCanvas(library, symbols.wallDetails[i], [art, i] { return art->wallDetail(static_cast<int>(i) + 1); });
    for (int sides = 0; sides < dungeon::SIDE_MASKS; ++sides)
        registerCanvas(library, dungeon::wallTopName(area, sides), [art, sides] { return art->wallTop(sides); });
    registerCanvas(library, symbols.stairs, [art] { return art->stairs(); });
}

}  // namespace

// The floors' pictures: every area's ground, walls and tops, the swamp's grass edges, the
// stairs, the merchant's stall and the hero's walk sheet.
void registerDungeonArt(AssetLibrary& library) {
    for (Area area : dungeon::AREAS) registerArea(library, area);
    for (const auto& edge : dungeon::grassEdgeSymbols())
        registerCanvas(library, edge.name, [which = edge.edge] { return dungeon::drawGrassEdge(which); });
    registerCanvas(library, "shop", [] { return dungeon::drawShop(); });
    registerCanvas(library, "herowalkframes", [] { return dungeon::drawHeroWalkSheet(); });
}

}  // namespace assets
