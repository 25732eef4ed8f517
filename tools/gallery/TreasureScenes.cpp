// The treasure openings, each caught at its middle tick: a chest's find rising, an artifact
// rising from its chest, a gold bag opening, a stat gem halfway onto the hero.
#include <memory>

#include "assets/AssetLibrary.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/TilesetData.h"
#include "dungeon/Treasure.h"
#include "platform/FrameDispatcher.h"
#include "platform/Scripted.h"
#include "platform/Services.h"
#include "platform/Shape.h"
#include "tools/gallery/SceneRegistry.h"

namespace gallery {

namespace {

constexpr int CELL = 35;
constexpr int ROW = 1;
constexpr double ZOOM = 3;
constexpr int COLUMNS = 9;

// Draws that make each kind: an item chest, an artifact chest, a gold bag, a strength gem.
struct Opening {
    int column;
    double kindDraw;
    double contentDraw;
    int ticks;  // the middle of its opening
};
constexpr Opening OPENINGS[] = {
    {.column = 0, .kindDraw = 0.9, .contentDraw = 0.3, .ticks = 22},
    {.column = 2, .kindDraw = 0.05, .contentDraw = 0.5, .ticks = 22},
    {.column = 4, .kindDraw = 0.3, .contentDraw = 0.5, .ticks = 8},
    {.column = 7, .kindDraw = 0.15, .contentDraw = 0.5, .ticks = 7},
};

Ptr<pf::Shape> ground() {
    auto floor = std::make_shared<pf::Shape>();
    floor->graphics.beginFill(0xA88858, 1.0);
    floor->graphics.drawRect(0, 0, CELL * COLUMNS, CELL * 3 + 26);
    floor->graphics.endFill();
    floor->graphics.beginFill(0x786040, 1.0);
    for (int c = 0; c <= COLUMNS; ++c) floor->graphics.drawRect(CELL * c, 0, 1, CELL * 3 + 26);
    for (int r = 0; r <= 3; ++r) floor->graphics.drawRect(0, CELL * r + 26, CELL * COLUMNS, 1);
    floor->graphics.endFill();
    return floor;
}

// The hero one cell left of the gem, facing it, so the gem slides over the hero's picture.
void standHero(pf::Container& view, int column) {
    global::hero = std::make_shared<Hero>();
    Hero& hero = *global::hero;
    hero.grid_x = column + 1;
    hero.grid_y = ROW + 1;
    hero.facing = TilesetData::FACING_RIGHT;
    hero.frames->scrollRect = pf::Rect{0, 2 * Hero::SPRITE_HEIGHT, Hero::SPRITE_WIDTH, Hero::SPRITE_HEIGHT};
    hero.hero->addChild(hero.frames);
    hero.hero->x = CELL * column + 7;
    hero.hero->y = CELL * ROW + 22;
    hero.addChild(hero.hero);
    view.addChild(global::hero);
}

void openingsScene(pf::Stage& stage) {
    global::game_items = std::make_shared<GameItems>();
    global::game_spells = std::make_shared<GameSpells>();
    global::current_floor = 30;
    global::current_tileset = 30;
    global::art_found = false;
    auto draws = std::make_unique<pf::ScriptedRandom>(std::initializer_list<double>{}, 0.5);
    pf::ScriptedRandom& random = *draws;
    pf::setRandom(std::move(draws));

    auto view = std::make_shared<pf::Container>();
    view->scaleX = view->scaleY = ZOOM;
    view->addChild(ground());
    auto objects = std::make_shared<pf::Container>();
    view->addChild(objects);
    standHero(*view, OPENINGS[3].column - 1);
    stage.addChild(view);

    for (const Opening& opening : OPENINGS) {
        random.push(opening.kindDraw);
        random.push(opening.contentDraw);
        auto treasure = std::make_shared<Treasure>(opening.column, ROW);
        treasure->x = CELL * opening.column;
        treasure->y = CELL * ROW + 22;
        objects->addChild(treasure);
        treasure->activateObject();
        // Each one stops where it is caught, so the next one's frames leave it there.
        for (int t = 0; t < opening.ticks; ++t) pf::frames().dispatch();
        treasure->stopFloorHandlers();
        pf::frames().remove(&treasure->update_timer);
    }
}

struct Registrar {
    Registrar() {
        SceneRegistry::shared().add("treasure-openings", Scene{.width = static_cast<int>(CELL * COLUMNS * ZOOM),
                                                               .height = static_cast<int>((CELL * 3 + 26) * ZOOM),
                                                               .build = openingsScene});
    }
};
const Registrar REGISTRAR;

}  // namespace

}  // namespace gallery
