#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The game itself run headless, as a player's command line runs it: how long it takes from the
// start of the process to its first title frame, and how much memory it holds at most over a
// long run of the player bot. Each run gets a fresh data folder.
extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double seconds = 0;
    double peakMb = 0;  // the process's largest resident set
    std::string report;
};

// A process's largest resident set so far, in MB (0 once it is gone).
double highWaterMb(const std::string& statusFile) {
    std::ifstream status(statusFile);
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0.0;
}

Run runGame(std::vector<std::string> args) {
    const auto dir = std::filesystem::temp_directory_path() / ("hd-bench-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string reportFile = (dir / "report.json").string();
    args.insert(args.begin(), HD_GAME_PATH);
    for (const char* extra : {"--headless", "--data-dir"}) args.emplace_back(extra);
    args.push_back((dir / "data").string());
    args.emplace_back("--report");
    args.push_back(reportFile);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game logs its seed on stderr; the benchmark's own output stays readable.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        // The child's own high-water mark, read while it runs: the kernel's figure for a finished
        // child counts this (much larger) process, whose memory the child shared until its exec.
        const std::string status = "/proc/" + std::to_string(pid) + "/status";
        int code = 0;
        pid_t done = 0;
        while ((done = waitpid(pid, &code, WNOHANG)) == 0) {
            run.peakMb = std::max(run.peakMb, highWaterMb(status));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (done == pid) {
            run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            run.ok = WIFEXITED(code) && WEXITSTATUS(code) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(reportFile);
    std::stringstream text;
    text << in.rdbuf();
    run.report = text.str();
    std::filesystem::remove_all(dir);
    return run;
}

// A whole number field of the run's JSON report, or -1.
long reportField(const std::string& report, const std::string& name) {
    const auto at = report.find("\"" + name + "\": ");
    return at == std::string::npos ? -1 : std::stol(report.substr(at + name.size() + 4));
}

// From the process's start to its first title frame (drawn), and out again.
void startToFirstTitleFrame(benchmark::State& state) {
    for (auto _ : state) {
        const Run run = runGame({"--frames", "1"});
        if (!run.ok) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
}
BENCHMARK(startToFirstTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The seeded bot's run of 400,000 frames without drawing, floor 1 onwards: the largest resident
// set the process reached, in MB (its VmHWM, read every few milliseconds while it runs), and
// how deep the bot went.
void peakMemoryOverLongBotRun(benchmark::State& state) {
    Run run;
    for (auto _ : state) {
        run = runGame({"--autoplay", "--seed", "1", "--no-draw", "--frames", "400000"});
        if (!run.ok) {
            state.SkipWithError("the bot's run failed");
            return;
        }
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_mb"] = run.peakMb;
    state.counters["quests"] = static_cast<double>(reportField(run.report, "quests_started"));
    state.counters["deepest_floor"] = static_cast<double>(reportField(run.report, "deepest_floor"));
}
BENCHMARK(peakMemoryOverLongBotRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
