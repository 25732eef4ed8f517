/*
 * Scores items by their bonuses and picks what the bot should wear, buy or escape with. A
 * candidate's score is set against the item in the slot it would go into, and that difference
 * drives both the choice of upgrade and the choice of purchase. Everything is read from the global
 * hero and item tables at each call and nothing is kept, so answers change as soon as the pack,
 * the gear or the gold does.
 */
#include "app/BotGear.h"

#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/Item.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "items/ShopRules.h"

namespace app::BotGear {
namespace {

constexpr int RING_SLOT_1 = 8;
constexpr int RING_SLOT_2 = 9;
constexpr int CHARM_SLOT = 10;

// Needs a hero; callers check for one before they get here.
const Ptr<Item>& worn(int slot) { return global::hero->all_equipment[static_cast<std::size_t>(slot)]; }

}  // namespace

double worth(const Item& item) {
    const int elemental = item.elemAtt.total() + item.elemDef.total();
    // An item with 10 attack, 5 defence and 20 max HP scores 10 + 6 + 3 = 19.
    return 1.0 * item.att + 1.2 * item.def + 0.6 * item.agi + 0.15 * item.maxHP + 0.05 * item.maxMP + 0.02 * elemental;
}

bool wearable(const Item& item) { return !item.spell && item._type >= ITEM_WEAPON && item._type <= ITEM_CHARM; }

int slotFor(const Item& item) {
    if (item._type == ITEM_RING) {
        const Ptr<Item>& first = worn(RING_SLOT_1);
        const Ptr<Item>& second = worn(RING_SLOT_2);
        if (!first) return RING_SLOT_1;
        if (!second) return RING_SLOT_2;
        // With rings worth 12 and 7 worn, slot 9 is chosen, and a new ring worth 10 gains 3. Equal
        // rings give slot 8.
        return worth(*second) < worth(*first) ? RING_SLOT_2 : RING_SLOT_1;
    }
    if (item._type == ITEM_CHARM) return CHARM_SLOT;
    return item._type;
}

double gain(const Item& item) {
    if (!global::hero || !wearable(item)) return 0;
    const Ptr<Item>& now = worn(slotFor(item));
    // Negative when the worn item is better; an empty slot counts as 0.
    return worth(item) - (now ? worth(*now) : 0.0);
}

std::shared_ptr<Item> bestUpgrade() {
    if (!global::hero || !global::game_items) return nullptr;
    Ptr<Item> best;
    double bestGain = 0.5;  // a change that adds next to nothing is not worth the taps
    for (int type = ITEM_WEAPON; type <= ITEM_CHARM; ++type) {
        for (const Ptr<Item>& item : global::game_items->all_items[static_cast<std::size_t>(type)]) {
            if (!item || item->amount <= 0) continue;
            const double g = gain(*item);
            if (g > bestGain) {
                bestGain = g;
                best = item;
            }
        }
    }
    return best;
}

std::shared_ptr<Item> bestPurchase(int gold) {
    if (!global::hero || !global::game_items) return nullptr;
    Ptr<Item> best;
    double bestValue = 0;
    for (int type = ITEM_WEAPON; type <= ITEM_CHARM; ++type) {
        for (const Ptr<Item>& item : global::game_items->all_items[static_cast<std::size_t>(type)]) {
            if (!item || item->shop_amount <= 0 || item->amount > 0) continue;
            const int price = ShopRules::buyPrice(*item);
            const double g = gain(*item);
            if (price > gold || g < 1) continue;
            // Worth bought per gold, with a lift for large steps, so a big upgrade that the
            // purse allows beats a trinket that is merely cheap.
            const double value = g / (price + 20.0) + g * 0.001;
            if (value > bestValue) {
                bestValue = value;
                best = item;
            }
        }
    }
    if (best) return best;
    const auto& potions = global::game_items->all_items[ITEM_CONSUMABLE];
    // Walks from the end and takes the first match, so "largest" rests on the table running from
    // weak to strong.
    for (auto it = potions.rbegin(); it != potions.rend(); ++it) {
        const Ptr<Item>& potion = *it;
        if (potion && potion->hp_recover > 0 && potion->shop_amount > 0 && ShopRules::buyPrice(*potion) <= gold) return potion;
    }
    return nullptr;
}

std::int64_t potionHealing() {
    if (!global::game_items) return 0;
    std::int64_t total = 0;
    for (const Ptr<Item>& potion : global::game_items->all_items[ITEM_CONSUMABLE]) {
        if (potion && potion->amount > 0) total += static_cast<std::int64_t>(potion->amount) * potion->hp_recover;
    }
    return total;
}

std::shared_ptr<Item> wings() {
    if (!global::game_items) return nullptr;
    const auto& table = global::game_items->all_items[ITEM_WINGS];
    return table.size() > 1 && table[1] && table[1]->amount > 0 ? table[1] : nullptr;
}

}  // namespace app::BotGear
