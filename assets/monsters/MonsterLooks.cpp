/*
 * Describes how each monster kind is drawn and timed, one table row per kind. The sheet builders
 * take one row at a time: its frame counts and flying flag go to attackPose or idlePose, the
 * resulting Pose goes to the row's draw routine, and the finished cell is placed in a bitmap. A
 * row's position is its identity, index 0 being kind id 1, so inserting or moving a row shifts the
 * id of those after it, while appending leaves existing ids alone. The table is built once and
 * shared read-only by its callers.
 */
#include "assets/monsters/MonsterLooks.h"

#include "assets/monsters/Kinds.h"

namespace assets::monsters {

// clang-format off
// The cell layout of every kind must match the bestiary's records: the game cuts the sheets
// by these very numbers.
const std::vector<MonsterLook>& monsterLooks() {
    // damageFrame counts from one, cells from zero. Brownbat's 11 puts the hit in cell 10: as a
    // flyer it beats its wings in cells 0 to 3, winds up in 4 to 8, strikes in 9 and 10 and
    // recovers through 19. Values outside 1 to attackFrames, or below 5 for a flyer, are clamped
    // by attackPose, so the drawn hit would no longer match the number here. cellWidth shapes only
    // the battle sheet; map pictures call draw with width 35, so skeleton's routine must cope with
    // both 45 by 45 and 35 by 45.
    static const std::vector<MonsterLook> looks = {
        {.mapSymbol = "greengoo", .sheetSymbol = "greengooframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 16, .damageFrame = 11, .flying = false, .draw = drawGreenGoo},
        {.mapSymbol = "brownbat", .sheetSymbol = "brownbatframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 20, .damageFrame = 11, .flying = true, .draw = drawMadBat},
        {.mapSymbol = "sparky", .sheetSymbol = "sparkyframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 25, .damageFrame = 16, .flying = true, .draw = drawSparky},
        {.mapSymbol = "redgoo", .sheetSymbol = "redgooframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 16, .damageFrame = 11, .flying = false, .draw = drawRedGoo},
        {.mapSymbol = "angrygoblin", .sheetSymbol = "angrygoblinframes", .cellWidth = 40, .frameHeight = 35, .attackFrames = 18, .damageFrame = 14, .flying = false, .draw = drawAngryGoblin},
        {.mapSymbol = "vampirebat", .sheetSymbol = "vampirebatframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 20, .damageFrame = 11, .flying = true, .draw = drawVampireBat},
        {.mapSymbol = "greenlizard", .sheetSymbol = "greenlizardframes", .cellWidth = 45, .frameHeight = 35, .attackFrames = 15, .damageFrame = 8, .flying = false, .draw = drawGreenLizard},
        {.mapSymbol = "skeleton", .sheetSymbol = "skeletonframes", .cellWidth = 45, .frameHeight = 45, .attackFrames = 19, .damageFrame = 11, .flying = false, .draw = drawSkeleton},
        {.mapSymbol = "dwarvencaveman", .sheetSymbol = "dwarvencavemanframes", .cellWidth = 45, .frameHeight = 45, .attackFrames = 17, .damageFrame = 12, .flying = false, .draw = drawDwarvenCaveMan},
        {.mapSymbol = "blizzardmage", .sheetSymbol = "blizzardmageframes", .cellWidth = 45, .frameHeight = 35, .attackFrames = 19, .damageFrame = 10, .flying = false, .draw = drawBlizzardMage},
        {.mapSymbol = "cavefalcon", .sheetSymbol = "cavefalconframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 16, .damageFrame = 13, .flying = false, .draw = drawCaveFalcon},
        {.mapSymbol = "waternewt", .sheetSymbol = "waternewtframes", .cellWidth = 45, .frameHeight = 35, .attackFrames = 15, .damageFrame = 8, .flying = false, .draw = drawWaterNewt},
        {.mapSymbol = "giantfrog", .sheetSymbol = "giantfrogframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 20, .damageFrame = 10, .flying = false, .draw = drawGiantFrog},
        {.mapSymbol = "mutantmosquito", .sheetSymbol = "mutantmosquitoframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 20, .damageFrame = 16, .flying = false, .draw = drawMutantMosquito},
        {.mapSymbol = "youngninja", .sheetSymbol = "youngninjaframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 18, .damageFrame = 6, .flying = false, .draw = drawYoungNinja},
        {.mapSymbol = "tortoise", .sheetSymbol = "tortoiseframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 15, .damageFrame = 6, .flying = false, .draw = drawTortoise},
        {.mapSymbol = "zombie", .sheetSymbol = "zombieframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 20, .damageFrame = 15, .flying = false, .draw = drawZombie},
        {.mapSymbol = "druid", .sheetSymbol = "druidframes", .cellWidth = 45, .frameHeight = 35, .attackFrames = 19, .damageFrame = 10, .flying = false, .draw = drawDruid},
        {.mapSymbol = "wargoblin", .sheetSymbol = "wargoblinframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 20, .damageFrame = 16, .flying = false, .draw = drawWarGoblin},
        {.mapSymbol = "sludgebeast", .sheetSymbol = "sludgebeastframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 20, .damageFrame = 16, .flying = false, .draw = drawSludgeBeast},
        {.mapSymbol = "vampire", .sheetSymbol = "vampireframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 23, .damageFrame = 16, .flying = false, .draw = drawVampire},
        {.mapSymbol = "rottingcorpse", .sheetSymbol = "rottingcorpseframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 20, .damageFrame = 16, .flying = false, .draw = drawRottingCorpse},
        {.mapSymbol = "babydragon", .sheetSymbol = "babydragonframes", .cellWidth = 45, .frameHeight = 35, .attackFrames = 25, .damageFrame = 14, .flying = false, .draw = drawBabyDragon},
        {.mapSymbol = "golem", .sheetSymbol = "golemframes", .cellWidth = 35, .frameHeight = 35, .attackFrames = 20, .damageFrame = 11, .flying = false, .draw = drawGolem},
        {.mapSymbol = "bloodbones", .sheetSymbol = "bloodbonesframes", .cellWidth = 45, .frameHeight = 45, .attackFrames = 19, .damageFrame = 11, .flying = false, .draw = drawBloodBones},
        {.mapSymbol = "merchant", .sheetSymbol = "merchantframes", .cellWidth = 45, .frameHeight = 35, .attackFrames = 24, .damageFrame = 12, .flying = false, .draw = drawMerchant},
    };
    // The vector is a function-local static, built on the first call and kept until the program
    // ends. Callers may therefore hold on to the reference, or to a single row, without copying:
    // the table is const and never grows, so its rows do not move.
    return looks;
}
// clang-format on

}  // namespace assets::monsters
