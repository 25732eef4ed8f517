#pragma once
#include <span>

#include "assets/audio/Tone.h"

namespace assets::audio {

// One tone of a sound effect, starting `at` seconds in; an effect is all the layers that
// carry its symbol.
struct EffectLayer {
    const char* sound;
    double at;
    Tone tone;
};

std::span<const EffectLayer> effectLayers();

}  // namespace assets::audio
