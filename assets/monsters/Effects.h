#pragma once
#include "assets/pixel/Canvas.h"

namespace assets::monsters {

// Bright touches laid over a rendered figure: blade paths, impacts, spells. Angles are in
// degrees, 0 pointing right and 90 pointing down, as on the screen.

// The swept path of a blade: solid at the leading end (toDeg), fading back toward fromDeg.
void slashArc(pixel::Canvas& canvas, double cx, double cy, double radius, double fromDeg, double toDeg, pixel::Argb color);
// An impact star: a bright core and four long and four short rays.
void impactStar(pixel::Canvas& canvas, int x, int y, int size, pixel::Argb color);
// A glowing ball: a solid core in the colour's light tone and a soft halo of the colour.
void glowOrb(pixel::Canvas& canvas, double cx, double cy, double radius, pixel::Argb color);
// Specks scattered around a point, fixed by the seed so that a cell always looks the same.
void specks(pixel::Canvas& canvas, double cx, double cy, double spread, int count, pixel::Argb color, int seed);

}  // namespace assets::monsters
