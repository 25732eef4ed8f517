#pragma once
#include <cstdint>

#include "assets/pixel/Color.h"

// The named colours of the art direction: each area's accents over its own palette, and the
// parchment of the windows and the HUD. Art that shows one of these takes it from here, so a
// retouch of an accent reaches every picture that wears it.
namespace assets::pixel {

// Ancient temple
inline constexpr Argb MOSS_GREEN = 0xFF6A8A3A;
inline constexpr Argb GOLD_LEAF = 0xFFE8C040;
// Earth cave
inline constexpr Argb AMBER_CRYSTAL = 0xFFE0A030;
inline constexpr Argb ROOTS = 0xFF5A3A20;
// Swamp
inline constexpr Argb BOG_WATER = 0xFF3A6A6A;
inline constexpr Argb LILY = 0xFFC8D870;
// Catacombs
inline constexpr Argb BONE = 0xFFE8E0C8;
inline constexpr Argb CANDLE = 0xFFF0C060;
inline constexpr Argb RUST = 0xFF8A3A2A;
// Volcano
inline constexpr Argb LAVA = 0xFFF06020;
inline constexpr Argb EMBER = 0xFFFFB040;
inline constexpr Argb ASH = 0xFF908080;
// Windows and the HUD: the default text colour 0x220000 reads on the parchment.
inline constexpr Argb PARCHMENT = 0xFFF0E0B8;
inline constexpr Argb PARCHMENT_RIM = 0xFFC8A870;
inline constexpr Argb PARCHMENT_FRAME = 0xFF6A4A2A;

// The same colour without its alpha, for text and fills that take 0xRRGGBB.
constexpr std::uint32_t rgbOf(Argb c) { return c & 0xFFFFFFu; }

}  // namespace assets::pixel
