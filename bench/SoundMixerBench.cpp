#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/SoundMixer.h"

// What the audio thread spends on one device buffer (1024 frames, 23 ms of sound): a track
// looping and `effects` effects on top, quiet enough to pass the limiter untouched or loud
// enough to keep it working.
namespace {

void mixOneBuffer(benchmark::State& state) {
    const auto effects = static_cast<int>(state.range(0));
    const bool loud = state.range(1) != 0;
    constexpr std::size_t FRAMES = 1024;
    std::vector<std::vector<std::int16_t>> parts;
    for (int v = 0; v <= effects; ++v) {
        std::vector<std::int16_t> samples(44100 * 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>((loud ? 29000 : 3000) * std::sin(0.002 * static_cast<double>(i) * (v + 1)));
        parts.push_back(std::move(samples));
    }
    pf::SoundMixer mixer(2, 44100);
    for (int v = 0; v <= effects; ++v) {
        const pf::SoundMixer::Part part{.samples = parts[v].data(), .frames = parts[v].size() / 2};
        mixer.start(static_cast<pf::ChannelId>(v + 1), pf::SoundMixer::Part{}, part, 1.0f);
    }
    std::vector<std::int16_t> out(FRAMES * 2);
    for (auto _ : state) {
        mixer.mix(out.data(), FRAMES);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(mixOneBuffer)->ArgNames({"effects", "loud"})->Args({0, 0})->Args({5, 0})->Args({5, 1})->Args({20, 1});

}  // namespace
