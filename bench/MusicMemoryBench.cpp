#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/MusicTable.h"
#include "platform/MixerSoundSystem.h"
#include "platform/SoundSystem.h"

// What the music costs in resident memory: every track of the music table made through the
// game's own player (each intro run on into its loop), then every one of them played on the
// device back end (SDL's dummy driver unless SDL_AUDIODRIVER says otherwise). The figures are
// the growth of the process's resident set in MB over each of the two steps: the tracks as the
// asset library keeps them, and what the device back end adds to play them. Run it on its own
// (--benchmark_filter=MusicMemory): tracks another benchmark made first are not counted again.
namespace {

double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0.0;
}

// Plays every track of the table once; an intro's end runs on into its loop at once.
void playEveryTrack(Audio& audio) {
    for (const MusicTrack& track : musicTable()) {
        audio.play_bgm(track.id);
        if (track.atEnd == TrackEnd::RunIntoLoop) audio.introComplete();
        pf::sound().update();
    }
}

// The samples of every track the table names, as made.
double musicMb() {
    std::set<std::string> names;
    for (const MusicTrack& track : musicTable()) names.insert(track.track);
    double bytes = 0.0;
    for (const std::string& name : names) {
        bytes += static_cast<double>(assets::AssetLibrary::instance().sound(name)->samples.size() * sizeof(std::int16_t));
    }
    return bytes / (1024.0 * 1024.0);
}

void musicMemory(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    double made = 0.0, played = 0.0;
    for (auto _ : state) {
        {
            // Made on the silent back end first, so the making is counted apart from the playing.
            pf::setSoundSystem(nullptr);
            Audio quiet;
            const double before = residentMb();
            playEveryTrack(quiet);
            made = residentMb() - before;
        }
        auto mixer = std::make_unique<pf::MixerSoundSystem>();
        if (!mixer->hasDevice()) {
            state.SkipWithError("no audio device could be opened");
            break;
        }
        pf::setSoundSystem(std::move(mixer));
        {
            Audio audio;
            const double before = residentMb();
            playEveryTrack(audio);
            played = residentMb() - before;
        }
        pf::setSoundSystem(nullptr);
    }
    state.counters["music_mb"] = musicMb();
    state.counters["tracks_made_mb"] = made;
    state.counters["device_adds_mb"] = played;
}

BENCHMARK(musicMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
