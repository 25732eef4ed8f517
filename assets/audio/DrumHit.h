#pragma once
#include <span>

#include "assets/audio/Tone.h"

namespace assets::audio {

// One layer of a drum sound; a drum is every layer of the kit with its symbol.
struct DrumHit {
    char symbol;
    Tone tone;
};

std::span<const DrumHit> drumKit();
bool isDrumSymbol(char symbol);

}  // namespace assets::audio
