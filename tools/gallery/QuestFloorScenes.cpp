// Floors built by the game's own floor builder from real layouts, one per area and the two
// special floors, with their monsters and treasure at the view's default zoom of 1.5; and the
// hero's sprite holder in its four facings.
#include <random>
#include <string>

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "platform/Shape.h"
#include "tools/gallery/SceneRegistry.h"

namespace gallery {

namespace {

constexpr double ZOOM = 1.5;
constexpr int CELL = Tileset::CELL;

// The same floor every time the scene is drawn.
class SeededRandom : public pf::Random {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0, 1)(engine_); }

private:
    std::mt19937 engine_;
};

struct QuestFloor {
    const char* name;
    int floor;
    int layout;
};

const QuestFloor FLOORS[] = {
    {.name = "quest-floor-temple", .floor = 12, .layout = 11},  // with its closed pocket of monsters
    {.name = "quest-floor-earthcave", .floor = 33, .layout = 45},
    {.name = "quest-floor-swamp", .floor = 47, .layout = 64},
    {.name = "quest-floor-catacombs", .floor = 66, .layout = 29},
    {.name = "quest-floor-volcano", .floor = 88, .layout = 87},
    {.name = "quest-floor-merchant", .floor = 19, .layout = TilesetData::SHOP_FLOOR_TILESET},
    {.name = "quest-floor-final", .floor = 100, .layout = TilesetData::FINAL_FLOOR_TILESET},
};

// The registry pieces a floor build reads, made once for the gallery run.
void prepareRegistry() {
    if (!global::game_tilesets) global::game_tilesets = std::make_shared<TilesetData>();
    if (!global::game_monsters) global::game_monsters = std::make_shared<MonsterData>();
    // Treasure draws its content from the catalogue and the spell table as it is made.
    if (!global::game_items) global::game_items = std::make_shared<GameItems>();
    if (!global::game_spells) global::game_spells = std::make_shared<GameSpells>();
    if (!global::hero) {
        global::hero = std::make_shared<Hero>();
        global::hero->initialize_hero();
    }
}

void addBackground(pf::Stage& stage, std::uint32_t colour) {
    auto back = std::make_shared<pf::Shape>();
    back->graphics.beginFill(colour, 1.0);
    back->graphics.drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    stage.addChild(back);
}

void questFloor(pf::Stage& stage, const QuestFloor& floor) {
    prepareRegistry();
    pf::setRandom(std::make_unique<SeededRandom>(static_cast<unsigned>(floor.layout)));
    global::current_floor = floor.floor;
    global::current_tileset = floor.layout;
    const TilesetData& layouts = *global::game_tilesets;
    auto ground = std::make_shared<Tileset>();
    auto objects = std::make_shared<Tileset>();
    auto tops = std::make_shared<Tileset>();
    // The order of a new quest's start: objects first, then the ground and the tops.
    objects->createFloor(layouts._floor_objects[floor.layout], Tileset::LAYER_OBJECTS);
    ground->createFloor(layouts._floor[floor.layout], Tileset::LAYER_FLOOR);
    tops->createFloor(layouts._floor[floor.layout], Tileset::LAYER_TOPS);
    pf::setRandom(nullptr);

    addBackground(stage, 0x000000);
    auto view = std::make_shared<pf::Container>();
    view->scaleX = view->scaleY = ZOOM;
    for (const Ptr<pf::DisplayObject>& layer : {Ptr<pf::DisplayObject>(ground), Ptr<pf::DisplayObject>(objects),
                                                Ptr<pf::DisplayObject>(global::hero), Ptr<pf::DisplayObject>(tops)})
        view->addChild(layer);
    stage.addChild(view);
    // A few frames of idle animation, so that the monsters stand in different poses.
    for (int frame = 0; frame < 23; ++frame) pf::frames().dispatch();
    objects->takeDown();
}

// The hero as the map shows him: each facing standing, then the two steps of each leg.
void heroFacings(pf::Stage& stage) {
    prepareRegistry();
    addBackground(stage, 0x4a3a2a);
    const int facings[] = {TilesetData::FACING_DOWN, TilesetData::FACING_LEFT, TilesetData::FACING_RIGHT, TilesetData::FACING_UP};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            auto hero = std::make_shared<Hero>();
            hero->initialize_hero();
            hero->facing = facings[row];
            hero->showSheetCell(column);
            hero->correctPosition(1, 1);
            hero->x = 8 + column * CELL - hero->hero->x;
            hero->y = 8 + row * 44 - hero->hero->y;
            auto holder = std::make_shared<pf::Container>();
            holder->scaleX = holder->scaleY = 3;
            holder->addChild(hero);
            stage.addChild(holder);
        }
}

struct Registrar {
    Registrar() {
        for (const QuestFloor& floor : FLOORS)
            SceneRegistry::shared().add(floor.name, Scene{.width = static_cast<int>(Tileset::PICTURE_WIDTH * ZOOM + 0.5),
                                                          .height = static_cast<int>(Tileset::PICTURE_HEIGHT * ZOOM),
                                                          .build = [floor](pf::Stage& stage) { questFloor(stage, floor); }});
        SceneRegistry::shared().add("hero-facings",
                                    Scene{.width = 3 * (16 + 5 * CELL), .height = 3 * (16 + 4 * 44), .build = heroFacings});
    }
};
const Registrar REGISTRAR;

}  // namespace

}  // namespace gallery
