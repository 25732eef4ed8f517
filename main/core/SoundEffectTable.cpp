/*
 * Holds the fixed list of sound-effect records, each pairing an id with a sound symbol, and finds
 * a record by id. The span and the pointers refer to constant storage, so callers neither free
 * them nor see them expire. A new effect needs its id, its record and a larger array size
 * together: a record too many does not compile, while a size too large leaves trailing records
 * with id 0 and a null sound.
 */
#include "core/SoundEffectTable.h"

#include <array>

#include "core/SoundIds.h"

namespace {

// clang-format off
constexpr std::array<SoundEffect, 28> EFFECTS = {{
    {.id = SE_BUTTON_CLICK, .sound = "buttonclickmp3"},
    {.id = SE_WINDOW_BUTTON, .sound = "windowbuttonmp3"},
    {.id = SE_EQUIP, .sound = "equipmp3"},
    {.id = SE_UNEQUIP, .sound = "unequipmp3"},
    {.id = SE_GAIN_GOLD, .sound = "gaingoldmp3"},
    {.id = SE_TRADE, .sound = "trademp3"},
    {.id = SE_STAIRS, .sound = "stairsmp3"},
    {.id = SE_DROP_ONTO_SELL_WINDOW, .sound = "dropontosellwindowmp3"},
    {.id = SE_AIR_STRIKE, .sound = "airstrikemp3"},
    {.id = SE_EARTH_STRIKE, .sound = "earthstrikemp3"},
    {.id = SE_FIRE_STRIKE, .sound = "firestrikemp3"},
    {.id = SE_WATER_STRIKE, .sound = "waterstrikemp3"},
    {.id = SE_ARROW_CLICK, .sound = "arrowclickmp3"},
    {.id = SE_CHEST_OPEN, .sound = "chestopenmp3"},
    {.id = SE_ENEMY_EXPLOSION, .sound = "enemyexplosionmp3"},
    {.id = SE_OPEN_BAG, .sound = "openbagmp3"},
    {.id = SE_SHOW_WINDOW, .sound = "showwindowmp3"},
    {.id = SE_SNAP_BACK, .sound = "snapbackmp3"},
    {.id = SE_SWAP_TAB, .sound = "swaptabmp3"},
    {.id = SE_SWORD, .sound = "swordmp3"},
    {.id = SE_WINGS, .sound = "wingsmp3"},
    {.id = SE_STAT_GEM, .sound = "statgemmp3"},
    {.id = SE_ARTIFACT_JINGLE, .sound = "ArtifactJinglemp3"},
    {.id = SE_MEDAL_GAINED, .sound = "medalgainedmp3"},
    {.id = SE_HEAL, .sound = "healmp3"},
    {.id = SE_BITE, .sound = "bitemp3"},
    {.id = SE_ENEMY_SWORD, .sound = "enemyswordmp3"},
    {.id = SE_ENEMY_CLUB, .sound = "enemyclubmp3"},
}};
// clang-format on

}  // namespace

std::span<const SoundEffect> soundEffectTable() { return EFFECTS; }

const SoundEffect* findSoundEffect(int id) {
    for (const SoundEffect& effect : EFFECTS) {
        // The first match wins, so if two records shared an id the later one could not be reached.
        if (effect.id == id) return &effect;
    }
    // Reached for a negative id or one above 27; the caller has to test for it before reading the
    // sound.
    return nullptr;
}
