#include <benchmark/benchmark.h>

#include <memory>

#include "QuestBench.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "title/SaveData.h"

// What a descent costs besides its frames: building the next floor (its three layers, the
// tile array and the map objects placed on the view) and the quest snapshot the arrival writes
// and flushes to the store. Budgets: a floor well under one frame (33 ms), a flush under 10 ms.
namespace {

void buildAFloor(benchmark::State& state) {
    bench::BenchQuest quest(1100, 800, false);
    FloorHolder& view = *global::floorHolder;
    const TilesetData& layouts = *global::game_tilesets;
    for (auto _ : state) {
        view.removeOldStuff();
        global::new_floor = std::make_shared<Tileset>();
        global::new_floor_objects = std::make_shared<Tileset>();
        global::new_floor_tops = std::make_shared<Tileset>();
        global::hero->determineTileSet();
        const int id = global::current_tileset;
        global::new_floor->createFloor(layouts._floor[id], Tileset::LAYER_FLOOR);
        global::new_floor_objects->createFloor(layouts._floor_objects[id], Tileset::LAYER_OBJECTS);
        global::new_floor_tops->createFloor(layouts._floor[id], Tileset::LAYER_TOPS);
        view.createTileArray();
        view.addNewStuff();
    }
}
BENCHMARK(buildAFloor)->Unit(benchmark::kMillisecond);

// The arrival's save: the whole snapshot written and flushed in one transaction. The gold
// changes every time, so every flush has something to write.
void flushTheQuestSnapshot(benchmark::State& state) {
    bench::BenchQuest quest(1100, 800, false);
    for (auto _ : state) {
        ++global::gold;
        global::saveClass->temporarySave();
    }
}
BENCHMARK(flushTheQuestSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
