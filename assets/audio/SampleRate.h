#pragma once

namespace assets::audio {

// Every sound of the game is made and played at this rate.
inline constexpr int SAMPLE_RATE = 44100;

}  // namespace assets::audio
