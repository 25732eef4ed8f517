/*
 * Paints leg armour icons from a table with one look per id. drawLegs picks the look, lays a
 * mirrored half sprite in its colours, paints the optional extra over it and finishes the icon.
 * The extras use fixed canvas coordinates that match the sprite rows after drawLegs shifts them
 * down by one, so a change to a row map or to that shift means checking the extras too.
 * legArmorFamily hands the row count, the artifact query and the painter to its caller.
 */
#include "assets/items/ItemFamilies.h"
#include "assets/items/SpriteRows.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Palette;
using pixel::Sprite;

enum class LegShape { Pants, Plate };
enum class LegExtra { None, Patch, Cuffs, Trim, Strips, Studs, Bands };

// Colours are 0xRRGGBB without alpha, so they pass through pixel::opaque before painting. accent
// is read only in drawExtra and has no effect when extra is None.
struct LegLook {
    LegShape shape;
    std::uint32_t main;
    std::uint32_t belt;
    LegExtra extra;
    std::uint32_t accent;
    bool artifact;
};

// Left halves: 'a' the legs, 'b' the waistband, 'c' knee plates.
const Sprite& shapeSprite(LegShape shape) {
    // One leg, and the wider hem at the ankle, alike in cloth and in plate.
    static const char* const LEG = "....aaaaaa..";
    static const char* const HEM = "...aaaaaaa..";
    // Nineteen rows, with the waistband at row 2 and the hem at rows 17 and 18. Drawn one unit
    // lower, the hem lands on y 18 and 19, which is where Cuffs paints.
    static const Sprite PANTS = stacked({
                                            blankRows(2),
                                            {"....bbbbbbbb"},
                                            repeated("....aaaaaaaa", 3),
                                            {"....aaaaaaa."},
                                            repeated(LEG, 10),
                                            repeated(HEM, 2),
                                        })
                                    .symmetric();
    // Nineteen rows again, so both shapes end at the same height. The knee plates at rows 9 and 10
    // land on y 10 and 11, and Studs sits on the lower one.
    static const Sprite PLATE = stacked({
                                            blankRows(2),
                                            {"...bbbbbbbbb"},
                                            repeated("...aaaaaaaaa", 3),
                                            {"...aaaaaaaa."},
                                            repeated(LEG, 2),
                                            repeated("...cccccccc.", 2),
                                            repeated(LEG, 5),
                                            repeated(HEM, 3),
                                        })
                                    .symmetric();
    // The statics are built on the first call and kept, so the returned reference stays valid. A
    // further LegShape would come out as PLATE unless it is handled here.
    return shape == LegShape::Pants ? PANTS : PLATE;
}

// clang-format off
constexpr LegLook LEGS[] = {
    {.shape = LegShape::Pants, .main = 0x6A7080, .belt = 0x5A4028, .extra = LegExtra::Patch, .accent = 0x8A7A5A, .artifact = false},  // Weathered Work Pants
    {.shape = LegShape::Pants, .main = 0x8A6A40, .belt = 0x4A3020, .extra = LegExtra::Cuffs, .accent = 0x6A5030, .artifact = false},  // Thick Work Pants
    {.shape = LegShape::Plate, .main = 0x8A8C94, .belt = 0x5A4028, .extra = LegExtra::None, .accent = 0x6A6C74, .artifact = false},  // Iron Plate Legs
    {.shape = LegShape::Plate, .main = 0xB0B8C4, .belt = 0x3A3040, .extra = LegExtra::Bands, .accent = 0x8890A0, .artifact = true},  // Steel Plate Legs
    {.shape = LegShape::Plate, .main = 0xD0D4DC, .belt = 0x4A5060, .extra = LegExtra::None, .accent = 0xE8ECF4, .artifact = false},  // Silver Plate Legs
    {.shape = LegShape::Plate, .main = 0x9A9CA4, .belt = 0x902828, .extra = LegExtra::Trim, .accent = 0xB03030, .artifact = false},  // Warrior's Plate Legs
    {.shape = LegShape::Pants, .main = 0x5A3A8A, .belt = 0xE0B040, .extra = LegExtra::Trim, .accent = 0xE0B040, .artifact = false},  // Mage Pants
    {.shape = LegShape::Plate, .main = 0xB08040, .belt = 0x6A4020, .extra = LegExtra::Strips, .accent = 0x7A4A28, .artifact = true},  // Gladiator Plate Legs
    {.shape = LegShape::Plate, .main = 0xA8E0F0, .belt = 0x406080, .extra = LegExtra::None, .accent = 0x78B0C8, .artifact = false},  // Mithril Plate Legs
    {.shape = LegShape::Plate, .main = 0x3A3044, .belt = 0x801818, .extra = LegExtra::Trim, .accent = 0xB02020, .artifact = false},  // Assassin's Plate Legs
    {.shape = LegShape::Plate, .main = 0x8A7A68, .belt = 0x5A4A38, .extra = LegExtra::Studs, .accent = 0xE0A030, .artifact = true},  // Golem Leg Armor
    {.shape = LegShape::Plate, .main = 0xE0B040, .belt = 0x8A5A20, .extra = LegExtra::None, .accent = 0xF0D070, .artifact = false},  // Golden Plate Legs
    {.shape = LegShape::Plate, .main = 0xD8DCE4, .belt = 0xE0B040, .extra = LegExtra::Bands, .accent = 0x3070E0, .artifact = true},  // Titanium Plate Legs
};
// clang-format on

void drawExtra(Canvas& canvas, const LegLook& look) {
    pixel::Argb accent = pixel::opaque(look.accent);
    switch (look.extra) {
        case LegExtra::Patch:
            // On one leg only: x 6 to 8 lies inside the left leg's columns 4 to 9.
            canvas.fillRect(6, 11, 3, 3, accent);
            canvas.set(6, 11, pixel::lighter(accent));
            break;
        case LegExtra::Cuffs:
            // The cuffs cover the hem exactly: columns 3 to 9, and their mirror 14 to 20, since x
            // mirrors to 23 - x across 24 units.
            canvas.fillRect(3, 18, 7, 2, accent);
            canvas.fillRect(14, 18, 7, 2, accent);
            break;
        case LegExtra::Trim:
            // Follows the outer column of each straight leg, from just under the waistband at y 3
            // down to the last hem row.
            canvas.line(4, 4, 4, 19, accent);
            canvas.line(19, 4, 19, 19, accent);
            break;
        case LegExtra::Strips:
            // Six strips two units wide, starting at x 4, 7, 10, 13, 16 and 19. They reach y 8,
            // below the point where the legs part at y 7, so the middle ones hang across the gap.
            for (int x = 4; x < 20; x += 3) canvas.fillRect(x, 4, 2, 5, accent);
            break;
        case LegExtra::Studs:
            for (int x : {5, 8, 15, 18}) canvas.set(x, 11, accent);
            // A slanted line on the left leg alone, in a darker tone of the main colour instead of
            // the accent.
            canvas.line(6, 14, 7, 17, pixel::darker(pixel::opaque(look.main)));
            break;
        case LegExtra::Bands:
            // y 16 is the last straight row of the plate map above its hem, so the bands match the
            // leg's columns 4 to 9 and 14 to 19.
            canvas.fillRect(4, 16, 6, 1, accent);
            canvas.fillRect(14, 16, 6, 1, accent);
            // Centred on the waistband at y 3 and lapping one row onto the hips.
            canvas.fillRect(11, 3, 2, 2, accent);
            break;
        case LegExtra::None: break;
    }
}

Canvas drawLegs(int id) {
    const LegLook& look = lookFor(LEGS, id);
    Palette palette;
    // Only the plate map uses 'c'; for pants the entry goes unused.
    palette.shaded('a', pixel::opaque(look.main))
        .shaded('b', pixel::opaque(look.belt))
        .shaded('c', pixel::lighter(pixel::opaque(look.main)));
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    canvas.drawSprite(shapeSprite(look.shape), palette, 0, 1);
    drawExtra(canvas, look);
    finishItem(canvas, look.artifact);
    return canvas;
}

// Reads the table alone, so the flag can be asked for without painting the icon.
bool legArtifact(int id) { return lookFor(LEGS, id).artifact; }

}  // namespace

ItemFamily legArmorFamily() { return {.count = static_cast<int>(std::size(LEGS)), .artifact = legArtifact, .draw = drawLegs}; }

}  // namespace assets::items
