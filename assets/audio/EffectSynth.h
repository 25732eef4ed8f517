#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "assets/audio/MixBuffer.h"

namespace assets::audio {

// Mixes a sound effect from its layers and brings its peak to the common level.
class EffectSynth {
public:
    // Null for a name with no layers.
    static Ptr<pf::SoundData> make(std::string_view name);
    static MixBuffer render(std::string_view name);
    // Every effect's symbol, in the order of the table.
    static std::vector<std::string> names();
};

}  // namespace assets::audio
