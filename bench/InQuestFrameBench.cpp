#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/FrameDispatcher.h"
#include "platform/Scripted.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/Tweener.h"
#include "title/QuestStart.h"

// One frame of a quest on floor 2 while the hero walks his longest way there and back, with
// the in-quest layer's frame loop, the monsters' idle animations and the tweens running;
// drawing is the renderer's and not counted. Budget: under 50 µs a frame.
namespace {

using Cell = FloorHolder::Cell;

// The open cell whose path from `from` is longest.
Cell farthestCell(FloorHolder& view, Cell from) {
    Cell farthest = from;
    std::size_t longest = 0;
    for (int column = 0; column < FloorHolder::GRID_SIZE; ++column)
        for (int row = 0; row < FloorHolder::GRID_SIZE; ++row) {
            if (!view.tileAt({column, row}).isAGoodPath() || Cell{column, row} == from) continue;
            view.getMovePath(from, {column, row});
            while (view.findingPath) view.updateGetMovePath();
            if (view.path.size() > longest) {
                longest = view.path.size();
                farthest = {column, row};
            }
        }
    view.movePath.clear();
    view.moving = false;
    return farthest;
}

void inQuestFrameWhileWalking(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("hd-bench-quest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    pf::setDataDir(dir.string());
    pf::setRandom(std::make_unique<pf::ScriptedRandom>(std::initializer_list<double>{}, 0.37));
    global::initialise(std::make_shared<pf::Stage>(1100, 800));
    QuestStart::startNewQuest();

    FloorHolder& view = *global::floorHolder;
    Hero& hero = *global::hero;
    hero.setPosition(6, 3);  // the stairs of the merchant's floor
    for (int frame = 0; frame <= Hero::DESCENT_FRAMES; ++frame) pf::frames().dispatch();
    const Cell ends[] = {{hero.grid_x - 1, hero.grid_y - 1}, farthestCell(view, {hero.grid_x - 1, hero.grid_y - 1})};
    int next = 0;
    long walks = 0;
    for (auto _ : state) {
        // A tap at the far end whenever the walk is over, as a player crossing the room would.
        if (!view.moving && !view.findingPath) {
            view.getMovePath({hero.grid_x - 1, hero.grid_y - 1}, ends[next]);
            next = 1 - next;
            ++walks;
        }
        pf::frames().dispatch();
    }

    state.SetLabel("floor " + std::to_string(global::current_floor) + ", " + std::to_string(walks) + " walks, " +
                   std::to_string(pf::frames().size()) + " frame handlers");
    global::shutdown();
    pf::frames().clear();
    pf::tweens().clear();
    pf::setRandom(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(inQuestFrameWhileWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
