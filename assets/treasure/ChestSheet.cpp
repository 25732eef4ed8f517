#include "assets/pixel/SheetBuilder.h"
#include "assets/treasure/TreasurePictures.h"

namespace assets::treasure {

namespace {

// The box, seen from the front and a little above: its front face, the open top behind it and
// the lid hinged along the back edge.
constexpr int LEFT = 5;
constexpr int RIGHT = 29;
constexpr int FRONT_TOP = 20;
constexpr int FOOT = 31;
constexpr int HINGE = 15;         // the lid's lower edge while it stands open
constexpr int BANDS[] = {8, 25};  // left columns of the two straps

// A strap two units wide: lit on its left column, in shade on its right.
void strap(Canvas& canvas, const Ramp& band, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        canvas.set(x, y, band.light);
        canvas.set(x + 1, y, band.mid);
    }
}

// Broken lines of grain along a plank.
void grain(Canvas& canvas, Argb color, int y, int from, int to) {
    for (int x = from; x <= to; ++x)
        if ((x * 7 + y * 3) % 11 < 7 && pixel::alphaOf(canvas.get(x, y)) != 0) canvas.set(x, y, color);
}

void ground(Canvas& canvas) { canvas.fillEllipse(LEFT - 1, FOOT - 1, RIGHT - LEFT + 3, 4, 0x50000000); }

Canvas front(const ChestLook& look) {
    Canvas canvas(CELL, CELL);
    canvas.fillRect(LEFT, FRONT_TOP, RIGHT - LEFT + 1, FOOT - FRONT_TOP + 1, look.wood.mid);
    grain(canvas, look.wood.dark, 24, LEFT + 2, RIGHT - 2);
    grain(canvas, look.wood.dark, 27, LEFT + 2, RIGHT - 2);
    canvas.fillRect(LEFT, FRONT_TOP, RIGHT - LEFT + 1, 1, look.wood.light);
    canvas.fillRect(LEFT, FRONT_TOP, 1, FOOT - FRONT_TOP + 1, look.wood.light);
    canvas.fillRect(RIGHT, FRONT_TOP + 1, 1, FOOT - FRONT_TOP, look.wood.dark);
    // The foot rail.
    canvas.fillRect(LEFT, FOOT - 1, RIGHT - LEFT + 1, 1, look.band.mid);
    canvas.fillRect(LEFT, FOOT, RIGHT - LEFT + 1, 1, look.band.dark);
    for (int x : BANDS) {
        strap(canvas, look.band, x, FRONT_TOP, FOOT);
        canvas.set(x, 23, look.band.dark);
        canvas.set(x + 1, 28, look.band.light);
    }
    if (look.ornate) {
        // Gold caps on the four corners.
        for (int x : {LEFT, RIGHT - 2}) {
            canvas.fillRect(x, FRONT_TOP, 3, 2, look.band.light);
            canvas.fillRect(x, FOOT - 3, 3, 4, look.band.mid);
        }
    }
    // The lock plate with its keyhole.
    canvas.fillRect(15, FRONT_TOP, 5, 5, look.lock.mid);
    canvas.fillRect(15, FRONT_TOP, 1, 5, look.lock.light);
    canvas.fillRect(16, FRONT_TOP + 4, 4, 1, look.lock.dark);
    canvas.set(17, FRONT_TOP + 2, look.inside);
    canvas.set(17, FRONT_TOP + 3, look.inside);
    canvas.outline(1);
    return canvas;
}

// The closed lid, a low barrel, raised `lift` units off the box.
Canvas closedLid(const ChestLook& look, int lift) {
    Canvas canvas(CELL, CELL);
    const int top = 10 - lift, lip = 18 - lift, bottom = 20 - lift;
    canvas.fillRect(LEFT + 3, top, RIGHT - LEFT - 5, 1, look.wood.light);
    canvas.fillRect(LEFT + 1, top + 1, RIGHT - LEFT - 1, 1, look.wood.light);
    canvas.fillRect(LEFT, top + 2, RIGHT - LEFT + 1, 2, look.wood.light);
    canvas.fillRect(LEFT, top + 4, RIGHT - LEFT + 1, lip - top - 5, look.wood.mid);
    canvas.fillRect(LEFT, lip - 1, RIGHT - LEFT + 1, 1, look.wood.dark);
    grain(canvas, look.wood.dark, top + 5, LEFT + 2, RIGHT - 2);
    canvas.fillRect(RIGHT, top + 2, 1, lip - top - 2, look.wood.dark);
    canvas.fillRect(LEFT, lip, RIGHT - LEFT + 1, bottom - lip + 1, look.band.mid);
    canvas.fillRect(LEFT, lip, RIGHT - LEFT + 1, 1, look.band.light);
    for (int x : BANDS) strap(canvas, look.band, x, top + 1, lip);
    // The hasp hangs over the lock.
    canvas.fillRect(16, lip - 1, 3, bottom - lip + 3, look.lock.mid);
    canvas.set(16, lip - 1, look.lock.light);
    canvas.set(17, bottom + 1, look.lock.dark);
    if (look.ornate) canvas.set(17, lip, 0xFFE03048);  // a ruby set in the hasp
    canvas.outline(1);
    return canvas;
}

// The lid swung up on its hinge: at step 2 its outer face tips toward the viewer with the lip
// on top; at 3 and 4 it stands past upright and shows its inner face.
Canvas openLid(const ChestLook& look, int step) {
    Canvas canvas(CELL, CELL);
    const int top = step == 2 ? 5 : step == 3 ? 3 : 1;
    canvas.fillRect(LEFT + 2, top, RIGHT - LEFT - 3, 1, look.band.mid);
    canvas.fillRect(LEFT, top + 1, RIGHT - LEFT + 1, 1, look.band.light);
    if (step == 2) {
        canvas.fillRect(LEFT, top + 2, RIGHT - LEFT + 1, HINGE - top - 2, look.wood.light);
        canvas.fillRect(LEFT, HINGE - 3, RIGHT - LEFT + 1, 3, look.wood.mid);
        grain(canvas, look.wood.mid, top + 4, LEFT + 2, RIGHT - 2);
        for (int x : BANDS) strap(canvas, look.band, x, top + 2, HINGE - 1);
        canvas.fillRect(16, top - 2, 3, 4, look.lock.mid);  // the hasp, now pointing up
        canvas.set(16, top - 2, look.lock.light);
    } else {
        canvas.fillRect(LEFT, top + 2, RIGHT - LEFT + 1, HINGE - top - 2, look.insideWood);
        canvas.fillRect(LEFT, top + 2, 1, HINGE - top - 2, pixel::lighter(look.insideWood));
        grain(canvas, pixel::darker(look.insideWood), top + 5, LEFT + 2, RIGHT - 2);
        grain(canvas, pixel::darker(look.insideWood), top + 9, LEFT + 2, RIGHT - 2);
        for (int x : BANDS) canvas.fillRect(x, top + 2, 2, HINGE - top - 2, look.band.dark);
        if (step == 4) canvas.fillRect(LEFT + 2, top - 1, RIGHT - LEFT - 3, 1, look.wood.dark);
    }
    canvas.outline(1);
    return canvas;
}

// The open top of the box; `shine` from 0 (empty) lights it from inside.
Canvas openTop(const ChestLook& look, int shine) {
    Canvas canvas(CELL, CELL);
    canvas.fillRect(LEFT + 1, HINGE - 1, RIGHT - LEFT - 1, 1, look.wood.mid);
    canvas.fillRect(LEFT + 1, HINGE, RIGHT - LEFT - 1, 2, look.insideWood);
    canvas.fillRect(LEFT + 1, HINGE + 2, RIGHT - LEFT - 1, FRONT_TOP - HINGE - 2, look.inside);
    canvas.fillRect(LEFT + 1, HINGE, 1, FRONT_TOP - HINGE, pixel::darker(look.insideWood));
    canvas.fillRect(RIGHT - 1, HINGE, 1, FRONT_TOP - HINGE, pixel::lighter(look.insideWood));
    for (int y = HINGE + 1; y < FRONT_TOP; ++y)
        for (int x = LEFT + 3; x <= RIGHT - 3; ++x) {
            int fromMiddle = std::abs(x - 17);
            int alpha = shine * (30 + 22 * (y - HINGE)) - fromMiddle * 9;
            if (alpha > 0) canvas.blend(x, y, pixel::withAlpha(look.shine, static_cast<std::uint32_t>(std::min(alpha, 230))));
        }
    canvas.outline(1);
    return canvas;
}

void layer(Canvas& into, const Canvas& piece) { into.drawCanvas(piece, 0, 0); }

}  // namespace

Canvas drawChest(const ChestLook& look, int cell) {
    if (cell == CHEST_FRONT_CELL) return front(look);
    Canvas canvas(CELL, CELL);
    ground(canvas);
    switch (cell) {
        case 0:
            layer(canvas, front(look));
            layer(canvas, closedLid(look, 0));
            break;
        case 1:
            layer(canvas, openTop(look, 2));
            layer(canvas, front(look));
            layer(canvas, closedLid(look, 3));
            break;
        default:
            layer(canvas, openLid(look, cell));
            layer(canvas, openTop(look, cell == 4 ? 0 : cell == 2 ? 2 : 3));
            layer(canvas, front(look));
            break;
    }
    return canvas;
}

Ptr<pf::BitmapData> drawChestSheet(const ChestLook& look) {
    pixel::SheetBuilder sheet(CELL, CELL, CHEST_CELLS, 1);
    for (int cell = 0; cell < CHEST_CELLS; ++cell) sheet.place(cell, 0, *drawChest(look, cell).data());
    return sheet.sheet();
}

}  // namespace assets::treasure
