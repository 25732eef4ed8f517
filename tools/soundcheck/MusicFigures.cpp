/*
 * Prints measured figures for the music tracks and the fight effects, marks those outside the
 * limits in `targets`, and adds up the problems. Tracks are judged from two sources: the sound
 * held by the library and the tune it is named after. Effects are judged against each other, by
 * loudness and by likeness. The measuring itself is left to the audio helpers; this code picks
 * what to compare and where the limit applies.
 */
#include "MusicFigures.h"

#include <algorithm>
#include <cstdio>

#include "assets/AssetLibrary.h"
#include "assets/audio/Likeness.h"
#include "assets/audio/Loudness.h"
#include "assets/audio/SoundTargets.h"
#include "assets/audio/TrackFigures.h"
#include "assets/audio/Tunes.h"

namespace {

using namespace assets::audio;

int reportTracks(assets::AssetLibrary& library) {
    int problems = 0;
    std::printf("\nmusic (lead and drums against the mix in LU; L-R correlation at most %.2f; loops at least %.0f s):\n",
                targets::MAX_STEREO_CORRELATION, targets::MIN_LOOP_SECONDS);
    std::printf("  %-20s %7s %6s %6s %6s %6s %6s %6s %6s  %s\n", "track", "seconds", "corr", "lead", "bass", "drums", "pad",
                "bassHi", "repeat", "join/seam");
    for (const Tune* tune : allTunes()) {
        // Tunes played once get no row and cannot add a problem.
        if (tune->kind == TuneKind::Once) continue;
        const auto sound = library.sound(tune->name);
        const bool loop = tune->kind == TuneKind::Loop;
        const double corr = TrackFigures::stereoCorrelation(*sound);
        const TrackFigures::Balance mix = TrackFigures::balance(*tune);
        // Collects each complaint about one track, so a single row can show several.
        std::string wrong;
        if (corr > targets::MAX_STEREO_CORRELATION) wrong += " near mono;";
        if (mix.lead < mix.bass) wrong += " bass over the lead;";
        // The drums' figure is relative to the mix and is negated to give how far under it they
        // sit: -9 LU is tested as 9 against both limits.
        if (loop && (-mix.drums < targets::DRUMS_UNDER_MIX_MIN || -mix.drums > targets::DRUMS_UNDER_MIX_MAX))
            wrong += " drums out of balance;";
        if (mix.bassUpper < targets::MIN_BASS_UPPER_SHARE) wrong += " bass lost on a small speaker;";
        char join[64] = "";
        // Keeps its zero for an intro, just as `join` stays empty for a loop, so both kinds share
        // one row format.
        double repeat = 0;
        if (loop) {
            repeat = TrackFigures::selfRepeat(*sound, *tune);
            if (sound->seconds() < targets::MIN_LOOP_SECONDS) wrong += " short loop;";
            if (repeat > targets::MAX_SELF_REPEAT) wrong += " repeats itself;";
        } else {
            const auto next = library.sound(tune->leadsInto->name);
            const int step = TrackFigures::joinStep(*sound, *next), seam = TrackFigures::seamStep(*next);
            std::snprintf(join, sizeof join, "%d/%d", step, seam);
            // The loop's own seam sets the limit for the step from intro to loop: 120/150 passes,
            // as does 150/150, but 160/150 is a problem.
            if (step > seam) wrong += " clicks into its loop;";
        }
        std::printf("  %-20s %7.1f %6.2f %6.1f %6.1f %6.1f %6.1f %6.1f %6.2f  %s%s%s\n", tune->name, sound->seconds(), corr,
                    mix.lead, mix.bass, mix.drums, mix.pad, mix.bassUpper, repeat, join,
                    wrong.empty() ? "" : "  PROBLEM:", wrong.c_str());
        // Adds one per track, however many complaints its row carries.
        problems += !wrong.empty();
    }
    return problems;
}

int reportFightEffects(assets::AssetLibrary& library) {
    std::printf("\nfight effects, loudest %.0f ms (within %.0f LU of each other):\n", targets::LOUDEST_WINDOW * 1000,
                targets::FIGHT_SPREAD_LU);
    // The two start at opposite ends, so the first loudness between them replaces both.
    double loudest = -200, quietest = 0;
    for (const char* name : targets::FIGHT_EFFECTS) {
        const auto sound = library.sound(name);
        const double lufs = Loudness::loudestWindow(sound->samples, sound->sampleRate, targets::LOUDEST_WINDOW, sound->channels);
        std::printf("  %-22s %6.1f LUFS\n", name, lufs);
        loudest = std::max(loudest, lufs);
        quietest = std::min(quietest, lufs);
    }
    int problems = 0;
    // Only the spread is judged, not any single level, so this adds at most one problem for the
    // whole group.
    if (loudest - quietest > targets::FIGHT_SPREAD_LU) {
        std::printf("  PROBLEM: %.1f LU between the loudest and the quietest\n", loudest - quietest);
        ++problems;
    }
    std::printf("\nthe noise bursts, each against each (band-envelope likeness, plain envelope correlation; at most %.2f):\n",
                targets::MAX_BURST_LIKENESS);
    for (std::size_t i = 0; i < std::size(targets::BURSTS); ++i)
        for (std::size_t j = i + 1; j < std::size(targets::BURSTS); ++j) {
            const auto a = library.sound(targets::BURSTS[i]), b = library.sound(targets::BURSTS[j]);
            const double likeness = Likeness::between(a->samples, b->samples, a->sampleRate);
            const double envelopes = Likeness::envelopes(a->samples, b->samples, a->sampleRate);
            // Either measure alone is enough to call a pair alike, because the larger of the two
            // is held to the limit.
            const bool alike = std::max(likeness, envelopes) > targets::MAX_BURST_LIKENESS;
            std::printf("  %-22s %-22s %5.2f  %5.2f%s\n", targets::BURSTS[i], targets::BURSTS[j], likeness, envelopes,
                        alike ? "  PROBLEM: alike" : "");
            // Counted per pair, so one burst too like three others adds three.
            problems += alike;
        }
    return problems;
}

}  // namespace

// The sum mixes tracks, the spread and burst pairs: two faulty tracks, too wide a spread and one
// alike pair give 4.
int reportMusicFigures(assets::AssetLibrary& library) { return reportTracks(library) + reportFightEffects(library); }
