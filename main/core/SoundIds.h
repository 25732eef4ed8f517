/*
 * Numbers the music tracks and the sound effects in two separate series that both start at 0. The
 * numbers overlap, and both are plain int, so the compiler cannot catch an id passed to the wrong
 * lookup: 3 is BGM_SHOP in one series and SE_UNEQUIP in the other.
 */
#pragma once

// Music ids, the argument of Audio::play_bgm. An intro runs on into the loop whose id follows it.
inline constexpr int BGM_TITLE_THEME = 0;
inline constexpr int BGM_ANCIENT_TEMPLE_INTRO = 1;
inline constexpr int BGM_ANCIENT_TEMPLE = 2;
// The shop and game-over tracks stand alone, with no intro, so from here on the intros have odd
// ids and their loops the even ids after them.
inline constexpr int BGM_SHOP = 3;
inline constexpr int BGM_GAME_OVER = 4;
inline constexpr int BGM_EARTH_CAVE_INTRO = 5;
inline constexpr int BGM_EARTH_CAVE = 6;
inline constexpr int BGM_SWAMP_INTRO = 7;
inline constexpr int BGM_SWAMP = 8;
inline constexpr int BGM_CATACOMBS_INTRO = 9;
inline constexpr int BGM_CATACOMBS = 10;
inline constexpr int BGM_VOLCANO_INTRO = 11;
inline constexpr int BGM_VOLCANO = 12;

// Sound-effect ids, the argument of Audio::play_se.
inline constexpr int SE_BUTTON_CLICK = 0;
inline constexpr int SE_WINDOW_BUTTON = 1;
inline constexpr int SE_EQUIP = 2;
inline constexpr int SE_UNEQUIP = 3;
inline constexpr int SE_GAIN_GOLD = 4;
inline constexpr int SE_TRADE = 5;
inline constexpr int SE_STAIRS = 6;
inline constexpr int SE_DROP_ONTO_SELL_WINDOW = 7;
inline constexpr int SE_AIR_STRIKE = 8;
inline constexpr int SE_EARTH_STRIKE = 9;
inline constexpr int SE_FIRE_STRIKE = 10;
inline constexpr int SE_WATER_STRIKE = 11;
inline constexpr int SE_ARROW_CLICK = 12;
inline constexpr int SE_CHEST_OPEN = 13;
inline constexpr int SE_ENEMY_EXPLOSION = 14;
inline constexpr int SE_OPEN_BAG = 15;
inline constexpr int SE_SHOW_WINDOW = 16;
inline constexpr int SE_SNAP_BACK = 17;
inline constexpr int SE_SWAP_TAB = 18;
inline constexpr int SE_SWORD = 19;
inline constexpr int SE_WINGS = 20;
inline constexpr int SE_STAT_GEM = 21;
inline constexpr int SE_ARTIFACT_JINGLE = 22;
inline constexpr int SE_MEDAL_GAINED = 23;
inline constexpr int SE_HEAL = 24;
inline constexpr int SE_BITE = 25;
inline constexpr int SE_ENEMY_SWORD = 26;
// The highest effect id; with ids from 0 to 27, the effect table holds 28 records.
inline constexpr int SE_ENEMY_CLUB = 27;
