/*
 * Holds the fixed record of each medal and hands it out by id. The array has one entry more than
 * there are medals: entry 0 is left empty, so a medal's id is also its position and no search is
 * needed. The lookup goes by position alone and never compares the id field, so the rows must
 * stand in the order of their ids; a row moved or inserted out of turn gives a medal another one's
 * name and icon. The names, descriptions and icons are views of string literals, which last as
 * long as the program, so a record can be kept or copied freely.
 */
#include <array>

#include "save/MedalRecords.h"

namespace {

// clang-format off
const std::array<MedalRecord, MEDAL_COUNT + 1> MEDALS = {{
    {},
    {.id = MEDAL_EYE_LIFE,             .name = "Eye of Life",          .description = "Acquired the 'Eye of Life' Artifact.",          .icon = "hpeyemedal"},
    {.id = MEDAL_EYE_WEALTH,           .name = "Eye of Wealth",        .description = "Acquired the 'Eye of Wealth' Artifact.",        .icon = "goldeyemedal"},
    {.id = MEDAL_EYE_STRENGTH,         .name = "Eye of Strength",      .description = "Acquired the 'Eye of Strength' Artifact.",      .icon = "attackeyemedal"},
    {.id = MEDAL_EYE_ENDURANCE,        .name = "Eye of Endurance",     .description = "Acquired the 'Eye of Endurance' Artifact.",     .icon = "defenseeyemedal"},
    {.id = MEDAL_EYE_INTELLIGENCE,     .name = "Eye of Intelligence",  .description = "Acquired the 'Eye of Intelligence' Artifact.",  .icon = "inteleyemedal"},
    {.id = MEDAL_EYE_AGILITY,          .name = "Eye of Agility",       .description = "Acquired the 'Eye of Agility' Artifact.",       .icon = "agilityeyemedal"},
    {.id = MEDAL_EYE_INFERNO,          .name = "Eye of the Inferno",   .description = "Acquired the 'Eye of the Inferno' Artifact.",   .icon = "fireeyemedal"},
    {.id = MEDAL_EYE_OCEANS,           .name = "Eye of the Oceans",    .description = "Acquired the 'Eye of the Oceans' Artifact.",    .icon = "watereyemedal"},
    {.id = MEDAL_EYE_SKY,              .name = "Eye of the Sky",       .description = "Acquired the 'Eye of the Sky' Artifact.",       .icon = "aireyemedal"},
    {.id = MEDAL_EYE_EARTH,            .name = "Eye of the Earth",     .description = "Acquired the 'Eye of the Earth' Artifact.",     .icon = "eartheyemedal"},
    {.id = MEDAL_FIGHTER,              .name = "Fighter",              .description = "Dealt 50 damage in a single swing.",            .icon = "damagemedalone"},
    {.id = MEDAL_WARRIOR,              .name = "Warrior",              .description = "Dealt 120 damage to an unlucky opponent.",      .icon = "damagemedaltwo"},
    {.id = MEDAL_OVERKILL,             .name = "Overkill",             .description = "Dealt a massive 300 damage in a single blow.",  .icon = "damagemedalthree"},
    {.id = MEDAL_SCOUT,                .name = "Scout",                .description = "Reached floor 20.",                             .icon = "stairsmedalone"},
    {.id = MEDAL_JUNIOR_EXPLORER,      .name = "Junior Explorer",      .description = "Reached floor 40.",                             .icon = "stairsmedaltwo"},
    {.id = MEDAL_CRYPT_CARTOGRAPHER,   .name = "Crypt Cartographer",   .description = "Reached floor 60.",                             .icon = "stairsmedalthree"},
    {.id = MEDAL_HUNTER_OF_THE_DEEP,   .name = "Hunter of the Deep",   .description = "Reached floor 80.",                             .icon = "stairsmedalfour"},
    {.id = MEDAL_COMMITTED_VENTURER,   .name = "Committed Venturer",   .description = "Reached the final floor.",                      .icon = "stairsmedalfive"},
    {.id = MEDAL_MR_MONEYBAGS,         .name = "Mr. Moneybags",        .description = "Held 1000 gold.",                               .icon = "goldmedalone"},
    {.id = MEDAL_WEALTHY_INDIVIDUAL,   .name = "Wealthy Individual",   .description = "Held 3000 gold.",                               .icon = "goldmedaltwo"},
    {.id = MEDAL_ULTIMATE_RICHES,      .name = "Ultimate Riches",      .description = "Held 10000 gold.",                              .icon = "goldmedalthree"},
    {.id = MEDAL_EXPERIENCED_EXPLORER, .name = "Experienced Explorer", .description = "Explored a total of 100 floors.",               .icon = "explorermedalone"},
    {.id = MEDAL_CAVE_DWELLER,         .name = "Cave Dweller",         .description = "Explored a total of 200 floors.",               .icon = "explorermedaltwo"},
    {.id = MEDAL_SEASONED_SPELUNKER,   .name = "Seasoned Spelunker",   .description = "Explored a total of 300 floors.",               .icon = "explorermedalthree"},
    {.id = MEDAL_SHADOW_HUNTER,        .name = "Shadow Hunter",        .description = "Assassinated an enemy.",                        .icon = "assassinmedal"},
    {.id = MEDAL_TREASURE_HUNTER,      .name = "Treasure Hunter",      .description = "Escaped with an Artifact.",                     .icon = "escapemedalone"},
    {.id = MEDAL_POWER_PLUNDERER,      .name = "Power Plunderer",      .description = "Escaped with 3 Artifacts.",                     .icon = "escapemedaltwo"},
    {.id = MEDAL_CAVE_CHAMPION,        .name = "Cave Champion",        .description = "Defeated the Master.",                          .icon = "dtmmedal"},
}};
// clang-format on

}  // namespace

// The range test comes before the index because operator[] on the array checks nothing itself.
// Zero, negative ids and ids above MEDAL_COUNT share entry 0, whose id is 0 and whose texts are
// empty, so a caller can tell "no such medal" by either and never has to handle a null. For
// example, id 14 passes the test and gives the Scout row, while id 0 or -3 gives the empty record.
// The result is a reference into the constant table, not a temporary, so it stays valid after the
// call. A new medal needs a higher MEDAL_COUNT and a row at the matching position.
const MedalRecord& medalRecord(int id) { return id >= 1 && id <= MEDAL_COUNT ? MEDALS[id] : MEDALS[0]; }
