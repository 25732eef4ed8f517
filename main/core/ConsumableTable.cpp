/*
 * Supplies the six consumable rows that GameItems::fill copies into the table of ITEM_CONSUMABLE,
 * where a row's position becomes its lookup id.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Potions and ethers, used up from the pack.
const std::vector<Item>& DataTables::consumables() {
  // Ids 1 to 3 set only hp_recover and 4 to 6 only mp_recover; the field left out stays 0, so id 2
  // recovers 150 HP and 0 MP.
  static const std::vector<Item> rows = {
    {._id = 1, .item_name = "Small Health Potion", .hp_recover = 50, .rarity = 30, .gold = 350, .desc = "Recovers 50 HP."},
    {._id = 2, .item_name = "Health Potion", .hp_recover = 150, .rarity = 55, .gold = 900, .desc = "Recovers 150 HP."},
    {._id = 3, .item_name = "Large Health Potion", .hp_recover = 250, .rarity = 80, .gold = 1250, .desc = "Recovers 250 HP."},
    {._id = 4, .item_name = "Small Ether", .mp_recover = 10, .rarity = 40, .gold = 175, .desc = "Restores 10 MP."},
    {._id = 5, .item_name = "Ether", .mp_recover = 25, .rarity = 65, .gold = 400, .desc = "Restores 25 MP."},
    {._id = 6, .item_name = "Large Ether", .mp_recover = 50, .rarity = 90, .gold = 750, .desc = "Restores 50 MP."},
  };
  return rows;
}
