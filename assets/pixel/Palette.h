#pragma once
#include <array>
#include <optional>

#include "assets/pixel/Color.h"

namespace assets::pixel {

// What one sprite character stands for: a flat colour, or a material whose three tones the
// sprite's own silhouette picks (lit on its top-left edges, shadowed on its bottom-right).
struct Ink {
    Ramp ramp;
    bool shaded = false;
};

// Maps sprite characters to inks. A second palette laid over a first recolours a sprite
// without redrawing it, which is how variants of one shape are made.
class Palette {
public:
    Palette& flat(char key, Argb color);
    Palette& shaded(char key, Ramp ramp);
    Palette& shaded(char key, Argb mid) { return shaded(key, Ramp::from(mid)); }
    // The ink of a key, or nothing when the palette lacks it.
    std::optional<Ink> find(char key) const;
    bool has(char key) const { return find(key).has_value(); }
    // This palette with every key of `over` replaced by over's ink.
    Palette overlaid(const Palette& over) const;

private:
    static std::size_t slot(char key) { return static_cast<unsigned char>(key); }
    std::array<std::optional<Ink>, 256> inks_{};
};

}  // namespace assets::pixel
