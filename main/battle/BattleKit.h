#pragma once
// Small helpers that the fight's files share; not part of its interface. Effects go through
// the game's one playSe, beside the audio player.
#include "core/Audio.h"
#include "core/global.h"
#include "platform/Geometry.h"

namespace battlekit {

inline void playBgm(int id) {
    if (global::audio) global::audio->play_bgm(id);
}

// Cell `cell` of a sheet of `width` by `height` cells, five to a row.
inline pf::Rect cellRect(int cell, double width, double height) {
    constexpr int columns = 5;
    return {width * (cell % columns), height * (cell / columns), width, height};
}

}  // namespace battlekit
