// Whole floors of each area put together the way the floor builder does it, and the hero's walk.
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "assets/AssetLibrary.h"
#include "assets/dungeon/DungeonPictures.h"
#include "assets/dungeon/DungeonSymbols.h"
#include "dungeon/AreaStyle.h"
#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/Shape.h"
#include "tools/gallery/SceneRegistry.h"

namespace gallery {

namespace {

using assets::dungeon::Area;
using assets::dungeon::CELL;
constexpr int SIZE = 11;
constexpr double ZOOM = 1.5;
constexpr int STAIRS = 7, START = 6, SHOP = 10;
using Grid = std::array<std::array<int, SIZE>, SIZE>;

// A typical floor: walls 1 to 4, the start 6, the stairs 7; the stall 10 added in an open cell
// so that it is seen beside the walls as well.
const Grid SAMPLE_FLOOR = {{
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
    {1, 0, 2, 1, 1, 1, 3, 0, 1, 0, 1},
    {1, 0, 0, 0, 10, 0, 0, 0, 1, 0, 1},
    {1, 1, 1, 1, 3, 0, 2, 1, 1, 1, 1},
    {1, 0, 7, 1, 0, 0, 0, 0, 0, 0, 1},
    {1, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1},
    {1, 0, 2, 3, 0, 6, 0, 4, 0, 0, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
}};

// How the builder decorates an area: one detail in `wallChance` on the decorated wall codes,
// one detailed floor in `floorChance`, at the details' opacity.
struct AreaRules {
    Area area;
    // A draw from 1 to this number picks the wall detail with that number, and a draw beyond the
    // last detail leaves the wall plain. More details in an area therefore mean more decorated
    // walls.
    int wallChance;
    // Walls with a higher code stay plain and use up no draw. With 1, as in the swamp, codes 2 to
    // 4 are skipped.
    int lastDecoratedCode;
    // Applied to wall details; a floor detail is copied as it is.
    double opacity;
    // Works like wallChance for open cells; 0 means that no draw is made and the floor has no
    // details.
    int floorChance;
};
// The order matters: the registrar below pairs these entries with the scene names by index.
constexpr AreaRules RULES[] = {
    {.area = Area::Temple, .wallChance = 8, .lastDecoratedCode = 4, .opacity = 0.6, .floorChance = 0},
    {.area = Area::EarthCave, .wallChance = 6, .lastDecoratedCode = 4, .opacity = 1.0, .floorChance = 0},
    {.area = Area::Swamp, .wallChance = 4, .lastDecoratedCode = 1, .opacity = 1.0, .floorChance = 6},
    {.area = Area::Catacombs, .wallChance = 12, .lastDecoratedCode = 4, .opacity = 1.0, .floorChance = 12},
    {.area = Area::Volcano, .wallChance = 8, .lastDecoratedCode = 4, .opacity = 0.6, .floorChance = 12},
};

// A cell outside the grid counts as no wall, so callers may ask about the neighbours of border
// cells. The range tests must stay ahead of the lookups they guard.
bool isWall(const Grid& g, int r, int c) { return r >= 0 && r < SIZE && c >= 0 && c < SIZE && g[r][c] >= 1 && g[r][c] <= 4; }

class Draws {
public:
    explicit Draws(unsigned seed) : engine_(seed) {}
    // Rounds n times a draw from [0, 1) up, giving 1 to n: for n 8, a draw of 0.3 gives 2.4 and so
    // 3. A draw of exactly 0 gives 0, which is why callers test for k >= 1.
    int upTo(int n) { return static_cast<int>(std::ceil(n * std::uniform_real_distribution<double>(0, 1)(engine_))); }

private:
    std::mt19937 engine_;
};

// Blends one cell-sized piece over another, with the piece's own alpha scaled by the opacity: 255
// at 0.6 becomes 153. Pixels whose alpha comes to 0 leave the ground below unchanged.
void overlay(pf::BitmapData& into, const pf::BitmapData& piece, double opacity) {
    for (int y = 0; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) {
            auto p = piece.getPixel32(x, y);
            auto a = static_cast<std::uint32_t>((p >> 24) * opacity);
            if (a) into.setPixel32(x, y, assets::pixel::blendOver(into.getPixel32(x, y), assets::pixel::withAlpha(p, a)));
        }
}

// Lays a grass edge on an open cell for each side that touches a wall, and a corner piece where a
// wall touches only diagonally. In the sample, row 1, column 3 has walls above, to the left and
// diagonally below right, so it gets two sides and one corner.
void addGrassEdges(pf::BitmapData& piece, const Grid& g, int r, int c) {
    if (r == 0 || r == SIZE - 1 || c == 0 || c == SIZE - 1) return;
    auto& library = assets::AssetLibrary::instance();
    bool below = isWall(g, r + 1, c), above = isWall(g, r - 1, c), right = isWall(g, r, c + 1), left = isWall(g, r, c - 1);
    // These eight tests follow the order of grassEdgeSymbols, since both are read with the same
    // index. That list must not grow past them.
    const bool tests[] = {below,
                          above,
                          right,
                          left,
                          isWall(g, r + 1, c + 1) && !below && !right,
                          isWall(g, r - 1, c + 1) && !above && !right,
                          isWall(g, r + 1, c - 1) && !left && !below,
                          isWall(g, r - 1, c - 1) && !above && !left};
    const auto& edges = assets::dungeon::grassEdgeSymbols();
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (tests[i]) overlay(piece, *library.bitmapData(edges[i].name), 1.0);
}

Ptr<pf::BitmapData> groundLayer(const Grid& g, const AreaRules& rules, Draws& draws) {
    auto& library = assets::AssetLibrary::instance();
    const auto& symbols = assets::dungeon::symbolsOf(rules.area);
    auto picture = std::make_shared<pf::BitmapData>(CELL * SIZE, 420);
    // The plain floor's drawings as the builder lays them: by position, never the neighbour's.
    std::array<std::array<int, SIZE>, SIZE> drawn{};
    // -1 marks a cell without a plain drawing: a wall, a detailed floor or one not reached yet. It
    // cannot be 0, which stands for the plain floor itself.
    for (auto& row : drawn) row.fill(-1);
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c) {
            // Each cell is put together on its own scratch picture, because the details and edges
            // are painted in place and would otherwise alter the library's shared bitmaps.
            pf::BitmapData scratch(CELL, CELL);
            int code = g[r][c];
            if (code >= 1 && code <= 4) {
                scratch.copyPixels(*library.bitmapData(symbols.walls[code - 1]), {0, 0, CELL, CELL}, {0, 0});
                if (code <= rules.lastDecoratedCode) {
                    // Draws are used up in cell order, so an extra or missing one changes the
                    // decoration of the cells after it.
                    int k = draws.upTo(rules.wallChance);
                    if (k >= 1 && k <= static_cast<int>(symbols.wallDetails.size()))
                        overlay(scratch, *library.bitmapData(symbols.wallDetails[k - 1]), rules.opacity);
                }
            } else {
                int k = rules.floorChance ? draws.upTo(rules.floorChance) : 0;
                bool detailed = k >= 1 && k <= static_cast<int>(symbols.floorDetails.size());
                std::string plain = symbols.floor;
                if (!detailed) {
                    const int drawings = static_cast<int>(symbols.floorVariants.size()) + 1;
                    // Going row by row from the left means the left and upper neighbours are
                    // already settled here; outside the grid they count as -1.
                    drawn[r][c] = plainFloorDrawing(r, c, c > 0 ? drawn[r][c - 1] : -1, r > 0 ? drawn[r - 1][c] : -1, drawings);
                    if (drawn[r][c] > 0) plain = symbols.floorVariants[static_cast<std::size_t>(drawn[r][c] - 1)];
                }
                scratch.copyPixels(*library.bitmapData(detailed ? symbols.floorDetails[k - 1] : plain), {0, 0, CELL, CELL},
                                   {0, 0});
                if (rules.area == Area::Swamp) addGrassEdges(scratch, g, r, c);
            }
            // The ground lies 26 below the cell's nominal row, leaving a strip at the top into
            // which the first row of wall tops reaches.
            picture->copyPixels(scratch, {0, 0, CELL, CELL}, {static_cast<double>(CELL * c), static_cast<double>(CELL * r + 26)});
        }
    return picture;
}

// Tops are copied, not blended, as the builder does: a lower top replaces what the one above
// left under it.
Ptr<pf::BitmapData> topsLayer(const Grid& g, Area area) {
    auto& library = assets::AssetLibrary::instance();
    // Same size as the ground layer, so the two line up when both sit at the view's origin.
    auto picture = std::make_shared<pf::BitmapData>(CELL * SIZE, 420);
    using namespace assets::dungeon;
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c) {
            if (!isWall(g, r, c)) continue;
            int sides = (isWall(g, r, c + 1) ? SIDE_RIGHT : 0) | (isWall(g, r, c - 1) ? SIDE_LEFT : 0) |
                        (isWall(g, r - 1, c) ? SIDE_ABOVE : 0) | (isWall(g, r + 1, c) ? SIDE_BELOW : 0);
            // A wall with none above it has its top 11 lower. In row 0 that is y 9, while a wall
            // under it in row 1 starts at CELL - 2 and so replaces the last 11 lines of the first
            // top.
            int offset = (sides & SIDE_ABOVE) ? 0 : 11;
            picture->copyPixels(*library.bitmapData(wallTopName(area, sides)), {0, 0, CELL, CELL},
                                {static_cast<double>(CELL * c), static_cast<double>(CELL * r - 2 + offset)});
        }
    return picture;
}

// Shows one frame of the walk sheet by clipping it, with column and row counted from 0. The
// position is in the view's unscaled units.
Ptr<pf::Bitmap> heroCell(int column, int row, double x, double y) {
    auto hero = assets::AssetLibrary::instance().bitmap("herowalkframes");
    using assets::dungeon::HERO_HEIGHT, assets::dungeon::HERO_WIDTH;
    hero->scrollRect =
        pf::Rect{static_cast<double>(column * HERO_WIDTH), static_cast<double>(row * HERO_HEIGHT), HERO_WIDTH, HERO_HEIGHT};
    hero->x = x;
    hero->y = y;
    return hero;
}

// Builds the scene from back to front: ground, stairs and stall, heroes, then wall tops. The
// container carries the zoom, so positions inside it stay in map units.
void floorScene(pf::Stage& stage, const AreaRules& rules, double zoom) {
    auto back = std::make_shared<pf::Shape>();
    back->graphics.beginFill(0x101010, 1.0);
    back->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    stage.addChild(back);
    auto view = std::make_shared<pf::Container>();
    view->scaleX = view->scaleY = zoom;
    // A fixed seed, made anew for each scene, gives an area's normal and enlarged pictures the
    // same decoration.
    Draws draws(1234);
    view->addChild(std::make_shared<pf::Bitmap>(groundLayer(SAMPLE_FLOOR, rules, draws)));
    auto& library = assets::AssetLibrary::instance();
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c) {
            int code = SAMPLE_FLOOR[r][c];
            // The start has no picture of its own; its cell shows floor with the hero on it.
            if (code != STAIRS && code != SHOP) continue;
            auto object = library.bitmap(code == SHOP ? "shop" : assets::dungeon::symbolsOf(rules.area).stairs);
            object->x = CELL * c;
            object->y = CELL * r + 22;
            view->addChild(object);
        }
    // The hero on the start, facing up; a second one walking right behind a wall, feet hidden.
    for (int r = 0; r < SIZE; ++r)
        for (int c = 0; c < SIZE; ++c)
            if (SAMPLE_FLOOR[r][c] == START) view->addChild(heroCell(0, 3, CELL * c + 6, CELL * r + 20));
    // Row 4, column 3 is open with a wall below it, whose top begins at CELL * 5 + 9 and covers
    // the feet.
    view->addChild(heroCell(1, 2, CELL * 3 + 6, CELL * 4 + 20));
    // The cell below this one is open, so the figure is seen down to the feet.
    view->addChild(heroCell(3, 0, CELL * 9 + 6, CELL * 2 + 20));
    // Has to be added after the heroes, or they would stand in front of the walls that should hide
    // them.
    view->addChild(std::make_shared<pf::Bitmap>(topsLayer(SAMPLE_FLOOR, rules.area)));
    stage.addChild(view);
}

// The walk sheet large, and each facing's walk cycle as the game plays it.
void heroScene(pf::Stage& stage) {
    auto back = std::make_shared<pf::Shape>();
    back->graphics.beginFill(0x786040, 1.0);
    back->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    stage.addChild(back);
    auto sheet = assets::AssetLibrary::instance().bitmap("herowalkframes");
    sheet->x = sheet->y = 8;
    sheet->scaleX = sheet->scaleY = 4;
    stage.addChild(sheet);
}

// Constructing the one static instance below enters the scenes in the registry during static
// initialisation, so no other code has to call it.
struct Registrar {
    Registrar() {
        const char* names[] = {"floor-one", "floor-twenty", "floor-forty", "floor-sixty", "floor-eighty"};
        for (std::size_t i = 0; i < std::size(RULES); ++i) {
            // Captured by value in both builders, since they run later, when this loop variable is
            // gone.
            const AreaRules rules = RULES[i];
            SceneRegistry::shared().add(names[i], Scene{.width = static_cast<int>(CELL * SIZE * ZOOM),
                                                        .height = static_cast<int>(420 * ZOOM),
                                                        .build = [rules](pf::Stage& stage) { floorScene(stage, rules, ZOOM); }});
            // The top-left of the same floor at four times the size, for judging the joins.
            SceneRegistry::shared().add(std::string(names[i]) + "-zoom",
                                        Scene{.width = CELL * 6 * 4, .height = CELL * 6 * 4, .build = [rules](pf::Stage& stage) {
                                                  // At zoom 4 the stage is six cells wide and high, so
                                                  // the rest of the floor falls outside it.
                                                  floorScene(stage, rules, 4);
                                              }});
        }
        // 436 by 560: an area of 105 by 136 at four times its size, with a margin of 8 on each
        // side to match the sheet's position.
        SceneRegistry::shared().add("hero-walk", Scene{.width = 16 + 105 * 4, .height = 16 + 136 * 4, .build = heroScene});
    }
};
const Registrar REGISTRAR;

}  // namespace

}  // namespace gallery
