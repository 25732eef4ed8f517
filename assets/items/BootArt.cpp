/*
 * Draws the boot icons, each a side view built from a table entry that names a shape, its colours
 * and one extra. An item id goes through lookFor to the entry, the sprite is coloured by a palette
 * derived from it and placed at (1, 2), then drawExtra adds its detail and finishItem ends the
 * job. Extras use canvas coordinates, so a sprite pixel lies one column right and two rows down of
 * its place in the strings, and moving either means adjusting the other.
 */
#include "assets/items/ItemFamilies.h"
#include "assets/items/SpriteRows.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Palette;
using pixel::Sprite;

enum class BootShape { Boot, Shoe, Armored, Big };
enum class BootExtra { None, Laces, Gem, Curl, Cracks, Fur, Wings };

struct BootLook {
    BootShape shape;
    std::uint32_t main;
    std::uint32_t sole;
    BootExtra extra;
    // Colours the extra and, lightened, the 'c' plates. With 0 the plates take the main colour
    // instead.
    std::uint32_t accent;
    bool artifact;
};

// A left boot seen from the side, toe to the left: 'a' the upper, 'b' the sole, 'c' plates,
// 'd' a turned-down cuff, 'e' the crease where the foot bends, 'k' the dark inside. The toe is
// rounded and the sole stands on a heel and the ball of the foot, with the arch between.
const Sprite& shapeSprite(BootShape shape) {
    // Shared by three shapes and declared first because they stack it as they are built. The big
    // boot spells out its own sole, two pixels wider.
    static const Rows SOLE = {
        "..bbbbbbbbbbbbbbbb......",
        "...bbbbbb....bbbbb......",
    };
    static const Sprite BOOT = stacked({
        blankRows(3),
        repeated("..........dddddddd......", 2),
        repeated("...........aaaaaaa......", 6),
        {"..........eaaaaaaa......", "........aaeaaaaaaa......", ".....aaaaaaaaaaaaa......", "...aaaaaaaaaaaaaaa......",
         "..aaaaaaaaaaaaaaaa......"},
        SOLE,
    });
    // Every shape stacks to 18 rows, here 9 blank, 7 of upper and 2 of sole, so all soles end on
    // the same canvas row, 19. A row added to an upper has to come out of the blank ones, or the
    // boot sinks.
    static const Sprite SHOE = stacked({
        blankRows(9),
        {"...........aaaaaaa......", "..........aakkkkka......", "........aaaaaaaaaa......", "......aaaaaaaaaaaa......",
         "....aaaaaaaaaaaaaa......", "...aaaaaaaaaaaaaaa......", "..aaaaaaaaaaaaaaaa......"},
        SOLE,
    });
    static const Sprite ARMORED = stacked({
        blankRows(3),
        {"..........ccccccccc....."},
        repeated("...........aaaaaaa......", 2),
        {"..........ccccccccc....."},
        repeated("...........aaaaaaa......", 2),
        {"..........ccccccccc.....", "...........aaaaaaa......", ".........ccaaaaaaa......", "......ccccaaaaaaaa......",
         "....ccccccaaaaaaaa......", "...cccccccaaaaaaaa......", "..ccccccccaaaaaaaa......"},
        SOLE,
    });
    static const Sprite BIG = stacked({
        blankRows(2),
        {".........cccccccccc....."},
        repeated("..........aaaaaaaa......", 7),
        {".........eaaaaaaaa......", "......aaaeaaaaaaaaa.....", "....aaaaaaaaaaaaaaa.....", "...aaaaaaaaaaaaaaaa.....",
         "..aaaaaaaaaaaaaaaaa.....", ".aaaaaaaaaaaaaaaaaa.....", ".bbbbbbbbbbbbbbbbbb.....", "..bbbbbbbb....bbbbb....."},
    });
    switch (shape) {
        case BootShape::Boot: return BOOT;
        case BootShape::Shoe: return SHOE;
        case BootShape::Armored: return ARMORED;
        case BootShape::Big: return BIG;
    }
    return BOOT;
}

// clang-format off
constexpr BootLook BOOTS[] = {
    {.shape = BootShape::Boot, .main = 0x9A6A3A, .sole = 0x4A3020, .extra = BootExtra::None, .accent = 0, .artifact = false},  // Leather Boots
    {.shape = BootShape::Boot, .main = 0x6A4A2A, .sole = 0x2A2420, .extra = BootExtra::Laces, .accent = 0xD0B080, .artifact = false},  // Work Boots
    {.shape = BootShape::Armored, .main = 0x8A8C94, .sole = 0x4A4448, .extra = BootExtra::None, .accent = 0x8A8C94, .artifact = false},  // Iron Boots
    {.shape = BootShape::Shoe, .main = 0xB0B8C4, .sole = 0x3A3050, .extra = BootExtra::Gem, .accent = 0x4070E0, .artifact = true},  // Steel Mage Shoes
    {.shape = BootShape::Armored, .main = 0x6A4A30, .sole = 0x3A3038, .extra = BootExtra::None, .accent = 0xB0B8C4, .artifact = false},  // Steel Fighter Boots
    {.shape = BootShape::Armored, .main = 0xE0E4EC, .sole = 0x6A5030, .extra = BootExtra::Gem, .accent = 0xE0B040, .artifact = true},  // Shiny Knight's Boots
    {.shape = BootShape::Shoe, .main = 0x6A3A9A, .sole = 0x3A2050, .extra = BootExtra::Curl, .accent = 0xE0B040, .artifact = false},  // Wizard Shoes
    {.shape = BootShape::Shoe, .main = 0x3A3440, .sole = 0x1E1A22, .extra = BootExtra::Laces, .accent = 0x8A2A2A, .artifact = false},  // Thief Shoes
    {.shape = BootShape::Armored, .main = 0x3A3034, .sole = 0x201418, .extra = BootExtra::Cracks, .accent = 0xF06020, .artifact = false},  // Magma Boots
    {.shape = BootShape::Armored, .main = 0x90C8DC, .sole = 0x406080, .extra = BootExtra::None, .accent = 0xB8E8F8, .artifact = false},  // Mithril Boots
    {.shape = BootShape::Big, .main = 0x6A7A3A, .sole = 0x3A3020, .extra = BootExtra::Fur, .accent = 0xA89070, .artifact = true},  // Ogre Boots
    {.shape = BootShape::Armored, .main = 0xD0A038, .sole = 0x6A4020, .extra = BootExtra::None, .accent = 0xF0D070, .artifact = false},  // Golden Boots
    {.shape = BootShape::Armored, .main = 0xD8DCE4, .sole = 0x3A4050, .extra = BootExtra::Wings, .accent = 0xFFFFFF, .artifact = true},  // Titanium Boots
};
// clang-format on

void drawExtra(Canvas& canvas, const BootLook& look) {
    pixel::Argb accent = pixel::opaque(look.accent);
    switch (look.extra) {
        // Each pass draws a slanted stitch, columns 11 and 12 on row y and 12 and 13 on the next.
        // The solid test trims it to the upper: a shoe starts on canvas row 11, so y = 6 and 8
        // draw nothing and y = 10 leaves just its lower half.
        case BootExtra::Laces:
            // Crossed up the front of the upper; a low shoe has less front to lace.
            for (int y = 6; y < 16; y += 2)
                for (auto [x, dy] : {std::pair{11, 0}, {12, 0}, {12, 1}, {13, 1}})
                    if (canvas.solid(x, y + dy)) canvas.set(x, y + dy, accent);
            break;
        case BootExtra::Gem:
            canvas.fillRect(14, 14, 2, 2, accent);
            canvas.set(14, 14, pixel::lighter(accent));
            break;
        case BootExtra::Curl:
            // The shoe's toe ends at column 3 on canvas row 17, so this pixel joins on at its
            // left, and the next two climb to an accent tip.
            canvas.set(2, 17, pixel::opaque(look.main));
            canvas.set(1, 16, pixel::opaque(look.main));
            canvas.set(1, 15, accent);
            break;
        case BootExtra::Cracks:
            canvas.line(13, 5, 15, 10, accent);
            canvas.line(5, 17, 9, 16, accent);
            // One hotter spot in a fixed colour, whatever the accent.
            canvas.set(15, 14, pixel::opaque(0xFFB040));
            break;
        case BootExtra::Fur:
            // Even columns land on row 2 and odd ones on row 3, a ragged fringe just above the big
            // boot's cuff on canvas row 4.
            for (int x = 9; x < 19; ++x) canvas.set(x, 2 + (x % 2), accent);
            break;
        case BootExtra::Wings:
            // Three feathers fan out from column 18, the back edge of the shaft, into the space
            // the sprite leaves clear on the right. The lowest is darker, as the underside.
            canvas.line(18, 6, 21, 3, accent);
            canvas.line(18, 7, 22, 5, accent);
            canvas.line(18, 8, 21, 8, pixel::darker(accent));
            break;
        case BootExtra::None: break;
    }
}

Canvas drawBoot(int id) {
    const BootLook& look = lookFor(BOOTS, id);
    Palette palette;
    const pixel::Argb upper = pixel::opaque(look.main);
    // Plates are lightened even when their accent equals the main colour, as on the iron boots, so
    // they still stand out from the upper. The crease and the inside are flat, a single tone each.
    palette.shaded('a', upper)
        .shaded('b', pixel::opaque(look.sole))
        .shaded('c', pixel::lighter(pixel::opaque(look.accent ? look.accent : look.main)))
        .shaded('d', pixel::lighter(upper))
        .flat('e', pixel::darker(upper))
        .flat('k', pixel::darker(pixel::opaque(look.sole)));
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    canvas.drawSprite(shapeSprite(look.shape), palette, 1, 2);
    drawExtra(canvas, look);
    finishItem(canvas, look.artifact);
    return canvas;
}

bool bootArtifact(int id) { return lookFor(BOOTS, id).artifact; }

}  // namespace

// The count comes from the table, so a new entry extends the family without another edit.
ItemFamily bootFamily() { return {.count = static_cast<int>(std::size(BOOTS)), .artifact = bootArtifact, .draw = drawBoot}; }

}  // namespace assets::items
