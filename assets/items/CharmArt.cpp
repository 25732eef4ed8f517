/*
 * Draws the amulet icons in layers: a chain, the pendant hanging from it, then a small symbol on
 * the pendant. An item id goes through lookFor to a table entry, whose metal, stone, pendant and
 * symbol steer the three drawing steps before finishItem ends the job. The order of the layers
 * matters, as each one paints over the last. The symbols have fixed positions that don't follow
 * the pendant, so a new pairing in the table needs checking for fit.
 */
#include "assets/items/ItemFamilies.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Ramp;

enum class Pendant { Round, Drop, Square, Coin, Star, Diamond, Fang, Shuriken };
enum class Symbol { None, Sword, Bars, Coin, Sparkle, Drop, Flame, Leaf, Swirl, Skull, Dice, Heart, Eye };

struct CharmLook {
    std::uint32_t metal;
    Pendant pendant;
    // The pendant's stone, or its whole body for the diamond, fang and shuriken, which leave the
    // metal to the chain. The coin pendant ignores it, so there it shows only through a symbol.
    std::uint32_t stone;
    Symbol symbol;
    bool artifact;
};

// clang-format off
// Every charm is an amulet on a chain: the pendant's shape and stone tell them apart, the
// four elements by their colour, the greater ones by their size and gold.
constexpr CharmLook CHARMS[] = {
    {.metal = 0xB07838, .pendant = Pendant::Round, .stone = 0xC03030, .symbol = Symbol::Sword, .artifact = false},     // Amulet of Might
    {.metal = 0x9098A0, .pendant = Pendant::Round, .stone = 0x7080A0, .symbol = Symbol::Bars, .artifact = false},      // Amulet of Hesitation
    {.metal = 0xE0B040, .pendant = Pendant::Coin, .stone = 0xE0B040, .symbol = Symbol::None, .artifact = false},       // Amulet of Wealth
    {.metal = 0xE0B040, .pendant = Pendant::Coin, .stone = 0x40C060, .symbol = Symbol::Coin, .artifact = true},        // Amulet of Riches
    {.metal = 0xE0B040, .pendant = Pendant::Star, .stone = 0xF0E070, .symbol = Symbol::Sparkle, .artifact = true},     // Amulet of Alchemy
    {.metal = 0xC8CCD4, .pendant = Pendant::Diamond, .stone = 0x40D0F0, .symbol = Symbol::Sparkle, .artifact = true},  // Amulet of Efficiency
    {.metal = 0xC8CCD4, .pendant = Pendant::Round, .stone = 0x4070E0, .symbol = Symbol::Swirl, .artifact = false},     // Amulet of Magic
    {.metal = 0x9098A0, .pendant = Pendant::Drop, .stone = 0x3070D0, .symbol = Symbol::None, .artifact = false},       // Water Amulet
    {.metal = 0x9098A0, .pendant = Pendant::Drop, .stone = 0xE04820, .symbol = Symbol::None, .artifact = false},       // Fire Amulet
    {.metal = 0x9098A0, .pendant = Pendant::Drop, .stone = 0x7A9A30, .symbol = Symbol::None, .artifact = false},       // Earth Amulet
    {.metal = 0x9098A0, .pendant = Pendant::Drop, .stone = 0xD0E8F0, .symbol = Symbol::None, .artifact = false},       // Air Amulet
    {.metal = 0xE0B040, .pendant = Pendant::Square, .stone = 0x3070D0, .symbol = Symbol::Drop, .artifact = true},      // Greater Water Amulet
    {.metal = 0xE0B040, .pendant = Pendant::Square, .stone = 0xE04820, .symbol = Symbol::Flame, .artifact = true},     // Greater Fire Amulet
    {.metal = 0xE0B040, .pendant = Pendant::Square, .stone = 0x7A9A30, .symbol = Symbol::Leaf, .artifact = true},      // Greater Earth Amulet
    {.metal = 0xE0B040, .pendant = Pendant::Square, .stone = 0xD0E8F0, .symbol = Symbol::Swirl, .artifact = true},     // Greater Air Amulet
    {.metal = 0x6A6C74, .pendant = Pendant::Round, .stone = 0xE8E0C8, .symbol = Symbol::Skull, .artifact = false},     // Amulet of Fright
    {.metal = 0xE0B040, .pendant = Pendant::Square, .stone = 0xF0F0F0, .symbol = Symbol::Dice, .artifact = true},      // Gambler's Amulet
    {.metal = 0xE0B040, .pendant = Pendant::Round, .stone = 0xE060A0, .symbol = Symbol::Heart, .artifact = true},      // Amulet of Charisma
    {.metal = 0x3A3440, .pendant = Pendant::Shuriken, .stone = 0x585860, .symbol = Symbol::None, .artifact = true},    // Ninja Amulet
    {.metal = 0x2A2A30, .pendant = Pendant::Fang, .stone = 0xE8E0C8, .symbol = Symbol::Eye, .artifact = false},        // Assassin's Amulet
};
// clang-format on

void drawChain(Canvas& canvas, const CharmLook& look) {
    Ramp metal = Ramp::fromRgb(look.metal);
    // A loop of links hanging from above, every other unit a link.
    for (int i = 0; i <= 8; ++i) {
        // Integer division makes the strand hang in a curve: for i = 0 to 8, y is 2, 2, 2, 3, 4,
        // 6, 8, 10, 12. It starts level and ends dropping two rows per column.
        int y = 2 + (i * i) / 6;
        canvas.set(4 + i, y, i % 2 ? metal.light : metal.mid);
        // The mirrored strand is one tone darker, as the side away from the light. At i = 8 the
        // two have just crossed, at columns 12 and 11.
        canvas.set(19 - i, y, i % 2 ? metal.mid : metal.dark);
    }
    // The clasp joins on right below the last links, which are on row 12.
    canvas.fillRect(11, 13, 2, 2, metal.mid);
}

void drawPendant(Canvas& canvas, const CharmLook& look) {
    Ramp metal = Ramp::fromRgb(look.metal);
    Ramp stone = Ramp::fromRgb(look.stone);
    switch (look.pendant) {
        case Pendant::Round:
            canvas.fillShadedEllipse(7, 13, 10, 10, metal);
            // Inset by two pixels all round, leaving a metal rim.
            canvas.fillShadedEllipse(9, 15, 6, 6, stone);
            break;
        case Pendant::Coin:
            canvas.fillShadedEllipse(6, 13, 11, 11, metal);
            // The square spans 9 to 13 and 16 to 20, centred like the 11-wide coin on (11, 18).
            canvas.strokeRect(9, 16, 5, 5, metal.dark);
            break;
        case Pendant::Drop:
            canvas.fillShadedEllipse(8, 15, 8, 8, stone);
            // A narrow neck that overlaps the top of the round part and turns it into a drop.
            canvas.fillRect(11, 14, 2, 2, stone.light);
            canvas.fillRect(10, 13, 4, 1, metal.mid);
            break;
        case Pendant::Square:
            canvas.fillRect(6, 13, 12, 10, metal.mid);
            canvas.fillRect(6, 13, 12, 1, metal.light);
            canvas.fillRect(6, 13, 1, 10, metal.light);
            // The dark edges come after the light ones and so take the two shared corners, top
            // right and bottom left.
            canvas.fillRect(6, 22, 12, 1, metal.dark);
            canvas.fillRect(17, 13, 1, 10, metal.dark);
            canvas.fillRect(8, 15, 8, 6, stone.mid);
            canvas.fillRect(8, 15, 8, 1, stone.light);
            break;
        case Pendant::Star:
            canvas.fillShadedEllipse(8, 15, 8, 8, metal);
            canvas.line(12, 12, 12, 23, metal.light);
            canvas.line(6, 19, 18, 19, metal.mid);
            // Painted after the rays to cover the point where they cross.
            canvas.fillShadedEllipse(10, 17, 4, 4, stone);
            break;
        case Pendant::Diamond:
            for (int r = 0; r < 5; ++r) {
                // Rows grow from 2 pixels wide at r = 0 to 10 at r = 4, the upper half going down
                // from row 14 and the lower half up from row 22. Both reach row 18 at r = 4, where
                // the dark lower half is drawn second and wins.
                canvas.fillRect(12 - r - 1, 14 + r, 2 * r + 2, 1, r < 2 ? stone.light : stone.mid);
                canvas.fillRect(12 - r - 1, 22 - r, 2 * r + 2, 1, stone.dark);
            }
            break;
        case Pendant::Fang:
            // The left edge moves right every third row while the width shrinks every second: x =
            // 10 and width 4 at the root, x = 12 and width 1 at the tip. The floor of 1 would
            // matter only in a longer fang.
            for (int r = 0; r < 8; ++r)
                canvas.fillRect(10 + r / 3, 14 + r, std::max(1, 4 - r / 2), 1, r < 3 ? stone.light : stone.mid);
            break;
        case Pendant::Shuriken:
            canvas.fillRect(10, 16, 4, 4, stone.mid);
            canvas.line(12, 13, 12, 22, stone.light);
            canvas.line(7, 18, 16, 18, stone.mid);
            canvas.line(8, 14, 16, 22, stone.dark);
            canvas.line(16, 14, 8, 22, stone.dark);
            // The hole goes in last, at the point where all four lines cross.
            canvas.set(12, 18, 0xFF101010);
            break;
    }
}

void drawSymbol(Canvas& canvas, const CharmLook& look) {
    // Taken from the stone so that the mark reads as cut into it.
    const pixel::Argb ink = pixel::darker(pixel::opaque(look.stone), 2);
    const pixel::Argb bright = 0xFFFFFFFF;
    switch (look.symbol) {
        case Symbol::Sword:
            canvas.line(12, 15, 12, 20, bright);
            canvas.line(10, 19, 14, 19, bright);
            break;
        case Symbol::Bars:
            canvas.line(10, 16, 10, 20, ink);
            canvas.line(12, 16, 12, 20, ink);
            canvas.line(14, 16, 14, 20, ink);
            break;
        case Symbol::Coin: canvas.fillShadedEllipse(10, 17, 4, 4, pixel::Ramp::fromRgb(look.stone)); break;
        case Symbol::Sparkle: drawGlint(canvas, 12, 18, bright); break;
        case Symbol::Drop:
            canvas.fillEllipse(10, 17, 4, 4, bright);
            // One pixel above the round part gives the drop its point.
            canvas.set(11, 16, bright);
            break;
        case Symbol::Flame:
            // This colour and the others written with a leading FF carry their own alpha, unlike
            // the table's, which go through opaque or fromRgb.
            canvas.line(11, 20, 12, 16, 0xFFFFD040);
            canvas.line(13, 20, 13, 17, 0xFFFFD040);
            break;
        case Symbol::Leaf:
            canvas.line(10, 20, 14, 16, 0xFF2A5A18);
            canvas.set(11, 17, 0xFF2A5A18);
            break;
        case Symbol::Swirl:
            // Each stroke starts where the previous one ended, so the three form an open hook.
            canvas.line(10, 17, 14, 17, bright);
            canvas.line(14, 17, 14, 19, bright);
            canvas.line(14, 19, 11, 19, bright);
            break;
        case Symbol::Skull:
            // Just two eyes and a mouth, because the pale stone itself serves as the skull.
            canvas.set(10, 17, 0xFF202020);
            canvas.set(13, 17, 0xFF202020);
            canvas.line(10, 20, 13, 20, 0xFF202020);
            break;
        case Symbol::Dice:
            // Naming std::pair in the first element fixes the type, which lets the others be bare
            // braces.
            for (auto [x, y] : {std::pair{9, 16}, {12, 18}, {14, 20}}) canvas.set(x, y, 0xFF202020);
            break;
        case Symbol::Heart:
            // The empty column 12 between the two lobes is the notch of the heart.
            canvas.fillRect(10, 17, 2, 2, bright);
            canvas.fillRect(13, 17, 2, 2, bright);
            canvas.fillRect(11, 19, 3, 1, bright);
            canvas.set(12, 20, bright);
            break;
        case Symbol::Eye:
            // Higher and further left than the other marks, because the fang is widest near its
            // root and would be too narrow lower down.
            canvas.set(11, 15, 0xFFE02020);
            canvas.set(11, 16, 0xFFE02020);
            break;
        case Symbol::None: break;
    }
}

Canvas drawCharm(int id) {
    const CharmLook& look = lookFor(CHARMS, id);
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    drawChain(canvas, look);
    drawPendant(canvas, look);
    drawSymbol(canvas, look);
    finishItem(canvas, look.artifact);
    return canvas;
}

bool charmArtifact(int id) { return lookFor(CHARMS, id).artifact; }

}  // namespace

ItemFamily charmFamily() { return {.count = static_cast<int>(std::size(CHARMS)), .artifact = charmArtifact, .draw = drawCharm}; }

}  // namespace assets::items
