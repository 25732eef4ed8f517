/*
 * Gives the strings under which quest state sits in the local store, and ties some of them to
 * members of the hero. Code that saves or loads the hero can loop over the table at the end and
 * reach each value through of(), with no branch of its own for elemental values. The strings are
 * the stored format itself: change one and whatever was saved under the old string is no longer
 * found.
 */
#pragma once
#include <array>

#include "dungeon/Hero.h"

// The names of the store's keys that the quests read and write, in one place.
namespace StoreKeys {

// Lasting keys.
inline constexpr const char* MEDALS = "medals";
inline constexpr const char* DEEPEST_FLOOR = "deepest_floor";
// Types, ids and amounts run in parallel: index k in each is the same artifact, in the order of
// BankedProgress::artifactOrder. The escape starts all three empty when the amounts are no array,
// so old types never pair with new amounts.
inline constexpr const char* ARTIFACT_TYPES = "all_artifacts_types";
inline constexpr const char* ARTIFACT_IDS = "all_artifacts_ids";
// Worn copies are included: two in the pack and one worn are stored as 3.
inline constexpr const char* ARTIFACT_AMOUNTS = "all_artifacts_amounts";
// One artifact id per equipment slot, 0 where no artifact is worn.
inline constexpr const char* EQUIPPED_ARTIFACTS = "equipped_artifacts_ids";
// Indexed by spell id from 1. The escape only ever sets entries to true, so a spell kept earlier
// stays.
inline constexpr const char* SPELLS = "spells";
inline constexpr const char* STAT_BONUSES = "stat_bonuses";
// Overwritten at the escape with the gold then held, not added to.
inline constexpr const char* SAVED_GOLD = "saved_gold";
// Indexed by floor number, so element 3 belongs to floor 3.
inline constexpr const char* STAT_GEMS_FOUND = "statgemsfound";
inline constexpr const char* TOTAL_FLOORS = "total_floors";

// Settings.
inline constexpr const char* SE_VOLUME = "se_volume";
inline constexpr const char* BGM_VOLUME = "bgm_volume";
inline constexpr const char* ZOOM = "zoom";

// The quest snapshot.
inline constexpr const char* SAVED_GAME = "saved_game";
inline constexpr const char* TEMP_DEEPEST_FLOOR = "temp_stored_deepest_floor";
inline constexpr const char* GOLD = "gold";
inline constexpr const char* CURRENT_FLOOR = "current_floor";
inline constexpr const char* CURRENT_TILESET = "current_tileset";
inline constexpr const char* USED_TILESETS = "used_tilesets";
inline constexpr const char* OBJECT_STATUS = "floor_objects_status";
inline constexpr const char* OBJECT_TYPES = "floor_objects_types";
inline constexpr const char* OBJECT_CONTENTS = "floor_objects_item_types";
inline constexpr const char* OBJECT_MONSTER_IDS = "floor_objects_refs_ids";
inline constexpr const char* HERO_GRID_X = "hero_grid_x";
inline constexpr const char* HERO_GRID_Y = "hero_grid_y";
inline constexpr const char* HERO_FACING = "hero_facing";
inline constexpr const char* ALL_ITEMS = "all_items";
inline constexpr const char* SHOP_INV = "shop_inv";
inline constexpr const char* BUY_INV = "buy_inv";
inline constexpr const char* ALL_SPELLS = "all_spells";
inline constexpr const char* CURRENT_STAT_GEMS = "current_stat_gems";
inline constexpr const char* EQUIPMENT_TYPES = "equipment_types";
inline constexpr const char* EQUIPMENT_IDS = "equipment_ids";

// A key names either one of the hero's plain values (`field`) or one element of the
// elemental attacks or defences (`elements` and `element`).
struct HeroValueKey {
    const char* key;
    // Null in the elemental entries, which is how of() tells the two kinds apart. An entry must
    // set this or `elements`.
    int Hero::*field = nullptr;
    ElementValues Hero::*elements = nullptr;
    // Read only when `field` is null; plain entries just carry the default.
    Element element = Element::FIRE;

    // "hp" yields hero.hp; "elem_def_air" has no field and yields hero.elemDef[Element::AIR]. The
    // reference points into the hero, so writing to it changes him.
    int& of(Hero& hero) const { return field ? hero.*field : (hero.*elements)[element]; }
    int of(const Hero& hero) const { return field ? hero.*field : (hero.*elements)[element]; }
};
// The hero's sixteen saved values, in the order the snapshot writes them.
// clang-format off
inline constexpr std::array<HeroValueKey, 16> HERO_VALUES = {{
    {.key = "hp", .field = &Hero::hp},
    {.key = "mp", .field = &Hero::mp},
    {.key = "maxHP", .field = &Hero::maxHP},
    {.key = "maxMP", .field = &Hero::maxMP},
    {.key = "att", .field = &Hero::att},
    {.key = "def", .field = &Hero::def},
    {.key = "agi", .field = &Hero::agi},
    {.key = "intel", .field = &Hero::intel},
    {.key = "elem_att_fire", .elements = &Hero::elemAtt, .element = Element::FIRE},
    {.key = "elem_att_water", .elements = &Hero::elemAtt, .element = Element::WATER},
    {.key = "elem_att_air", .elements = &Hero::elemAtt, .element = Element::AIR},
    {.key = "elem_att_earth", .elements = &Hero::elemAtt, .element = Element::EARTH},
    {.key = "elem_def_fire", .elements = &Hero::elemDef, .element = Element::FIRE},
    {.key = "elem_def_water", .elements = &Hero::elemDef, .element = Element::WATER},
    {.key = "elem_def_air", .elements = &Hero::elemDef, .element = Element::AIR},
    {.key = "elem_def_earth", .elements = &Hero::elemDef, .element = Element::EARTH},
}};
// clang-format on

}  // namespace StoreKeys
