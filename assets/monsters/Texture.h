#pragma once
#include <string>

#include "assets/monsters/Figure.h"
#include "assets/pixel/Color.h"

namespace assets::monsters {

// Surface work for the bigger kinds, done on a laid-out figure before it is rendered: form
// shading deeper than the one-unit rim, and the grain of a material (pits, chips, scales).
// `body` lists every key that counts as inside the material (its own key, its shadow key and
// any flat details painted on it), so details never start a shadow of their own.

// A material's three tones with a softer shadow than the usual step, for wide shadow bands
// that must not swallow the details painted over them.
pixel::Ramp softRamp(std::uint32_t rgb);

// Every `key` pixel within `depth` units of the material's bottom-right edge, away from the
// light, turned into `shadow` (a flat ink in the material's dark tone). Pixels on its lit
// top-left edge keep their light, or take `lit` where the edge meets a flat detail the
// renderer would not light (a glowing seam between two blocks).
void shadeAway(Figure& f, char key, char shadow, int depth, const std::string& body, char lit = Figure::CLEAR);

// Grain fixed by the seed: about one in `every` of the `key` pixels well inside the material
// becomes a `pit`, with a `chip` above it catching the light on the pit's upper lip.
void weather(Figure& f, char key, char pit, char chip, int every, int seed);

// Overlapping scales on a hide inside a box: small arcs in `scale`, `pitch` units apart in
// rows offset by half a pitch, drawn only over `key`.
void scales(Figure& f, int x, int y, int w, int h, char key, char scale, int pitch);

}  // namespace assets::monsters
