#include "assets/audio/EffectSynth.h"

#include <algorithm>

#include "assets/audio/EffectLayer.h"
#include "assets/audio/Envelope.h"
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
    return mix.toSoundData(std::string(name), mix.normalisingGain());
}

std::vector<std::string> EffectSynth::names() {
    std::vector<std::string> found;
    for (const EffectLayer& layer : effectLayers())
        if (std::find(found.begin(), found.end(), layer.sound) == found.end()) found.emplace_back(layer.sound);
    return found;
}

}  // namespace assets::audio
