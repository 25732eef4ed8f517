/*
 * Rewrites the tail of an intro in place, blending it frame by frame into the loop's tail; the
 * loop itself is only read.
 */
#include "assets/audio/IntroJoin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::audio {

void IntroJoin::bake(pf::SoundData& intro, const pf::SoundData& loop) {
    if (intro.channels != loop.channels || intro.sampleRate != loop.sampleRate || intro.channels <= 0) return;
    const auto channels = static_cast<std::size_t>(intro.channels);
    const std::size_t introFrames = intro.samples.size() / channels, loopFrames = loop.samples.size() / channels;
    // A sound shorter than the fade shortens it; otherwise 0.03 s at 48000 Hz gives 1440 frames.
    const std::size_t fade = std::min({introFrames, loopFrames, static_cast<std::size_t>(CROSS_FADE * intro.sampleRate)});
    if (fade == 0) return;
    std::int16_t* into = intro.samples.data() + (introFrames - fade) * channels;
    const std::int16_t* from = loop.samples.data() + (loopFrames - fade) * channels;
    // For a fade of 4 frames w is about 0.15, 0.5, 0.85 and 1: counting from i + 1 makes it finish
    // on 1.
    for (std::size_t i = 0; i < fade; ++i) {
        // A raised cosine that reaches the loop's own sample on the intro's last frame.
        const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i + 1) / static_cast<double>(fade));
        for (std::size_t c = 0; c < channels; ++c) {
            const double mixed = (1.0 - w) * into[i * channels + c] + w * from[i * channels + c];
            into[i * channels + c] = static_cast<std::int16_t>(std::clamp(std::lround(mixed), -32768L, 32767L));
        }
    }
}

}  // namespace assets::audio
