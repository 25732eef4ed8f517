#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"

// The player bot's seeded run without drawing, from a fresh store: the whole game as it
// plays, fights and descents included. The figure is simulated frames per second (goal:
// 20,000 or more in a release build).
namespace {

void botFramesPerSecond(benchmark::State& state) {
    const long frames = state.range(0);
    const auto dir = std::filesystem::temp_directory_path() / ("hd-bench-bot-" + std::to_string(::getpid()));
    long run = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        app::Options o;
        o.headless = true;
        o.noDraw = true;
        o.autoplay = true;
        o.seed = 1;
        o.frames = frames;
        o.dataDir = (dir / std::to_string(run++)).string();
        benchmark::DoNotOptimize(app::HeadlessFrontEnd(o).run());
    }
    std::filesystem::remove_all(dir);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(botFramesPerSecond)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
