#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessFrontEnd.h"
#include "app/Options.h"
#include "app/Session.h"
#include "assets/AssetLibrary.h"
#include "core/global.h"
#include "dungeon/AreaStyle.h"
#include "platform/NullSoundSystem.h"
#include "platform/SoundSystem.h"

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

// The seeded bot's headless run without drawing, on a store in `dataDir`.
app::Options botRun(long frames, const std::filesystem::path& dataDir) {
    app::Options o;
    o.headless = true;
    o.noDraw = true;
    o.autoplay = true;
    o.seed = 1;
    o.frames = frames;
    o.dataDir = dataDir.string();
    return o;
}

void botFramesPerSecond(benchmark::State& state) {
    const long frames = state.range(0);
    const auto dir = std::filesystem::temp_directory_path() / ("hd-bench-bot-" + std::to_string(::getpid()));
    long run = 0;
    int deepest = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        app::Options o = botRun(frames, dir / std::to_string(run++));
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

// What the asset library's picture caches hold over the same run, in MB of pixels: when the
// bot first leaves each area (the pictures of every area it has seen so far), and at the end,
// after dozens of quests through the same areas. Flat after the deepest area means bounded.
// Run it on its own (--benchmark_filter=pictureCaches): pictures another benchmark made first
// are already there.
void pictureCachesOverLongBotRun(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("hd-bench-pictures-" + std::to_string(::getpid()));
    constexpr double MB = 1024.0 * 1024.0;
    const assets::AssetLibrary& library = assets::AssetLibrary::instance();
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        const app::Options o = botRun(400000, dir);
        pf::setSoundSystem(std::make_unique<pf::NullSoundSystem>(o.fps));
        {
            app::Session session(o, o.windowWidth, o.windowHeight);
            int area = areaOfFloor(global::current_floor);
            bool left[AREA_COUNT] = {};
            while (!session.finished()) {
                session.frame();
                const int now = areaOfFloor(global::current_floor);
                if (now == area) continue;
                if (!left[area]) {
                    state.counters["area" + std::to_string(area + 1) + "_left_mb"] =
                        static_cast<double>(library.cachedPictureBytes()) / MB;
                }
                left[area] = true;
                area = now;
            }
            state.counters["end_mb"] = static_cast<double>(library.cachedPictureBytes()) / MB;
            state.counters["pictures"] = static_cast<double>(library.cachedPictures());
        }
        pf::setSoundSystem(nullptr);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(pictureCachesOverLongBotRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
