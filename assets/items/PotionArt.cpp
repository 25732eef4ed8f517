#include "assets/items/ItemFamilies.h"

namespace assets::items {

namespace {

using pixel::Argb;
using pixel::Canvas;
using pixel::Ramp;

enum class Flask { Vial, Round, Tall };

struct PotionLook {
    Flask flask;
    std::uint32_t liquid;  // 0xRRGGBB
    int bodyWidth;
    int bodyHeight;
};

// clang-format off
// Health is red and mana blue; the size of the flask says how much it holds.
constexpr PotionLook POTIONS[] = {
    {.flask = Flask::Vial, .liquid = 0xD83030, .bodyWidth = 10, .bodyHeight = 10},   // Small Health Potion
    {.flask = Flask::Round, .liquid = 0xD83030, .bodyWidth = 14, .bodyHeight = 13},  // Health Potion
    {.flask = Flask::Tall, .liquid = 0xD83030, .bodyWidth = 16, .bodyHeight = 15},   // Large Health Potion
    {.flask = Flask::Vial, .liquid = 0x3870E0, .bodyWidth = 10, .bodyHeight = 10},   // Small Ether
    {.flask = Flask::Round, .liquid = 0x3870E0, .bodyWidth = 14, .bodyHeight = 13},  // Ether
    {.flask = Flask::Tall, .liquid = 0x3870E0, .bodyWidth = 16, .bodyHeight = 15},   // Large Ether
};
// clang-format on

constexpr Argb GLASS = 0xFFC8E0E8;
constexpr Argb CORK = 0xFF9A6A3A;
constexpr Argb SHINE = 0xFFFFFFFF;

Canvas drawPotion(int id) {
    const PotionLook& look = lookFor(POTIONS, id);
    Canvas canvas(ITEM_CELL, ITEM_CELL);
    int bodyX = (ITEM_CELL - look.bodyWidth) / 2, bodyY = 22 - look.bodyHeight;
    int neckWidth = look.flask == Flask::Tall ? 6 : 4;
    int neckHeight = look.flask == Flask::Vial ? 3 : 4;
    int neckX = (ITEM_CELL - neckWidth) / 2, neckY = bodyY - neckHeight + 1;
    // Glass first, then the liquid inside it a unit in, then the cork and the shine.
    canvas.fillRect(neckX, neckY, neckWidth, neckHeight, GLASS);
    if (look.flask == Flask::Tall) {
        canvas.fillRect(bodyX, bodyY + 2, look.bodyWidth, look.bodyHeight - 2, GLASS);
        canvas.fillEllipse(bodyX, bodyY, look.bodyWidth, 6, GLASS);
    } else {
        canvas.fillEllipse(bodyX, bodyY, look.bodyWidth, look.bodyHeight, GLASS);
    }
    Ramp liquid = Ramp::fromRgb(look.liquid);
    Canvas inside(ITEM_CELL, ITEM_CELL);
    if (look.flask == Flask::Tall) {
        inside.fillRect(bodyX + 1, bodyY + 3, look.bodyWidth - 2, look.bodyHeight - 4, liquid.mid);
        for (int y = bodyY + 3; y < bodyY + look.bodyHeight - 1; ++y) {
            inside.set(bodyX + 1, y, liquid.light);
            inside.set(bodyX + look.bodyWidth - 2, y, liquid.dark);
            inside.set(bodyX + look.bodyWidth - 3, y, liquid.dark);
        }
        inside.fillRect(bodyX + 1, bodyY + look.bodyHeight - 2, look.bodyWidth - 2, 1, liquid.dark);
    } else {
        inside.fillShadedEllipse(bodyX + 1, bodyY + 1, look.bodyWidth - 2, look.bodyHeight - 2, liquid);
        // The flask is not full: the top of the liquid is a flat line with air above it.
        inside.fillRect(0, 0, ITEM_CELL, bodyY + 3, 0);
    }
    canvas.drawCanvas(inside, 0, 0);
    canvas.fillRect(neckX - 1, neckY - 2, neckWidth + 2, 3, CORK);
    canvas.fillRect(neckX - 1, neckY - 2, neckWidth + 2, 1, pixel::lighter(CORK));
    canvas.set(bodyX + 2, bodyY + 3, SHINE);
    canvas.set(bodyX + 2, bodyY + 4, SHINE);
    canvas.set(bodyX + 3, bodyY + 2, SHINE);
    finishItem(canvas, false);
    return canvas;
}

bool potionArtifact(int) { return false; }

}  // namespace

ItemFamily potionFamily() {
    return {.count = static_cast<int>(std::size(POTIONS)), .artifact = potionArtifact, .draw = drawPotion};
}

}  // namespace assets::items
