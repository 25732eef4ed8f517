#include "assets/pixel/SheetBuilder.h"
#include "assets/treasure/TreasurePictures.h"

namespace assets::treasure {

namespace {

// A leather purse tied at the neck; opening, its cord slips, the mouth widens and the coins
// show, until its flaps lie folded over its sides.
const Ramp SACK = Ramp::fromRgb(0xA87C48);
const Ramp GOLD = Ramp::fromRgb(0xE8C040);
constexpr Argb CORD = pixel::opaque(0x5A3A20);
constexpr Argb CORD_LIGHT = pixel::opaque(0x8A6444);
constexpr Argb MOUTH = pixel::opaque(0x2A1A10);
constexpr int MIDDLE = 17;
constexpr int NECK_BOTTOM = 16;

void coin(Canvas& canvas, int x, int y) { canvas.fillShadedEllipse(x, y, 4, 3, GOLD); }

void body(Canvas& canvas) {
    canvas.fillEllipse(6, 30, 23, 4, 0x50000000);  // its shadow on the ground
    canvas.fillShadedEllipse(7, 14, 21, 19, SACK);
    // A stamped coin on the front tells it holds gold.
    canvas.fillShadedEllipse(15, 22, 6, 6, GOLD);
    canvas.set(17, 24, GOLD.dark);
    canvas.set(17, 25, GOLD.dark);
}

// The neck and its flaps for an openness from 0 (tied) to 4 (open); returns the neck's top.
int neck(Canvas& canvas, int openness) {
    const int width = 7 + 3 * openness, left = MIDDLE - width / 2, top = 11 + openness / 2;
    canvas.fillRect(left, top, width, NECK_BOTTOM - top + 1, SACK.mid);
    canvas.fillRect(left, top, 1, NECK_BOTTOM - top + 1, SACK.light);
    canvas.fillRect(left + width - 1, top, 1, NECK_BOTTOM - top + 1, SACK.dark);
    if (openness < 2) {
        // The tuft above the knot fans out a little as the cord gives.
        for (int y = top - 6; y < top; ++y) {
            int half = 2 + (top - y) / 2 + openness;
            for (int x = MIDDLE - half; x <= MIDDLE + half; ++x)
                canvas.set(x, y, x < MIDDLE - half + 2 ? SACK.light : x > MIDDLE + half - 2 ? SACK.dark : SACK.mid);
        }
        return top;
    }
    // Flaps folded out and down over the shoulders.
    for (int i = 0; i <= openness; ++i) {
        canvas.fillRect(left - 1 - i / 2, top + i, 2, 1, SACK.light);
        canvas.fillRect(left + width - 1 + i / 2, top + i, 2, 1, SACK.mid);
    }
    canvas.fillEllipse(left + 1, top - 1, width - 2, 3 + openness / 2, MOUTH);
    return top;
}

void coins(Canvas& canvas, int openness, int top) {
    if (openness < 2) return;
    const int spread = openness + 1;
    for (int i = -spread / 2; i <= spread / 2; ++i) canvas.set(MIDDLE + 2 * i, top, GOLD.mid);
    if (openness >= 3) canvas.fillShadedEllipse(MIDDLE - spread, top - 2 - (openness - 3), 2 * spread + 1, 4, GOLD);
    if (openness == 4) {
        coin(canvas, 27, 29);
        coin(canvas, 4, 30);
    }
}

void cord(Canvas& canvas, int openness, int top) {
    const int width = 9 + 3 * openness, left = MIDDLE - width / 2, y = std::min(top + 2 + openness / 2, NECK_BOTTOM);
    for (int x = left; x < left + width; ++x) canvas.set(x, y, x % 2 ? CORD : CORD_LIGHT);
    // Loose ends hang from the knot once it is undone.
    int hang = openness == 0 ? 1 : 2 + openness;
    for (int i = 1; i <= hang; ++i) canvas.set(left + width - 1 + (i > 2 ? 1 : 0), y + i, CORD);
}

}  // namespace

Canvas drawGoldBag(int openness) {
    Canvas canvas(CELL, CELL);
    body(canvas);
    int top = neck(canvas, openness);
    coins(canvas, openness, top);
    cord(canvas, openness, top);
    canvas.outline(1);
    return canvas;
}

Ptr<pf::BitmapData> drawGoldBagSheet() {
    pixel::SheetBuilder sheet(CELL, CELL, BAG_CELLS, 1);
    for (int cell = 0; cell < BAG_CELLS; ++cell) sheet.place(cell, 0, *drawGoldBag(cell).data());
    return sheet.sheet();
}

}  // namespace assets::treasure
