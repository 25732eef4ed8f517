#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "platform/FrameDispatcher.h"
#include "platform/Scripted.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/Tweener.h"
#include "title/QuestObjects.h"

// The path search's worst case over every layout: the pair of hero cell and tapped cell whose
// search does the most work, found by a scan of every pair on every floor as it stands when
// entered. Budget: under 20 µs a search (the 25 ms a frame may spend is only the ceiling).
namespace {

using Cell = FloorHolder::Cell;
constexpr int N = TilesetData::SIZE;

struct WorstCase {
    int layout = 0;
    Cell hero;
    Cell tapped;
    long work = -1;
};

// The registry with a store in a folder of its own, so the benchmark leaves no data behind.
class Registry {
public:
    Registry() {
        dir_ = std::filesystem::temp_directory_path() / ("hd-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        pf::setDataDir(dir_.string());
        pf::setRandom(std::make_unique<pf::ScriptedRandom>(std::initializer_list<double>{}, 0.37));
        QuestObjects::initialise(std::make_shared<pf::Stage>(550, 400));
    }
    ~Registry() {
        global::shutdown();
        pf::frames().clear();
        pf::tweens().clear();
        pf::setClock(nullptr);
        pf::setRandom(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // The floor of a layout as entered, with its search grid.
    Ptr<FloorHolder> enter(int layout) {
        global::current_tileset = layout;
        global::new_floor_objects = std::make_shared<Tileset>();
        global::new_floor_objects->createFloor(global::game_tilesets->_floor_objects[layout], Tileset::LAYER_OBJECTS);
        auto view = std::make_shared<FloorHolder>();
        view->createTileArray();
        return view;
    }

private:
    std::filesystem::path dir_;
};

// One pass per slice under a clock that says every pass took a whole budget; the work of a
// search is its passes times the nodes it scans.
long searchWork(FloorHolder& view, Cell hero, Cell tapped) {
    view.startPathSearch(hero, tapped);
    long passes = 0;
    while (view.findingPath) {
        view.continuePathSearch();
        ++passes;
    }
    return passes * static_cast<long>(view.list.size());
}

WorstCase findWorstCase(Registry& registry) {
    pf::setClock(std::make_unique<pf::ScriptedClock>(0, 30));
    WorstCase worst;
    for (int layout = 1; layout <= TilesetData::LAYOUT_COUNT; ++layout) {
        if (global::game_tilesets->_facing[layout] == 0) continue;
        const Ptr<FloorHolder> view = registry.enter(layout);
        for (int h = 0; h < N * N; ++h) {
            const Cell hero{h / N, h % N};
            if (!view->tileAt(hero).isAGoodPath()) continue;
            for (int t = 0; t < N * N; ++t) {
                const Cell tapped{t / N, t % N};
                if (tapped == hero || view->tileAt(tapped).wall) continue;
                const long work = searchWork(*view, hero, tapped);
                if (work > worst.work) worst = {.layout = layout, .hero = hero, .tapped = tapped, .work = work};
            }
        }
    }
    pf::setClock(nullptr);
    return worst;
}

void pathSearchWorstCase(benchmark::State& state) {
    Registry registry;
    const WorstCase worst = findWorstCase(registry);
    const Ptr<FloorHolder> view = registry.enter(worst.layout);
    for (auto _ : state) {
        view->startPathSearch(worst.hero, worst.tapped);
        while (view->findingPath) view->continuePathSearch();
        benchmark::DoNotOptimize(view->path.data());
    }
    state.SetLabel("layout " + std::to_string(worst.layout) + ", " + std::to_string(view->list.size()) + " nodes, " +
                   std::to_string(view->path.size()) + " steps");
}
BENCHMARK(pathSearchWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
