/*
 * Paints off-hand icons, both shields and short blades, from one table of looks. drawOffhand
 * chooses a route by shape: blades come whole from drawBlade, round shields are two ellipses, and
 * the rest are mirrored half sprites, with a further shading pass for heaters. Shields then get
 * their mark on top, and every route ends in finishItem. The marks use fixed coordinates, so
 * giving a shield a different shape or mark means checking that the two still fit.
 */
#include "assets/items/BladeArt.h"
#include "assets/items/ItemFamilies.h"
#include "assets/items/SpriteRows.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Palette;
using pixel::Sprite;

enum class OffhandShape { Round, Heater, Tower, Kite, Blade };
enum class ShieldMark { None, Bark, Planks, Boss, Face, Cross, Spikes, Emblem };

// shape decides which fields count. A Blade row uses blade and artifact only, which is why its
// face, rim and accent are 0; the other shapes ignore blade. Colours are 0xRRGGBB without alpha.
struct OffhandLook {
    OffhandShape shape;
    std::uint32_t face;
    std::uint32_t rim;
    ShieldMark mark;
    std::uint32_t accent;
    BladeLook blade;  // the off-hand blades only
    bool artifact;
};

// Left halves of the shield faces: 'a' the face, 'b' the rim.
const Sprite& shapeSprite(OffhandShape shape) {
    // Eighteen rows, drawn one unit lower by drawOffhand: the top rim lands on y 3 and the tip on
    // y 18.
    static const Sprite HEATER =
        stacked({
                    blankRows(2),
                    {"..bbbbbbbbbb"},
                    repeated("..baaaaaaaaa", 7),
                    repeated("...baaaaaaaa", 2),
                    {"....baaaaaaa", ".....baaaaaa", "......baaaaa", ".......bbaaa", ".........bba", "..........bb"},
                })
            .symmetric();
    // The tallest map, with twenty rows: its rim runs from y 2 to y 20 on the canvas.
    static const Sprite TOWER = stacked({
                                            blankRows(1),
                                            {"...bbbbbbbbb"},
                                            repeated("...baaaaaaaa", 17),
                                            {"...bbbbbbbbb"},
                                        })
                                    .symmetric();
    static const Sprite KITE =
        Sprite{
            "",
            ".......bbbbb",
            ".....bbaaaaa",
            "....baaaaaaa",
            "...baaaaaaaa",
            "...baaaaaaaa",
            "...baaaaaaaa",
            "....baaaaaaa",
            "....baaaaaaa",
            ".....baaaaaa",
            ".....baaaaaa",
            "......baaaaa",
            "......baaaaa",
            ".......baaaa",
            ".......baaaa",
            "........baaa",
            ".........baa",
            "..........bb",
        }
            .symmetric();
    // HEATER is also the fallback for Round and Blade, but drawOffhand sends neither of them here.
    // A further sprite shape needs its own test in this line.
    return shape == OffhandShape::Tower ? TOWER : shape == OffhandShape::Kite ? KITE : HEATER;
}

// Fills the blade field of shield rows; drawOffhand never passes it to drawBlade.
constexpr BladeLook NO_BLADE = {};

// clang-format off
constexpr OffhandLook OFFHANDS[] = {
    {.shape = OffhandShape::Round, .face = 0x7A5A38, .rim = 0x5A4028, .mark = ShieldMark::Bark, .accent = 0x4A3420, .blade = NO_BLADE, .artifact = false},  // Bark Shield
    {.shape = OffhandShape::Round, .face = 0xB08850, .rim = 0x70747C, .mark = ShieldMark::Planks, .accent = 0x7A5A30, .blade = NO_BLADE, .artifact = false},  // Wood Shield
    {.shape = OffhandShape::Heater, .face = 0x8A8C94, .rim = 0x5A5C64, .mark = ShieldMark::Boss, .accent = 0xA8AAB0, .blade = NO_BLADE, .artifact = false},  // Iron Shield
    {.shape = OffhandShape::Round, .face = 0x5A7A30, .rim = 0x5A4028, .mark = ShieldMark::Face, .accent = 0xE8E0C8, .blade = NO_BLADE, .artifact = true},  // Goblin Shield
    {.shape = OffhandShape::Round, .face = 0xA8B0BC, .rim = 0x6A7080, .mark = ShieldMark::Boss, .accent = 0xD0D4DC, .blade = NO_BLADE, .artifact = false},  // Round Shield
    {.shape = OffhandShape::Blade, .face = 0, .rim = 0, .mark = ShieldMark::None, .accent = 0,
     .blade = {.length = 8, .halfWidth = 1, .blade = 0x9AA2AE, .guard = 0x5A5A68, .grip = 0x4A4656, .pommel = 0x6A6A78, .guardReach = 1, .gripLength = 4, .detail = BladeDetail::HonedEdge, .accent = 0xE8EEF4}, .artifact = false},  // Hidden Dagger
    {.shape = OffhandShape::Round, .face = 0xC08848, .rim = 0x7A5028, .mark = ShieldMark::Boss, .accent = 0xE0B060, .blade = NO_BLADE, .artifact = false},  // Bronze Shield
    {.shape = OffhandShape::Blade, .face = 0, .rim = 0, .mark = ShieldMark::None, .accent = 0,
     .blade = {.length = 7, .halfWidth = 1, .curve = 2, .blade = 0xC8D0D8, .guard = 0xE0B040, .grip = 0x3A2A4A, .pommel = 0xE0B040, .guardReach = 1, .gripLength = 3, .detail = BladeDetail::Gem, .accent = 0x40C040}, .artifact = true},  // Thief Knife
    {.shape = OffhandShape::Heater, .face = 0xB0B8C4, .rim = 0x6A7080, .mark = ShieldMark::Cross, .accent = 0xB83030, .blade = NO_BLADE, .artifact = false},  // Steel Knight's Shield
    {.shape = OffhandShape::Tower, .face = 0xB0B8C4, .rim = 0xE0B040, .mark = ShieldMark::Emblem, .accent = 0x3060C0, .blade = NO_BLADE, .artifact = true},  // Steel Tower Shield
    {.shape = OffhandShape::Blade, .face = 0, .rim = 0, .mark = ShieldMark::None, .accent = 0,
     .blade = {.kind = BladeKind::Kunai, .length = 8, .halfWidth = 2, .leafShaped = true, .blade = 0x6A6E7C, .guard = 0x303038, .grip = 0xC03030, .pommel = 0x8A8A98, .guardReach = 0, .gripLength = 4, .detail = BladeDetail::HonedEdge, .accent = 0xD8E0EC}, .artifact = false},  // Ninja Knife
    {.shape = OffhandShape::Heater, .face = 0x4A4A3A, .rim = 0x2A2420, .mark = ShieldMark::Spikes, .accent = 0x9A9A90, .blade = NO_BLADE, .artifact = false},  // Orcish Shield
    {.shape = OffhandShape::Kite, .face = 0xD8DCE4, .rim = 0xE0B040, .mark = ShieldMark::Emblem, .accent = 0x3080E0, .blade = NO_BLADE, .artifact = true},  // Titanium Shield
};
// clang-format on

void drawRound(Canvas& canvas, const OffhandLook& look) {
    // The rim ellipse spans 2 to 21 and the face, painted over it, spans 4 to 19, which leaves a
    // rim two units wide all round. The rim has to go first or it would hide the face.
    canvas.fillShadedEllipse(2, 2, 20, 20, pixel::Ramp::fromRgb(look.rim));
    canvas.fillShadedEllipse(4, 4, 16, 16, pixel::Ramp::fromRgb(look.face));
}

// A heater's face bends back from a ridge down its middle: the far half in shadow and the
// ridge lit, so the plate reads as shaped metal rather than a flat board.
void shadeHeaterFace(Canvas& canvas, const OffhandLook& look) {
    // Face pixels are found by colour, so this ramp's mid has to equal the middle tone the palette
    // gave to 'a'. Pixels in other tones, such as a rim of a different colour, are left alone.
    const pixel::Ramp face = pixel::Ramp::fromRgb(look.face);
    // The left of the two middle columns: in a 24-unit cell the ridge is x 11 and the shadow
    // starts at x 12.
    constexpr int RIDGE = ITEM_CELL / 2 - 1;
    for (int y = 0; y < ITEM_CELL; ++y) {
        for (int x = RIDGE + 1; x < ITEM_CELL; ++x)
            if (canvas.get(x, y) == face.mid) canvas.set(x, y, face.dark);
        if (canvas.get(RIDGE, y) == face.mid) canvas.set(RIDGE, y, face.light);
    }
}

// Paints over whatever is on the canvas, so it runs after the face and its shading; a mark drawn
// earlier could be recoloured by shadeHeaterFace where it matched the face's middle tone.
void drawMark(Canvas& canvas, const OffhandLook& look) {
    pixel::Argb accent = pixel::opaque(look.accent);
    pixel::Ramp ramp = pixel::Ramp::from(accent);
    switch (look.mark) {
        case ShieldMark::Bark:
            // Each line drifts one unit to the right on its way down, for example from x 7 at the
            // top to x 8 at the bottom.
            for (int x : {7, 11, 15}) canvas.line(x, 5, x + 1, 18, accent);
            break;
        case ShieldMark::Planks:
            for (int x : {8, 12, 16}) canvas.line(x, 4, x, 19, accent);
            break;
        // Spans 9 to 14 both ways, which centres it on a round shield's 2 to 21.
        case ShieldMark::Boss: canvas.fillShadedEllipse(9, 9, 6, 6, ramp); break;
        case ShieldMark::Face:
            // These literals carry their own alpha in the top byte, unlike the table's colours, so
            // they skip pixel::opaque.
            canvas.fillRect(8, 9, 2, 2, 0xFFE03020);  // eyes
            canvas.fillRect(14, 9, 2, 2, 0xFFE03020);
            canvas.fillRect(9, 14, 6, 1, 0xFF2A1A10);
            // The first two accent units sit just above the ends of the mouth, x 9 and 14. The
            // other three lie one unit outside the round rim, at the top, left and right.
            canvas.set(9, 13, accent);
            canvas.set(14, 13, accent);
            canvas.set(12, 1, accent);
            canvas.set(1, 12, accent);
            canvas.set(22, 12, accent);
            break;
        case ShieldMark::Cross:
            // The upright ends at y 17, the last heater row that still has face in it, so the
            // rim's tip at y 18 stays uncovered.
            canvas.fillRect(11, 5, 2, 13, accent);
            canvas.fillRect(6, 8, 12, 2, accent);
            break;
        case ShieldMark::Spikes:
            // The pairs at x 5 and 17 mirror each other, and the middle one covers the two centre
            // columns.
            for (int x : {5, 11, 17}) canvas.fillRect(x, 6, 2, 2, accent);
            canvas.fillShadedEllipse(9, 9, 6, 6, ramp);
            break;
        case ShieldMark::Emblem:
            canvas.fillShadedEllipse(8, 7, 8, 8, ramp);
            // Drawn after the ellipse, which spans x 8 to 15 and y 7 to 14, so the glint stays
            // visible near its middle.
            drawGlint(canvas, 12, 11, 0xFFFFFFFF);
            break;
        case ShieldMark::None: break;
    }
}

Canvas drawOffhand(int id) {
    const OffhandLook& look = lookFor(OFFHANDS, id);
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    if (look.shape == OffhandShape::Blade) {
        // Replaces the blank canvas altogether. The result still needs finishItem, which the
        // shared call below provides.
        canvas = drawBlade(look.blade);
    } else {
        if (look.shape == OffhandShape::Round) {
            drawRound(canvas, look);
        } else {
            Palette palette;
            palette.shaded('a', pixel::opaque(look.face)).shaded('b', pixel::opaque(look.rim));
            canvas.drawSprite(shapeSprite(look.shape), palette, 0, 1);
            // Only heaters get the ridge; towers and kites keep the palette's own shading.
            if (look.shape == OffhandShape::Heater) shadeHeaterFace(canvas, look);
        }
        drawMark(canvas, look);
    }
    finishItem(canvas, look.artifact);
    return canvas;
}

// Uses the same lookup as drawOffhand, so the flag and the picture come from the same row for a
// given id.
bool offhandArtifact(int id) { return lookFor(OFFHANDS, id).artifact; }

}  // namespace

// The count comes from the table's size, so adding a row extends the family without another edit.
ItemFamily offhandFamily() {
    return {.count = static_cast<int>(std::size(OFFHANDS)), .artifact = offhandArtifact, .draw = drawOffhand};
}

}  // namespace assets::items
