#pragma once

// A volume for the channels the audio player starts: 0 (silent) or 1 (full) in the game.
// A value, copied freely; changing it reaches only the channels it is applied to afterwards.
struct VolumeSetting {
    double volume = 1.0;
};
