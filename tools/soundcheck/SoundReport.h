#pragma once
#include <string>

#include "platform/SoundSystem.h"

// Music is held to a loudness: `targetLufs` is the track's, with the room allowed below it.
struct SoundLevel {
    double targetLufs = 0;
    double roomBelow = 0;
};

// What soundcheck measures of one sound, and what it finds wrong with it.
struct SoundReport {
    enum class Kind { Effect, Loop, Intro, Once };
    using Level = SoundLevel;

    static SoundReport measure(const pf::SoundData& sound, Kind kind, Level level = {});

    // Music within a loudness unit of its target, or down to its room below (hushed tracks).
    static constexpr double LOUDNESS_TOLERANCE = 1.0;
    // The longest a loop or an intro may fall below −60 dBFS before it hears as a stop.
    static constexpr double MAX_QUIET_SECONDS = 0.030;
    static constexpr double QUIET_DBFS = -60.0;

    std::string name;
    Kind kind = Kind::Effect;
    int channels = 1;
    double seconds = 0;
    double peakDb = -200;
    double rmsDb = -200;
    double lufs = -200;
    double quietSeconds = 0;  // longest run below QUIET_DBFS
    int first = 0;            // of the first frame, the channel farthest from zero
    int last = 0;             // the same of the last frame
    std::string problems;     // empty when the sound is fine

    std::string line() const;
};
