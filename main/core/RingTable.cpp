/*
 * Keeps the ring catalogue, a list of 20 Item rows built on first use and then shared by
 * reference. Building inside the function, not at file level, means that a caller running during
 * the start-up of another file still gets a filled list. Ids count from 1 in this table as they do
 * in the weapon, off-hand and leg tables, so an id names an item only together with its table: id
 * 1 is a Bronze Ring here and a Knife among the weapons.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Rings, worn in either ring slot; they act only through their bonuses.
const std::vector<Item>& DataTables::rings() {
  // elemAtt and elemDef are separate sets of four elements, and a row may fill either, both or
  // neither: row 3 sets earth to 5 in the first and 8 in the second, while row 10 sets none.
  // Inside the braces the order is fire, water, air, earth, and an element left out keeps its
  // default. Neither rarity nor price can be taken as sorted: rarity falls from 17 to 13 between
  // rows 4 and 5, and gold falls from 2000 to 1300 between rows 12 and 13. Not every ring has def
  // either; rows 8 and 9 leave it out.
  static const std::vector<Item> rows = {
    {._id = 1, .item_name = "Bronze Ring", .rarity = 5, .def = 2, .gold = 50, .desc = "A plain band of bronze."},
    {._id = 2, .item_name = "Silver Ring", .rarity = 9, .def = 3, .intel = 2, .maxMP = 3, .gold = 100, .desc = "A simple band of silver."},
    {._id = 3, .item_name = "Stone Ring", .rarity = 13, .att = 1, .def = 4, .elemAtt = {.earth = 5}, .elemDef = {.earth = 8}, .gold = 150, .desc = "A ring cut from a single stone."},
    {._id = 4, .item_name = "Gold Ring", .rarity = 17, .def = 5, .maxHP = 8, .gold = 250, .desc = "A heavy band of gold."},
    {._id = 5, .item_name = "Engraved Silver Ring", .rarity = 13, .att = 3, .def = 6, .intel = 3, .maxMP = 5, .elemDef = {.fire = 5, .water = 5, .air = 5, .earth = 5}, .gold = 400, .star = true, .desc = "A silver ring engraved with runes."},
    {._id = 6, .item_name = "Ivory Ring", .rarity = 29, .att = 5, .def = 5, .maxHP = 14, .maxMP = 5, .elemDef = {.fire = 5, .air = 10}, .gold = 450, .desc = "A ring carved from white ivory."},
    {._id = 7, .item_name = "Obsidian Ring", .rarity = 35, .att = 2, .def = 5, .maxHP = 6, .maxMP = 2, .elemDef = {.fire = 10, .water = 5, .earth = 10}, .gold = 580, .desc = "A ring of black volcanic glass."},
    {._id = 8, .item_name = "Water Ring", .rarity = 32, .maxHP = 18, .maxMP = 5, .elemAtt = {.water = 20}, .elemDef = {.water = 40}, .gold = 600, .star = true, .desc = "A blue ring that ripples like water."},
    {._id = 9, .item_name = "Mage Ring", .rarity = 46, .intel = 10, .maxMP = 10, .elemDef = {.fire = 10, .water = 10, .air = 10, .earth = 10}, .gold = 750, .desc = "A ring worn by mages of old."},
    {._id = 10, .item_name = "Mithril Ring", .rarity = 40, .def = 10, .maxHP = 20, .gold = 850, .star = true, .desc = "A light band of bright mithril."},
    {._id = 11, .item_name = "Blast Ring", .rarity = 56, .att = 8, .def = 5, .elemAtt = {.fire = 25}, .elemDef = {.fire = 25}, .gold = 1000, .desc = "A red ring that crackles with fire."},
    {._id = 12, .item_name = "Diamond Ring", .rarity = 61, .def = 3, .maxMP = 3, .elemDef = {.air = 15}, .gold = 2000, .desc = "A ring set with a flawless diamond."},
    {._id = 13, .item_name = "Deadly Ring", .rarity = 55, .att = 16, .def = 9, .maxHP = 20, .elemDef = {.fire = 10, .earth = 10}, .gold = 1300, .star = true, .desc = "A black ring that brings death."},
    {._id = 14, .item_name = "Feather Ring", .rarity = 70, .def = 5, .agi = 4, .intel = 4, .maxMP = 6, .elemAtt = {.air = 20}, .elemDef = {.air = 30}, .gold = 1300, .desc = "A ring as light as a feather."},
    {._id = 15, .item_name = "Platinum Power Ring", .rarity = 74, .att = 15, .def = 11, .maxHP = 25, .gold = 1500, .desc = "A platinum ring that swells with power."},
    {._id = 16, .item_name = "Warlock's Ring", .rarity = 80, .def = 8, .intel = 6, .maxHP = 8, .maxMP = 15, .elemAtt = {.fire = 5, .water = 5}, .elemDef = {.fire = 10, .water = 5, .air = 5, .earth = 10}, .gold = 1650, .desc = "A dark ring worn by a warlock."},
    {._id = 17, .item_name = "Titan Ring", .rarity = 86, .att = 15, .def = 12, .elemAtt = {.earth = 20}, .elemDef = {.earth = 40}, .gold = 1800, .desc = "A huge ring made for a titan."},
    {._id = 18, .item_name = "Dragon Scale Ring", .rarity = 96, .att = 13, .def = 15, .maxHP = 30, .maxMP = 10, .elemAtt = {.fire = 10, .air = 10, .earth = 5}, .elemDef = {.fire = 30, .water = 10, .air = 10, .earth = 5}, .gold = 2000, .desc = "A ring made from a dragon's scale."},
    {._id = 19, .item_name = "Assassin Ring", .rarity = 105, .att = 17, .def = 6, .agi = 10, .elemAtt = {.fire = 5, .water = 5, .air = 5, .earth = 5}, .elemDef = {.air = 15}, .gold = 2100, .desc = "A thin ring worn by assassins."},
    {._id = 20, .item_name = "Mega Ring", .rarity = 105, .att = 14, .def = 7, .agi = 3, .intel = 3, .maxHP = 20, .maxMP = 10, .elemAtt = {.fire = 3, .water = 3, .air = 3, .earth = 3}, .elemDef = {.fire = 7, .water = 7, .air = 7, .earth = 7}, .gold = 3000, .star = true, .desc = "A ring that holds every kind of power."},
  };
  // Pointers to these rows stay valid until the program ends, since the const vector cannot grow
  // and move them.
  return rows;
}
