#include "assets/items/ItemFamilies.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Ramp;

enum class RingStyle { Plain, Engraved, Wave, Band, Feather, Spikes, Scales, Flames, Crown, Thin };

struct RingLook {
    std::uint32_t band;
    std::uint32_t stone;  // 0 for a ring without a stone
    int stoneSize;        // 2 to 6 units across
    RingStyle style;
    bool artifact;
};

// clang-format off
constexpr RingLook RINGS[] = {
    {.band = 0xB07838, .stone = 0, .stoneSize = 0, .style = RingStyle::Plain, .artifact = false},          // Bronze Ring
    {.band = 0xC8CCD4, .stone = 0, .stoneSize = 0, .style = RingStyle::Thin, .artifact = false},           // Silver Ring
    {.band = 0x8A8478, .stone = 0x6A6458, .stoneSize = 5, .style = RingStyle::Band, .artifact = false},    // Stone Ring
    {.band = 0xE0B040, .stone = 0, .stoneSize = 0, .style = RingStyle::Plain, .artifact = false},          // Gold Ring
    {.band = 0xC8CCD4, .stone = 0x60A0E0, .stoneSize = 3, .style = RingStyle::Engraved, .artifact = true}, // Engraved Silver Ring
    {.band = 0xF0E8D0, .stone = 0xC89868, .stoneSize = 3, .style = RingStyle::Plain, .artifact = false},   // Ivory Ring
    {.band = 0x3A3044, .stone = 0x5A4868, .stoneSize = 4, .style = RingStyle::Band, .artifact = false},    // Obsidian Ring
    {.band = 0x80B8E0, .stone = 0x2070E0, .stoneSize = 5, .style = RingStyle::Wave, .artifact = true},     // Water Ring
    {.band = 0x7050A0, .stone = 0x60E0E0, .stoneSize = 4, .style = RingStyle::Thin, .artifact = false},    // Mage Ring
    {.band = 0xA8E0F0, .stone = 0xFFFFFF, .stoneSize = 3, .style = RingStyle::Engraved, .artifact = true}, // Mithril Ring
    {.band = 0x8A3A2A, .stone = 0xF06020, .stoneSize = 4, .style = RingStyle::Flames, .artifact = false},  // Blast Ring
    {.band = 0xD0D4DC, .stone = 0xE8FCFF, .stoneSize = 6, .style = RingStyle::Thin, .artifact = false},    // Diamond Ring
    {.band = 0x2A2A30, .stone = 0xB01818, .stoneSize = 4, .style = RingStyle::Spikes, .artifact = true},   // Deadly Ring
    {.band = 0xE8E8F0, .stone = 0, .stoneSize = 0, .style = RingStyle::Feather, .artifact = false},        // Feather Ring
    {.band = 0xE0E4EC, .stone = 0xE03030, .stoneSize = 5, .style = RingStyle::Band, .artifact = false},    // Platinum Power Ring
    {.band = 0x4A2A5A, .stone = 0x40E060, .stoneSize = 4, .style = RingStyle::Engraved, .artifact = false},// Warlock's Ring
    {.band = 0x6A6C74, .stone = 0xA07040, .stoneSize = 5, .style = RingStyle::Band, .artifact = false},    // Titan Ring
    {.band = 0x3A8A4A, .stone = 0xE0B040, .stoneSize = 4, .style = RingStyle::Scales, .artifact = false},  // Dragon Scale Ring
    {.band = 0x202028, .stone = 0x9A40C0, .stoneSize = 3, .style = RingStyle::Spikes, .artifact = false},  // Assassin Ring
    {.band = 0xF0C840, .stone = 0xE03060, .stoneSize = 5, .style = RingStyle::Crown, .artifact = true},    // Mega Ring
};
// clang-format on

// A dark metal (obsidian, iron, blackened steel) reads as a blob on the dark icon background
// unless its edges catch the light: such a band gets a bright rim along its outer and inner
// edges and a pale setting, so it still reads as a ring with a stone.
bool darkMetal(const RingLook& look) { return pixel::luminance(pixel::opaque(look.band)) < 120; }

void rimDarkBand(Canvas& canvas, const RingLook& look) {
    const Ramp band = Ramp::fromRgb(look.band);
    const pixel::Argb rim = pixel::lighter(band.mid, 3), soft = pixel::lighter(band.mid, 2);
    Canvas before = canvas;
    for (int y = 0; y < ITEM_CELL; ++y)
        for (int x = 0; x < ITEM_CELL; ++x) {
            if (!before.solid(x, y)) continue;
            const bool outerTop = !before.solid(x, y - 1) && y < 14;
            const bool outerLeft = !before.solid(x - 1, y) && x < 12;
            const bool innerBottom = !before.solid(x, y - 1) && y >= 14;  // the hole's near rim, lit from above
            if (outerTop || outerLeft)
                canvas.set(x, y, rim);
            else if (innerBottom)
                canvas.set(x, y, soft);
        }
}

void drawBand(Canvas& canvas, const RingLook& look) {
    Ramp band = Ramp::fromRgb(look.band);
    int thickness = look.style == RingStyle::Thin ? 2 : look.style == RingStyle::Band && !darkMetal(look) ? 4 : 3;
    canvas.fillShadedEllipse(4, 8, 16, 13, band);
    // The hole, and its far rim seen through it in the band's shadow tone.
    Canvas hole(ITEM_CELL, ITEM_CELL);
    hole.fillEllipse(4 + thickness, 8 + thickness, 16 - 2 * thickness, 13 - 2 * thickness, 0xFFFFFFFF);
    for (int y = 0; y < ITEM_CELL; ++y)
        for (int x = 0; x < ITEM_CELL; ++x)
            if (hole.solid(x, y)) canvas.set(x, y, hole.solid(x, y - 1) ? 0 : band.dark);
    if (darkMetal(look)) rimDarkBand(canvas, look);
}

void drawStyle(Canvas& canvas, const RingLook& look) {
    Ramp band = Ramp::fromRgb(look.band);
    switch (look.style) {
        case RingStyle::Engraved:
            for (int x = 6; x < 19; x += 3) canvas.set(x, 18, band.light);
            canvas.set(5, 14, band.light);
            canvas.set(18, 14, band.dark);
            break;
        case RingStyle::Wave:
            for (int x = 6; x < 19; ++x) canvas.set(x, 18 + ((x / 2) % 2), pixel::opaque(0xE0F4FF));
            break;
        case RingStyle::Feather:
            canvas.line(8, 9, 16, 3, pixel::opaque(0xFFFFFF));
            canvas.line(9, 9, 17, 4, pixel::opaque(0xC8D0E0));
            canvas.line(10, 9, 16, 5, pixel::opaque(0xE0E8F0));
            break;
        case RingStyle::Spikes:
            for (int x : {6, 17}) {
                canvas.set(x, 8, band.light);
                canvas.set(x + (x < 12 ? -1 : 1), 7, band.mid);
            }
            break;
        case RingStyle::Scales:
            for (int x = 5; x < 20; x += 2) canvas.set(x, 17 + (x % 4 == 1 ? 1 : 0), band.light);
            break;
        case RingStyle::Flames:
            for (int x : {9, 12, 15}) canvas.line(x, 8, x + 1, 5, pixel::opaque(0xFFB040));
            break;
        case RingStyle::Crown:
            for (int x : {7, 17}) canvas.fillRect(x, 8, 2, 2, pixel::opaque(0x40A0F0));
            break;
        default: break;
    }
}

void drawStone(Canvas& canvas, const RingLook& look) {
    if (look.stone == 0) return;
    int size = look.stoneSize;
    int x = 12 - size / 2, y = 9 - size / 2 - 1;
    Ramp setting = darkMetal(look) ? Ramp::from(pixel::opaque(0xC8C4D0)) : Ramp::fromRgb(look.band);
    canvas.fillRect(x - 1, y + size - 1, size + 2, 2, setting.mid);
    if (darkMetal(look)) {
        // Claws holding the stone, bright against the dark band.
        canvas.set(x - 1, y + size - 2, setting.light);
        canvas.set(x + size, y + size - 2, setting.mid);
    }
    canvas.fillShadedEllipse(x, y, size, size, Ramp::fromRgb(look.stone));
    canvas.set(x + size / 3, y + size / 3, pixel::opaque(0xFFFFFF));
}

Canvas drawRing(int id) {
    const RingLook& look = lookFor(RINGS, id);
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    drawBand(canvas, look);
    drawStyle(canvas, look);
    drawStone(canvas, look);
    finishItem(canvas, look.artifact);
    return canvas;
}

bool ringArtifact(int id) { return lookFor(RINGS, id).artifact; }

}  // namespace

ItemFamily ringFamily() { return {.count = static_cast<int>(std::size(RINGS)), .artifact = ringArtifact, .draw = drawRing}; }

}  // namespace assets::items
