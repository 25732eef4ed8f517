/*
 * Keeps one optional ink per key slot; setters replace the slot and return the palette for
 * chaining.
 */
#include "assets/pixel/Palette.h"

namespace assets::pixel {

Palette& Palette::flat(char key, Argb color) {
    inks_[slot(key)] = Ink{.ramp = Ramp{.light = color, .mid = color, .dark = color}, .shaded = false};
    return *this;
}

Palette& Palette::shaded(char key, Ramp ramp) {
    inks_[slot(key)] = Ink{.ramp = ramp, .shaded = true};
    return *this;
}

// Empty when the key was not set.
std::optional<Ink> Palette::find(char key) const { return inks_[slot(key)]; }

// Works on a copy; where both define a key, over wins.
Palette Palette::overlaid(const Palette& over) const {
    Palette out = *this;
    for (std::size_t i = 0; i < inks_.size(); ++i)
        if (over.inks_[i]) out.inks_[i] = over.inks_[i];
    return out;
}

}  // namespace assets::pixel
