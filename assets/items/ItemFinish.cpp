/*
 * Gives item pictures their common finish, and offers the glint on its own for details such as the
 * stars on a hat.
 */
#include "assets/items/ItemFamilies.h"

namespace assets::items {

namespace {

constexpr pixel::Argb GOLD_GLOW = 0xB0FFD040;
constexpr pixel::Argb GLINT = 0xFFFFF8D0;

}  // namespace

void drawGlint(pixel::Canvas& canvas, int x, int y, pixel::Argb color) {
    canvas.set(x, y, color);
    // The arms are blended at 0xC0 of 0xFF, about three quarters, so they look softer than the
    // solid centre.
    canvas.blend(x - 1, y, pixel::withAlpha(color, 0xC0));
    canvas.blend(x + 1, y, pixel::withAlpha(color, 0xC0));
    canvas.blend(x, y - 1, pixel::withAlpha(color, 0xC0));
    canvas.blend(x, y + 1, pixel::withAlpha(color, 0xC0));
}

void finishItem(pixel::Canvas& canvas, bool artifact) {
    canvas.outline(1);
    if (!artifact) return;
    canvas.glow(GOLD_GLOW, 1);
    drawGlint(canvas, 20, 3, GLINT);
}

}  // namespace assets::items
