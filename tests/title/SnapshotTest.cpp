/*
 * Plays a short quest on a fixed room, exits to the menu, and checks what the exit wrote to the
 * store and what a later entry rebuilds from it. SetUp draws the room, enters the quest and gives
 * it known values; both tests then leave through saveAndExit. One clears the memory and enters
 * again to compare the running game, the other reads the stored columns directly. Everything
 * passes through the global tables, so the room must be drawn before an entry builds the floor
 * from them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "dungeon/TilesetData.h"
#include "dungeon/Treasure.h"
#include "title/QuestFixture.h"

namespace {

using hdtest::QuestGame;
using pf::StoreValue;

// The merchant's floor redrawn with what the round trip needs: two monsters, six treasures
// and the hero's saved cell (3, 5) open.
constexpr const char* ROOM[TilesetData::SIZE] = {
    "###########", "#m.m......#", "#.........#", "#$.$.$.$..#", "#.........#", "#$.$......#",
    "#....S....#", "#.........#", "#.....@...#", "#....>....#", "###########",
};

// Writes ROOM over the shop floor's layout, cell by cell. The layout tables are indexed
// [row][column], the other way round from global::floor_objects. A character that readCell refuses
// stops the drawing.
void drawRoom() {
    TilesetData& layouts = *global::game_tilesets;
    const int id = TilesetData::SHOP_FLOOR_TILESET;
    for (int row = 0; row < TilesetData::SIZE; ++row)
        for (int column = 0; column < TilesetData::SIZE; ++column)
            ASSERT_TRUE(TilesetData::readCell(ROOM[row][column], layouts._floor[id][row][column],
                                              layouts._floor_objects[id][row][column]));
}

// Fetches the object standing on a cell as the type the test expects; the cell must hold a T. The
// reference borrows from global::floor_objects, so it has to be fetched anew once another floor is
// built.
template <typename T>
T& at(int column, int row) {
    auto* object = dynamic_cast<T*>(global::floor_objects[column][row].get());
    EXPECT_NE(object, nullptr) << column << ", " << row;
    return *object;
}

// The cells of the fixture, [column, row].
struct Cells {
    // Each kind of object stands here twice, once used up and once untouched, so a restore that
    // treated all of a kind alike would fail on one of the two.
    static constexpr int BEATEN[2] = {1, 1}, LIVE[2] = {3, 1};
    static constexpr int OPENED[2] = {1, 3}, CLOSED[2] = {3, 3};
    static constexpr int TAKEN_BAG[2] = {5, 3}, BAG[2] = {7, 3};
    static constexpr int TAKEN_GEM[2] = {1, 5}, GEM[2] = {3, 5};
};
template <typename T>
T& at(const int (&cell)[2]) {
    return at<T>(cell[0], cell[1]);
}

constexpr int LIVE_KIND = 20;  // never drawn on floor 1

class Snapshot : public ::testing::Test {
protected:
    QuestGame game;
    Ptr<Item> ring, artifactSold, potion;

    void SetUp() override {
        drawRoom();
        game.enter();
        ASSERT_TRUE(game.questRunning());
        game.finishFade();
        shapeTheQuest();
    }

    void shapeTheQuest() {
        GameItems& items = *global::game_items;
        WindowClass& windows = *global::windows;
        Hero& hero = *global::hero;

        Monster& beaten = at<Monster>(Cells::BEATEN);
        beaten.gone = true;  // as a victory leaves it
        beaten.visible = false;
        Monster& live = at<Monster>(Cells::LIVE);
        live.monster_ref = global::game_monsters->find(LIVE_KIND);
        live.getMCs();

        // The braces hold pointers to whole arrays; the bare arrays would decay to const int* and
        // lose the length that at() needs.
        for (const auto* cell : {&Cells::OPENED, &Cells::CLOSED}) at<Treasure>(*cell).setType(MapObject::OBJ_CHEST);
        for (const auto* cell : {&Cells::TAKEN_BAG, &Cells::BAG}) at<Treasure>(*cell).setType(MapObject::OBJ_GOLD_BAG);
        at<Treasure>(Cells::BAG).gold_contained = 7;
        for (const auto* cell : {&Cells::TAKEN_GEM, &Cells::GEM}) {
            at<Treasure>(*cell).stat_type = 4;
            at<Treasure>(*cell).setType(MapObject::OBJ_STAT_GEM);
        }
        hero.grid_x = 2;
        hero.grid_y = 4;  // next to the gem taken
        for (const auto* cell : {&Cells::OPENED, &Cells::TAKEN_BAG, &Cells::TAKEN_GEM}) at<Treasure>(*cell).activateObject();
        // The three takings get their frames to run out, which the asserts confirm before anything
        // is saved.
        game.frames(60);
        ASSERT_TRUE(at<Treasure>(Cells::OPENED).gone);
        ASSERT_TRUE(at<Treasure>(Cells::TAKEN_BAG).gone);
        ASSERT_TRUE(at<Treasure>(Cells::TAKEN_GEM).gone);

        hero.grid_x = 3;
        hero.grid_y = 5;
        hero.facing = TilesetData::FACING_LEFT;
        ring = items.find(ITEM_RING, 5);
        // Each equipItem takes one copy out of amount: 2 falls to 0 with the rings in slots 8 and
        // 9, and 0 is what has to come back.
        ring->amount = 2;
        windows.itemUse().equipItem(ring, 8);
        windows.itemUse().equipItem(ring, 9);
        // Set after the rings are on, so whatever wearing them does to the hero cannot alter the
        // numbers checked later.
        hero.maxHP = 777;
        hero.hp = 123;
        artifactSold = items.find(ITEM_WEAPON, 4);
        artifactSold->shop_amount = 1;
        potion = items.find(ITEM_CONSUMABLE, 1);
        potion->amount = 3;
        global::game_spells->find(2)->amount = 1;
        // Set after the bag has been taken, so its gold does not enter into the figure.
        global::gold = 4321;
        global::stat_bonuses = {1, 0, 2, 0, 4, 3};
        global::used_tilesets = {{4, true}, {30, true}};
    }

    // Leaves the quest for the title: the flag is up before the fade begins, and one frame past
    // the middle the quest is gone. The store then holds the snapshot, while the rest of the fade
    // is still to run.
    void saveAndExit() {
        global::windows->wait_for_exit_to_menu = true;
        ASSERT_TRUE(global::titleScreen->fadeTransition(30));
        game.frames(QuestGame::MIDDLE + 1);
        ASSERT_FALSE(game.questRunning());
    }
};

TEST_F(Snapshot, EverythingComesBackAsItWasThroughSaveResetAndContinue) {
    const int gemsTaken = global::statgemsfound[1];
    ASSERT_EQ(gemsTaken, 1);
    saveAndExit();
    game.finishFade();
    // A relaunch keeps nothing in memory; the reset's fresh tables get the room drawn again.
    global::statgemsfound.clear();
    drawRoom();
    game.title().setEnterContinueButton();
    ASSERT_TRUE(game.title().continueButtonUp->visible);
    game.random().setFallback(0.99);  // redraws unlike the saved ones
    game.enter();
    ASSERT_TRUE(game.questRunning());

    EXPECT_EQ(global::gold, 4321);
    EXPECT_EQ(global::current_floor, 1);
    EXPECT_EQ(global::current_tileset, TilesetData::SHOP_FLOOR_TILESET);
    EXPECT_EQ(global::used_tilesets, (std::map<int, bool>{{4, true}, {30, true}}));
    EXPECT_EQ(global::stat_bonuses, (std::array<int, 6>{1, 0, 2, 0, 4, 3}));
    // The table was emptied above, so this 1 cannot be left over from before the exit.
    EXPECT_EQ(global::statgemsfound[1], gemsTaken) << "the gem taken before the save counts on";

    GameItems& items = *global::game_items;
    EXPECT_EQ(items.find(ITEM_CONSUMABLE, 1)->amount, 3);
    EXPECT_EQ(items.find(ITEM_WEAPON, 4)->shop_amount, 1) << "the merchant keeps what was sold to him";
    EXPECT_EQ(items.find(ITEM_RING, 5)->amount, 0) << "both copies are worn";
    EXPECT_EQ(global::game_spells->find(2)->amount, 1);
    EXPECT_EQ(global::game_spells->find(1)->amount, 0);

    const Monster& beaten = at<Monster>(Cells::BEATEN);
    EXPECT_TRUE(beaten.gone);
    EXPECT_FALSE(beaten.visible);
    const Monster& live = at<Monster>(Cells::LIVE);
    EXPECT_FALSE(live.gone);
    // Kind 20 is not drawn on this floor, so it has to come from the store and not from a fresh
    // draw.
    EXPECT_EQ(live.monster_ref->enemy_id, LIVE_KIND);
    EXPECT_TRUE(live.animating());

    const Treasure& opened = at<Treasure>(Cells::OPENED);
    EXPECT_EQ(opened._type, MapObject::OBJ_CHEST);
    EXPECT_TRUE(opened.gone);
    // An opened chest has to come back with its open picture, whereas a gem taken comes back
    // hidden.
    EXPECT_DOUBLE_EQ(opened.mapPicture()->scrollRect->x, Treasure::CELL * Treasure::OPEN_CELL);
    EXPECT_FALSE(at<Treasure>(Cells::CLOSED).gone);
    EXPECT_EQ(at<Treasure>(Cells::CLOSED)._type, MapObject::OBJ_CHEST);
    EXPECT_TRUE(at<Treasure>(Cells::TAKEN_BAG).gone);
    EXPECT_EQ(at<Treasure>(Cells::BAG)._type, MapObject::OBJ_GOLD_BAG);
    EXPECT_EQ(at<Treasure>(Cells::BAG).gold_contained, 7);
    EXPECT_FALSE(at<Treasure>(Cells::BAG).gone);
    EXPECT_TRUE(at<Treasure>(Cells::TAKEN_GEM).gone);
    EXPECT_FALSE(at<Treasure>(Cells::TAKEN_GEM).visible);
    EXPECT_EQ(at<Treasure>(Cells::GEM).stat_type, 4);
    EXPECT_FALSE(at<Treasure>(Cells::GEM).gone);
    EXPECT_TRUE(at<Treasure>(Cells::GEM).bobbing());

    const Hero& hero = *global::hero;
    EXPECT_EQ(hero.grid_x, 3);
    EXPECT_EQ(hero.grid_y, 5);
    EXPECT_EQ(hero.facing, TilesetData::FACING_LEFT);
    EXPECT_EQ(hero.hp, 123);
    EXPECT_EQ(hero.maxHP, 777);
    // Compares pointers: both slots must hold the catalogue's own item, not copies of it.
    EXPECT_EQ(hero.all_equipment[8], items.find(ITEM_RING, 5));
    EXPECT_EQ(hero.all_equipment[9], items.find(ITEM_RING, 5));
    // The set-up left slots 1 and 2 alone: the weapon worn from the start returns, and the empty
    // slot stays empty.
    EXPECT_EQ(hero.all_equipment[1], items.find(ITEM_WEAPON, 1));
    EXPECT_FALSE(hero.all_equipment[2]);
    EXPECT_FALSE(game.title().load_game);
    EXPECT_TRUE(game.store().get("saved_game").asBool()) << "the snapshot stays until an exit clears it";
}

TEST_F(Snapshot, TheSavedColumnsHaveTheirShape) {
    saveAndExit();
    const pf::LocalStore& store = game.store();
    const StoreValue status = store.get("floor_objects_status"), types = store.get("floor_objects_types"),
                     contents = store.get("floor_objects_item_types"), ids = store.get("floor_objects_refs_ids");
    ASSERT_EQ(status.size(), 11u);
    struct Column {
        int x;
        std::size_t rows;      // up to the last object of the column
        std::size_t contents;  // up to its last treasure
    };
    // Columns are cut off after their last object. Column 5 holds a treasure in row 3, the stall
    // in row 6 and the stairs in row 9, so three tables have 10 rows there while the contents stop
    // at 4. A column without objects has no rows.
    const Column columns[] = {{0, 0, 0}, {1, 6, 6}, {2, 0, 0}, {3, 6, 6}, {4, 0, 0}, {5, 10, 4}, {7, 4, 4}, {10, 0, 0}};
    for (const Column& c : columns) {
        for (const StoreValue* table : {&status, &types, &ids}) EXPECT_EQ(table->at(c.x).size(), c.rows) << "column " << c.x;
        EXPECT_EQ(contents.at(c.x).size(), c.contents) << "column " << c.x;
    }
    // Column 1: the beaten monster, an empty cell, the opened chest, ..., the gem taken.
    EXPECT_EQ(status.at(1).at(1), StoreValue(true));
    EXPECT_EQ(types.at(1).at(1), StoreValue(0));
    // The beaten monster's kind was left as the floor drew it, so only its range can be checked;
    // the live one's was set to 20.
    EXPECT_TRUE(ids.at(1).at(1).isInt() && ids.at(1).at(1).asInt() >= 1 && ids.at(1).at(1).asInt() <= 25);
    EXPECT_EQ(status.at(1).at(2), StoreValue(false));
    // An empty cell between two objects keeps its place with -1 for the type, and its id and
    // contents are left unset. A chest has a type but is no monster, so its id is 0 instead.
    EXPECT_EQ(types.at(1).at(2), StoreValue(-1));
    EXPECT_TRUE(ids.at(1).at(2).isUnset());
    EXPECT_TRUE(contents.at(1).at(2).isUnset());
    EXPECT_EQ(types.at(1).at(3), StoreValue(MapObject::OBJ_CHEST));
    EXPECT_EQ(ids.at(1).at(3), StoreValue(0));
    EXPECT_EQ(types.at(1).at(5), StoreValue(MapObject::OBJ_STAT_GEM));
    // For a gem the contents are its stat_type, for a bag its gold, as the 7 in column 7 shows.
    EXPECT_EQ(contents.at(1).at(5), StoreValue(4));
    EXPECT_EQ(ids.at(3).at(1), StoreValue(LIVE_KIND));
    EXPECT_EQ(contents.at(7).at(3), StoreValue(7));
    // Column 5: the merchant's stall (row 6) and the stairs (row 9) have no kind.
    for (int row : {6, 9}) {
        EXPECT_EQ(status.at(5).at(row), StoreValue(false));
        EXPECT_TRUE(types.at(5).at(row).isUnset());
        EXPECT_EQ(ids.at(5).at(row), StoreValue(0));
    }

    const StoreValue held = store.get("all_items"), stock = store.get("shop_inv"), bought = store.get("buy_inv");
    // Items per table, counted from 1. Entry 0 is written but unset, so table 0 with its 6 items
    // is stored 7 long.
    const std::size_t sizes[] = {6, 23, 15, 16, 13, 15, 13, 13, 20, 20, 10, 1};
    ASSERT_EQ(held.size(), 12u);
    for (std::size_t t = 0; t < 12; ++t) {
        for (const StoreValue* table : {&held, &stock, &bought}) {
            EXPECT_EQ(table->at(t).size(), sizes[t] + 1) << "table " << t;
            EXPECT_TRUE(table->at(t).at(0).isUnset()) << "table " << t;
        }
        EXPECT_EQ(bought.at(t).at(1), StoreValue(0));
    }
    EXPECT_EQ(held.at(ITEM_CONSUMABLE).at(1), StoreValue(3));
    EXPECT_EQ(stock.at(ITEM_WEAPON).at(4), StoreValue(1));
    const StoreValue spells = store.get("all_spells");
    EXPECT_EQ(spells.size(), 8u);
    EXPECT_TRUE(spells.at(0).isUnset());
    EXPECT_EQ(spells.at(2), StoreValue(1));
    // A slot is saved as a type and an id. Item ids begin at 1, so the pair 0, 0 in slot 2 names
    // no item and means an empty slot.
    const StoreValue worn = store.get("equipment_types"), wornIds = store.get("equipment_ids");
    EXPECT_EQ(worn.size(), 11u);
    EXPECT_TRUE(worn.at(0).isUnset());
    EXPECT_EQ(worn.at(2), StoreValue(0));
    EXPECT_EQ(wornIds.at(2), StoreValue(0));
    EXPECT_EQ(worn.at(9), StoreValue(ITEM_RING));
    EXPECT_EQ(wornIds.at(9), StoreValue(5));
    EXPECT_EQ(store.get("current_stat_gems").size(), 6u);
    EXPECT_EQ(store.get("temp_stored_deepest_floor"), StoreValue(0));
    EXPECT_EQ(store.get("hero_grid_x"), StoreValue(3));
    // The facing is saved as its bare number, so another value for FACING_LEFT would turn the hero
    // in quests already saved.
    EXPECT_EQ(store.get("hero_facing"), StoreValue(4));
    EXPECT_EQ(store.get("hp"), StoreValue(123));
    EXPECT_TRUE(store.get("se_volume").isReal());
}

}  // namespace
