/*
 * Paints the hand armour pictures from a table of looks, one record per id. drawHand finds the
 * record, fills a palette from its colours, stamps the sprite for its shape, paints the extra on
 * top and lets finishItem close the picture. The extras use canvas coordinates fitted to sprites
 * drawn one row down, so sprite, offset and extras have to change together. An item's id is its
 * position in HANDS plus one, so inserting a record in the middle renumbers those after it.
 */
#include "assets/items/ItemFamilies.h"
#include "assets/items/SpriteRows.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Palette;
using pixel::Sprite;

// A new shape needs its own case in shapeSprite; without one it is drawn as a glove.
enum class HandShape { Glove, Gauntlet, Knuckles, Wristband };
// Each extra has one fixed position, whatever the shape: Fur follows the edges of the glove's
// cuff, Straps the wider cuff of the gauntlet. A new pairing of shape and extra needs its
// coordinates checked.
enum class HandExtra { None, Studs, Gem, Fur, Feather, Straps, Plates };

struct HandLook {
    HandShape shape;
    // 0xRRGGBB without alpha, like cuff and accent; pixel::opaque completes it. The knuckle
    // plate's colour is derived from this one too.
    std::uint32_t main;
    // Colours 'b', which the knuckles sprite does not contain, so it has no effect there.
    std::uint32_t cuff;
    HandExtra extra;
    // With HandExtra::None this is not painted, so the 0 in those records means no colour and not
    // black.
    std::uint32_t accent;
    // Read by both drawHand and handArtifact, which keeps the gold finish and the reported status
    // in step.
    bool artifact;
};

// Back of a right hand, fingers up: 'a' the hand, 'b' the cuff, 'c' the knuckle plate.
const Sprite& shapeSprite(HandShape shape) {
    // Fingers and thumb of the glove and the gauntlet alike; only the knuckles and cuff differ.
    static const Rows FINGERS = {
        "",
        "",
        "..........aa.aa.........",
        ".......aa.aa.aa.........",
        ".......aa.aa.aa.aa......",
        ".......aa.aa.aa.aa......",
        ".......aa.aa.aa.aa......",
    };
    // The thumb joins the hand here: it is still separate in the first row and merged with the
    // palm in the second.
    static const Rows PALM = {
        "...aaa.aaaaaaaaaaa......", "....aaaaaaaaaaaaaa......", ".....aaaaaaaaaaaaa......",
        "......aaaaaaaaaaaa......", ".......aaaaaaaaaa.......",
    };
    // 7 finger, 2 knuckle, 5 palm, 1 wrist and 4 cuff rows make 19. Drawn from canvas row 1, the
    // cuff lands on rows 16 to 19.
    static const Sprite GLOVE = stacked({
        FINGERS,
        {".......aaaaaaaaaaa......", "...aa..aaaaaaaaaaa......"},
        PALM,
        {".......aaaaaaaaaa......."},
        repeated("......bbbbbbbbbbbb......", 4),
    });
    // Also 19 rows, but the flared cuff takes five of them and so starts at canvas row 15.
    static const Sprite GAUNTLET = stacked({
        FINGERS,
        {".......ccccccccccc......", "...aa..ccccccccccc......"},
        PALM,
        {"......bbbbbbbbbbbb......", ".....bbbbbbbbbbbbbb....."},
        repeated("....bbbbbbbbbbbbbbbb....", 3),
    });
    static const Sprite KNUCKLES{
        "",
        "",
        "",
        "",
        "",
        "",
        "....aaaa.aaaa.aaaa.aaaa.",
        "...aa..aaa..aaa..aaa..aa",
        "...aa..aaa..aaa..aaa..aa",
        "...aa..aaa..aaa..aaa..aa",
        "....aaaaaaaaaaaaaaaaaaa.",
        "....aaaaaaaaaaaaaaaaaaa.",
        ".......aaaaaaaaaaaaa....",
        ".........aaaaaaaaa......",
        "..........aaaaaaa.......",
        "...........aaaaa........",
    };
    // The hollow eighth row separates the far edge from the front, so the band reads as a ring.
    static const Sprite WRISTBAND{
        "",
        "",
        "",
        "",
        "",
        "........aaaaaaaa........",
        "......aaaaaaaaaaaa......",
        ".....aa..........aa.....",
        ".....bbbbbbbbbbbbbb.....",
        ".....aaaaaaaaaaaaaa.....",
        ".....bbbbbbbbbbbbbb.....",
        ".....aaaaaaaaaaaaaa.....",
        ".....bbbbbbbbbbbbbb.....",
        ".....aaaaaaaaaaaaaa.....",
        "......aaaaaaaaaaaa......",
        "........aaaaaaaa........",
    };
    // Without a default case the compiler can warn about a shape that has no sprite.
    switch (shape) {
        case HandShape::Glove: return GLOVE;
        case HandShape::Gauntlet: return GAUNTLET;
        case HandShape::Knuckles: return KNUCKLES;
        case HandShape::Wristband: return WRISTBAND;
    }
    return GLOVE;
}

// clang-format off
constexpr HandLook HANDS[] = {
    {.shape = HandShape::Glove, .main = 0x9A6A3A, .cuff = 0x7A5030, .extra = HandExtra::None, .accent = 0, .artifact = false},  // Leather Gloves
    {.shape = HandShape::Gauntlet, .main = 0x8A8C94, .cuff = 0x6A6C74, .extra = HandExtra::None, .accent = 0, .artifact = false},  // Iron Gauntlets
    {.shape = HandShape::Knuckles, .main = 0xD0A040, .cuff = 0xD0A040, .extra = HandExtra::None, .accent = 0, .artifact = true},  // Brass Knuckles
    {.shape = HandShape::Gauntlet, .main = 0xB0B8C4, .cuff = 0x8890A0, .extra = HandExtra::Plates, .accent = 0x6A7080, .artifact = false},  // Steel Gauntlets
    {.shape = HandShape::Glove, .main = 0x6A4428, .cuff = 0x4A3020, .extra = HandExtra::Studs, .accent = 0xC0C0C8, .artifact = false},  // Hardened Leather Gloves
    {.shape = HandShape::Wristband, .main = 0xE8C8D8, .cuff = 0xB07090, .extra = HandExtra::None, .accent = 0, .artifact = false},  // Silk Wristband
    {.shape = HandShape::Gauntlet, .main = 0xD0D4DC, .cuff = 0x9AA0AC, .extra = HandExtra::Gem, .accent = 0x3070E0, .artifact = true},  // Silver Gauntlets
    {.shape = HandShape::Gauntlet, .main = 0xA8E0F0, .cuff = 0x5880A0, .extra = HandExtra::None, .accent = 0, .artifact = false},  // Mithril Gauntlets
    {.shape = HandShape::Glove, .main = 0x8A5A30, .cuff = 0xC8B090, .extra = HandExtra::Fur, .accent = 0xA89070, .artifact = false},  // Barbarian Gloves
    {.shape = HandShape::Glove, .main = 0x4A7A3A, .cuff = 0x7A5030, .extra = HandExtra::Feather, .accent = 0xE8E0D0, .artifact = true},  // Archer Gloves
    {.shape = HandShape::Gauntlet, .main = 0xA87038, .cuff = 0x7A5028, .extra = HandExtra::Plates, .accent = 0x5A8A6A, .artifact = false},  // Ancient Bronze Gauntlets
    {.shape = HandShape::Gauntlet, .main = 0xE0B040, .cuff = 0xB08028, .extra = HandExtra::Gem, .accent = 0xE03030, .artifact = true},  // Gold-Plated Gauntlets
    {.shape = HandShape::Glove, .main = 0xE0C830, .cuff = 0xC0A820, .extra = HandExtra::None, .accent = 0, .artifact = false},  // Thick Rubber Gloves
    {.shape = HandShape::Gauntlet, .main = 0xB86838, .cuff = 0x6A3A20, .extra = HandExtra::Straps, .accent = 0x4A2A18, .artifact = true},  // Gladiator Gauntlets
    {.shape = HandShape::Gauntlet, .main = 0xD8DCE4, .cuff = 0x8890A0, .extra = HandExtra::Studs, .accent = 0x6A7080, .artifact = false},  // Titanium Gauntlets
};
// clang-format on

void drawExtra(Canvas& canvas, const HandLook& look) {
    // The table's colours carry no alpha, so it is added once here for all the cases.
    pixel::Argb accent = pixel::opaque(look.accent);
    switch (look.extra) {
        case HandExtra::Studs:
            for (int x : {8, 11, 14}) canvas.set(x, 11, accent);
            break;
        case HandExtra::Gem:
            // Centred on the last two cuff rows, 18 and 19, with the top left unit lightened as
            // the lit corner.
            canvas.fillRect(11, 18, 2, 2, accent);
            canvas.set(11, 18, pixel::lighter(accent));
            break;
        case HandExtra::Fur:
            // Zigzags between the cuff's first and last rows on the glove: x 6 gives row 16, x 7
            // gives 16 + 3 = 19.
            for (int x = 6; x < 18; ++x) canvas.set(x, 16 + (x % 2) * 3, accent);
            break;
        case HandExtra::Feather:
            // Starts at x 19, outside the glove, whose knuckles end at x 17. The darker second
            // line is the same stroke moved by one unit right and down.
            canvas.line(19, 8, 22, 2, accent);
            canvas.line(20, 9, 23, 3, pixel::darker(accent));
            break;
        case HandExtra::Straps:
            canvas.line(7, 10, 16, 14, accent);
            // Spans x 5 to 18, one unit inside the gauntlet's cuff on either side.
            canvas.fillRect(5, 18, 14, 1, accent);
            break;
        case HandExtra::Plates: canvas.fillRect(7, 12, 10, 1, accent); break;
        case HandExtra::None: break;
    }
}

Canvas drawHand(int id) {
    const HandLook& look = lookFor(HANDS, id);
    Palette palette;
    palette.shaded('a', pixel::opaque(look.main))
        .shaded('b', pixel::opaque(look.cuff))
        .shaded('c', pixel::lighter(pixel::opaque(look.main)));
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    // The 1 moves the sprite down a row; the coordinates in drawExtra already include it.
    canvas.drawSprite(shapeSprite(look.shape), palette, 0, 1);
    drawExtra(canvas, look);
    // Comes last so that the rim also goes around extras that stick out, such as the feather.
    finishItem(canvas, look.artifact);
    return canvas;
}

bool handArtifact(int id) { return lookFor(HANDS, id).artifact; }

}  // namespace

// The count follows the table, so an added record reaches the sheet by itself. Its column there is
// id - 1, which has to stay below ITEM_COLUMNS.
ItemFamily handArmorFamily() { return {.count = static_cast<int>(std::size(HANDS)), .artifact = handArtifact, .draw = drawHand}; }

}  // namespace assets::items
