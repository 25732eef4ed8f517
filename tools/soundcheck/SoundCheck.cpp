// soundcheck <outdir>: writes every sound of the asset library to <outdir>/<name>.wav and
// prints its length, peak, loudness and end samples; then the effects most alike. Exits with
// 1 if any sound clips, is silent, clicks at an end, jumps at its loop seam, falls silent
// inside a loop, misses its loudness, or if two effects are too alike.
//
// soundcheck --capture <file.raw>...: measures captures of the game's mixed output (SDL's disk
// audio driver: 16-bit stereo at 44.1 kHz): the samples at full scale, and every join into a
// loop, its gap and its step. Exits with 1 on any clipped sample, any gap, or a join that
// jumps further than the music itself ever does.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "CaptureCheck.h"
#include "MusicFigures.h"
#include "SoundReport.h"
#include "WavWriter.h"
#include "assets/AssetLibrary.h"
#include "assets/audio/Likeness.h"
#include "assets/audio/Tunes.h"

namespace {

using assets::audio::Tune;
using assets::audio::TuneKind;

// Every track at −16 LUFS within one unit; the hushed ones (a quieter target in their
// tune) may sit down to −19.
constexpr double MUSIC_LUFS = -16.0;
constexpr double HUSHED_FLOOR = -19.0;
// Two effects more alike than this are hard to tell apart with eyes closed.
constexpr double MAX_LIKENESS = 0.8;

const Tune* tuneNamed(const std::string& name) {
    for (const Tune* tune : assets::audio::allTunes())
        if (name == tune->name) return tune;
    return nullptr;
}

SoundReport::Kind kindOf(const Tune* tune) {
    if (!tune) return SoundReport::Kind::Effect;
    switch (tune->kind) {
        case TuneKind::Loop: return SoundReport::Kind::Loop;
        case TuneKind::Intro: return SoundReport::Kind::Intro;
        case TuneKind::Once: return SoundReport::Kind::Once;
    }
    return SoundReport::Kind::Effect;
}

SoundReport::Level levelOf(const Tune* tune) {
    if (!tune) return {};
    const Tune& levelled = tune->kind == TuneKind::Intro && tune->leadsInto ? *tune->leadsInto : *tune;
    const bool hushed = levelled.loudness < MUSIC_LUFS - SoundReport::LOUDNESS_TOLERANCE / 2;
    return {.targetLufs = MUSIC_LUFS, .roomBelow = hushed ? MUSIC_LUFS - HUSHED_FLOOR : SoundReport::LOUDNESS_TOLERANCE};
}

struct Pair {
    std::string a, b;
    double likeness, envelopes;
};

// Every two effects, most alike first.
std::vector<Pair> likenesses(const std::vector<Ptr<const pf::SoundData>>& effects) {
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < effects.size(); ++i)
        for (std::size_t j = i + 1; j < effects.size(); ++j) {
            const auto& a = *effects[i];
            const auto& b = *effects[j];
            pairs.push_back({a.name, b.name, assets::audio::Likeness::between(a.samples, b.samples, a.sampleRate),
                             assets::audio::Likeness::envelopes(a.samples, b.samples, a.sampleRate)});
        }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.likeness > y.likeness; });
    return pairs;
}

int checkCaptures(int count, char** paths) {
    auto& library = assets::AssetLibrary::instance();
    std::vector<Ptr<const pf::SoundData>> loops;
    std::vector<std::pair<Ptr<const pf::SoundData>, Ptr<const pf::SoundData>>> intros;
    for (const Tune* tune : assets::audio::allTunes()) {
        if (tune->kind == TuneKind::Loop) loops.push_back(library.sound(tune->name));
    }
    for (const Tune* tune : assets::audio::allTunes()) {
        if (tune->kind != TuneKind::Intro || !tune->leadsInto) continue;
        for (const auto& loop : loops)
            if (loop->name == tune->leadsInto->name) intros.emplace_back(library.sound(tune->name), loop);
    }
    int problems = 0;
    for (int i = 0; i < count; ++i) {
        std::vector<std::int16_t> capture;
        if (!CaptureCheck::load(paths[i], capture)) {
            std::fprintf(stderr, "soundcheck: cannot read %s\n", paths[i]);
            return 2;
        }
        const auto clipped = CaptureCheck::clipping(capture);
        std::printf("%s: %.1f s, peak %.2f dBFS, %ld samples at full scale in %ld moments%s\n", paths[i],
                    static_cast<double>(capture.size()) / 2 / 44100, 20.0 * std::log10(std::max(1, clipped.peak) / 32768.0),
                    clipped.samples, clipped.moments, clipped.samples ? "  PROBLEM: clipped" : "");
        problems += clipped.samples > 0;
        for (const auto& join : CaptureCheck::joins(capture, loops, intros)) {
            const bool gap = join.gapFrames > 0;
            const bool jump = join.step > join.ownLargestStep;
            std::printf("  %8.3f s  %-20s -> %-14s gap %5ld frames (%.1f ms), step %5d (the music's own largest %d)%s%s\n",
                        join.atSeconds, join.from.c_str(), join.to.c_str(), join.gapFrames,
                        static_cast<double>(join.gapFrames) * 1000.0 / 44100, join.step, join.ownLargestStep,
                        gap ? "  PROBLEM: gap" : "", jump ? "  PROBLEM: jump" : "");
            problems += gap || jump;
        }
    }
    return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--capture") return checkCaptures(argc - 2, argv + 2);
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundcheck <outdir>\n       soundcheck --capture <file.raw>...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundcheck: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 2;
    }
    auto& library = assets::AssetLibrary::instance();
    int problems = 0;
    std::vector<Ptr<const pf::SoundData>> effects;
    for (const std::string& name : library.soundNames()) {
        const auto sound = library.sound(name);
        const auto path = folder / (name + ".wav");
        if (!WavWriter::write(path.string(), *sound)) {
            std::fprintf(stderr, "soundcheck: cannot write %s\n", path.c_str());
            return 2;
        }
        const Tune* tune = tuneNamed(name);
        const SoundReport report = SoundReport::measure(*sound, kindOf(tune), levelOf(tune));
        std::printf("%s\n", report.line().c_str());
        problems += !report.problems.empty();
        if (!tune) effects.push_back(sound);
    }
    std::printf("\nmost alike effects (band-envelope likeness, plain envelope correlation; at most %.2f):\n", MAX_LIKENESS);
    const auto pairs = likenesses(effects);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& pair = pairs[i];
        const bool twins = pair.likeness > MAX_LIKENESS;
        if (i >= 8 && !twins) break;
        std::printf("  %-22s %-22s %5.2f  %5.2f%s\n", pair.a.c_str(), pair.b.c_str(), pair.likeness, pair.envelopes,
                    twins ? "  PROBLEM: near twins" : "");
        problems += twins;
    }
    problems += reportMusicFigures(library);
    std::printf("%zu sounds written to %s, %d with problems\n", library.soundNames().size(), folder.c_str(), problems);
    return problems == 0 ? 0 : 1;
}
