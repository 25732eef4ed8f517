#include <benchmark/benchmark.h>

#include "assets/audio/EffectSynth.h"
#include "assets/audio/Tracker.h"
#include "assets/audio/Tunes.h"

// Every track is synthesised when the game first asks for it, so its making must fit well
// inside a stall the player will not notice (under 50 ms each).
namespace {

using namespace assets::audio;

void makeTrack(benchmark::State& state, const Tune* tune) {
    for (auto _ : state) benchmark::DoNotOptimize(Tracker::makeTrack(*tune, partnerOf(*tune)));
    state.SetLabel(tune->name);
}

void makeEveryEffect(benchmark::State& state) {
    const auto names = EffectSynth::names();
    for (auto _ : state)
        for (const auto& name : names) benchmark::DoNotOptimize(EffectSynth::make(name));
}

const bool REGISTERED = [] {
    for (const Tune* tune : allTunes())
        benchmark::RegisterBenchmark((std::string("SoundTrack/") + tune->name).c_str(), makeTrack, tune)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SoundEffects/all", makeEveryEffect)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
