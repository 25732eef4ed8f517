#include "assets/ui/UiPictures.h"

#include <utility>

namespace assets::ui {

namespace {

constexpr int HUD_WIDTH = 142;
constexpr int HUD_HEIGHT = 38;
constexpr int BAR_X = 34;  // where the layer puts the fills, in HUD units
constexpr int HP_BAR_Y = 11;
constexpr int MP_BAR_Y = 27;
constexpr int BAR_WIDTH = 100;
constexpr int BAR_HEIGHT = 6;
constexpr pixel::Argb HUD_BACK = 0xE83A2818;  // dark wood, a little see-through over the map
constexpr pixel::Argb TROUGH = 0xFF1A100A;
constexpr pixel::Argb HP_RED = 0xFFD83434;
constexpr pixel::Argb MP_BLUE = 0xFF3466D8;

void drawTrough(pixel::Canvas& canvas, int y) {
    canvas.fillRect(BAR_X - 1, y - 1, BAR_WIDTH + 2, BAR_HEIGHT + 2, TROUGH);
    canvas.fillRect(BAR_X - 1, y + BAR_HEIGHT + 1, BAR_WIDTH + 2, 1, pixel::darker(RIM));  // lit lower lip
}

void drawHeart(pixel::Canvas& canvas, int x, int y) {
    static const pixel::Sprite HEART{
        ".rr.rr.", "rRrrrrr", "rrrrrrr", ".rrrrr.", "..rrr..", "...r...",
    };
    pixel::Palette palette;
    palette.flat('r', HP_RED).flat('R', 0xFFFFB0B0);
    canvas.drawSprite(HEART, palette, x, y);
}

void drawDrop(pixel::Canvas& canvas, int x, int y) {
    static const pixel::Sprite DROP{
        "...b...", "..bbb..", ".bBbbb.", "bBbbbbb", "bbbbbbb", ".bbbbb.", "..bbb..",
    };
    pixel::Palette palette;
    palette.flat('b', MP_BLUE).flat('B', 0xFFB0D0FF);
    canvas.drawSprite(DROP, palette, x, y);
}

}  // namespace

Ptr<pf::BitmapData> drawHudFrame() {
    pixel::Canvas canvas(HUD_WIDTH, HUD_HEIGHT);
    canvas.fillRect(0, 0, HUD_WIDTH, HUD_HEIGHT, HUD_BACK);
    canvas.strokeRect(0, 0, HUD_WIDTH, HUD_HEIGHT, FRAME_EDGE);
    canvas.strokeRect(1, 1, HUD_WIDTH - 2, HUD_HEIGHT - 2, FRAME);
    canvas.fillRect(2, 2, HUD_WIDTH - 4, 1, RIM);  // the top rim catches the light
    canvas.fillRect(HUD_WIDTH - 3, 2, 1, HUD_HEIGHT - 4, pixel::darker(RIM));
    // The right end is rounded off; the left runs off the screen's edge.
    for (auto [x, y] : {std::pair{HUD_WIDTH - 1, 0}, {HUD_WIDTH - 1, HUD_HEIGHT - 1}}) canvas.set(x, y, pixel::TRANSPARENT_INK);
    drawTrough(canvas, HP_BAR_Y);
    drawTrough(canvas, MP_BAR_Y);
    drawHeart(canvas, 24, HP_BAR_Y);
    drawDrop(canvas, 24, MP_BAR_Y - 1);
    return canvas.data();
}

Ptr<pf::BitmapData> drawBarFill(pixel::Argb mid) {
    pixel::Canvas canvas(BAR_WIDTH, BAR_HEIGHT);
    const pixel::Argb rows[BAR_HEIGHT] = {pixel::lighter(mid, 2), pixel::lighter(mid),  mid, mid,
                                          pixel::darker(mid),     pixel::darker(mid, 2)};
    for (int y = 0; y < BAR_HEIGHT; ++y) canvas.fillRect(0, y, BAR_WIDTH, 1, rows[y]);
    return canvas.data();
}

Ptr<pf::BitmapData> drawGoldIcon() {
    pixel::Canvas canvas(12, 12);
    canvas.fillShadedEllipse(1, 1, 10, 10, pixel::Ramp::from(GOLD));
    // The stamped square in the middle of the coin, shadowed on its lit side.
    canvas.strokeRect(4, 4, 4, 4, pixel::darker(GOLD));
    canvas.set(7, 7, pixel::lighter(GOLD));
    canvas.outline(2);
    canvas.set(3, 3, 0xFFFFF8D0);
    return canvas.data();
}

}  // namespace assets::ui
