#include "assets/dungeon/Stairwell.h"

#include "assets/dungeon/DungeonSymbols.h"

namespace assets::dungeon {

pixel::Canvas Stairwell::draw(const StairwellLook& look) {
    pixel::Canvas canvas(CELL, CELL);
    const int right = LEFT + WIDTH - 1, bottom = TOP + HEIGHT - 1;
    // The rim: lit on its top and left, in shade on its right and bottom.
    canvas.fillRect(LEFT, TOP, WIDTH, HEIGHT, look.rim);
    canvas.fillRect(LEFT, TOP, WIDTH, 2, look.rimLight);
    canvas.fillRect(LEFT, TOP, 2, HEIGHT, look.rimLight);
    canvas.fillRect(right - 1, TOP + 2, 2, HEIGHT - 2, look.rimShade);
    canvas.fillRect(LEFT + 2, bottom - 1, WIDTH - 2, 2, look.rimShade);
    // The opening and its steps: the nearest step is at the bottom, each one further down a
    // little narrower and darker, the deepest lost in the dark at the far end.
    const int inLeft = LEFT + 3, inTop = TOP + 3, inWidth = WIDTH - 6, inHeight = HEIGHT - 6;
    canvas.fillRect(inLeft, inTop, inWidth, inHeight, look.steps[4]);
    const int stepHeight = inHeight / 5;
    for (int i = 0; i < 4; ++i) {
        int y = inTop + inHeight - (i + 1) * stepHeight;
        int inset = i;
        canvas.fillRect(inLeft + inset, y, inWidth - 2 * inset, stepHeight, look.steps[i]);
        // Each tread's edge catches the light; its riser below is one tone deeper.
        canvas.fillRect(inLeft + inset, y, inWidth - 2 * inset, 1, i == 0 ? look.rimLight : look.steps[i > 0 ? i - 1 : 0]);
        canvas.fillRect(inLeft + inset, y + stepHeight - 1, inWidth - 2 * inset, 1, look.steps[i + 1]);
    }
    // The rim's inner edge throws a shadow into the well from the top left.
    canvas.fillRect(inLeft, inTop, inWidth, 1, look.line);
    canvas.fillRect(inLeft, inTop, 1, inHeight, look.line);
    canvas.outline(look.line);
    return canvas;
}

}  // namespace assets::dungeon
