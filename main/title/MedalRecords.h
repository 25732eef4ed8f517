#pragma once
#include <string_view>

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

// What a medal is called, what earned it and the picture symbol of its icon.
struct MedalRecord {
    int id = 0;
    std::string_view name;
    std::string_view description;
    std::string_view icon;
};

// The record of medal 1..28; an empty record for any other id.
const MedalRecord& medalRecord(int id);
