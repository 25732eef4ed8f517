/*
 * Provides the weapon catalogue, 23 Item rows created at the first call and lent to callers by
 * const reference. Each row sets att, and the other bonuses appear only where a weapon has them;
 * no row sets elemDef. The ids have no gaps and match the row order, so inserting a row in the
 * middle and renumbering would make any stored id mean a different weapon.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Weapons, worn in the weapon slot.
const std::vector<Item>& DataTables::weapons() {
  // A higher id does not promise a stronger, rarer or dearer weapon. Attack drops from 85 at row
  // 15 to 50 at row 16, which has intel 15 and maxMP 20 instead; rarity drops from 48 at row 10 to
  // 40 at row 11; and price drops from 400 at row 4 to 50 at row 5, though both have att 15. Rows
  // 19, 20 and 21 share rarity 95, so rarity does not single out a row. Code that needs an order
  // by one of these figures has to sort for itself.
  static const std::vector<Item> rows = {
    {._id = 1, .item_name = "Knife", .rarity = 1, .att = 3, .gold = 5, .desc = "A small blade for close work."},
    {._id = 2, .item_name = "Iron Shortsword", .rarity = 4, .att = 5, .gold = 10, .desc = "A short, plain sword of iron."},
    {._id = 3, .item_name = "Cutlass", .rarity = 10, .att = 8, .agi = 1, .gold = 20, .desc = "A curved blade, quick in the hand."},
    {._id = 4, .item_name = "Broadsword", .rarity = 10, .att = 15, .def = 5, .gold = 400, .star = true, .desc = "A wide blade that also turns blows aside."},
    {._id = 5, .item_name = "Steel Longsword", .rarity = 15, .att = 15, .gold = 50, .desc = "A long sword of well-tempered steel."},
    {._id = 6, .item_name = "Katana", .rarity = 32, .att = 25, .agi = 4, .elemAtt = {.water = 5, .earth = 5}, .gold = 100, .desc = "A keen, light blade from a far land."},
    {._id = 7, .item_name = "Steel Scimitar", .rarity = 35, .att = 30, .gold = 600, .star = true, .desc = "A sweeping steel blade with a cruel edge."},
    {._id = 8, .item_name = "Gladiator Sword", .rarity = 38, .att = 37, .gold = 225, .desc = "A heavy sword made for the arena."},
    {._id = 9, .item_name = "Mithril Longsword", .rarity = 42, .att = 45, .intel = 2, .gold = 350, .desc = "A long blade of light, bright mithril."},
    {._id = 10, .item_name = "Gust Blade", .rarity = 48, .att = 45, .elemAtt = {.air = 25}, .gold = 400, .desc = "A blade that cuts with the wind itself."},
    {._id = 11, .item_name = "Rock Smasher", .rarity = 40, .att = 50, .def = 3, .elemAtt = {.earth = 25}, .gold = 800, .star = true, .desc = "A stone club that cracks rock and bone."},
    {._id = 12, .item_name = "Fire Cutlass", .rarity = 55, .att = 55, .agi = 3, .intel = 3, .elemAtt = {.fire = 30}, .gold = 650, .desc = "A curved blade that glows with flame."},
    {._id = 13, .item_name = "Dragon Slayer", .rarity = 64, .att = 70, .gold = 750, .desc = "A great sword forged to fell dragons."},
    {._id = 14, .item_name = "Aqua Blade", .rarity = 64, .att = 65, .elemAtt = {.water = 20}, .gold = 800, .desc = "A blue blade that flows like water."},
    {._id = 15, .item_name = "Ruby Sword", .rarity = 65, .att = 85, .intel = 2, .maxHP = 15, .elemAtt = {.fire = 15}, .gold = 1300, .star = true, .desc = "A sword set with a burning red ruby."},
    {._id = 16, .item_name = "Witch Sword", .rarity = 70, .att = 50, .intel = 15, .maxMP = 20, .elemAtt = {.fire = 5, .water = 5, .air = 5, .earth = 5}, .gold = 1200, .desc = "A dark blade that hums with magic."},
    {._id = 17, .item_name = "Diamond Warblade", .rarity = 87, .att = 100, .def = 5, .maxHP = 30, .maxMP = 5, .gold = 1400, .desc = "A war blade edged with hard diamond."},
    {._id = 18, .item_name = "Nature Knife", .rarity = 80, .att = 90, .agi = 7, .elemAtt = {.air = 10, .earth = 10}, .gold = 1500, .star = true, .desc = "A green blade shaped by wind and earth."},
    {._id = 19, .item_name = "Blood Bringer", .rarity = 95, .att = 120, .maxHP = 25, .gold = 2000, .desc = "A red blade that thirsts for battle."},
    {._id = 20, .item_name = "Titanium Shortsword", .rarity = 95, .att = 135, .gold = 1200, .desc = "A short blade of hard, light titanium."},
    {._id = 21, .item_name = "Titanium Longsword", .rarity = 95, .att = 150, .gold = 2300, .star = true, .desc = "A long blade of flawless titanium."},
    {._id = 22, .item_name = "Annihilator", .rarity = 115, .att = 160, .gold = 3000, .desc = "A huge blade that leaves nothing standing."},
    {._id = 23, .item_name = "Blade of the Chosen", .rarity = 200, .att = 200, .maxHP = 80, .maxMP = 50, .elemAtt = {.fire = 10, .water = 10, .air = 10, .earth = 10}, .gold = 6000, .star = true, .desc = "The legendary sword of the chosen hero."},
  };
  // The first call pays for building the strings and rows, and later calls only return the
  // reference. The language runs that build once even if two threads arrive together.
  return rows;
}
