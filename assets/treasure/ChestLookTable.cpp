#include "assets/treasure/TreasurePictures.h"

namespace assets::treasure {

// A red-painted chest with iron bands and a brass lock; the artifact chest is royal purple
// bound in gold with a jewel on its lock, so it is told from the other at a glance.
const ChestLook& itemChestLook() {
    static const ChestLook LOOK{.wood = Ramp::fromRgb(0xA83828),
                                .band = Ramp::fromRgb(0x605860),
                                .lock = Ramp::fromRgb(0xE8C040),
                                .inside = pixel::opaque(0x2A1410),
                                .insideWood = pixel::opaque(0x6A2A1C),
                                .shine = pixel::opaque(0xFFE080),
                                .ornate = false};
    return LOOK;
}

const ChestLook& artifactChestLook() {
    static const ChestLook LOOK{.wood = Ramp::fromRgb(0x5A3A8A),
                                .band = Ramp::fromRgb(0xD8B038),
                                .lock = Ramp::fromRgb(0xF0D050),
                                .inside = pixel::opaque(0x1C1230),
                                .insideWood = pixel::opaque(0x3A2660),
                                .shine = pixel::opaque(0xFFF6C8),
                                .ornate = true};
    return LOOK;
}

}  // namespace assets::treasure
