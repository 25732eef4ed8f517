#pragma once
#include <string>

#include "platform/SoundSystem.h"

// Writes 16-bit PCM as a RIFF WAVE file that any player, or sox, can open.
class WavWriter {
public:
    static bool write(const std::string& path, const pf::SoundData& sound);
};
