#include <benchmark/benchmark.h>

#include <string>

#include "QuestBench.h"
#include "core/global.h"
#include "platform/BitmapData.h"
#include "platform/FrameDispatcher.h"
#include "render/Renderer.h"
#include "render/TexelRowStore.h"

namespace {

// One frame of a quest on floor 2 while the hero walks his longest way there and back, with
// the in-quest layer's frame loop, the monsters' idle animations and the tweens running;
// drawing is the renderer's and not counted. Budget: under 50 µs a frame.
void inQuestFrameWhileWalking(benchmark::State& state) {
    bench::BenchQuest quest(1100, 800, false);
    quest.descendOnce();
    bench::PacedWalk walk;
    for (auto _ : state) walk.step();
    state.SetLabel("floor " + std::to_string(global::current_floor) + ", " + std::to_string(walk.walks()) + " walks, " +
                   std::to_string(pf::frames().size()) + " frame handlers");
}
BENCHMARK(inQuestFrameWhileWalking)->Unit(benchmark::kMicrosecond);

// The same frame as the player sees it: the game booted as the front end boots it on an
// 1100 by 800 window, the frame run and then the whole screen drawn in software. This is the
// cost that the frame budget of the design rate has to hold (33 ms at 30 frames a second).
void inQuestFrameDrawnAt1100x800(benchmark::State& state) {
    render::installRasterizer();
    bench::BenchQuest quest(1100, 800, true);
    quest.descendOnce();
    bench::PacedWalk walk;
    pf::BitmapData surface(1100, 800, false);
    for (auto _ : state) {
        walk.step();
        render::drawStageSoftware(quest.stage(), surface);
        benchmark::DoNotOptimize(surface.pixels());
    }
    state.SetLabel("floor " + std::to_string(global::current_floor) + ", " + std::to_string(walk.walks()) + " walks");
    // What the renderer keeps of the pictures between frames.
    state.counters["kept_rows_mb"] = static_cast<double>(render::TexelRowStore::shared().bytes()) / (1024.0 * 1024.0);
    state.counters["kept_draws"] = static_cast<double>(render::TexelRowStore::shared().size());
}
BENCHMARK(inQuestFrameDrawnAt1100x800)->Unit(benchmark::kMillisecond);

}  // namespace
