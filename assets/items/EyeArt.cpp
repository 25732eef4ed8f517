#include "assets/items/ItemFamilies.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Ramp;

struct EyeLook {
    std::uint32_t gem;  // the stone around the iris
    std::uint32_t iris;
    bool slit;  // a cat's slit pupil instead of a round one
};

// clang-format off
// Large gems with an iris, each in the colour of what it reveals.
constexpr EyeLook EYES[] = {
    {.gem = 0xE04050, .iris = 0xFFD0D0, .slit = false},  // Eye of Life
    {.gem = 0xE0B040, .iris = 0x60C060, .slit = false},  // Eye of Wealth
    {.gem = 0xE07030, .iris = 0xFFE0A0, .slit = true},   // Eye of Strength
    {.gem = 0x8A7A68, .iris = 0xD0C8B0, .slit = false},  // Eye of Endurance
    {.gem = 0x8050D0, .iris = 0xE0D0FF, .slit = false},  // Eye of Intelligence
    {.gem = 0x50C070, .iris = 0xF0FF90, .slit = true},   // Eye of Agility
    {.gem = 0xF05020, .iris = 0xFFD040, .slit = true},   // Eye of the Inferno
    {.gem = 0x2070D0, .iris = 0x90E0FF, .slit = false},  // Eye of the Oceans
    {.gem = 0xA0D8F0, .iris = 0xFFFFFF, .slit = false},  // Eye of the Sky
    {.gem = 0x6A8A30, .iris = 0xC0A060, .slit = true},   // Eye of the Earth
};
// clang-format on

constexpr std::uint32_t SETTING = 0xD8A838;

Canvas drawEye(int id) {
    const EyeLook& look = lookFor(EYES, id);
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    // A gold setting with four claws, the gem, then the eye painted into the gem.
    canvas.fillShadedEllipse(2, 2, 20, 20, Ramp::fromRgb(SETTING));
    canvas.fillShadedEllipse(4, 4, 16, 16, Ramp::fromRgb(look.gem));
    Ramp iris = Ramp::fromRgb(look.iris);
    canvas.fillEllipse(6, 8, 12, 8, 0xFFF8F4EC);
    canvas.fillShadedEllipse(9, 8, 7, 8, iris);
    if (look.slit)
        canvas.fillRect(12, 8, 1, 8, 0xFF141018);
    else
        canvas.fillRect(11, 10, 3, 4, 0xFF141018);
    canvas.set(10, 9, 0xFFFFFFFF);
    canvas.set(11, 9, 0xFFFFFFFF);
    for (auto [x, y] : {std::pair{11, 1}, {1, 11}, {22, 12}, {12, 22}}) canvas.set(x, y, pixel::opaque(SETTING));
    finishItem(canvas, true);
    return canvas;
}

bool eyeArtifact(int) { return true; }

}  // namespace

ItemFamily eyeFamily() { return {.count = static_cast<int>(std::size(EYES)), .artifact = eyeArtifact, .draw = drawEye}; }

}  // namespace assets::items
