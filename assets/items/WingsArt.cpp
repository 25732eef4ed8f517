#include "assets/items/ItemFamilies.h"

namespace assets::items {

namespace {

using pixel::Canvas;
using pixel::Palette;
using pixel::Sprite;

// The left wing, mirrored into a pair: 'a' the feathers, 'b' the long flight feathers,
// 'c' the gold clasp between them.
const Sprite& wingsSprite() {
    static const Sprite WINGS =
        Sprite{
            "",
            "",
            "aaa.........",
            ".aaaa.......",
            "..aaaaa.....",
            "..aaaaaaa...",
            "..aaaaaaaa..",
            "...aaaaaaaa.",
            "...aaaaaaaac",
            "..bbbaaaaaac",
            ".bbbbbbaaaac",
            "..bbbbbbbaac",
            "...bbbbbbbb.",
            ".bbbbbbbbb..",
            "...bbbbbb...",
            ".....bbbb...",
            "......bb....",
        }
            .symmetric();
    return WINGS;
}

Canvas drawWings(int) {
    Palette palette;
    palette.shaded('a', pixel::opaque(0xF8F4F0)).shaded('b', pixel::opaque(0xD8E0F0)).shaded('c', pixel::opaque(0xE8C040));
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    canvas.drawSprite(wingsSprite(), palette, 0, 2);
    // Feather lines on the flight feathers.
    for (int x : {4, 7}) {
        canvas.set(x, 13, pixel::opaque(0xA8B0C8));
        canvas.set(23 - x, 13, pixel::opaque(0xA8B0C8));
    }
    finishItem(canvas, true);
    return canvas;
}

bool wingsArtifact(int) { return true; }

}  // namespace

ItemFamily wingsFamily() { return {.count = 1, .artifact = wingsArtifact, .draw = drawWings}; }

}  // namespace assets::items
