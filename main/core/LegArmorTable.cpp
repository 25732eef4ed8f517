/*
 * Builds the leg-armour catalogue once, on the first call to its one accessor, and hands the same
 * read-only list to each later caller. A row is plain data: an id, a name, the figures it sets and
 * a description. Ids run from 1 to 13 without a gap, so id n stands at index n - 1, and a new row
 * belongs at the end with the next id.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Leg armour.
const std::vector<Item>& DataTables::armorLegs() {
  // A designated initialiser must name fields in the order Item declares them, so att goes before
  // def and elemDef before gold; a swapped pair does not compile. A field left out takes its
  // default: row 10 sets agi and intel but leaves maxHP alone. Rows follow id, not rarity: row 8
  // has 45 after row 7's 49.
  static const std::vector<Item> rows = {
    {._id = 1, .item_name = "Weathered Work Pants", .rarity = 6, .def = 3, .gold = 30, .desc = "Old work pants, worn thin."},
    {._id = 2, .item_name = "Thick Work Pants", .rarity = 11, .def = 5, .gold = 80, .desc = "Work pants of thick, rough cloth."},
    {._id = 3, .item_name = "Iron Plate Legs", .rarity = 16, .def = 8, .gold = 150, .desc = "Iron plates that guard the legs."},
    {._id = 4, .item_name = "Steel Plate Legs", .rarity = 18, .def = 12, .maxHP = 10, .gold = 400, .star = true, .desc = "Steel plates that guard the legs."},
    {._id = 5, .item_name = "Silver Plate Legs", .rarity = 33, .def = 18, .intel = 3, .maxMP = 10, .elemDef = {.water = 12, .air = 12}, .gold = 300, .desc = "Silver plates that guard the legs."},
    {._id = 6, .item_name = "Warrior's Plate Legs", .rarity = 41, .att = 5, .def = 20, .gold = 400, .desc = "Heavy leg plates of a seasoned warrior."},
    {._id = 7, .item_name = "Mage Pants", .rarity = 49, .def = 15, .intel = 7, .maxMP = 10, .elemDef = {.fire = 11, .water = 21, .air = 21, .earth = 16}, .gold = 500, .desc = "Robe pants woven with protective magic."},
    {._id = 8, .item_name = "Gladiator Plate Legs", .rarity = 45, .att = 5, .def = 26, .maxHP = 15, .elemDef = {.fire = 14}, .gold = 800, .star = true, .desc = "Leg plates made for the arena."},
    {._id = 9, .item_name = "Mithril Plate Legs", .rarity = 63, .def = 30, .elemDef = {.water = 18}, .gold = 650, .desc = "Light leg plates of mithril."},
    {._id = 10, .item_name = "Assassin's Plate Legs", .rarity = 70, .att = 7, .def = 34, .agi = 5, .intel = 2, .elemDef = {.fire = 9, .water = 9, .air = 9, .earth = 9}, .gold = 800, .desc = "Dark leg plates that move silently."},
    {._id = 11, .item_name = "Golem Leg Armor", .rarity = 70, .def = 40, .elemDef = {.earth = 50}, .gold = 1000, .star = true, .desc = "Leg armor hewn from a golem's stone."},
    {._id = 12, .item_name = "Golden Plate Legs", .rarity = 90, .def = 45, .intel = 3, .elemDef = {.fire = 13, .air = 11}, .gold = 1050, .desc = "Leg plates of polished gold."},
    {._id = 13, .item_name = "Titanium Plate Legs", .rarity = 89, .def = 50, .maxHP = 20, .maxMP = 5, .elemDef = {.water = 20, .air = 20}, .gold = 1400, .star = true, .desc = "Leg plates of flawless titanium."},
  };
  // The static outlives the call, so the reference stays good; storing the result by value would
  // copy all 13 rows.
  return rows;
}
