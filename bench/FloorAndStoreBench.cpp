#include <benchmark/benchmark.h>

#include "QuestBench.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "save/SaveData.h"

// What a descent costs besides its frames: building the next floor (its three layers, the
// tile array and the map objects placed on the view) and the quest snapshot the arrival writes
// and flushes to the store. Budgets: a floor well under one frame (33 ms), a flush under 10 ms.
namespace {

void buildAFloor(benchmark::State& state) {
    bench::BenchQuest quest(1100, 800, false);
    FloorHolder& view = *global::floorHolder;
    for (auto _ : state) {
        view.removeOldStuff();
        view.buildNextFloor();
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
