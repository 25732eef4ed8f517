#pragma once
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "support/GameHarness.h"
#include "title/QuestLoop.h"
#include "windows/WindowClass.h"

namespace hdtest {

using Cell = FloorHolder::Cell;
using Rows = std::array<const char*, TilesetData::SIZE>;

// The game booted headless with a floor put together the way a quest's start does it: the
// hero readied, the three layers built from a layout, the dungeon view made with its search
// grid and put on the logical stage.
class WalkingFixture : public ::testing::Test {
protected:
    GameHarness game;

    FloorHolder& view() { return *global::floorHolder; }
    Hero& hero() { return *global::hero; }
    TilesetData& layouts() { return *global::game_tilesets; }

    // Replaces a layout by a map in the layout files' legend (docs/layouts.md), so a test can
    // draw the room it needs.
    void drawLayout(int id, const Rows& rows) {
        for (int row = 0; row < TilesetData::SIZE; ++row)
            for (int column = 0; column < TilesetData::SIZE; ++column) {
                int wall = 0, object = 0;
                ASSERT_TRUE(TilesetData::readCell(rows[row][column], wall, object)) << rows[row];
                layouts()._floor[id][row][column] = wall;
                layouts()._floor_objects[id][row][column] = object;
            }
        layouts()._facing[id] = TilesetData::FACING_UP;
    }

    // Builds floor `floor` on layout `id`. Without pictures only the objects layer is made,
    // which is all the search reads.
    void loadLayout(int id, bool pictures = true, int floor = 1) {
        global::current_floor = floor;
        global::current_tileset = id;
        if (!hero().tileset_data) hero().initialize_hero();
        if (global::floorHolder) global::floorHolder->removeFromParent();
        global::new_floor = std::make_shared<Tileset>();
        global::new_floor_objects = std::make_shared<Tileset>();
        global::new_floor_tops = std::make_shared<Tileset>();
        const TilesetData& data = layouts();
        if (pictures) global::new_floor->createFloor(data._floor[id], Tileset::LAYER_FLOOR);
        global::new_floor_objects->createFloor(data._floor_objects[id], Tileset::LAYER_OBJECTS);
        if (pictures) global::new_floor_tops->createFloor(data._floor[id], Tileset::LAYER_TOPS);
        global::floorHolder = std::make_shared<FloorHolder>();
        global::floorHolder->createTileArray();
        // A new view starts with no walk, as a quest's first floor does.
        hero().walk.reset();
        global::game_stage->addChild(global::floorHolder);
    }

    // The in-quest window layer above the view, with its frame loop running: from here on
    // every frame updates the hero and then the view.
    void openQuestLayer() {
        global::windows->initiate();
        QuestLoop::start(global::windows);
        // Its origin at the device's top-left corner, as a quest start puts it.
        const double scale = global::game_stage->scaleX;
        global::windows->x = -global::SCREEN_LEFT / scale;
        global::windows->y = -global::game_stage->y / scale;
        global::game_stage->addChild(global::windows);
        global::game_stage->addChild(global::stage_mc);
    }

    void putHeroOn(Cell cell) { hero().setPosition(cell.x + 1, cell.y + 1); }
    Cell heroCell() { return {.x = hero().grid_x - 1, .y = hero().grid_y - 1}; }

    // Runs a search to its end within one call, whatever the clock does; an empty path is none.
    FloorHolder::Path search(Cell from, Cell to, int* slices = nullptr) {
        view().startPathSearch(from, to);
        int count = 0;
        while (view().findingPath) {
            view().continuePathSearch();
            ++count;
        }
        if (slices) *slices = count;
        return view().path;
    }

    // The middle of a cell, in device pixels, as the view now stands on the stage.
    pf::Point cellOnStage(Cell cell) {
        return view().localToGlobal(
            {FloorHolder::CELL * cell.x + 17.5, FloorHolder::CELL * cell.y + FloorHolder::GROUND_OFFSET_Y + 17.5});
    }
    // A finger can only press the screen: a point past its edge would find the view where
    // the screen's other layers (the stairs curtain, say) do not reach.
    void pressCell(Cell cell) {
        const pf::Point p = cellOnStage(cell);
        EXPECT_TRUE(p.x >= 0 && p.x < game.stage().stageWidth() && p.y >= 0 && p.y < game.stage().stageHeight())
            << "cell (" << cell.x << "," << cell.y << ") is off the screen";
        game.press(p.x, p.y);
    }
    void releaseCell(Cell cell) {
        const pf::Point p = cellOnStage(cell);
        game.release(p.x, p.y);
    }
    void tapCell(Cell cell) {
        pressCell(cell);
        releaseCell(cell);
    }
};

// Walking order of a path from a start cell: L, U, R, D per step; '?' for a step that is no
// single side step.
inline std::string moves(Cell from, const FloorHolder::Path& path) {
    std::string out;
    for (const Cell& next : path) {
        const int dx = next.x - from.x, dy = next.y - from.y;
        if (dx == -1 && dy == 0)
            out += 'L';
        else if (dx == 1 && dy == 0)
            out += 'R';
        else if (dx == 0 && dy == -1)
            out += 'U';
        else if (dx == 0 && dy == 1)
            out += 'D';
        else
            out += '?';
        from = next;
    }
    return out;
}

}  // namespace hdtest
