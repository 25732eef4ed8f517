/*
 * Supplies the fifteen helmet rows, which GameItems::fill copies into the table of ITEM_HEAD,
 * giving it sixteen entries with the empty one at 0. The copies get their _type there, while the
 * rows keep 0. Names matter beyond display: GameItems::findByName returns the first match in type
 * order, so a helmet must not share its name with an item of another table.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Helmets.
const std::vector<Item>& DataTables::armorHead() {
  // Each _id must equal the row's place counted from 1. The artifacts at ids 5, 9 and 12 break the
  // rise of rarity: the Wizard's Hat has 10 after the Iron Helmet's 29, so a search by floor has
  // to look at every row. Only the Barbarian Helmet adds attack, 8, and no row sets elemAtt. The
  // Silver Helmet's elemDef of 8 in each element makes a total of 32.
  static const std::vector<Item> rows = {
    {._id = 1, .item_name = "Cap", .rarity = 10, .def = 1, .gold = 30, .desc = "A simple cloth cap."},
    {._id = 2, .item_name = "Leather Hat", .rarity = 15, .def = 4, .gold = 50, .desc = "A hat of tough, tanned leather."},
    {._id = 3, .item_name = "Leather Cowl", .rarity = 21, .def = 5, .maxHP = 8, .gold = 70, .desc = "A leather hood that guards the neck."},
    {._id = 4, .item_name = "Iron Helmet", .rarity = 29, .def = 7, .elemDef = {.air = 8}, .gold = 150, .desc = "A solid helmet of iron."},
    {._id = 5, .item_name = "Wizard's Hat", .rarity = 10, .def = 5, .intel = 5, .maxMP = 10, .elemDef = {.fire = 5, .water = 10, .air = 5, .earth = 5}, .gold = 400, .star = true, .desc = "A pointed hat woven with old magic."},
    {._id = 6, .item_name = "Knight's Helm", .rarity = 44, .def = 13, .maxHP = 20, .gold = 250, .desc = "A full helm worn by the king's knights."},
    {._id = 7, .item_name = "Thief Bandana", .rarity = 52, .def = 11, .agi = 8, .elemDef = {.fire = 12}, .gold = 300, .desc = "A light bandana that keeps you quick."},
    {._id = 8, .item_name = "Silver Helmet", .rarity = 57, .def = 19, .maxHP = 15, .maxMP = 5, .elemDef = {.fire = 8, .water = 8, .air = 8, .earth = 8}, .gold = 500, .desc = "A shining helmet of pure silver."},
    {._id = 9, .item_name = "Barbarian Helmet", .rarity = 45, .att = 8, .def = 24, .maxHP = 30, .gold = 1000, .star = true, .desc = "A horned helmet for fierce warriors."},
    {._id = 10, .item_name = "Orcish Helm", .rarity = 68, .def = 30, .elemDef = {.air = 20}, .gold = 750, .desc = "A heavy helm of rough orcish iron."},
    {._id = 11, .item_name = "Stone Helm", .rarity = 74, .def = 35, .elemDef = {.earth = 35}, .gold = 900, .desc = "A helm carved from living stone."},
    {._id = 12, .item_name = "Crystal Helm", .rarity = 69, .def = 39, .agi = 2, .intel = 7, .elemDef = {.water = 30, .earth = 30}, .gold = 1600, .star = true, .desc = "A helm of clear, glittering crystal."},
    {._id = 13, .item_name = "Ancient Golden Helm", .rarity = 88, .def = 45, .intel = 3, .elemDef = {.fire = 25, .water = 5, .air = 10}, .gold = 1050, .desc = "A golden helm from a forgotten age."},
    {._id = 14, .item_name = "Titanium Round Helm", .rarity = 93, .def = 51, .agi = 2, .maxHP = 45, .elemDef = {.fire = 7, .water = 7, .air = 7, .earth = 7}, .gold = 1300, .desc = "A round helm of light titanium."},
    {._id = 15, .item_name = "Titanium Full Helm", .rarity = 100, .def = 55, .agi = 2, .maxHP = 50, .maxMP = 10, .gold = 2500, .star = true, .desc = "A titanium helm that covers the face."},
  };
  return rows;
}
