#pragma once
#include <array>

#include "assets/pixel/Canvas.h"

namespace assets::dungeon {

// The tones of a way down: a rim around an opening, steps fading into the dark.
struct StairwellLook {
    pixel::Argb rimLight;
    pixel::Argb rim;
    pixel::Argb rimShade;
    pixel::Argb line;
    std::array<pixel::Argb, 5> steps;  // nearest (lit) to farthest (darkest)
};

// Every area's stairs share one shape, a stairwell sunk into the floor and going down away from
// the viewer, so the way on is found at a glance; the area dresses it afterwards. The picture is
// a map object, drawn 4 units above its ground cell, so the well sits in rows 6 to 33.
class Stairwell {
public:
    static constexpr int LEFT = 4;
    static constexpr int TOP = 7;
    static constexpr int WIDTH = 27;
    static constexpr int HEIGHT = 26;

    static pixel::Canvas draw(const StairwellLook& look);
};

}  // namespace assets::dungeon
