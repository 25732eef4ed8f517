#include "SoundReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "assets/audio/Loudness.h"

namespace {

constexpr double FULL_SCALE = 32767.0;
// Louder than this leaves too little room before the device clips.
constexpr double MAX_PEAK_DB = -0.9;
// An effect levelled down to the loudness ceiling peaks lower, but not this low.
constexpr double MIN_PEAK_DB = -12.0;

double decibels(double level) { return level > 0 ? 20.0 * std::log10(level / FULL_SCALE) : -200.0; }

const char* kindName(SoundReport::Kind kind) {
    switch (kind) {
        case SoundReport::Kind::Effect: return "effect";
        case SoundReport::Kind::Loop: return "loop";
        case SoundReport::Kind::Intro: return "intro";
        case SoundReport::Kind::Once: return "once";
    }
    return "";
}

}  // namespace

SoundReport SoundReport::measure(const pf::SoundData& sound, Kind kind, Level level) {
    SoundReport report;
    report.name = sound.name;
    report.kind = kind;
    report.channels = sound.channels;
    report.seconds = sound.seconds();
    if (sound.samples.empty()) {
        report.problems = "empty";
        return report;
    }
    int peak = 0;
    double sum = 0;
    for (std::int16_t s : sound.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sum += static_cast<double>(s) * s;
    }
    report.peakDb = decibels(peak);
    report.rmsDb = decibels(std::sqrt(sum / static_cast<double>(sound.samples.size())));
    using assets::audio::Loudness;
    const bool loop = kind == Kind::Loop;
    report.lufs = Loudness::integrated(sound.samples, sound.sampleRate, loop, sound.channels);
    report.quietSeconds = Loudness::longestRunBelow(sound.samples, sound.sampleRate, loop, QUIET_DBFS, sound.channels);
    // The first and last frames, each channel against its own: the widest of each is reported.
    const auto channels = static_cast<std::size_t>(std::max(sound.channels, 1));
    const std::size_t lastFrame = (sound.samples.size() / channels - 1) * channels;
    int seam = 0;
    for (std::size_t c = 0; c < channels && lastFrame + c < sound.samples.size(); ++c) {
        const int first = sound.samples[c];
        const int last = sound.samples[lastFrame + c];
        if (std::abs(first) > std::abs(report.first)) report.first = first;
        if (std::abs(last) > std::abs(report.last)) report.last = last;
        seam = std::max(seam, std::abs(last - first));
    }

    if (report.peakDb > MAX_PEAK_DB) report.problems += " too loud;";
    // Music is held by loudness instead, and a sparse tune may peak lower.
    if (kind == Kind::Effect && report.peakDb < MIN_PEAK_DB) report.problems += " (nearly) silent;";
    const bool startsOnZero = std::abs(report.first) <= peak / 100;
    const bool endsOnZero = std::abs(report.last) <= peak / 100;
    if (kind == Kind::Loop && seam > peak / 20) report.problems += " loop seam jumps;";
    if (kind != Kind::Loop && !startsOnZero) report.problems += " starts with a click;";
    // An intro ends on its loop's last samples instead: its join is measured against the loop.
    if ((kind == Kind::Effect || kind == Kind::Once) && !endsOnZero) report.problems += " ends with a click;";
    if (kind != Kind::Effect) {
        if (report.lufs > level.targetLufs + LOUDNESS_TOLERANCE) report.problems += " louder than its target;";
        if (report.lufs < level.targetLufs - std::max(LOUDNESS_TOLERANCE, level.roomBelow))
            report.problems += " quieter than its target;";
    }
    // An intro runs straight into its loop, so a gap inside it is heard just as plainly.
    if ((loop || kind == Kind::Intro) && report.quietSeconds > MAX_QUIET_SECONDS) report.problems += " falls silent;";
    if (kind == Kind::Effect && report.seconds > 1.2) report.problems += " long for an effect;";
    if (kind == Kind::Loop && (report.seconds < 8 || report.seconds > 120)) report.problems += " odd loop length;";
    return report;
}

std::string SoundReport::line() const {
    char text[320];
    std::snprintf(text, sizeof text,
                  "%-24s %-6s %dch %7.3f s  peak %6.2f dBFS  rms %6.1f dBFS  %6.1f LUFS  quiet %4.0f ms  first %6d  last %6d",
                  name.c_str(), kindName(kind), channels, seconds, peakDb, rmsDb, lufs, quietSeconds * 1000, first, last);
    return problems.empty() ? text : std::string(text) + "  PROBLEM:" + problems;
}
