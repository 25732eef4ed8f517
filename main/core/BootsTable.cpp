/*
 * Supplies the footwear rows in the same way as the body armour: a function-local list made once,
 * then shared by reference. Its ids start again at 1, so an id names an item only together with
 * its table.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Footwear.
const std::vector<Item>& DataTables::armorBoots() {
  // Elemental values count in hundredths in the battle arithmetic: the 15 fire attack of id 9 is
  // worth 0.15 on a fire factor, and 20 fire defence takes 0.20 off one. Rarity is neither sorted
  // nor unique here: ids 2 and 4 both have 12, and id 11 has 67 after the 68 of id 10. A lookup by
  // rarity must therefore allow for several matches and visit every row.
  static const std::vector<Item> rows = {
    {._id = 1, .item_name = "Leather Boots", .rarity = 7, .def = 3, .gold = 30, .desc = "A pair of simple leather boots."},
    {._id = 2, .item_name = "Work Boots", .rarity = 12, .def = 5, .elemDef = {.earth = 8}, .gold = 50, .desc = "Heavy boots for work in the earth."},
    {._id = 3, .item_name = "Iron Boots", .rarity = 17, .def = 7, .gold = 100, .desc = "Boots of heavy iron."},
    {._id = 4, .item_name = "Steel Mage Shoes", .rarity = 12, .def = 5, .intel = 2, .maxMP = 8, .gold = 500, .star = true, .desc = "Steel shoes enchanted by a mage."},
    {._id = 5, .item_name = "Steel Fighter Boots", .rarity = 28, .att = 3, .def = 10, .elemDef = {.air = 7}, .gold = 250, .desc = "Strong steel boots for a fighter."},
    {._id = 6, .item_name = "Shiny Knight's Boots", .rarity = 25, .att = 5, .def = 14, .maxHP = 15, .gold = 600, .star = true, .desc = "Polished boots of the king's knights."},
    {._id = 7, .item_name = "Wizard Shoes", .rarity = 42, .def = 16, .intel = 6, .maxMP = 10, .gold = 400, .desc = "Soft shoes woven with magic."},
    {._id = 8, .item_name = "Thief Shoes", .rarity = 48, .att = 8, .def = 12, .agi = 4, .elemDef = {.fire = 9}, .gold = 500, .desc = "Quiet shoes for quick feet."},
    {._id = 9, .item_name = "Magma Boots", .rarity = 57, .att = 6, .def = 18, .elemAtt = {.fire = 15}, .elemDef = {.fire = 20, .earth = 10}, .gold = 750, .desc = "Boots forged in the heat of magma."},
    {._id = 10, .item_name = "Mithril Boots", .rarity = 68, .def = 25, .elemAtt = {.water = 5}, .elemDef = {.water = 15, .air = 5}, .gold = 1000, .desc = "Light boots of mithril links."},
    {._id = 11, .item_name = "Ogre Boots", .rarity = 67, .att = 10, .def = 30, .elemAtt = {.earth = 5}, .elemDef = {.earth = 25}, .gold = 1450, .star = true, .desc = "Huge boots made from an ogre's hide."},
    {._id = 12, .item_name = "Golden Boots", .rarity = 86, .att = 5, .def = 40, .agi = 2, .maxHP = 40, .maxMP = 5, .elemDef = {.fire = 10, .air = 10}, .gold = 1250, .desc = "Boots of polished gold."},
    {._id = 13, .item_name = "Titanium Boots", .rarity = 89, .def = 46, .agi = 2, .maxHP = 35, .maxMP = 10, .elemDef = {.fire = 15, .water = 15, .air = 15, .earth = 10}, .gold = 1800, .star = true, .desc = "Boots of flawless titanium."},
  };
  return rows;
}
