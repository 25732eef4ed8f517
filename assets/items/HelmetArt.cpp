/*
 * Paints the helmet pictures from a table of looks, one record per id. drawHelmet looks up the
 * record, colours a mirrored sprite with it, paints the extra over that and hands the canvas to
 * finishItem. Sprites are symmetrical because just their left half is written down; the extras are
 * painted after mirroring and may be lopsided. Their canvas coordinates count on the sprite being
 * drawn two rows down, so the first dome row of the round helmet, sprite row 4, is canvas row 6.
 */
#include "assets/items/ItemFamilies.h"
#include "assets/items/SpriteRows.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Palette;
using pixel::Sprite;

// Selects the sprite in shapeSprite, where a value without a case is drawn as the round helmet.
enum class HelmShape { Cap, BrimmedHat, Cowl, Round, Pointed, Full, Bandana };
// The coordinates in drawExtra are fitted to the shapes these are paired with in HELMETS: Stars to
// the pointed hat, Tails to the bandana, Plume and Cracks to the full helm, the others to the
// round one.
enum class HelmExtra { None, Stars, Plume, Horns, Spikes, NoseGuard, Facets, Crest, Rivets, Tails, Cracks };

struct HelmetLook {
    HelmShape shape;
    // 0xRRGGBB without alpha, as are band and accent; pixel::opaque supplies it when drawing.
    std::uint32_t main;
    std::uint32_t band;
    HelmExtra extra;
    // Base of the ramp most extras are painted with. Rivets take none of their colours from it,
    // and HelmExtra::None paints nothing, hence the 0 there.
    std::uint32_t accent;
    bool artifact;
};

// Left halves, mirrored into whole helmets: 'a' the main material, 'b' its band or rim,
// 'k' the dark of an opening.
const Sprite& shapeSprite(HelmShape shape) {
    // The top of every rounded helmet, widening from the crown.
    static const Rows CROWN = {
        "........aaaa",
        "......aaaaaa",
        ".....aaaaaaa",
        "....aaaaaaaa",
    };
    // The half is 12 columns wide and the mirrored whole 24, a full cell: column x reappears at 23
    // - x. The sprites are built on the first call and kept, so the returned reference stays
    // valid.
    static const Sprite CAP = stacked({
                                          blankRows(5),
                                          CROWN,
                                          {"....aaaaaaaa"},
                                          repeated("...aaaaaaaaa", 2),
                                          repeated("...bbbbbbbbb", 2),
                                      })
                                  .symmetric();
    // Does not use CROWN: the top is two rows, then straight sides. The brim below the band is
    // widest in its middle row, which gives it a curved edge.
    static const Sprite BRIMMED = stacked({
                                              blankRows(4),
                                              {"........aaaa", "......aaaaaa"},
                                              repeated(".....aaaaaaa", 4),
                                              {".....bbbbbbb", "..aaaaaaaaaa", ".aaaaaaaaaaa", "..aaaaaaaaaa"},
                                          })
                                      .symmetric();
    // The face is painted with 'k', so it is a dark hollow and not a gap in the picture.
    static const Sprite COWL = stacked({
                                           blankRows(3),
                                           CROWN,
                                           {"...aaaaaaaaa", "...aaaaakkkk", "..aaaakkkkkk", "..aaakkkkkkk", "..aaakkkkkkk",
                                            "..aaaakkkkkk", "..aaaaaakkkk", "..aaaaaaaaaa", "..bbbbbbbbbb", "...bbbbbbbbb"},
                                       })
                                   .symmetric();
    // The face opening is dots here, not 'k', so the sprite leaves it unpainted between the cheek
    // guards. The nose guard extra hangs into that space.
    static const Sprite ROUND = stacked({
                                            blankRows(4),
                                            CROWN,
                                            repeated("...aaaaaaaaa", 2),
                                            repeated("..aaaaaaaaaa", 2),
                                            {"..bbbbbbbbbb", "..aaa.......", "..aaa.......", "..aaaa......", "...aaa......"},
                                        })
                                    .symmetric();
    // Written out in full since it shares no rows with the rounded helmets. The cone widens by one
    // column a side every two rows, and the brim's middle row fills all 24 columns.
    static const Sprite POINTED =
        Sprite{
            "",
            "...........a",
            "..........aa",
            "..........aa",
            ".........aaa",
            ".........aaa",
            "........aaaa",
            "........aaaa",
            ".......aaaaa",
            ".......aaaaa",
            "......aaaaaa",
            "......aaaaaa",
            ".....bbbbbbb",
            ".aaaaaaaaaaa",
            "aaaaaaaaaaaa",
            "..aaaaaaaaaa",
        }
            .symmetric();
    // The tallest sprite with 18 rows, ending on canvas row 19. The long 'k' row is the eye slit;
    // the single 'k' units, doubled by mirroring, are breathing holes at columns 10 and 13.
    static const Sprite FULL = stacked({
                                           blankRows(3),
                                           CROWN,
                                           repeated("...aaaaaaaaa", 2),
                                           {"..aaaaaaaaaa", "..aaaaakkkkk", "..aaaaaaaaaa", "..aaaaaaaaaa", "..aaaaaaaaka",
                                            "..aaaaaaaaaa", "...aaaaaaaka", "...aaaaaaaaa", "....bbbbbbbb"},
                                       })
                                   .symmetric();
    static const Sprite BANDANA = stacked({
                                              blankRows(5),
                                              CROWN,
                                              {"....aaaaaaaa", "....bbbbbbbb"},
                                              repeated("....aaaaaaaa", 2),
                                          })
                                      .symmetric();
    // Has no default case, so a compiler can point out a shape that was added without a sprite.
    switch (shape) {
        case HelmShape::Cap: return CAP;
        case HelmShape::BrimmedHat: return BRIMMED;
        case HelmShape::Cowl: return COWL;
        case HelmShape::Round: return ROUND;
        case HelmShape::Pointed: return POINTED;
        case HelmShape::Full: return FULL;
        case HelmShape::Bandana: return BANDANA;
    }
    return ROUND;
}

// clang-format off
constexpr HelmetLook HELMETS[] = {
    {.shape = HelmShape::Cap, .main = 0x8A6A4A, .band = 0x6A5038, .extra = HelmExtra::None, .accent = 0, .artifact = false},  // Cap
    {.shape = HelmShape::BrimmedHat, .main = 0xA07040, .band = 0x5A3A20, .extra = HelmExtra::None, .accent = 0, .artifact = false},  // Leather Hat
    {.shape = HelmShape::Cowl, .main = 0x7A5A3A, .band = 0x5A4028, .extra = HelmExtra::None, .accent = 0, .artifact = false},  // Leather Cowl
    {.shape = HelmShape::Round, .main = 0x8A8C94, .band = 0x6A6C74, .extra = HelmExtra::None, .accent = 0, .artifact = false},  // Iron Helmet
    {.shape = HelmShape::Pointed, .main = 0x3A50B0, .band = 0xE0B040, .extra = HelmExtra::Stars, .accent = 0xFFE060, .artifact = true},  // Wizard's Hat
    {.shape = HelmShape::Full, .main = 0xA8B0BC, .band = 0x7A8290, .extra = HelmExtra::Plume, .accent = 0xC83030, .artifact = false},  // Knight's Helm
    {.shape = HelmShape::Bandana, .main = 0x6A2A3A, .band = 0x2A2A2A, .extra = HelmExtra::Tails, .accent = 0x6A2A3A, .artifact = false},  // Thief Bandana
    {.shape = HelmShape::Round, .main = 0xD0D4DC, .band = 0x9AA0AC, .extra = HelmExtra::NoseGuard, .accent = 0x9AA0AC, .artifact = false},  // Silver Helmet
    {.shape = HelmShape::Round, .main = 0x9A7040, .band = 0x6A4A2A, .extra = HelmExtra::Horns, .accent = 0xE8E0C8, .artifact = true},  // Barbarian Helmet
    {.shape = HelmShape::Round, .main = 0x4A5A3A, .band = 0x3A3028, .extra = HelmExtra::Spikes, .accent = 0x8A8A80, .artifact = false},  // Orcish Helm
    {.shape = HelmShape::Full, .main = 0x8A8478, .band = 0x6A6458, .extra = HelmExtra::Cracks, .accent = 0x5A5448, .artifact = false},  // Stone Helm
    {.shape = HelmShape::Round, .main = 0x70D0E8, .band = 0x3890B0, .extra = HelmExtra::Facets, .accent = 0xE8FFFF, .artifact = true},  // Crystal Helm
    {.shape = HelmShape::Round, .main = 0xD8A838, .band = 0xA07828, .extra = HelmExtra::Crest, .accent = 0xB02828, .artifact = false},  // Ancient Golden Helm
    {.shape = HelmShape::Round, .main = 0xC8CCD4, .band = 0x8890A0, .extra = HelmExtra::Rivets, .accent = 0x6A7080, .artifact = false},  // Titanium Round Helm
    {.shape = HelmShape::Full, .main = 0xD8DCE4, .band = 0xE0B040, .extra = HelmExtra::Plume, .accent = 0x3060D0, .artifact = true},  // Titanium Full Helm
};
// clang-format on

void drawExtra(Canvas& canvas, const HelmetLook& look) {
    pixel::Argb accent = pixel::opaque(look.accent);
    // Gives the extras a light, middle and dark tone of the one accent colour.
    pixel::Ramp ramp = pixel::Ramp::from(accent);
    switch (look.extra) {
        case HelmExtra::Stars:
            for (auto [x, y] : {std::pair{11, 6}, {13, 10}, {9, 11}}) drawGlint(canvas, x, y, accent);
            break;
        case HelmExtra::Plume:
            for (int i = 0; i < 6; ++i) {
                // The plume trails right in a slight wave: for i from 0 to 5 the row is 2, 2, 2,
                // 1, 2, 2. The dark tone follows one row below as its shaded underside.
                canvas.set(12 + i, 2 - i / 3 + (i > 3 ? 1 : 0), i < 2 ? ramp.light : ramp.mid);
                canvas.set(12 + i, 3 - i / 3 + (i > 3 ? 1 : 0), ramp.dark);
            }
            // The thick root, painted after the loop and therefore over its first column at x 12.
            canvas.fillRect(11, 1, 2, 3, ramp.mid);
            canvas.set(11, 1, ramp.light);
            break;
        case HelmExtra::Horns:
            for (int i = 0; i < 5; ++i) {
                // Both horns rise from row 9 to row 5 and lean outwards one column every two
                // steps: the left outer edge runs through x 3, 3, 2, 2, 1 and the right through
                // 20, 20, 21, 21, 22. The positions mirror each other but the tones do not,
                // because the light comes from the left.
                canvas.set(3 - i / 2, 9 - i, i < 4 ? ramp.mid : ramp.light);
                canvas.set(4 - i / 2, 9 - i, ramp.light);
                canvas.set(20 + i / 2, 9 - i, ramp.mid);
                canvas.set(19 + i / 2, 9 - i, i < 4 ? ramp.dark : ramp.mid);
            }
            break;
        case HelmExtra::Spikes:
            for (int x : {7, 11, 12, 16}) {
                // The middle pair, x 11 and 12, stands two rows higher than the outer spikes at 7
                // and 16.
                canvas.set(x, x == 11 || x == 12 ? 3 : 5, ramp.light);
                canvas.set(x, x == 11 || x == 12 ? 2 : 4, ramp.mid);
            }
            canvas.set(5, 13, pixel::opaque(0xE8E0C8));  // tusks on the cheek guards
            canvas.set(18, 13, pixel::opaque(0xE8E0C8));
            break;
        case HelmExtra::NoseGuard:
            // Rows 12 to 16: it starts on the dome, crosses the band on row 14 and hangs two rows
            // into the face opening.
            canvas.fillRect(11, 12, 2, 5, ramp.mid);
            canvas.set(11, 12, ramp.light);
            break;
        case HelmExtra::Facets:
            canvas.line(8, 7, 11, 12, ramp.light);
            canvas.line(15, 6, 13, 12, ramp.mid);
            canvas.set(7, 8, ramp.light);
            canvas.set(8, 8, ramp.light);
            break;
        case HelmExtra::Crest:
            // The upright reaches down to row 6, the first row of the round dome, so the crest is
            // attached to it. The wider block after it makes the cross shape.
            canvas.fillRect(11, 2, 2, 5, ramp.mid);
            canvas.fillRect(10, 3, 4, 2, ramp.mid);
            canvas.set(10, 3, ramp.light);
            canvas.set(11, 2, ramp.light);
            canvas.set(11, 9, pixel::opaque(0xE04040));
            break;
        case HelmExtra::Rivets:
            // The step past x 11 keeps the row symmetrical in an even width: 5, 8, 11, 14, 17
            // become 5, 8, 11, 15, 18, where 5 pairs with 18 and 8 with 15.
            for (int x : {5, 8, 11, 14, 17}) canvas.set(x + (x > 11 ? 1 : 0), 12, pixel::opaque(0xF0F4F8));
            // A ridge in the helmet's own colour, from two rows above the dome down to the row
            // above the rivets.
            canvas.fillRect(11, 4, 2, 8, pixel::darker(pixel::opaque(look.main)));
            break;
        case HelmExtra::Tails:
            // The knot overlaps the cloth's right edge at x 19, and the two tails start just below
            // it. The darker tail sets them apart.
            canvas.fillRect(19, 10, 2, 2, ramp.mid);
            canvas.line(20, 12, 22, 16, ramp.mid);
            canvas.line(19, 12, 20, 17, ramp.dark);
            break;
        case HelmExtra::Cracks:
            canvas.line(8, 6, 10, 9, ramp.mid);
            canvas.line(15, 14, 17, 16, ramp.mid);
            canvas.set(6, 15, ramp.mid);
            break;
        case HelmExtra::None: break;
    }
}

Canvas drawHelmet(int id) {
    const HelmetLook& look = lookFor(HELMETS, id);
    Palette palette;
    // 'k' is flat, so openings stay one even dark tone while the material around them is shaded.
    palette.shaded('a', pixel::opaque(look.main)).shaded('b', pixel::opaque(look.band)).flat('k', 0xFF1A1418);
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    canvas.drawSprite(shapeSprite(look.shape), palette, 0, 2);
    drawExtra(canvas, look);
    // Has to follow drawExtra, or horns, plume and tails would get no rim.
    finishItem(canvas, look.artifact);
    return canvas;
}

// Reads the same flag that drawHelmet passes to finishItem, so the answer matches the picture.
bool helmetArtifact(int id) { return lookFor(HELMETS, id).artifact; }

}  // namespace

// The table's size is the highest valid id; drawItem checks ids against it before calling
// drawHelmet.
ItemFamily helmetFamily() {
    return {.count = static_cast<int>(std::size(HELMETS)), .artifact = helmetArtifact, .draw = drawHelmet};
}

}  // namespace assets::items
