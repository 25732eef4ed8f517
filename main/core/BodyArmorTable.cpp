/*
 * Supplies the body armour rows as one read-only list, built on the first call and handed out by
 * reference on each call after it. A row gives an item's rarity, price, bonuses and text, and a
 * bonus it does not name stays at the default of Item.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Body armour.
const std::vector<Item>& DataTables::armorBody() {
  // Designated initialisers must follow the order in which Item declares its fields, so a new
  // bonus goes into its place in the row, not at the end. Ids run from 1 to 16 without a gap,
  // which puts id 4 at index 3. Rarity does not rise with the id: it drops from 17 to 14 at id 4,
  // from 42 to 38 at id 8 and from 76 to 72 at id 13, so a search by rarity cannot stop at the
  // first larger value.
  static const std::vector<Item> rows = {
    {._id = 1, .item_name = "Cloth Shirt", .rarity = 5, .def = 2, .gold = 20, .desc = "A plain shirt of woven cloth."},
    {._id = 2, .item_name = "Leather Jacket", .rarity = 10, .def = 5, .gold = 50, .desc = "A jacket of thick leather."},
    {._id = 3, .item_name = "Hard Leather Vest", .rarity = 17, .def = 6, .gold = 100, .desc = "A vest of boiled, hardened leather."},
    {._id = 4, .item_name = "Chain Mail", .rarity = 14, .def = 10, .agi = 2, .maxHP = 10, .elemDef = {.fire = 15, .air = 10}, .gold = 350, .star = true, .desc = "A coat of fine, linked iron rings."},
    {._id = 5, .item_name = "Iron Breastplate", .rarity = 29, .def = 12, .gold = 200, .desc = "A breastplate of beaten iron."},
    {._id = 6, .item_name = "Plate Iron Armor", .rarity = 35, .def = 16, .elemDef = {.air = 10}, .gold = 350, .desc = "Heavy iron plates strapped together."},
    {._id = 7, .item_name = "Cloak", .rarity = 42, .def = 12, .agi = 2, .intel = 2, .maxMP = 5, .elemDef = {.fire = 5, .water = 15, .earth = 10}, .gold = 350, .desc = "A long cloak that wards off the elements."},
    {._id = 8, .item_name = "Barbarian Armor", .rarity = 38, .att = 6, .def = 18, .maxHP = 12, .elemDef = {.fire = 10}, .gold = 600, .star = true, .desc = "Rough fur and iron for fierce warriors."},
    {._id = 9, .item_name = "Steel Plate Armor", .rarity = 55, .def = 22, .elemDef = {.air = 10}, .gold = 500, .desc = "A full suit of steel plates."},
    {._id = 10, .item_name = "Assassin's Breastplate", .rarity = 63, .att = 5, .def = 29, .agi = 3, .elemDef = {.fire = 12, .water = 12, .earth = 12}, .gold = 650, .desc = "A dark breastplate that moves silently."},
    {._id = 11, .item_name = "Wizard Cloak", .rarity = 69, .def = 25, .agi = 3, .intel = 8, .maxMP = 15, .elemDef = {.fire = 20, .water = 10, .air = 20, .earth = 10}, .gold = 800, .desc = "A cloak stitched with runes of power."},
    {._id = 12, .item_name = "Mithril Armor", .rarity = 76, .def = 40, .maxHP = 25, .maxMP = 5, .elemDef = {.water = 20, .air = 20}, .gold = 1000, .desc = "Armor of light and shining mithril."},
    {._id = 13, .item_name = "Ancient Golden Armor", .rarity = 72, .att = 5, .def = 52, .intel = 2, .maxHP = 20, .elemDef = {.fire = 15, .water = 10, .earth = 10}, .gold = 1300, .star = true, .desc = "Golden armor from a forgotten age."},
    {._id = 14, .item_name = "Wizard Plate Armor", .rarity = 79, .def = 44, .agi = 3, .intel = 6, .maxMP = 20, .elemDef = {.fire = 10, .water = 10, .air = 10, .earth = 10}, .gold = 1300, .star = true, .desc = "Plate armor etched with wizard runes."},
    {._id = 15, .item_name = "Holy Armor", .rarity = 98, .def = 65, .agi = 2, .maxHP = 50, .elemDef = {.air = 30, .earth = 30}, .gold = 1300, .desc = "White armor blessed by the temple."},
    {._id = 16, .item_name = "Titanium Plate Armor", .rarity = 100, .def = 70, .maxHP = 20, .elemDef = {.water = 15, .air = 20}, .gold = 2500, .star = true, .desc = "Plate armor of flawless titanium."},
  };
  // The reference stays valid while the program runs, and pointers to rows do too, because the
  // const vector never grows.
  return rows;
}
