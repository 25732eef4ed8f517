#include "assets/items/ItemPictures.h"
#include "assets/ui/ItemScreenPictures.h"
#include "assets/ui/UiPictures.h"

namespace assets::ui {

namespace {

constexpr pixel::Argb FIGURE = 0xFF7A5A3A;  // a wooden dummy, faded further by the window
constexpr pixel::Argb SLOT_LIGHT = 0xFFB8A888;
constexpr pixel::Argb SLOT_DARK = 0xFF8A7A60;

// The item whose outline stands for each slot, by item type (1 weapon ... 9 charm).
struct SlotShape {
    int type;
    int id;
};
// clang-format off
constexpr SlotShape SLOT_SHAPES[] = {
    {.type = 1, .id = 2},
    {.type = 2, .id = 1},
    {.type = 3, .id = 1},
    {.type = 4, .id = 1},
    {.type = 5, .id = 1},
    {.type = 6, .id = 1},
    {.type = 7, .id = 1},
    {.type = 8, .id = 1},
    {.type = 9, .id = 1},
};
// clang-format on

}  // namespace

// A jointed dummy standing square to the viewer, lit from the top left.
Ptr<pf::BitmapData> drawEquipmentFigure() {
    pixel::Canvas canvas(FIGURE_WIDTH, FIGURE_HEIGHT);
    const pixel::Ramp wood = pixel::Ramp::from(FIGURE);
    const int mid = FIGURE_WIDTH / 2;
    canvas.fillShadedEllipse(mid - 8, 1, 16, 19, wood);  // head
    canvas.fillRect(mid - 3, 19, 6, 5, wood.dark);       // neck
    canvas.fillRect(mid - 16, 24, 32, 8, wood.mid);      // shoulders
    for (int y = 32; y < 62; ++y) {                      // chest narrowing to the waist
        const int half = 16 - (y - 32) / 5;
        canvas.fillRect(mid - half, y, 2 * half, 1, y < 46 ? wood.mid : wood.dark);
    }
    canvas.fillRect(mid - 12, 62, 24, 12, wood.mid);  // hips
    for (int side : {-1, 1}) {
        const int armX = side < 0 ? mid - 22 : mid + 16;
        canvas.fillRect(armX, 26, 6, 26, side < 0 ? wood.light : wood.mid);  // upper arm
        canvas.fillRect(armX, 53, 6, 24, side < 0 ? wood.mid : wood.dark);   // forearm
        canvas.fillShadedEllipse(armX - 1, 77, 8, 9, wood);                  // hand
        const int legX = side < 0 ? mid - 12 : mid + 2;
        canvas.fillRect(legX, 74, 10, 34, side < 0 ? wood.light : wood.mid);     // thigh
        canvas.fillShadedEllipse(legX, 106, 10, 7, wood);                        // knee
        canvas.fillRect(legX + 1, 112, 8, 33, side < 0 ? wood.mid : wood.dark);  // shin
        canvas.fillRect(side < 0 ? legX - 4 : legX + 1, 145, 13, 7, wood.dark);  // foot
    }
    canvas.line(mid, 28, mid, 60, wood.dark);  // the seam down the chest
    canvas.outline(1);
    canvas.highlightTopLeft(1);
    return canvas.data();
}

// The slot's kind of item as a flat, unpainted shape: two tones from the drawn picture's light.
Ptr<pf::BitmapData> drawEmptySlot(int itemType) {
    pixel::Canvas canvas(items::ITEM_CELL, items::ITEM_CELL);
    if (itemType < 1 || itemType > 9) return canvas.data();
    const SlotShape shape = SLOT_SHAPES[itemType - 1];
    const pixel::Canvas picture = items::drawItem(shape.type, shape.id);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const pixel::Argb c = picture.get(x, y);
            if (pixel::alphaOf(c) < 128) continue;
            canvas.set(x, y, pixel::luminance(c) > 90 ? SLOT_LIGHT : SLOT_DARK);
        }
    return canvas.data();
}

}  // namespace assets::ui
