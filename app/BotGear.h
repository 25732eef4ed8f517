#pragma once
#include <cstdint>
#include <memory>

struct Item;

namespace app {

// The player bot's judgement of things to wear and buy: one worth for an item's bonuses, the
// slot an item would go into, and what in the pack or the merchant's stock is worth having.
namespace BotGear {

// How much an item's bonuses help in a fight; attack and defence count most.
double worth(const Item& item);
// Whether the item is worn in a slot at all (weapons to charms).
bool wearable(const Item& item);
// The slot the bot would put the item into: its type's, the weaker ring slot, or the charm slot.
int slotFor(const Item& item);
// What putting the item on would add, over what its slot holds now.
double gain(const Item& item);
// The pack item whose wearing adds most, if any adds at all.
std::shared_ptr<Item> bestUpgrade();
// The stock item most worth its price that the gold pays for: an upgrade first, else the
// largest health potion, else nothing.
std::shared_ptr<Item> bestPurchase(int gold);
// HP the potions in the pack would give back, all drunk; wide, since a store may hold a
// billion of a potion.
std::int64_t potionHealing();
// The Escape Wings when the pack holds a pair.
std::shared_ptr<Item> wings();

}  // namespace BotGear

}  // namespace app
