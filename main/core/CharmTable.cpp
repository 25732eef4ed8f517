/*
 * Holds the twenty charm rows, built on the first call and handed out by const reference.
 * GameItems::fill copies them one after another behind an empty entry 0, so a row's place in the
 * list, not its _id, decides which id finds it. The rows leave _type at its default 0, which is
 * also ITEM_CONSUMABLE; only the copies made by fill carry ITEM_CHARM.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Charms, worn in the charm slot. Ids 8 to 15 act through their bonuses; the others switch on a rule (CharmRules).
const std::vector<Item>& DataTables::charms() {
  // Row n must carry _id n without a gap: the named constants cover 1 to 7 and 16 to 20, and the
  // literals 8 to 15 fill the space between. A rule charm sets no bonus field, so the percentage
  // in its desc is only text, and editing it changes no number in the record. An elemental amulet
  // holds its effect in the row: id 8 gives def 5 and elemDef.water 15, its greater form, id 12,
  // gives 8 and 40, and the other elements stay 0.
  static const std::vector<Item> rows = {
    {._id = CHARM_DAMAGE_UP_10, .item_name = "Amulet of Might", .rarity = 30, .gold = 400, .desc = "Increases damage by 10 percent."},
    {._id = CHARM_ENEMY_AGI_DOWN_5, .item_name = "Amulet of Hesitation", .rarity = 35, .gold = 400, .desc = "Decreases enemy agility by 5."},
    {._id = CHARM_GOLD_UP_10, .item_name = "Amulet of Wealth", .rarity = 50, .gold = 500, .desc = "Gold gained from monsters plus 10 percent."},
    {._id = CHARM_GOLD_UP_25, .item_name = "Amulet of Riches", .rarity = 40, .gold = 2000, .star = true, .desc = "Gold gained from monsters plus 25 percent."},
    {._id = CHARM_GOLD_UP_50, .item_name = "Amulet of Alchemy", .rarity = 110, .gold = 4000, .star = true, .desc = "Gold gained from monsters plus 50 percent."},
    {._id = CHARM_MP_COST_DOWN_40, .item_name = "Amulet of Efficiency", .rarity = 70, .gold = 1500, .star = true, .desc = "MP use in battle minus 40 percent."},
    {._id = CHARM_MP_COST_DOWN_15, .item_name = "Amulet of Magic", .rarity = 50, .gold = 600, .desc = "MP use in battle minus 15 percent."},
    {._id = 8, .item_name = "Water Amulet", .rarity = 40, .def = 5, .elemDef = {.water = 15}, .gold = 750, .desc = "Offers protection against water."},
    {._id = 9, .item_name = "Fire Amulet", .rarity = 40, .def = 5, .elemDef = {.fire = 15}, .gold = 750, .desc = "Offers protection against fire."},
    {._id = 10, .item_name = "Earth Amulet", .rarity = 40, .def = 5, .elemDef = {.earth = 15}, .gold = 750, .desc = "Offers protection against earth."},
    {._id = 11, .item_name = "Air Amulet", .rarity = 40, .def = 5, .elemDef = {.air = 15}, .gold = 750, .desc = "Offers protection against air."},
    {._id = 12, .item_name = "Greater Water Amulet", .rarity = 75, .def = 8, .elemDef = {.water = 40}, .gold = 2000, .star = true, .desc = "Offers great protection against water."},
    {._id = 13, .item_name = "Greater Fire Amulet", .rarity = 75, .def = 8, .elemDef = {.fire = 40}, .gold = 2000, .star = true, .desc = "Offers great protection against fire."},
    {._id = 14, .item_name = "Greater Earth Amulet", .rarity = 75, .def = 8, .elemDef = {.earth = 40}, .gold = 2000, .star = true, .desc = "Offers great protection against earth."},
    {._id = 15, .item_name = "Greater Air Amulet", .rarity = 75, .def = 8, .elemDef = {.air = 40}, .gold = 2000, .star = true, .desc = "Offers great protection against air."},
    {._id = CHARM_DAMAGE_TAKEN_DOWN_10, .item_name = "Amulet of Fright", .rarity = 20, .gold = 1000, .desc = "Enemy's attack damage minus 10%."},
    {._id = CHARM_DAMAGE_GAMBLE_50, .item_name = "Gambler's Amulet", .rarity = 65, .gold = 1234, .star = true, .desc = "Increases OR decreases damage done by 50%."},
    {._id = CHARM_PRICES_DOWN_20, .item_name = "Amulet of Charisma", .rarity = 80, .gold = 6000, .star = true, .desc = "Shop prices minus 20 percent."},
    {._id = CHARM_INSTANT_KILL_10, .item_name = "Ninja Amulet", .rarity = 25, .gold = 1800, .star = true, .desc = "Grants an instant kill chance of 10 percent."},
    {._id = CHARM_INSTANT_KILL_20, .item_name = "Assassin's Amulet", .rarity = 105, .gold = 2500, .desc = "Grants an instant kill chance of 20 percent."},
  };
  // The vector is static, so the reference outlives the call and later calls return the same rows
  // without rebuilding them.
  return rows;
}
