#include "assets/audio/EffectSynth.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/EffectLayer.h"
#include "assets/audio/Envelope.h"
#include "assets/audio/Loudness.h"
#include "assets/audio/SoundTargets.h"
#include "assets/audio/Voice.h"

namespace assets::audio {

namespace {

// A little silence after the last tail, so the end is never a cut.
constexpr double END_PAD = 0.005;

std::int64_t layerEnd(const EffectLayer& layer) {
    const Tone& t = layer.tone;
    const double length = Envelope(t.attack, t.decay, t.sustain, t.gate, t.release).length();
    return MixBuffer::secondsToSamples(layer.at + length);
}

}  // namespace

MixBuffer EffectSynth::render(std::string_view name) {
    std::int64_t length = 0;
    for (const EffectLayer& layer : effectLayers())
        if (name == layer.sound) length = std::max(length, layerEnd(layer));
    if (length > 0) length += MixBuffer::secondsToSamples(END_PAD);
    MixBuffer mix(static_cast<std::size_t>(length), false);
    for (const EffectLayer& layer : effectLayers())
        if (name == layer.sound) Voice::render(layer.tone, mix, MixBuffer::secondsToSamples(layer.at));
    return mix;
}

Ptr<pf::SoundData> EffectSynth::make(std::string_view name) {
    const MixBuffer mix = render(name);
    if (mix.size() == 0) return nullptr;
    // A dense sound brought to the common peak would hit far harder than a sparse one, so no
    // effect is let past the common ceiling on its loudest moment.
    const double gain = mix.normalisingGain();
    Ptr<pf::SoundData> sound = mix.toSoundData(std::string(name), gain);
    const double loudest = Loudness::loudestWindow(sound->samples, sound->sampleRate, targets::LOUDEST_WINDOW);
    if (loudest <= targets::EFFECT_CEILING_LUFS) return sound;
    return mix.toSoundData(std::string(name), gain * std::pow(10.0, (targets::EFFECT_CEILING_LUFS - loudest) / 20.0));
}

std::vector<std::string> EffectSynth::names() {
    std::vector<std::string> found;
    for (const EffectLayer& layer : effectLayers())
        if (std::find(found.begin(), found.end(), layer.sound) == found.end()) found.emplace_back(layer.sound);
    return found;
}

}  // namespace assets::audio
