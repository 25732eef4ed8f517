/*
 * Supplies the ten eye rows; the price, rarity and bonuses they leave out stay 0, and each is
 * marked as an artifact by its star.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// Eyes: never worn, no price and no home floor; carried, each uncovers one group of monster values.
const std::vector<Item>& DataTables::eyes() {
  // The order must follow the EYE_* numbers 1 to 10, which also equal the MEDAL_EYE_* numbers. The
  // four elemental eyes run fire, water, air, earth as ELEMENTS does, not by swing code:
  // EYE_INFERNO is 7 while ELEM_FIRE is 3, so one cannot be had from the other by adding a fixed
  // offset.
  static const std::vector<Item> rows = {
    {._id = EYE_LIFE, .item_name = "Eye of Life", .star = true, .desc = "Tap and hold an enemy to see maximum HP."},
    {._id = EYE_WEALTH, .item_name = "Eye of Wealth", .star = true, .desc = "Tap and hold an object to see its gold."},
    {._id = EYE_STRENGTH, .item_name = "Eye of Strength", .star = true, .desc = "Tap and hold an enemy to see attack power."},
    {._id = EYE_ENDURANCE, .item_name = "Eye of Endurance", .star = true, .desc = "Tap and hold an enemy to see defense power."},
    {._id = EYE_INTELLIGENCE, .item_name = "Eye of Intelligence", .star = true, .desc = "Tap and hold an enemy to see intelligence."},
    {._id = EYE_AGILITY, .item_name = "Eye of Agility", .star = true, .desc = "Tap and hold an enemy to see agility."},
    {._id = EYE_INFERNO, .item_name = "Eye of the Inferno", .star = true, .desc = "Tap and hold an enemy to see fire stats."},
    {._id = EYE_OCEANS, .item_name = "Eye of the Oceans", .star = true, .desc = "Tap and hold an enemy to see water stats."},
    {._id = EYE_SKY, .item_name = "Eye of the Sky", .star = true, .desc = "Tap and hold an enemy to see air stats."},
    {._id = EYE_EARTH, .item_name = "Eye of the Earth", .star = true, .desc = "Tap and hold an enemy to see earth stats."},
  };
  return rows;
}
