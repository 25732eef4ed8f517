#pragma once
#include "assets/pixel/Canvas.h"

// The hero's colours and his head in profile, shared by the walk sheet and the fight's sheets
// so that he is the same young adventurer in both.
namespace assets::dungeon {

// A blue tunic and a red cape: blue and red stand out on every area's ground, from sandstone
// to basalt.
inline const pixel::Ramp SKIN = pixel::Ramp::fromRgb(0xF0C090);
inline const pixel::Ramp HAIR = pixel::Ramp::fromRgb(0x8A4A20);
inline const pixel::Ramp TUNIC = pixel::Ramp::fromRgb(0x3A70C0);
inline const pixel::Ramp CAPE = pixel::Ramp::fromRgb(0xB83030);
inline const pixel::Ramp PANTS = pixel::Ramp::fromRgb(0x6A5040);
inline const pixel::Ramp BOOTS = pixel::Ramp::fromRgb(0x5A3418);
inline constexpr pixel::Argb BELT = 0xFF3A2410;
inline constexpr pixel::Argb BUCKLE = 0xFFE8C040;
inline constexpr pixel::Argb EYE = 0xFF201818;

// Facing right: the hair at the back of the head, the face and nose to the right. 14 by 11.
// clang-format off
inline const pixel::Sprite HEAD_SIDE = {
    "....hhhhhh....",
    "..hhhhhhhhhh..",
    ".hhhhhhhhhhhh.",
    "hhhhhhhhhhhhh.",
    "hhhhhhhhsssss.",
    "hhhhhhhssssss.",
    "hhhhhhssssess.",
    "hhhhhhssssesss",
    ".hhhhhsssssss.",
    "..hhhsssssss..",
    "....ssssssss..",
};
// clang-format on

inline pixel::Palette heroPalette() {
    pixel::Palette palette;
    palette.shaded('h', HAIR).shaded('s', SKIN).flat('e', EYE);
    return palette;
}

}  // namespace assets::dungeon
