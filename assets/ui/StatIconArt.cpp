/*
 * Draws the small stat and element icons from letter maps, and the sunken back of the item info
 * box. The icon functions pick a sprite by the enum's number and paint it with the inks of
 * iconPalette. The back is built as a 12 unit square and brought to the asked size by
 * nine-slicing.
 */
#include <array>

#include "assets/pixel/NineSlice.h"
#include "assets/ui/ItemScreenPictures.h"
#include "assets/ui/UiPictures.h"

namespace assets::ui {

namespace {

constexpr pixel::Argb OUTLINE = 0xFF2A1A10;
constexpr pixel::Argb STEEL = 0xFFD8DCE4;
constexpr pixel::Argb STEEL_SHADE = 0xFF8A90A0;
constexpr pixel::Argb HILT = 0xFF8A5A2A;
constexpr pixel::Argb SHIELD_BLUE = 0xFF4A78C8;
constexpr pixel::Argb MIND_VIOLET = 0xFFA070E0;
constexpr pixel::Argb FEATHER_GREEN = 0xFF58C070;
constexpr pixel::Argb FIRE_RED = 0xFFE84A20;
constexpr pixel::Argb FIRE_YELLOW = 0xFFFFD040;
constexpr pixel::Argb WATER_BLUE = 0xFF3A8AE8;
constexpr pixel::Argb AIR_CYAN = 0xFFB8E8F0;
constexpr pixel::Argb EARTH_BROWN = 0xFFA07040;
constexpr pixel::Argb SLATE = 0xFF2A2028;

// A letter used in the sprites needs its ink here. Several lower-case letters are the darker shade
// of their capital, as b is of B, but g is gold, so the feather's shade is e; steel pairs s with
// d, a colour of its own.
pixel::Palette iconPalette() {
    pixel::Palette p;
    p.flat('o', OUTLINE)
        .flat('W', 0xFFFFFFF0)
        .flat('s', STEEL)
        .flat('d', STEEL_SHADE)
        .flat('h', HILT)
        .flat('g', GOLD)
        .flat('B', SHIELD_BLUE)
        .flat('b', pixel::darker(SHIELD_BLUE))
        .flat('P', MIND_VIOLET)
        .flat('p', pixel::darker(MIND_VIOLET))
        .flat('G', FEATHER_GREEN)
        .flat('e', pixel::darker(FEATHER_GREEN))
        .flat('R', FIRE_RED)
        .flat('Y', FIRE_YELLOW)
        .flat('U', WATER_BLUE)
        .flat('u', pixel::darker(WATER_BLUE))
        .flat('C', AIR_CYAN)
        .flat('c', pixel::darker(AIR_CYAN))
        .flat('N', EARTH_BROWN)
        .flat('n', pixel::darker(EARTH_BROWN))
        .flat('L', 0xFF6A9A3A);
    return p;
}

// clang-format off
const pixel::Sprite SWORD{
    "......oo",
    ".....oWo",
    "....oWdo",
    ".o.oWdo.",
    ".oosdo..",
    "..ogo...",
    ".oho.o..",
    "oho.....",
};
const pixel::Sprite SHIELD{
    "oooooooo",
    "oBWBBBbo",
    "oBBgBBbo",
    "oBgggBbo",
    "oBBgBbbo",
    ".oBBbbo.",
    "..obbo..",
    "...oo...",
};
const pixel::Sprite ORB{
    "...oo...",
    "..oPPo..",
    ".oPWPPo.",
    "oPPPPPPo",
    "oPPPPPpo",
    ".oPPPpo.",
    "..oppo..",
    "...oo...",
};
const pixel::Sprite FEATHER{
    "......oo",
    "....ooGo",
    "..ooGGGo",
    ".oGGGGeo",
    "oGGGGeo.",
    "oGGeeo..",
    ".oooo...",
    "o.......",
};
const pixel::Sprite SMALL_SWORD{
    "....oo",
    "...oWo",
    "..oWdo",
    "o.oWo.",
    ".ooo..",
    ".ogo..",
    "oho.o.",
    "oo....",
};
// The empty last row pads the shield to the eight rows of SMALL_SWORD.
const pixel::Sprite SMALL_SHIELD{
    "oooooo",
    "oBWBbo",
    "oBBBbo",
    "oBBBbo",
    "oBBbbo",
    ".oBbo.",
    "..oo..",
    "......",
};
// Indexed by Element's number. The inks run fire, water, air, earth, so the enum must keep that
// order.
const std::array<pixel::Sprite, 4> ELEMENT_SIGNS{
    pixel::Sprite{
        "...o...",
        "..oRo..",
        ".oRYRo.",
        ".oRYRo.",
        "oRYWYRo",
        "oRYYYRo",
        ".oRRRo.",
        "..ooo..",
    },
    pixel::Sprite{
        "...o...",
        "..oUo..",
        "..oUo..",
        ".oUWUo.",
        "oUWUUUo",
        "oUUUUuo",
        ".oUuuo.",
        "..ooo..",
    },
    pixel::Sprite{
        ".oooo..",
        "oCCCCo.",
        ".oooCo.",
        "ooooCCo",
        "oCCCCco",
        ".ooocco",
        "..oCco.",
        "...oo..",
    },
    pixel::Sprite{
        ".......",
        "..ooo..",
        ".oLLLo.",
        "oNLNNNo",
        "oNNNNno",
        "oNNNnno",
        ".ooooo.",
        ".......",
    },
};
// clang-format on

}  // namespace

Ptr<pf::BitmapData> drawStatIcon(Stat stat) {
    // Indexed by Stat's number, which must stay within 0 to 3 and in this order. Pointers spare a
    // copy of the sprites, which live as long as the program.
    static const std::array<const pixel::Sprite*, 4> shapes{&SWORD, &SHIELD, &ORB, &FEATHER};
    pixel::Canvas canvas(STAT_ICON, STAT_ICON);
    canvas.drawSprite(*shapes[static_cast<int>(stat)], iconPalette(), 0, 0);
    return canvas.data();
}

Ptr<pf::BitmapData> drawElementIcon(Element element, bool attack) {
    pixel::Canvas canvas(ELEM_ICON_WIDTH, ELEM_ICON_HEIGHT);
    const pixel::Palette palette = iconPalette();
    canvas.drawSprite(attack ? SMALL_SWORD : SMALL_SHIELD, palette, 0, 0);
    // The sword or shield fills columns 0 to 5, so an offset of 7 leaves column 6 blank and puts
    // the sign in 7 to 13.
    canvas.drawSprite(ELEMENT_SIGNS[static_cast<int>(element)], palette, 7, 0);
    return canvas.data();
}

// Dark slate set into the parchment: a rim lit at the bottom right, because it is sunk.
Ptr<pf::BitmapData> drawItemInfoBack(int width, int height) {
    constexpr int SOURCE = 12;
    pixel::Canvas source(SOURCE, SOURCE);
    source.fillRect(0, 0, SOURCE, SOURCE, FRAME_EDGE);
    source.fillRect(1, 1, SOURCE - 2, SOURCE - 2, pixel::darker(SLATE));
    // Covers 2 to 10, leaving the darker slate as a shadow line at 1 along the top and left. The
    // lighter lines then take row and column 10.
    source.fillRect(2, 2, SOURCE - 3, SOURCE - 3, SLATE);
    source.fillRect(SOURCE - 2, 2, 1, SOURCE - 3, pixel::lighter(SLATE));
    source.fillRect(2, SOURCE - 2, SOURCE - 3, 1, pixel::lighter(SLATE));
    for (int corner : {0, SOURCE - 1}) {
        source.set(0, corner, pixel::TRANSPARENT_INK);
        source.set(SOURCE - 1, corner, pixel::TRANSPARENT_INK);
    }
    // A size of zero or less gives the plain 12 unit source.
    if (width <= 0 || height <= 0) return source.data();
    // Insets of 4 hold the rim and the cleared corners. Rows 4 to 7 are identical, and so are
    // columns 4 to 7, so the stretched parts show no seam.
    pixel::NineSlice slice(source.data(), 4, 4, 4, 4);
    return slice.render(width, height);
}

}  // namespace assets::ui
