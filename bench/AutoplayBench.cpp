#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"

// The player bot's seeded run without drawing, from a fresh store, long enough for its
// banked gains to carry it down to the final boss on floor 100: the whole game as it plays,
// fights, shops, escapes and descents included. The figures are simulated frames per second
// (goal: 20,000 or more in a release build) and the deepest floor the run reached.
namespace {

int reportNumber(const std::filesystem::path& file, const std::string& key) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = text.str();
    const auto at = report.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::atoi(report.c_str() + at + key.size() + 4);
}

void botFramesPerSecond(benchmark::State& state) {
    const long frames = state.range(0);
    const auto dir = std::filesystem::temp_directory_path() / ("hd-bench-bot-" + std::to_string(::getpid()));
    long run = 0;
    int deepest = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        app::Options o;
        o.headless = true;
        o.noDraw = true;
        o.autoplay = true;
        o.seed = 1;
        o.frames = frames;
        o.dataDir = (dir / std::to_string(run++)).string();
        o.reportFile = (dir / "report.json").string();
        benchmark::DoNotOptimize(app::HeadlessFrontEnd(o).run());
        state.PauseTiming();
        deepest = reportNumber(*o.reportFile, "deepest_floor");
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["deepest_floor"] = deepest;
}

BENCHMARK(botFramesPerSecond)->Arg(400000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
