/*
 * Draws the body armour icons from a table whose entries pick a garment shape, its colours and one
 * extra. An item id goes through lookFor to an entry, a palette made from that entry colours the
 * letters of the shape's sprite, drawExtra paints over the garment, and finishItem comes last. The
 * sprite has to be on the canvas before the extra, because extras cover its pixels and one of them
 * tests which are solid. Extras sit at fixed canvas positions, so they depend on the sprite rows
 * and on the one-row offset drawBody places them at.
 */
#include "assets/items/ItemFamilies.h"
#include "assets/items/SpriteRows.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Palette;
using pixel::Sprite;

enum class BodyShape { Tunic, Vest, Plate, Cloak };
// Each extra is laid out for the shapes the table pairs it with. Sleeves, for instance, fills
// columns a vest leaves bare and would cover a tunic's own arms.
enum class BodyExtra { None, OpenFront, Stitches, Chain, Fur, Trim, Stars, Gem, Cross, Sleeves };

struct BodyLook {
    BodyShape shape;
    std::uint32_t main;
    // The belt or hem, and also the strap that the Fur extra draws across the chest.
    std::uint32_t second;
    BodyExtra extra;
    // Colours the extra and, lightened, the 'c' shoulder pieces. With 0 the pieces fall back to
    // the main colour, so pure black can't be chosen for them.
    std::uint32_t accent;
    bool artifact;
};

// Left halves mirrored into whole garments: 'a' main, 'b' belt or hem, 'c' shoulder pieces.
const Sprite& shapeSprite(BodyShape shape) {
    // The body below the arms, the same for the tunic and the vest.
    static const Rows TORSO = repeated(".....aaaaaaa", 6);
    // The statics are built once, on the first call, and handed out by reference; TORSO must come
    // before the shapes that stack it. Here 2 blank rows, 9 of shoulders and arms, 6 of torso and
    // 1 of belt make 18.
    static const Sprite TUNIC = stacked({
                                            blankRows(2),
                                            {".....aaaa...", "...aaaaaaa..", "..aaaaaaaaaa", ".aaaaaaaaaaa", ".aaa.aaaaaaa",
                                             ".aaa.aaaaaaa", ".aa..aaaaaaa", ".aa..aaaaaaa", ".....aaaaaaa"},
                                            TORSO,
                                            {".....bbbbbbb"},
                                        })
                                    .symmetric();
    static const Sprite VEST = stacked({
                                           blankRows(2),
                                           repeated("......bb....", 2),
                                           {".....aaaa..."},
                                           repeated("....aaaaaaaa", 5),
                                           TORSO,
                                           {".....bbbbbbb", "......aaaaaa"},
                                       })
                                   .symmetric();
    static const Sprite PLATE =
        Sprite{
            "",
            "",
            "..cccc......",
            ".ccccccaa...",
            ".cccccaaaaaa",
            ".cccccaaaaaa",
            "..ccc.aaaaaa",
            "......aaaaaa",
            "......aaaaaa",
            ".....aaaaaaa",
            ".....aaaaaaa",
            ".....aaaaaaa",
            ".....aaaaaaa",
            "......aaaaaa",
            ".....bbbbbbb",
            ".....aaaaaaa",
            ".....aa.aaaa",
        }
            .symmetric();
    static const Sprite CLOAK =
        Sprite{
            "",
            ".......aaaaa",
            "......aaaaaa",
            ".....aaaaaaa",
            ".....aaaaabb",
            "....aaaaaaaa",
            "....aaaaaaaa",
            "...aaaaaaaaa",
            "...aaaaaaaaa",
            "...aaaaaaaaa",
            "..aaaaaaaaaa",
            "..aaaaaaaaaa",
            "..aaaaaaaaaa",
            ".aaaaaaaaaaa",
            ".aaaaaaaaaaa",
            ".aaaaaaaaaaa",
            "aaaaaaaaaaaa",
            "aaaaaaaaaaaa",
            "bbbbbbbbbbbb",
        }
            .symmetric();
    switch (shape) {
        case BodyShape::Tunic: return TUNIC;
        case BodyShape::Vest: return VEST;
        case BodyShape::Plate: return PLATE;
        case BodyShape::Cloak: return CLOAK;
    }
    // Reached only by a value outside the enum. With no default label, a compiler can warn when a
    // new shape lacks a case.
    return TUNIC;
}

// clang-format off
constexpr BodyLook BODIES[] = {
    {.shape = BodyShape::Tunic, .main = 0xD8CCB0, .second = 0xA89878, .extra = BodyExtra::None, .accent = 0, .artifact = false},  // Cloth Shirt
    {.shape = BodyShape::Tunic, .main = 0x8A5A30, .second = 0x5A3A20, .extra = BodyExtra::OpenFront, .accent = 0x3A2418, .artifact = false},  // Leather Jacket
    {.shape = BodyShape::Vest, .main = 0x7A5030, .second = 0x4A3020, .extra = BodyExtra::Stitches, .accent = 0xD0B080, .artifact = false},  // Hard Leather Vest
    {.shape = BodyShape::Tunic, .main = 0x9AA0A8, .second = 0x7A5030, .extra = BodyExtra::Chain, .accent = 0x5A6068, .artifact = true},  // Chain Mail
    {.shape = BodyShape::Vest, .main = 0x8A8C94, .second = 0x5A4030, .extra = BodyExtra::None, .accent = 0, .artifact = false},  // Iron Breastplate
    {.shape = BodyShape::Plate, .main = 0x8A8C94, .second = 0x5A4030, .extra = BodyExtra::None, .accent = 0x6A6C74, .artifact = false},  // Plate Iron Armor
    {.shape = BodyShape::Cloak, .main = 0x4A6A4A, .second = 0x3A5038, .extra = BodyExtra::Gem, .accent = 0xC0A060, .artifact = false},  // Cloak
    {.shape = BodyShape::Vest, .main = 0x8A5A30, .second = 0x3A2A1A, .extra = BodyExtra::Fur, .accent = 0xC8B090, .artifact = true},  // Barbarian Armor
    {.shape = BodyShape::Plate, .main = 0xB0B8C4, .second = 0x404850, .extra = BodyExtra::None, .accent = 0x8890A0, .artifact = false},  // Steel Plate Armor
    {.shape = BodyShape::Vest, .main = 0x3A3044, .second = 0x801818, .extra = BodyExtra::Trim, .accent = 0xB02020, .artifact = false},  // Assassin's Breastplate
    {.shape = BodyShape::Cloak, .main = 0x6A3A9A, .second = 0xE0B040, .extra = BodyExtra::Stars, .accent = 0xFFE060, .artifact = false},  // Wizard Cloak
    {.shape = BodyShape::Plate, .main = 0xA8E0F0, .second = 0x5880A0, .extra = BodyExtra::None, .accent = 0x78B0C8, .artifact = false},  // Mithril Armor
    {.shape = BodyShape::Plate, .main = 0xE0B040, .second = 0x8A5A20, .extra = BodyExtra::Gem, .accent = 0xE03030, .artifact = true},  // Ancient Golden Armor
    {.shape = BodyShape::Vest, .main = 0xC0C8D0, .second = 0x6A3A9A, .extra = BodyExtra::Sleeves, .accent = 0x6A3A9A, .artifact = true},  // Wizard Plate Armor
    {.shape = BodyShape::Plate, .main = 0xF0F0E8, .second = 0xD0A030, .extra = BodyExtra::Cross, .accent = 0xE0B040, .artifact = false},  // Holy Armor
    {.shape = BodyShape::Plate, .main = 0xD8DCE4, .second = 0x3A4050, .extra = BodyExtra::Gem, .accent = 0x3070E0, .artifact = true},  // Titanium Plate Armor
};
// clang-format on

void drawExtra(Canvas& canvas, const BodyLook& look) {
    pixel::Argb accent = pixel::opaque(look.accent);
    switch (look.extra) {
        // Columns 11 and 12 are the middle of the 24-wide cell. Rows 5 to 18 run through the
        // tunic's belt, which is sprite row 17 drawn one lower.
        case BodyExtra::OpenFront: canvas.fillRect(11, 5, 2, 14, accent); break;
        case BodyExtra::Stitches:
            // The last stitch is on row 16, just above the vest's belt on canvas row 17.
            for (int y = 8; y < 17; y += 2) {
                canvas.set(10, y, accent);
                canvas.set(13, y, accent);
            }
            break;
        case BodyExtra::Chain:
            // One pixel in three becomes a link, and the pattern moves one column right per row: x
            // = 2, 5, 8 on row 5, then 3, 6, 9 on row 6. The solid test keeps links out of the
            // background and the gaps beside the arms.
            for (int y = 5; y < 19; ++y)
                for (int x = 1; x < 23; ++x)
                    if (canvas.solid(x, y) && (x + y * 2) % 3 == 0) canvas.set(x, y, accent);
            break;
        case BodyExtra::Fur:
            // Even columns land on row 6 and odd ones on row 7, which gives the fur its ragged
            // edge.
            for (int x = 6; x < 18; ++x) canvas.set(x, 6 + (x % 2), pixel::opaque(look.accent));
            canvas.line(8, 8, 15, 16, pixel::opaque(look.second));
            break;
        case BodyExtra::Trim:
            // Two mirrored lines (8 and 15, then 11 and 12) close into a V that ends on the vest's
            // belt.
            canvas.line(8, 7, 11, 17, accent);
            canvas.line(15, 7, 12, 17, accent);
            break;
        case BodyExtra::Stars:
            for (auto [x, y] : {std::pair{8, 9}, {15, 13}, {9, 16}}) drawGlint(canvas, x, y, accent);
            break;
        case BodyExtra::Gem:
            canvas.fillRect(11, 7, 2, 2, accent);
            canvas.set(11, 7, pixel::lighter(accent));
            break;
        case BodyExtra::Cross:
            // The upright covers rows 6 to 14, ending just above the plate's belt on canvas row
            // 15.
            canvas.fillRect(11, 6, 2, 9, accent);
            canvas.fillRect(9, 8, 6, 2, accent);
            break;
        case BodyExtra::Sleeves: {
            pixel::Ramp cloth = pixel::Ramp::from(accent);
            // The vest is at most columns 4 to 19 wide, so the sleeves take 1 to 3 and 20 to 22
            // beside it. The far one is dark to match light from the left.
            canvas.fillRect(1, 6, 3, 7, cloth.mid);
            canvas.fillRect(20, 6, 3, 7, cloth.dark);
            // Drawn after the left sleeve, since it lights that sleeve's outer column.
            canvas.fillRect(1, 6, 1, 7, cloth.light);
            // A skirt of cloth on rows 19 to 21, directly below the vest's last row.
            canvas.fillRect(8, 19, 8, 3, cloth.mid);
            break;
        }
        case BodyExtra::None: break;
    }
}

Canvas drawBody(int id) {
    const BodyLook& look = lookFor(BODIES, id);
    Palette palette;
    palette.shaded('a', pixel::opaque(look.main))
        .shaded('b', pixel::opaque(look.second))
        .shaded('c', pixel::lighter(pixel::opaque(look.accent ? look.accent : look.main)));
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    canvas.drawSprite(shapeSprite(look.shape), palette, 0, 1);
    drawExtra(canvas, look);
    finishItem(canvas, look.artifact);
    return canvas;
}

// Reads the same field that drawBody gives to finishItem, so the flag and the picture can't
// disagree.
bool bodyArtifact(int id) { return lookFor(BODIES, id).artifact; }

}  // namespace

ItemFamily bodyArmorFamily() {
    return {.count = static_cast<int>(std::size(BODIES)), .artifact = bodyArtifact, .draw = drawBody};
}

}  // namespace assets::items
