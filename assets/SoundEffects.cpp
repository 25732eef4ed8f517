/*
 * Registers every effect name the synthesizer lists; each lambda owns a copy of its name.
 */
#include "assets/AssetLibrary.h"
#include "assets/audio/EffectSynth.h"

namespace assets {

void registerSoundEffects(AssetLibrary& library) {
    for (const std::string& name : audio::EffectSynth::names())
        library.registerSound(name, [name] { return audio::EffectSynth::make(name); });
}

}  // namespace assets
