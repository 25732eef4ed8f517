#pragma once
#include <span>

#include "assets/audio/Instrument.h"

namespace assets::audio {

enum class TuneKind {
    Loop,   // plays round and round: tails run over into the beginning
    Intro,  // runs once into its loop: ends exactly on a bar line, its tails cut short
    Once,   // plays once and rings out into silence
};

// A few bars of one voice, in steps (see Pattern): `bar` is where its first step falls, and
// `pan` where it stands, from −1 (left) to 1 (right). Bass, lead and drums stay in the centre;
// the pads and harmonies stand a little apart to either side.
struct TuneLine {
    InstrumentId instrument;
    int bar;
    double level = 1.0;
    double pan = 0.0;
    const char* steps;
};

struct Tune {
    const char* name;
    TuneKind kind;
    double tempo;  // beats a minute
    int beatsPerBar;
    int stepsPerBeat;
    int bars;
    std::span<const TuneLine> lines;
    const Tune* leadsInto = nullptr;  // an intro's loop
    double loudness = -16.0;          // integrated LUFS of the finished track
    // A loop's echo: the delay in beats (0: none) and the first repeat's share; the repeats
    // bounce from left to right. Intros stay dry so they still fade out by their last bar line.
    double echoBeats = 0.0;
    double echoLevel = 0.0;

    int stepsPerBar() const { return beatsPerBar * stepsPerBeat; }
};

}  // namespace assets::audio
