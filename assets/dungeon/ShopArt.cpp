/*
 * Paints the stall in fixed layers on one cell-sized canvas, from back to front. The posts go down
 * first, then the hooded figure, then the awning and counter, which cover the ends of the posts
 * and the hood's lowest rows; the wares come last. Apart from the flask, the helpers use fixed
 * coordinates, so moving one layer means checking where the others meet it.
 */
#include "assets/dungeon/DungeonPictures.h"
#include "assets/pixel/Accents.h"

namespace assets::dungeon {

namespace {

using pixel::Argb;
using pixel::Canvas;
using pixel::Ramp;

// A travelling merchant's stall: striped awning on two posts, a plank counter with his wares,
// and the merchant himself, hooded, behind it.
const Ramp WOOD = Ramp::fromRgb(0x9A6A3A);
const Ramp HOOD = Ramp::fromRgb(0x6A4A8A);
const Ramp SKIN = Ramp::fromRgb(0xE8B888);
constexpr Argb AWNING_RED = 0xFFC03838;
constexpr Argb AWNING_CREAM = 0xFFF0E0B8;
constexpr Argb EYE = 0xFF201818;
constexpr Argb HEALTH = 0xFFD83030;
constexpr Argb ETHER = 0xFF3870E0;
constexpr Argb GLASS = 0xFFC8E0E8;
constexpr Argb GOLD = pixel::GOLD_LEAF;
constexpr Argb GOLD_DARK = 0xFFA88020;

void flask(Canvas& canvas, int x, int y, Argb liquid) {
    canvas.set(x + 1, y, GLASS);
    canvas.fillRect(x, y + 1, 3, 3, liquid);
    // Set after the fill, which would otherwise cover this glint.
    canvas.set(x, y + 1, GLASS);
}

void awning(Canvas& canvas) {
    for (int y = 3; y < 11; ++y)
        for (int x = 1; x < 34; ++x) {
            // Stripes are 4 units wide from x = 1, so x = 5 starts the first cream one; the ninth,
            // red, is only x = 33.
            bool red = ((x - 1) / 4) % 2 == 0;
            Argb ink = red ? AWNING_RED : AWNING_CREAM;
            if (y == 3) ink = pixel::lighter(ink);
            if (y >= 9) ink = pixel::darker(ink);
            canvas.set(x, y, ink);
        }
    // A scalloped hem: each stripe ends in a rounded tongue.
    for (int x = 1; x < 34; ++x) {
        int inStripe = (x - 1) % 4;
        // Only a stripe's middle two units reach row 11, so the lone column at 33 gets no tongue.
        if (inStripe == 1 || inStripe == 2) canvas.set(x, 11, pixel::darker(((x - 1) / 4) % 2 == 0 ? AWNING_RED : AWNING_CREAM));
    }
}

void merchant(Canvas& canvas) {
    canvas.fillShadedEllipse(12, 11, 11, 12, HOOD);
    canvas.fillRect(14, 15, 7, 6, SKIN.mid);
    canvas.fillRect(14, 15, 7, 1, HOOD.dark);
    canvas.fillRect(14, 15, 1, 6, SKIN.light);
    canvas.set(15, 17, EYE);
    canvas.set(19, 17, EYE);
    // A sly grin.
    canvas.fillRect(16, 19, 3, 1, SKIN.dark);
    canvas.set(19, 18, SKIN.dark);
}

void counter(Canvas& canvas) {
    canvas.fillRect(2, 21, 31, 11, WOOD.mid);
    canvas.fillRect(2, 21, 31, 2, WOOD.light);
    canvas.fillRect(2, 23, 31, 1, WOOD.dark);
    // Seams at 8, 15, 22 and 29 split the front into five planks.
    for (int x = 8; x < 33; x += 7) canvas.fillRect(x, 24, 1, 8, WOOD.dark);
    canvas.fillRect(2, 24, 1, 8, WOOD.light);
    canvas.fillRect(2, 31, 31, 1, WOOD.dark);
}

}  // namespace

Canvas drawShop() {
    Canvas canvas(CELL, CELL);
    for (int x : {3, 30}) {
        canvas.fillRect(x, 9, 2, 22, WOOD.mid);
        canvas.fillRect(x, 9, 1, 22, WOOD.light);
    }
    merchant(canvas);
    awning(canvas);
    counter(canvas);
    // From y = 17 a flask fills rows 17 to 20, resting on the counter's top at row 21.
    flask(canvas, 6, 17, HEALTH);
    flask(canvas, 10, 17, ETHER);
    canvas.fillRect(24, 19, 4, 2, GOLD_DARK);
    canvas.fillRect(25, 18, 3, 1, GOLD);
    canvas.set(24, 19, GOLD);
    canvas.outline(2);
    return canvas;
}

}  // namespace assets::dungeon
