/*
 * Decides what the merchant has in stock, what he takes and what he charges. rollStock fills
 * shop_amount from the caller's draws, while the other functions only read item records and the
 * hero's worn charm.
 */
#include "items/ShopRules.h"

#include <cmath>
#include <cstdlib>

#include "core/CharmRules.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/global.h"
#include "dungeon/Hero.h"

namespace ShopRules {

namespace {

// A share of `most` units from one draw: a draw of exactly 0 gives none.
int unitsOf(double draw, int most) { return static_cast<int>(std::ceil(draw * most)); }

}  // namespace

void rollStock(GameItems& items, int floor, const Draw& draw) {
    for (int type = ITEM_CONSUMABLE; type <= ITEM_CHARM; ++type) {
        const bool consumable = type == ITEM_CONSUMABLE;
        const int reach = consumable ? CONSUMABLE_REACH : GEAR_REACH;
        const double spread = consumable ? CONSUMABLE_SPREAD : GEAR_SPREAD;
        const int most = consumable ? CONSUMABLE_MOST : GEAR_MOST;
        for (const auto& item : items.all_items[type]) {
            if (!item) continue;
            // Cleared before the tests below, so items out of reach and artifacts lose stock left
            // from an earlier roll.
            item->shop_amount = 0;
            const int d = std::abs(item->rarity - floor);
            if (item->star || d > reach) continue;
            // Gear 4 floors away has 10 - 4 = 6 against draw * 10, a chance of 0.6. Consumables up
            // to 15 floors away always pass, since 50 - 15 is the whole spread; a count draw of
            // 0.4 then gives ceil(1.2) = 2 units.
            if (reach - d >= draw() * spread) item->shop_amount = unitsOf(draw(), most);
        }
    }
}

bool refusesToBuy(const Item& item) {
    return item._type >= ITEM_EYE || (item._type == ITEM_WEAPON && item._id == WEAPON_BLADE_OF_THE_CHOSEN);
}

bool isJunk(const Item& item) { return item._type >= ITEM_WEAPON && item._type <= ITEM_CHARM && item.amount > 0 && !item.star; }

int wornCharm() { return global::hero ? global::hero->charmId() : 0; }

int buyPrice(const Item& item) { return CharmRules::buyPrice(wornCharm(), item.gold); }

}  // namespace ShopRules
