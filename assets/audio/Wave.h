#pragma once

namespace assets::audio {

// The oscillator shapes our instruments are made of.
enum class Wave {
    Sine,
    Triangle,
    Square,  // with a duty cycle
    Saw,
    Noise,  // one-bit noise, its rate set by the tone's frequency
};

}  // namespace assets::audio
