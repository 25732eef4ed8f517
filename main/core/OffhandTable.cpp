/*
 * Supplies the off-hand catalogue as one shared read-only list, made when it is first asked for.
 * Shields and blades share the list and the same Item fields, with no field here that marks which
 * is which; only their figures and names differ. The blades are ids 6, 8 and 11.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Off-hand items: shields give defence, the three blades attack.
const std::vector<Item>& DataTables::offhand() {
  // The split between defence and attack is not strict: row 4 is a shield with att 2, and row 11
  // is a blade with def 5. Code that tells the two apart by a zero att or def would misjudge both.
  // Only rows 8 and 11 set elemAtt, in both cases air.
  static const std::vector<Item> rows = {
    {._id = 1, .item_name = "Bark Shield", .rarity = 3, .def = 4, .gold = 30, .desc = "A rough shield of thick tree bark."},
    {._id = 2, .item_name = "Wood Shield", .rarity = 9, .def = 6, .gold = 80, .desc = "A sturdy shield of planed wood."},
    {._id = 3, .item_name = "Iron Shield", .rarity = 18, .def = 10, .gold = 120, .desc = "A plain shield of hammered iron."},
    {._id = 4, .item_name = "Goblin Shield", .rarity = 12, .att = 2, .def = 14, .gold = 400, .star = true, .desc = "A spiked shield taken from a goblin."},
    {._id = 5, .item_name = "Round Shield", .rarity = 30, .def = 19, .elemDef = {.air = 10}, .gold = 300, .desc = "A round shield that breaks the wind."},
    {._id = 6, .item_name = "Hidden Dagger", .rarity = 37, .att = 15, .gold = 300, .desc = "A small dagger held in the off hand."},
    {._id = 7, .item_name = "Bronze Shield", .rarity = 45, .def = 25, .elemDef = {.fire = 10}, .gold = 450, .desc = "A bronze shield that holds back flame."},
    {._id = 8, .item_name = "Thief Knife", .rarity = 43, .att = 23, .elemAtt = {.air = 5}, .gold = 1000, .star = true, .desc = "A quick knife favoured by thieves."},
    {._id = 9, .item_name = "Steel Knight's Shield", .rarity = 67, .def = 32, .elemDef = {.fire = 12}, .gold = 600, .desc = "A knight's shield of polished steel."},
    {._id = 10, .item_name = "Steel Tower Shield", .rarity = 62, .def = 38, .elemDef = {.earth = 15}, .gold = 1200, .star = true, .desc = "A tall steel shield, firm as a wall."},
    {._id = 11, .item_name = "Ninja Knife", .rarity = 78, .att = 30, .def = 5, .elemAtt = {.air = 10}, .gold = 800, .desc = "A thin knife thrown like the wind."},
    {._id = 12, .item_name = "Orcish Shield", .rarity = 88, .def = 45, .elemDef = {.fire = 10, .air = 10}, .gold = 800, .desc = "A crude, heavy shield of orcish make."},
    {._id = 13, .item_name = "Titanium Shield", .rarity = 89, .def = 60, .elemDef = {.water = 15, .air = 20}, .gold = 1600, .star = true, .desc = "A light shield of unbreakable titanium."},
  };
  // Callers share this one const vector, so a change for a single quest has to be made on a copy
  // of the row.
  return rows;
}
