#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameItems.h"
#include "core/global.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/Tweener.h"
#include "render/Renderer.h"
#include "title/QuestObjects.h"
#include "windows/ItemScroller.h"
#include "windows/ItemWindow.h"

// The inventory on its ALL tab with 100 entries, drawn in software at 1100 by 800 (the logical
// stage at twice its size), the list scrolled into its middle so entries lie on both sides of
// the view. Only the handful in view should cost anything. Budget: under 2 ms a frame.
namespace {

constexpr int SCREEN_WIDTH = 1100;
constexpr int SCREEN_HEIGHT = 800;
constexpr int ENTRIES = 100;

void drawInventoryWithAHundredEntries(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("hd-bench-pack-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    pf::setDataDir(dir.string());
    QuestObjects::initialise(std::make_shared<pf::Stage>(SCREEN_WIDTH, SCREEN_HEIGHT));
    render::installRasterizer();

    int held = 0;
    for (auto& table : global::game_items->all_items)
        for (const auto& item : table)
            if (item && held < ENTRIES) {
                item->amount = 1 + held % 3;
                ++held;
            }
    auto window = std::make_shared<ItemWindow>([](const Ptr<Item>&) {}, [](const Ptr<Item>&) {});
    window->update();
    window->itemScroller->scrollWindow.x = window->itemScroller->maxOffset() / 2;
    window->itemScroller->keepWithinBounds();
    auto stage = std::make_shared<pf::Stage>(SCREEN_WIDTH, SCREEN_HEIGHT);
    auto logical = std::make_shared<pf::Container>();
    logical->scaleX = logical->scaleY = 2;
    window->x = 15;
    window->y = 250;
    logical->addChild(window);
    stage->addChild(logical);

    pf::BitmapData surface(SCREEN_WIDTH, SCREEN_HEIGHT, false);
    for (auto _ : state) {
        render::drawStageSoftware(*stage, surface);
        benchmark::DoNotOptimize(surface.pixels());
    }
    state.SetLabel(std::to_string(window->itemScroller->currentItems.size()) + " entries");

    stage.reset();
    window.reset();
    global::shutdown();
    pf::frames().clear();
    pf::tweens().clear();
    std::filesystem::remove_all(dir);
}
BENCHMARK(drawInventoryWithAHundredEntries)->Unit(benchmark::kMillisecond);

}  // namespace
