#pragma once

// Codes shared by every subsystem: item types, stat order, elements, charm, eye, spell and
// monster-kind ids. They are stored in the save store, so their values never change.

// Item type codes: the `_type` of an item and the index of its table in `all_items`.
inline constexpr int ITEM_CONSUMABLE = 0;
inline constexpr int ITEM_WEAPON = 1;
inline constexpr int ITEM_HEAD = 2;
inline constexpr int ITEM_BODY = 3;
inline constexpr int ITEM_LEGS = 4;
inline constexpr int ITEM_HANDS = 5;
inline constexpr int ITEM_OFFHAND = 6;
inline constexpr int ITEM_BOOTS = 7;
inline constexpr int ITEM_RING = 8;
inline constexpr int ITEM_CHARM = 9;
inline constexpr int ITEM_EYE = 10;
inline constexpr int ITEM_WINGS = 11;
inline constexpr int ITEM_SPELL = 12;  // the `_type` of every spell; indexes no item table
inline constexpr int ITEM_TABLE_COUNT = 12;

// Stat order, also the kind of a stat gem and the order of the stored bonuses.
inline constexpr int GEM_HEALTH = 0;
inline constexpr int GEM_MAGIC = 1;
inline constexpr int GEM_STRENGTH = 2;
inline constexpr int GEM_DEFENSE = 3;
inline constexpr int GEM_INTELLIGENCE = 4;
inline constexpr int GEM_AGILITY = 5;
inline constexpr int GEM_COUNT = 6;

// Element of a swing; the four strike spells carry the same ids.
inline constexpr int ELEM_PLAIN = 0;
inline constexpr int ELEM_AIR = 1;
inline constexpr int ELEM_EARTH = 2;
inline constexpr int ELEM_FIRE = 3;
inline constexpr int ELEM_WATER = 4;

// Charms that switch on a rule while worn in the charm slot. Ids 8 to 15 (the elemental
// amulets) act only through their bonuses and have no name here.
inline constexpr int CHARM_DAMAGE_UP_10 = 1;
inline constexpr int CHARM_ENEMY_AGI_DOWN_5 = 2;
inline constexpr int CHARM_GOLD_UP_10 = 3;
inline constexpr int CHARM_GOLD_UP_25 = 4;
inline constexpr int CHARM_GOLD_UP_50 = 5;
inline constexpr int CHARM_MP_COST_DOWN_40 = 6;
inline constexpr int CHARM_MP_COST_DOWN_15 = 7;
inline constexpr int CHARM_DAMAGE_TAKEN_DOWN_10 = 16;
inline constexpr int CHARM_DAMAGE_GAMBLE_50 = 17;
inline constexpr int CHARM_PRICES_DOWN_20 = 18;
inline constexpr int CHARM_INSTANT_KILL_10 = 19;
inline constexpr int CHARM_INSTANT_KILL_20 = 20;

// Eyes: carrying eye n uncovers one group of a monster's values (and earns medal n at an escape).
inline constexpr int EYE_LIFE = 1;
inline constexpr int EYE_WEALTH = 2;
inline constexpr int EYE_STRENGTH = 3;
inline constexpr int EYE_ENDURANCE = 4;
inline constexpr int EYE_INTELLIGENCE = 5;
inline constexpr int EYE_AGILITY = 6;
inline constexpr int EYE_INFERNO = 7;
inline constexpr int EYE_OCEANS = 8;
inline constexpr int EYE_SKY = 9;
inline constexpr int EYE_EARTH = 10;

// Spell ids: 1 to 4 are strikes (id = element of the swing), 5 and up are heals.
inline constexpr int SPELL_AIR_STRIKE = 1;
inline constexpr int SPELL_EARTH_STRIKE = 2;
inline constexpr int SPELL_FIRE_STRIKE = 3;
inline constexpr int SPELL_WATER_STRIKE = 4;
inline constexpr int SPELL_MINOR_HEAL = 5;
inline constexpr int SPELL_HEAL = 6;
inline constexpr int SPELL_MEGA_HEAL = 7;
inline constexpr int SPELL_COUNT = 7;

// The final boss's reward, which the merchant never takes back.
inline constexpr int WEAPON_BLADE_OF_THE_CHOSEN = 23;
// Medal ids: the index of the store's `medals` array and the cell of the title's grid, in
// reading order.
inline constexpr int MEDAL_EYE_LIFE = 1;
inline constexpr int MEDAL_EYE_WEALTH = 2;
inline constexpr int MEDAL_EYE_STRENGTH = 3;
inline constexpr int MEDAL_EYE_ENDURANCE = 4;
inline constexpr int MEDAL_EYE_INTELLIGENCE = 5;
inline constexpr int MEDAL_EYE_AGILITY = 6;
inline constexpr int MEDAL_EYE_INFERNO = 7;
inline constexpr int MEDAL_EYE_OCEANS = 8;
inline constexpr int MEDAL_EYE_SKY = 9;
inline constexpr int MEDAL_EYE_EARTH = 10;
inline constexpr int MEDAL_FIGHTER = 11;
inline constexpr int MEDAL_WARRIOR = 12;
inline constexpr int MEDAL_OVERKILL = 13;
inline constexpr int MEDAL_SCOUT = 14;
inline constexpr int MEDAL_JUNIOR_EXPLORER = 15;
inline constexpr int MEDAL_CRYPT_CARTOGRAPHER = 16;
inline constexpr int MEDAL_HUNTER_OF_THE_DEEP = 17;
inline constexpr int MEDAL_COMMITTED_VENTURER = 18;
inline constexpr int MEDAL_MR_MONEYBAGS = 19;
inline constexpr int MEDAL_WEALTHY_INDIVIDUAL = 20;
inline constexpr int MEDAL_ULTIMATE_RICHES = 21;
inline constexpr int MEDAL_EXPERIENCED_EXPLORER = 22;
inline constexpr int MEDAL_CAVE_DWELLER = 23;
inline constexpr int MEDAL_SEASONED_SPELUNKER = 24;
inline constexpr int MEDAL_SHADOW_HUNTER = 25;
inline constexpr int MEDAL_TREASURE_HUNTER = 26;
inline constexpr int MEDAL_POWER_PLUNDERER = 27;
inline constexpr int MEDAL_CAVE_CHAMPION = 28;
inline constexpr int MEDAL_COUNT = 28;

// Monster kinds: 1 to 25 are drawn by floor band; the final boss is never drawn.
inline constexpr int ENEMY_MERCHANT = 26;
inline constexpr int ENEMY_COUNT = 26;
