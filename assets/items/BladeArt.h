#pragma once
#include <cstdint>

#include "assets/pixel/Canvas.h"

namespace assets::items {

// What sets one blade apart beyond its size and colours.
enum class BladeDetail { None, Fuller, Gem, Flame, Wave, Serrated, Spikes, Runes, Vine, Gust, Radiant, HonedEdge };
enum class BladeKind { Sword, Hammer, Kunai, Axe };

// A weapon drawn on the cell's diagonal, hilt at the bottom left and point at the top right,
// so that every blade reads at the same angle.
struct BladeLook {
    BladeKind kind = BladeKind::Sword;
    int length = 12;          // blade, in diagonal steps from the guard to the point
    int halfWidth = 1;        // 1 slim, 2 broad, 3 massive
    int curve = 0;            // how far the point bends back toward the top left, in units
    bool leafShaped = false;  // widest in the middle instead of at the guard
    bool flared = false;      // widening toward a clipped point: the scimitar's falchion tip
    bool wavy = false;        // the whole blade snakes from side to side
    bool roundGuard = false;  // a disc for a guard, as on a katana
    bool knuckleBow = false;  // a bar from the guard round the hand to the pommel: a cutlass's
    std::uint32_t blade = 0xB8C0C8;
    std::uint32_t guard = 0x8A6A3A;
    std::uint32_t grip = 0x5A3A20;
    std::uint32_t pommel = 0x8A6A3A;
    int guardReach = 2;  // guard units either side of the blade; 0 for none
    int gripLength = 4;
    BladeDetail detail = BladeDetail::None;
    std::uint32_t accent = 0xFFFFFF;
};

// The blade on a clear 24 by 24 canvas, outlined and not yet finished.
pixel::Canvas drawBlade(const BladeLook& look);

}  // namespace assets::items
