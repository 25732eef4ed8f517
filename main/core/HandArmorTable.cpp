/*
 * Supplies the fifteen rows of hand armour, which GameItems::fill copies into the table of
 * ITEM_HANDS. Lookup goes by position: if row 4 were deleted, id 5 would find the Silk Wristband,
 * whose own _id is 6. Since ids are kept in the save store, a new row belongs at the end, with the
 * next number.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Hand armour.
const std::vector<Item>& DataTables::armorHands() {
  // Neither rarity nor def climbs steadily with the id, so no code may treat the list as sorted by
  // them: rarity falls from 20 to 15 at id 3, from 69 to 65 at id 10 and from 95 to 90 at id 14.
  // Fields left out are 0, and the names inside elemDef must keep the order fire, water, air,
  // earth, as the outer fields keep that of Item. The Silver Gauntlets show a full set, 8, 8, 4
  // and 4, for which ElementValues::total gives 24.
  static const std::vector<Item> rows = {
    {._id = 1, .item_name = "Leather Gloves", .rarity = 15, .def = 3, .gold = 20, .desc = "A pair of soft leather gloves."},
    {._id = 2, .item_name = "Iron Gauntlets", .rarity = 20, .att = 1, .def = 5, .gold = 60, .desc = "Gauntlets of plain, heavy iron."},
    {._id = 3, .item_name = "Brass Knuckles", .rarity = 15, .att = 5, .def = 3, .gold = 350, .star = true, .desc = "Brass rings that make each punch hurt."},
    {._id = 4, .item_name = "Steel Gauntlets", .rarity = 30, .att = 3, .def = 7, .gold = 200, .desc = "Gauntlets of strong, bright steel."},
    {._id = 5, .item_name = "Hardened Leather Gloves", .rarity = 35, .def = 6, .elemDef = {.fire = 10}, .gold = 280, .desc = "Hard leather gloves that resist heat."},
    {._id = 6, .item_name = "Silk Wristband", .rarity = 40, .def = 5, .agi = 6, .elemDef = {.water = 8}, .gold = 350, .desc = "A silk band that keeps the hands quick."},
    {._id = 7, .item_name = "Silver Gauntlets", .rarity = 45, .att = 5, .def = 9, .maxMP = 5, .elemDef = {.fire = 8, .water = 8, .air = 4, .earth = 4}, .gold = 700, .star = true, .desc = "Shining gauntlets of pure silver."},
    {._id = 8, .item_name = "Mithril Gauntlets", .rarity = 62, .att = 7, .def = 12, .agi = 2, .maxHP = 8, .gold = 500, .desc = "Light gauntlets of mithril links."},
    {._id = 9, .item_name = "Barbarian Gloves", .rarity = 69, .att = 10, .def = 14, .elemDef = {.air = 5, .earth = 15}, .gold = 600, .desc = "Fur-lined gloves for a strong grip."},
    {._id = 10, .item_name = "Archer Gloves", .rarity = 65, .def = 8, .agi = 4, .intel = 2, .elemDef = {.fire = 5, .air = 12}, .gold = 1250, .star = true, .desc = "Fine gloves for a steady aim."},
    {._id = 11, .item_name = "Ancient Bronze Gauntlets", .rarity = 81, .att = 8, .def = 15, .maxHP = 23, .maxMP = 7, .elemDef = {.fire = 15, .earth = 5}, .gold = 900, .desc = "Bronze gauntlets from a forgotten age."},
    {._id = 12, .item_name = "Gold-Plated Gauntlets", .rarity = 90, .att = 5, .def = 21, .elemDef = {.fire = 20}, .gold = 1550, .star = true, .desc = "Gauntlets plated with bright gold."},
    {._id = 13, .item_name = "Thick Rubber Gloves", .rarity = 95, .att = 3, .def = 25, .maxHP = 20, .elemDef = {.water = 50}, .gold = 1200, .desc = "Thick gloves that keep water out."},
    {._id = 14, .item_name = "Gladiator Gauntlets", .rarity = 90, .att = 11, .def = 31, .intel = 2, .maxHP = 36, .elemDef = {.fire = 25}, .gold = 1700, .star = true, .desc = "Spiked gauntlets made for the arena."},
    {._id = 15, .item_name = "Titanium Gauntlets", .rarity = 105, .att = 5, .def = 35, .agi = 1, .intel = 1, .maxHP = 40, .maxMP = 5, .elemDef = {.water = 15, .air = 10}, .gold = 1600, .desc = "Gauntlets of flawless titanium."},
  };
  // Callers get the shared rows as const; counts belong in the catalogue's copies.
  return rows;
}
