// The medal checks: each is called where its deed can happen and grants
// every medal of its group that is due, in its order.
#include <array>

#include "core/GameItems.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "save/MedalBook.h"
#include "save/StoredCounts.h"
#include "windows/MedalAwards.h"

namespace {

// A medal earned by reaching a value: gold held, floor reached, damage of one hit, floors
// descended over all quests.
struct Threshold {
    int medal;
    int atLeast;
};

// clang-format off
constexpr std::array<Threshold, 3> GOLD_MEDALS = {{
    {.medal = MEDAL_MR_MONEYBAGS,       .atLeast = 1000},
    {.medal = MEDAL_WEALTHY_INDIVIDUAL, .atLeast = 3000},
    {.medal = MEDAL_ULTIMATE_RICHES,    .atLeast = 10000},
}};
constexpr std::array<Threshold, 5> FLOOR_MEDALS = {{
    {.medal = MEDAL_SCOUT,              .atLeast = 20},
    {.medal = MEDAL_JUNIOR_EXPLORER,    .atLeast = 40},
    {.medal = MEDAL_CRYPT_CARTOGRAPHER, .atLeast = 60},
    {.medal = MEDAL_HUNTER_OF_THE_DEEP, .atLeast = 80},
    {.medal = MEDAL_COMMITTED_VENTURER, .atLeast = 100},
}};
constexpr std::array<Threshold, 3> DAMAGE_MEDALS = {{
    {.medal = MEDAL_FIGHTER,            .atLeast = 50},
    {.medal = MEDAL_WARRIOR,            .atLeast = 120},
    {.medal = MEDAL_OVERKILL,           .atLeast = 300},
}};
constexpr std::array<Threshold, 2> ESCAPED_ARTIFACT_MEDALS = {{
    {.medal = MEDAL_TREASURE_HUNTER,    .atLeast = 1},
    {.medal = MEDAL_POWER_PLUNDERER,    .atLeast = 3},
}};
constexpr std::array<Threshold, 3> TOTAL_FLOOR_MEDALS = {{
    {.medal = MEDAL_EXPERIENCED_EXPLORER, .atLeast = 100},
    {.medal = MEDAL_CAVE_DWELLER,         .atLeast = 200},
    {.medal = MEDAL_SEASONED_SPELUNKER,   .atLeast = 300},
}};
// clang-format on

bool carriesEye(int eye) {
    if (!global::game_items) return false;
    const Ptr<Item> record = global::game_items->find(ITEM_EYE, eye);
    return record && record->amount >= 1;
}

// Every medal of the group whose value has been reached, in the group's order.
template <std::size_t N, typename Grant>
void eachReached(const std::array<Threshold, N>& medals, long long value, Grant grant) {
    for (const Threshold& step : medals) grant(step.medal, value >= step.atLeast);
}

}  // namespace

// Once in the player's history: the store marks it and flushes before the pop-up shows.
void MedalAwards::grant(int medal, bool deedDone) {
    if (!deedDone || MedalBook::earned(medal)) return;
    MedalBook::record(medal);
    gainMedal(medal);
}

auto MedalAwards::granter() {
    return [this](int medal, bool deedDone) { grant(medal, deedDone); };
}

void MedalAwards::checkGoldMedal() { eachReached(GOLD_MEDALS, global::gold, granter()); }

void MedalAwards::checkFloorsMedals() { eachReached(FLOOR_MEDALS, global::current_floor, granter()); }

void MedalAwards::checkBattleMedals(int damage) { eachReached(DAMAGE_MEDALS, damage, granter()); }

void MedalAwards::checkAssassinMedal() { grant(MEDAL_SHADOW_HUNTER, true); }

void MedalAwards::checkEscapeMedals() {
    grant(MEDAL_CAVE_CHAMPION, grant_boss_medal);
    grant_boss_medal = false;
    for (int eye = EYE_LIFE; eye <= EYE_EARTH; ++eye) grant(MEDAL_EYE_LIFE + eye - EYE_LIFE, carriesEye(eye));
    eachReached(ESCAPED_ARTIFACT_MEDALS, static_cast<long long>(global::artifacts_found.size()), granter());
    const long long descended = global::saveData ? StoredCounts::floorsDescended(*global::saveData) : 0;
    eachReached(TOTAL_FLOOR_MEDALS, descended, granter());
}
