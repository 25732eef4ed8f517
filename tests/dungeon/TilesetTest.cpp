/*
 * Checks how a tileset turns an 11 by 11 grid of codes into an objects layer, a ground bitmap and
 * a layer of wall tops. Symbol maps become grids through gridOf, createFloor builds one layer from
 * them, and the tests then read back global::floor_objects, the hero or single pixels. Random
 * rolls are scripted through the harness, and library symbols are painted in flat colours so that
 * a pixel tells which piece was drawn. Floor number, layout, hero and object table are global
 * state, so each test must set its floor and paint its symbols before it calls createFloor.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "core/GameConstants.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/AreaStyle.h"
#include "dungeon/FloorFixture.h"
#include "dungeon/Hero.h"
#include "dungeon/MapObject.h"
#include "dungeon/Monster.h"
#include "dungeon/Tileset.h"
#include "dungeon/Treasure.h"
#include "support/GameHarness.h"

using dungeontest::gridOf;
using dungeontest::paintSymbol;

namespace {

// No two cells of this floor mirror each other across the diagonal, so a table read [row]
// [column] where [column][row] was meant puts objects on the wrong cells.
const char OBJECTS[11][12] = {
    "###########", "#...S.....#", "#......m..#", "#........B#", "#.m.......#", "#$........#",
    "#.........#", "#.........#", "#..>......#", "#.....@...#", "###########",
};

// Fixture shared by the tests below. The layer member serves tests that build one floor; tests
// that loop over floors or layouts make a Tileset per pass, so child counts and bitmaps belong to
// that pass alone.
class TilesetTest : public ::testing::Test {
protected:
    hdtest::GameHarness game;
    Ptr<Tileset> layer = std::make_shared<Tileset>();

    // Rolls that a test does not push come out as 0.99, which lands beyond the detail faces, so
    // walls and floors stay plain unless a test asks for more.
    void SetUp() override { game.random().setFallback(0.99); }
    // The object table is global and would otherwise carry this test's objects into the next one.
    void TearDown() override { global::floor_objects = {}; }

    // Reads one pixel as 0xAARRGGBB in layer coordinates; 0 means nothing was drawn there. It
    // needs a layer whose bitmap has been built.
    static std::uint32_t pixel(const Tileset& layer, int x, int y) { return layer.bitmap->bitmapData()->getPixel32(x, y); }
};

// ---- the objects layer ----

TEST_F(TilesetTest, ObjectsStandInTheTableByColumnThenRow) {
    global::current_floor = 8;
    // Cells without an object may hold any code below START (a repeated wall code): none
    // of them makes anything.
    TilesetData::Grid grid = gridOf(OBJECTS, false);
    // The filler is the cell's running number modulo START, so it covers the codes from 0 up to
    // START - 1 and cannot reach START or an object code. Row 1, column 1 gets 12 % START, for
    // example.
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 11; ++c)
            if (grid[r][c] == 0) grid[r][c] = (r * 11 + c) % TilesetData::START;
    layer->createFloor(grid, Tileset::LAYER_OBJECTS);

    // Row and column count from 0 as in the map. The entries must stay in reading order, because
    // their index is also used as the child index in the layer.
    struct Expect {
        int row, column;
        int kind;  // MapObject kind, or -1 for a picture without one
    };
    // clang-format off
    const Expect placed[] = {
        {.row = 1, .column = 4, .kind = -1},  // the stall
        {.row = 2, .column = 7, .kind = MapObject::OBJ_MONSTER},
        {.row = 3, .column = 9, .kind = MapObject::OBJ_MONSTER},
        {.row = 4, .column = 2, .kind = MapObject::OBJ_MONSTER},
        {.row = 5, .column = 1, .kind = MapObject::OBJ_CHEST},
        {.row = 8, .column = 3, .kind = -1},  // the stairs
    };
    // clang-format on
    int objects = 0;
    // The table is indexed [column][row] while the grid is [row][column]. Counting the whole table
    // catches an extra object on a cell that the list does not mention.
    for (int c = 0; c < 11; ++c)
        for (int r = 0; r < 11; ++r) objects += global::floor_objects[c][r] != nullptr;
    EXPECT_EQ(objects, 6);
    // Fatal on purpose: the loop below calls getChildAt for each index and needs all six children.
    // The hero's start adds no child.
    ASSERT_EQ(layer->numChildren(), 6u);
    for (std::size_t i = 0; i < std::size(placed); ++i) {
        const Expect& e = placed[i];
        SCOPED_TRACE("row " + std::to_string(e.row) + " column " + std::to_string(e.column));
        const auto& object = global::floor_objects[e.column][e.row];
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(layer->getChildAt(i), object) << "later rows lie over earlier ones";
        // Cells are 35 pixels wide and high, and objects sit 22 pixels down. The chest in row 5,
        // column 1 lands at x = 35, y = 5 * 35 + 22 = 197.
        EXPECT_EQ(object->x, 35 * e.column);
        EXPECT_EQ(object->y, 35 * e.row + 22);
        auto* mapObject = dynamic_cast<MapObject*>(object.get());
        // The stall and the stairs are pictures and not MapObjects, so the cast gives null and the
        // kind compares as -1.
        EXPECT_EQ(mapObject ? mapObject->_type : -1, e.kind);
        if (mapObject) {
            // Objects keep their grid position counted from 1, unlike the table index: the chest
            // at [1][5] has grid_x 2 and grid_y 6.
            EXPECT_EQ(mapObject->grid_x, e.column + 1);
            EXPECT_EQ(mapObject->grid_y, e.row + 1);
        }
    }
    // Column 9, row 3 is the B of the map. On floor 8 that boss has to be the merchant, both by
    // its flag and by its monster record.
    auto boss = std::dynamic_pointer_cast<Monster>(global::floor_objects[9][3]);
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->merch);
    EXPECT_EQ(boss->monster_ref->enemy_id, ENEMY_MERCHANT);
}

TEST_F(TilesetTest, MonstersDrawTheirKindsRowByRow) {
    global::current_floor = 8;
    auto kinds = global::game_monsters->kindsForFloor(8);
    // Rolls are used up in the order createFloor visits the cells. A walk by columns would reach
    // the monster in column 2 before the one in column 7 and swap the two kinds.
    game.random().push(0.0);     // the monster of row 2 takes the first kind of the band
    game.random().push(0.9999);  // the one of row 4, left of it, the last
    layer->createFloor(gridOf(OBJECTS, false), Tileset::LAYER_OBJECTS);
    EXPECT_EQ(std::dynamic_pointer_cast<Monster>(global::floor_objects[7][2])->monster_ref, kinds.front());
    EXPECT_EQ(std::dynamic_pointer_cast<Monster>(global::floor_objects[2][4])->monster_ref, kinds.back());
}

TEST_F(TilesetTest, TheHeroStandsOnTheStartWithTheLayoutsFacing) {
    // A layout whose arrival facing is not the hero's own.
    int id = 1;
    while (global::game_tilesets->_facing[id] == TilesetData::FACING_UP) ++id;
    global::current_tileset = id;
    // The hero is reset before the floor is built, so the facing checked below is the one that
    // createFloor took from the current layout.
    global::hero->initialize_hero();
    layer->createFloor(gridOf(OBJECTS, false), Tileset::LAYER_OBJECTS);
    const Hero& hero = *global::hero;
    // The start is row 9, column 6 of the map, and the hero's position counts from 1, which gives
    // 7 and 10. His picture uses its own offsets from that: x = 245 - 29 = 216 and y = 350 - 15 =
    // 335.
    EXPECT_EQ(hero.grid_x, 7);
    EXPECT_EQ(hero.grid_y, 10);
    EXPECT_EQ(hero.hero->x, 7 * 35 - 29);
    EXPECT_EQ(hero.hero->y, 10 * 35 - 15);
    EXPECT_EQ(hero.facing, global::game_tilesets->_facing[id]);
    EXPECT_EQ(global::floor_objects[6][9], nullptr) << "the start holds no object";
}

TEST_F(TilesetTest, StairsFollowTheArea) {
    struct Case {
        int floor;
        const char* stairs;
    };
    // The floors sit at the edges of areas: 19 and 20 part the first two, 59 and 60 the third and
    // fourth. The symbol names are library keys with uneven spelling, so "fortystairs" has no
    // underscore.
    for (Case c : {Case{19, "one_stairs"}, Case{20, "twenty_stairs"}, Case{59, "fortystairs"}, Case{60, "sixty_stairs"},
                   Case{99, "eighty_stairs"}}) {
        SCOPED_TRACE(c.floor);
        global::current_floor = c.floor;
        auto floor = std::make_shared<Tileset>();
        floor->createFloor(gridOf(OBJECTS, false), Tileset::LAYER_OBJECTS);
        auto stairs = std::dynamic_pointer_cast<pf::Bitmap>(global::floor_objects[3][8]);
        ASSERT_TRUE(stairs);
        // Compares the pointers, so the stairs must share the library's bitmap data; a copy with
        // equal pixels would fail.
        EXPECT_EQ(stairs->bitmapData(), assets::AssetLibrary::instance().bitmapData(c.stairs));
    }
}

TEST_F(TilesetTest, EveryLayoutBuildsItsObjectsAndPlacesTheHero) {
    const TilesetData& layouts = *global::game_tilesets;
    global::hero->initialize_hero();
    // Layout ids start at 1, and the last one is LAYOUT_COUNT itself.
    for (int id = 1; id <= TilesetData::LAYOUT_COUNT; ++id) {
        SCOPED_TRACE("layout " + std::to_string(id));
        // A floor of the layout's own area.
        const int floorOfPool[] = {5, 65, 25, 45, 85};
        // Twenty layouts share an area: ids 1 to 20 use floor 5, 21 to 40 floor 65, and so on up
        // to 100. Id 40 gives (40 - 1) / 20 = 1, still floor 65. Of the ids above 100, 103 uses
        // floor 100 and the others floor 19.
        global::current_floor = id <= 100 ? floorOfPool[(id - 1) / 20] : id == 103 ? 100 : 19;
        // Must be set before the objects layer is built, since the hero's facing is looked up by
        // this id.
        global::current_tileset = id;
        auto objects = std::make_shared<Tileset>();
        auto ground = std::make_shared<Tileset>();
        auto tops = std::make_shared<Tileset>();
        objects->createFloor(layouts._floor_objects[id], Tileset::LAYER_OBJECTS);
        // Ground and tops read the wall grid, not the object grid. They have no expectations of
        // their own, but they run over every layout, and the table checks below also show that
        // they leave the objects in place.
        ground->createFloor(layouts._floor[id], Tileset::LAYER_FLOOR);
        tops->createFloor(layouts._floor[id], Tileset::LAYER_TOPS);
        // The start is packed as row * 11 + column and unpacked below with / and %. If a layout
        // had no start, -1 would ask for grid_x = 0, a column outside 1 to 11.
        int start = -1, made = 0;
        for (int r = 0; r < 11; ++r)
            for (int c = 0; c < 11; ++c) {
                int code = layouts._floor_objects[id][r][c];
                if (code == TilesetData::START) start = r * 11 + c;
                // START itself is excluded because it places the hero and leaves its table cell
                // empty. Codes up to and including FINAL_BOSS each make one object.
                bool expected = code > TilesetData::START && code <= TilesetData::FINAL_BOSS;
                EXPECT_EQ(global::floor_objects[c][r] != nullptr, expected) << "row " << r << " column " << c;
                made += expected;
            }
        EXPECT_EQ(objects->numChildren(), std::size_t(made));
        EXPECT_EQ(global::hero->grid_x, start % 11 + 1);
        EXPECT_EQ(global::hero->grid_y, start / 11 + 1);
        EXPECT_EQ(global::hero->facing, layouts._facing[id]);
    }
}

// ---- the ground ----

const char WALLS[11][12] = {
    "###########", "#.........#", "#.[#]...I.#", "#.........#", "#.....#...#", "#....#.#..#",
    "#.........#", "#.........#", "#.........#", "#.........#", "###########",
};

// Flat test colours for one area. Each colour differs in its red byte, with one hex digit for the
// area and one for the piece, so a piece from the wrong area is caught too. Green and blue stay 0,
// which leaves them free for details and edges. The AREAS table is indexed by the area constants
// and by areaOfFloor, so its order must match them.
struct AreaColours {
    int floor;
    const char* prefix;
    std::uint32_t wall, left, right, end, plain;
};

// clang-format off
const AreaColours AREAS[] = {
    {.floor = 19,  .prefix = "one",    .wall = 0xFF110000, .left = 0xFF120000, .right = 0xFF130000, .end = 0xFF140000, .plain = 0xFF150000},
    {.floor = 20,  .prefix = "twenty", .wall = 0xFF210000, .left = 0xFF220000, .right = 0xFF230000, .end = 0xFF240000, .plain = 0xFF250000},
    {.floor = 59,  .prefix = "forty",  .wall = 0xFF310000, .left = 0xFF320000, .right = 0xFF330000, .end = 0xFF340000, .plain = 0xFF350000},
    {.floor = 60,  .prefix = "sixty",  .wall = 0xFF410000, .left = 0xFF420000, .right = 0xFF430000, .end = 0xFF440000, .plain = 0xFF450000},
    {.floor = 100, .prefix = "eighty", .wall = 0xFF510000, .left = 0xFF520000, .right = 0xFF530000, .end = 0xFF540000, .plain = 0xFF550000},
};
// clang-format on

void paintArea(const AreaColours& a) {
    std::string p = a.prefix;
    // The symbols with the "one" prefix write "_wallleft" where the other areas write
    // "_wall_left". A wrongly spelt name would paint a symbol that createFloor does not use.
    bool temple = p == "one";
    paintSymbol(p + "_wall", a.wall);
    paintSymbol(p + (temple ? "_wallleft" : "_wall_left"), a.left);
    paintSymbol(p + (temple ? "_wallright" : "_wall_right"), a.right);
    paintSymbol(p + (temple ? "_wallend" : "_wall_end"), a.end);
    paintSymbol(p + "_floor", a.plain);
    // The plain floor's other drawings are the plain floor.
    for (const std::string& drawing : areaStyleOfFloor(a.floor).floorVariants) paintSymbol(drawing, a.plain);
}

// The volcano's plain floor comes in four drawings of one pattern; laid over an open floor no
// cell repeats the drawing beside it or above it, and every drawing is used, so the glow of
// one drawing never lines up into a grid.
TEST_F(TilesetTest, PlainVolcanoCellsNeverRepeatTheirNeighboursDrawing) {
    const AreaColours& volcano = AREAS[AREA_VOLCANO];
    paintArea(volcano);
    const auto& drawings = areaStyleOfFloor(volcano.floor).floorVariants;
    ASSERT_GE(drawings.size(), 2u);
    // Has to come after paintArea, which gave the variants the plain colour. Now each variant has
    // its own colour, and the plain drawing keeps volcano.plain.
    for (std::size_t i = 0; i < drawings.size(); ++i) paintSymbol(drawings[i], 0xFF00C100u + static_cast<std::uint32_t>(i));
    char open[11][12];
    // A room with only border walls, leaving 81 open cells. The twelfth character of each row is
    // the terminator that the map type expects.
    for (int r = 0; r < 11; ++r) {
        for (int c = 0; c < 11; ++c) open[r][c] = r == 0 || c == 0 || r == 10 || c == 10 ? '#' : '.';
        open[r][11] = '\0';
    }
    for (int floor : {80, 93, 100}) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        global::current_floor = floor;
        game.random().setFallback(0.99);  // no floor details
        auto layer = std::make_shared<Tileset>();
        layer->createFloor(gridOf(open, true), Tileset::LAYER_FLOOR);
        // Samples the middle of a cell. Ground rows start 26 pixels down, so row 1, column 1 is
        // read at x = 52, y = 78.
        auto at = [&](int r, int c) { return pixel(*layer, 35 * c + 17, 35 * r + 26 + 17); };
        std::set<std::uint32_t> used;
        for (int r = 1; r < 10; ++r)
            for (int c = 1; c < 10; ++c) {
                used.insert(at(r, c));
                // Comparisons start at the second open column and row, because the neighbour
                // before the first one is a border wall.
                if (c > 1) EXPECT_NE(at(r, c), at(r, c - 1)) << "row " << r << " column " << c << " repeats its left";
                if (r > 1) EXPECT_NE(at(r, c), at(r - 1, c)) << "row " << r << " column " << c << " repeats the one above";
            }
        // The extra one is the plain floor drawing itself, which takes part in the pattern beside
        // its variants.
        EXPECT_EQ(used.size(), drawings.size() + 1);
    }
}

TEST_F(TilesetTest, GroundPiecesByWallCodeAndArea) {
    for (const AreaColours& a : AREAS) {
        SCOPED_TRACE(a.prefix);
        paintArea(a);
        // Grass edges would cover the cells' middles only at their rims; the middle is sampled.
        global::current_floor = a.floor;
        auto floor = std::make_shared<Tileset>();
        floor->createFloor(gridOf(WALLS, true), Tileset::LAYER_FLOOR);
        ASSERT_TRUE(floor->bitmap);
        // The ground bitmap must be the bottom child, so that whatever else the layer holds is
        // shown over it.
        EXPECT_EQ(floor->getChildAt(0), floor->bitmap);
        auto data = floor->bitmap->bitmapData();
        // Eleven cells of 35 pixels make 385. The height has another 35 because the rows are
        // shifted down: row 10 ends at 10 * 35 + 26 + 35 = 411, which would not fit in 385.
        EXPECT_EQ(data->width(), 385);
        EXPECT_EQ(data->height(), 420);
        auto middle = [&](int r, int c) { return data->getPixel32(35 * c + 17, 35 * r + 26 + 17); };
        // High-probability draws name no detail in any area (k = die).
        EXPECT_EQ(middle(0, 0), a.wall);
        EXPECT_EQ(middle(2, 2), a.left);
        EXPECT_EQ(middle(2, 3), a.wall);
        EXPECT_EQ(middle(2, 4), a.right);
        EXPECT_EQ(middle(2, 8), a.end);
        EXPECT_EQ(middle(3, 6), a.plain);
        // Each cell starts at 35r + 26 and nothing is drawn above row 0.
        EXPECT_EQ(data->getPixel32(100, 25), 0u);
        EXPECT_EQ(data->getPixel32(100, 26), a.wall);
        // Row 2 begins at y = 96, and y = 95 is still the last line of the open cell above it. The
        // pair of checks pins the border between the rows to the pixel.
        EXPECT_EQ(data->getPixel32(35 * 2 + 17, 35 * 2 + 26), a.left);
        EXPECT_EQ(data->getPixel32(35 * 2 + 17, 35 * 2 + 25), a.plain);
    }
}

TEST_F(TilesetTest, WallDetailsAreLaidOverAtTheAreasOpacity) {
    paintArea(AREAS[0]);
    paintSymbol("onewalldetail2", 0xFF0000FF);
    global::current_floor = 5;
    // Row 0's eleven walls draw first; the twelfth draw is the left border wall of row 1.
    for (int i = 0; i < 11; ++i) game.random().push(0.99);
    // A roll becomes a face number by rounding up: 8 x 0.2 = 1.6 gives 2, the detail painted
    // above. The fallback gives 8 x 0.99 = 7.92, so face 8, which names no detail.
    game.random().push(0.2);  // k = ceil(8 x 0.2) = 2
    layer->createFloor(gridOf(WALLS, true), Tileset::LAYER_FLOOR);
    std::uint32_t p = pixel(*layer, 17, 35 + 26 + 17);
    // 0.6 of the blue detail over the dark red wall.
    EXPECT_NEAR(int(p & 0xFF), 153, 2);
    // The red channel shows what is left of the wall: 0.4 of 17 is about 6.8. The tolerance of 2
    // covers rounding in the blend.
    EXPECT_NEAR(int((p >> 16) & 0xFF), 0x11 * 4 / 10, 2);
    EXPECT_EQ(p >> 24, 0xFFu);
    // This is the right border wall of row 1, the next wall in reading order. The pushed rolls are
    // used up by then, so it gets the fallback.
    EXPECT_EQ(pixel(*layer, 10 * 35 + 17, 35 + 26 + 17), AREAS[0].wall) << "the next wall drew no detail";
}

TEST_F(TilesetTest, DrawsPerAreaFollowWhatEachAreaDecorates) {
    // The temple and the earth cave draw for every wall and never for a floor; the swamp for
    // every floor and for plain walls only (codes 2 to 4 draw nothing); the catacombs and the
    // volcano for every cell.
    int walls = 0, plainWalls = 0, floors = 0;
    // For this map the loop counts 47 walls, 44 of them plain, and 74 floors, together the 121
    // cells. The swamp should therefore draw 44 + 74 = 118 times.
    for (const auto& row : gridOf(WALLS, true))
        for (int code : row) {
            walls += code > 0;
            plainWalls += code == 1;
            floors += code == 0;
        }
    struct Case {
        int floor;
        int draws;
    };
    for (Case c :
         {Case{5, walls}, Case{25, walls}, Case{45, plainWalls + floors}, Case{65, walls + floors}, Case{85, walls + floors}}) {
        SCOPED_TRACE(c.floor);
        global::current_floor = c.floor;
        // The queue must hold more than the 121 rolls a floor can need, or draws from the fallback
        // would go uncounted. What is left is emptied after each case, so the next one starts from
        // exactly 200 again.
        for (int i = 0; i < 200; ++i) game.random().push(0.99);
        std::make_shared<Tileset>()->createFloor(gridOf(WALLS, true), Tileset::LAYER_FLOOR);
        EXPECT_EQ(200 - game.random().remaining(), std::size_t(c.draws));
        while (game.random().remaining()) game.random().next();
    }
}

TEST_F(TilesetTest, FloorDetailsTakeThePlainPiecesPlaceOnTheirRolls) {
    struct Case {
        int floor;
        double r;
        const char* piece;  // nullptr: the plain floor
    };
    // clang-format off
    // k = ceil(r x die) at the edges of each die's detail faces; k = 0 is the plain floor.
    const Case cases[] = {
        {.floor = 5, .r = 0.01, .piece = nullptr},  // the temple never decorates its floor
        {.floor = 25, .r = 0.01, .piece = nullptr},
        {.floor = 45, .r = 0.0, .piece = nullptr},
        {.floor = 45, .r = 0.1, .piece = "forty_floor_detail1"},
        {.floor = 45, .r = 0.5, .piece = "forty_floor_detail3"},
        {.floor = 45, .r = 0.51, .piece = nullptr},
        {.floor = 65, .r = 0.1, .piece = "sixty_floor_detail2"},
        {.floor = 65, .r = 0.25, .piece = "sixty_floor_detail3"},
        {.floor = 65, .r = 0.26, .piece = nullptr},
        {.floor = 85, .r = 0.05, .piece = "eighty_floor_detail1"},
        {.floor = 85, .r = 0.9, .piece = nullptr},
    };
    // clang-format on
    const char* details[] = {"forty_floor_detail1",  "forty_floor_detail2",  "forty_floor_detail3",
                             "sixty_floor_detail1",  "sixty_floor_detail2",  "sixty_floor_detail3",
                             "eighty_floor_detail1", "eighty_floor_detail2", "eighty_floor_detail3"};
    // Gives each detail a colour from its place in the list, so a wrong detail number shows up as
    // a wrong colour. A name that is not listed gives 0, which matches no painted piece.
    auto colourOf = [&](const char* piece) {
        for (std::uint32_t i = 0; i < std::size(details); ++i)
            if (std::string(piece) == details[i]) return 0xFF00C000u + i;
        return 0u;
    };
    for (const char* detail : details) paintSymbol(detail, colourOf(detail));
    for (const AreaColours& a : AREAS) paintArea(a);
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " r " + std::to_string(c.r));
        global::current_floor = c.floor;
        // Set as the fallback, not pushed, so that the sampled cell gets this roll whatever number
        // of cells draw before it.
        game.random().setFallback(c.r);
        auto floor = std::make_shared<Tileset>();
        floor->createFloor(gridOf(WALLS, true), Tileset::LAYER_FLOOR);
        // A cell with no wall around it, so no grass edge reaches its middle.
        const std::uint32_t plain = AREAS[areaOfFloor(c.floor)].plain;
        // Row 7, column 5 is sampled. In the volcano this cell may use any of the plain drawings,
        // and paintArea has given them one colour, so the choice does not matter here.
        EXPECT_EQ(pixel(*floor, 35 * 5 + 17, 35 * 7 + 26 + 17), c.piece ? colourOf(c.piece) : plain);
    }
}

TEST_F(TilesetTest, SwampWallFacesWithEndsGetNoDetail) {
    paintArea(AREAS[2]);
    // The four details share one colour, as the test asks only whether a wall has a detail and not
    // which one.
    for (int k = 1; k <= 4; ++k) paintSymbol("forty_wall_detail" + std::to_string(k), 0xFF00FF00);
    global::current_floor = 45;
    game.random().setFallback(0.5);  // every plain wall gets detail 2
    layer->createFloor(gridOf(WALLS, true), Tileset::LAYER_FLOOR);
    auto middle = [&](int r, int c) { return pixel(*layer, 35 * c + 17, 35 * r + 26 + 17); };
    // Pure green without any of the wall's red shows that the swamp lays its details on at full
    // strength, unlike the 0.6 of the temple.
    EXPECT_EQ(middle(2, 3), 0xFF00FF00u);
    EXPECT_EQ(middle(2, 2), AREAS[2].left);
    EXPECT_EQ(middle(2, 4), AREAS[2].right);
    EXPECT_EQ(middle(2, 8), AREAS[2].end);
}

TEST_F(TilesetTest, SwampFloorsGetGrassEdgesTowardsWalls) {
    paintArea(AREAS[2]);
    // Each edge paints its own rim or corner of the cell.
    struct Edge {
        const char* name;
        int x, y, w, h;
        std::uint32_t colour;
    };
    // clang-format off
    const Edge edges[] = {
        {.name = "grassbottom", .x = 10, .y = 33, .w = 15, .h = 2, .colour = 0xFF00A000},
        {.name = "grasstop", .x = 10, .y = 0, .w = 15, .h = 2, .colour = 0xFF00A100},
        {.name = "grassright", .x = 33, .y = 10, .w = 2, .h = 15, .colour = 0xFF00A200},
        {.name = "grassleft", .x = 0, .y = 10, .w = 2, .h = 15, .colour = 0xFF00A300},
        {.name = "grassbottomright", .x = 33, .y = 33, .w = 2, .h = 2, .colour = 0xFF00A400},
        {.name = "grasstopright", .x = 33, .y = 0, .w = 2, .h = 2, .colour = 0xFF00A500},
        {.name = "grassbottomleft", .x = 0, .y = 33, .w = 2, .h = 2, .colour = 0xFF00A600},
        {.name = "grasstopleft", .x = 0, .y = 0, .w = 2, .h = 2, .colour = 0xFF00A700},
    };
    // clang-format on
    for (const Edge& e : edges)
        assets::AssetLibrary::instance().registerBitmap(e.name, [e] {
            // The factory captures the edge by value, so it does not depend on the loop variable
            // when the library calls it.
            auto data = std::make_shared<pf::BitmapData>(35, 35);
            data->fillRect(pf::Rect{double(e.x), double(e.y), double(e.w), double(e.h)}, e.colour);
            return data;
        });
    global::current_floor = 45;
    layer->createFloor(gridOf(WALLS, true), Tileset::LAYER_FLOOR);
    // Lists the edges found in a cell, in the order of the table above: sides first, then corners.
    // Expected strings have to follow that order.
    auto edgesAt = [&](int r, int c) {
        std::string found;
        for (const Edge& e : edges)
            if (pixel(*layer, 35 * c + e.x, 35 * r + 26 + e.y) == e.colour)
                found += std::string(found.empty() ? "" : " ") + e.name;
        return found;
    };
    // Around the two walls at (4, 6), (5, 5) and (5, 7).
    EXPECT_EQ(edgesAt(3, 6), "grassbottom");
    // An edge is named after the side where the wall stands: (5, 5) lies below this cell and (4,
    // 6) to its right.
    EXPECT_EQ(edgesAt(4, 5), "grassbottom grassright");
    EXPECT_EQ(edgesAt(5, 6), "grasstop grassright grassleft");
    EXPECT_EQ(edgesAt(6, 4), "grasstopright");
    // Here both walls touch only at corners, (4, 6) at the bottom right and (2, 4) at the top
    // left. The second is a wall end piece, so codes other than the plain wall count as walls too.
    EXPECT_EQ(edgesAt(3, 5), "grassbottomright grasstopleft");
    // The wall at (2, 2) gives the corner. The border walls at the other three corners add
    // nothing, because a side next to each of them already has an edge.
    EXPECT_EQ(edgesAt(1, 1), "grasstop grassleft grassbottomright") << "next to the border";
    EXPECT_EQ(edgesAt(1, 3), "grassbottom grasstop") << "walls below and above make no corners beside them";
    EXPECT_EQ(edgesAt(8, 5), "");
}

// ---- the wall tops ----

TEST_F(TilesetTest, WallTopsByNeighboursAndDropWhereNothingIsAbove) {
    // The sixteen combinations of neighbouring walls in the temple's spelling. The letters are the
    // sides with a wall: right, left, down, up.
    const char* names[] = {"RLDU", "RLD", "RLU", "RL", "RUD", "RD", "RU", "R", "LUD", "LU", "LD", "L", "UD", "U", "D", "NONE"};
    for (std::uint32_t i = 0; i < std::size(names); ++i) paintSymbol(std::string("one_walltop_") + names[i], 0xFF000100 + i);
    auto colourOf = [&](const std::string& name) {
        for (std::uint32_t i = 0; i < std::size(names); ++i)
            if (name == names[i]) return 0xFF000100 + i;
        return 0u;
    };
    global::current_floor = 3;
    layer->createFloor(gridOf(WALLS, true), Tileset::LAYER_TOPS);
    struct Top {
        int row, column;
        const char* name;
        int drop;
    };
    // clang-format off
    const Top tops[] = {
        {.row = 0, .column = 0, .name = "RD", .drop = 11},   // row 0 has nothing above
        {.row = 0, .column = 5, .name = "RL", .drop = 11},
        {.row = 0, .column = 10, .name = "LD", .drop = 11},
        {.row = 5, .column = 0, .name = "UD", .drop = 0},
        {.row = 10, .column = 10, .name = "LU", .drop = 0},
        {.row = 10, .column = 0, .name = "RU", .drop = 0},
        {.row = 10, .column = 5, .name = "RL", .drop = 11},  // row 10 has nothing below
        {.row = 2, .column = 2, .name = "R", .drop = 11},
        {.row = 2, .column = 3, .name = "RL", .drop = 11},
        {.row = 2, .column = 4, .name = "L", .drop = 11},
        {.row = 2, .column = 8, .name = "NONE", .drop = 11},
        {.row = 4, .column = 6, .name = "NONE", .drop = 11},  // diagonals are not neighbours
        {.row = 1, .column = 10, .name = "UD", .drop = 0},
    };
    // clang-format on
    for (const Top& t : tops) {
        SCOPED_TRACE(std::to_string(t.row) + "," + std::to_string(t.column));
        // Tops start 2 pixels above 35 times the row, and 11 lower when the cell above is open.
        // Row 2, column 2 starts at 70 - 2 + 11 = 79 and is sampled at y = 96.
        int top = 35 * t.row - 2 + t.drop;
        EXPECT_EQ(pixel(*layer, 35 * t.column + 17, top + 17), colourOf(t.name));
        if (t.row < 10) {
            EXPECT_EQ(pixel(*layer, 35 * t.column + 17, top), colourOf(t.name));
        }
    }
    // Reads y = 78, the line just above that dropped top, which must still be transparent.
    EXPECT_EQ(pixel(*layer, 35 * 2 + 17, 35 * 2 - 2 + 10), 0u) << "an open cell above gets no top";
    EXPECT_EQ(pixel(*layer, 35 * 6 + 17, 35 * 3 + 20), 0u);
}

// The arguments after the area are right, left, down and up. The names are library keys whose
// letter order changes between areas and even within one: the swamp has RLUD but UR. A single rule
// for joining the letters would therefore miss some symbols.
TEST_F(TilesetTest, WallTopNamesKeepEachAreasSpelling) {
    EXPECT_EQ(wallTopName(AREA_SWAMP, true, true, true, true), "forty_walltop_RLUD");
    EXPECT_EQ(wallTopName(AREA_SWAMP, true, false, false, true), "forty_walltop_UR");
    EXPECT_EQ(wallTopName(AREA_EARTH_CAVE, false, true, true, true), "twenty_top_LUD");
    EXPECT_EQ(wallTopName(AREA_CATACOMBS, false, true, true, true), "sixty_walltop_LDU");
    EXPECT_EQ(wallTopName(AREA_VOLCANO, true, false, true, true), "eighty_walltop_RDU");
    EXPECT_EQ(wallTopName(AREA_VOLCANO, false, false, true, true), "eighty_walltop_DU");
    EXPECT_EQ(wallTopName(AREA_ANCIENT_TEMPLE, false, false, false, false), "one_walltop_NONE");
}

}  // namespace
