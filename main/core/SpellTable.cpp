/*
 * Lists the spells as read-only rows, built on the first call and shared afterwards.
 */
#include "DataTables.h"
#include "GameConstants.h"

// clang-format off
// The seven spells: four strikes whose id is the element of their swing, three heals.
const std::vector<Spell>& DataTables::spells() {
  // Fields not named keep Spell's defaults, so a strike has hp_recover 0 and each row starts with
  // found false and amount 0. Larger heals return more per point of mp_cost: 50 for 20, 100 for
  // 30, 200 for 50.
  static const std::vector<Spell> rows = {
    {._id = SPELL_AIR_STRIKE, .spell_name = "Air Strike", .cast_time = 15, .mp_cost = 5, .rarity = 60},
    {._id = SPELL_EARTH_STRIKE, .spell_name = "Earth Strike", .cast_time = 15, .mp_cost = 5, .rarity = 50},
    {._id = SPELL_FIRE_STRIKE, .spell_name = "Fire Strike", .cast_time = 15, .mp_cost = 5, .rarity = 30},
    {._id = SPELL_WATER_STRIKE, .spell_name = "Water Strike", .cast_time = 15, .mp_cost = 5, .rarity = 40},
    {._id = SPELL_MINOR_HEAL, .spell_name = "Minor Heal", .hp_recover = 50, .cast_time = 30, .mp_cost = 20, .rarity = 45},
    {._id = SPELL_HEAL, .spell_name = "Heal", .hp_recover = 100, .cast_time = 40, .mp_cost = 30, .rarity = 65},
    {._id = SPELL_MEGA_HEAL, .spell_name = "Mega Heal", .hp_recover = 200, .cast_time = 50, .mp_cost = 50, .rarity = 90},
  };
  return rows;
}
