#include "assets/items/ItemPictures.h"

#include <array>

#include "assets/items/ItemFamilies.h"
#include "assets/pixel/SheetBuilder.h"

namespace assets::items {

namespace {

using pixel::Argb;
using pixel::Canvas;

// Sheet rows in type order: consumables, weapons, head, body, legs, hands, off-hand,
// footwear, rings, charms, eyes, the Escape Wings.
const std::array<ItemFamily, ITEM_TYPES>& families() {
    static const std::array<ItemFamily, ITEM_TYPES> all = {
        potionFamily(),  weaponFamily(), helmetFamily(), bodyArmorFamily(), legArmorFamily(), handArmorFamily(),
        offhandFamily(), bootFamily(),   ringFamily(),   charmFamily(),     eyeFamily(),      wingsFamily(),
    };
    return all;
}

const ItemFamily* familyOf(int type) {
    return type >= 0 && type < ITEM_TYPES ? &families()[static_cast<std::size_t>(type)] : nullptr;
}

// Backgrounds: a recessed tile, lit top left like everything else. Ordinary items sit on
// cool slate, artifacts on warm amber inside a gold frame.
struct BackLook {
    Argb frame;
    Argb rimLight;
    Argb rimDark;
    Argb top;
    Argb bottom;
};

constexpr BackLook NORMAL_BACK = {
    .frame = 0xFF1E1C28, .rimLight = 0xFF6A6678, .rimDark = 0xFF34303E, .top = 0xFF4A4656, .bottom = 0xFF3A3646};
constexpr BackLook GOLD_BACK = {
    .frame = 0xFF5A3A10, .rimLight = 0xFFFFE080, .rimDark = 0xFFB07820, .top = 0xFF8A5A24, .bottom = 0xFF6A4018};

}  // namespace

int itemCount(int type) {
    const ItemFamily* family = familyOf(type);
    return family ? family->count : 0;
}

bool isArtifact(int type, int id) {
    const ItemFamily* family = familyOf(type);
    return family && id >= 1 && id <= family->count && family->artifact(id);
}

Canvas drawItem(int type, int id) {
    const ItemFamily* family = familyOf(type);
    if (!family || id < 1 || id > family->count) return Canvas(ITEM_CELL, ITEM_CELL);
    return family->draw(id);
}

Ptr<pf::BitmapData> drawItemSheet() {
    pixel::SheetBuilder sheet(ITEM_CELL, ITEM_CELL, ITEM_COLUMNS, ITEM_TYPES);
    for (int type = 0; type < ITEM_TYPES; ++type)
        for (int id = 1; id <= itemCount(type); ++id) sheet.place(id - 1, type, *drawItem(type, id).data());
    return sheet.sheet();
}

Ptr<pf::BitmapData> drawItemBack(bool gold) {
    const BackLook& look = gold ? GOLD_BACK : NORMAL_BACK;
    Canvas canvas(ITEM_BACK, ITEM_BACK);
    canvas.ditherGradient(2, 2, ITEM_BACK - 4, ITEM_BACK - 4, look.top, look.bottom);
    // A bevel one unit wide: lit on the top and left, shadowed on the bottom and right.
    canvas.fillRect(1, 1, ITEM_BACK - 2, 1, look.rimLight);
    canvas.fillRect(1, 1, 1, ITEM_BACK - 2, look.rimLight);
    canvas.fillRect(1, ITEM_BACK - 2, ITEM_BACK - 2, 1, look.rimDark);
    canvas.fillRect(ITEM_BACK - 2, 1, 1, ITEM_BACK - 2, look.rimDark);
    canvas.strokeRect(0, 0, ITEM_BACK, ITEM_BACK, look.frame);
    // Rounded corners.
    for (auto [x, y] : {std::pair{0, 0}, {ITEM_BACK - 1, 0}, {0, ITEM_BACK - 1}, {ITEM_BACK - 1, ITEM_BACK - 1}})
        canvas.set(x, y, 0);
    if (gold) {
        for (auto [x, y] : {std::pair{2, 2}, {ITEM_BACK - 3, 2}, {2, ITEM_BACK - 3}, {ITEM_BACK - 3, ITEM_BACK - 3}})
            canvas.set(x, y, 0xFFFFF0B0);
    }
    return canvas.data();
}

}  // namespace assets::items
