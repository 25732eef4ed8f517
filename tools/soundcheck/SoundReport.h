#pragma once
#include <string>

#include "platform/SoundSystem.h"

// What soundcheck measures of one sound, and what it finds wrong with it.
struct SoundReport {
    enum class Kind { Effect, Loop, Intro, Once };

    static SoundReport measure(const pf::SoundData& sound, Kind kind);

    std::string name;
    Kind kind = Kind::Effect;
    double seconds = 0;
    double peakDb = -200;
    double rmsDb = -200;
    int first = 0;
    int last = 0;
    std::string problems;  // empty when the sound is fine

    std::string line() const;
};
