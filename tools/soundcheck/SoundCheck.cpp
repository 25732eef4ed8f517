// soundcheck <outdir>: writes every sound of the asset library to <outdir>/<name>.wav and
// prints its length, peak, loudness and end samples; exits with 1 if any sound clips, is
// silent, clicks at an end or jumps at its loop seam.
#include <cstdio>
#include <filesystem>

#include "SoundReport.h"
#include "WavWriter.h"
#include "assets/AssetLibrary.h"
#include "assets/audio/Tunes.h"

namespace {

SoundReport::Kind kindOf(const std::string& name) {
    for (const assets::audio::Tune* tune : assets::audio::allTunes()) {
        if (name != tune->name) continue;
        switch (tune->kind) {
        case assets::audio::TuneKind::Loop: return SoundReport::Kind::Loop;
        case assets::audio::TuneKind::Intro: return SoundReport::Kind::Intro;
        case assets::audio::TuneKind::Once: return SoundReport::Kind::Once;
        }
    }
    return SoundReport::Kind::Effect;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundcheck <outdir>\n");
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
    for (const std::string& name : library.soundNames()) {
        const auto sound = library.sound(name);
        const auto path = folder / (name + ".wav");
        if (!WavWriter::write(path.string(), *sound)) {
            std::fprintf(stderr, "soundcheck: cannot write %s\n", path.c_str());
            return 2;
        }
        const SoundReport report = SoundReport::measure(*sound, kindOf(name));
        std::printf("%s\n", report.line().c_str());
        problems += !report.problems.empty();
    }
    std::printf("%zu sounds written to %s, %d with problems\n", library.soundNames().size(), folder.c_str(), problems);
    return problems == 0 ? 0 : 1;
}
