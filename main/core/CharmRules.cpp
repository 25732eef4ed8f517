/*
 * Turns the worn charm's id into changed battle numbers, costs and prices, keeping no state
 * between calls.
 */
#include "CharmRules.h"

#include "GameConstants.h"
#include "GameMath.h"

namespace CharmRules {

namespace {
constexpr double GAMBLE_WIN_ABOVE = 0.5;
constexpr int HESITATION_AGILITY = 5;

// Rounds to the nearest whole number, so 12 at 1.1 gives 13.2 and then 13.
int scaled(int value, double factor) { return GameMath::roundHalfUp(value * factor); }
}  // namespace

int heroDamage(int charmId, int damage, const Draw& draw) {
    if (charmId == CHARM_DAMAGE_UP_10) return scaled(damage, 1.1);
    // A draw of exactly 0.5 loses, because the comparison is strict.
    if (charmId == CHARM_DAMAGE_GAMBLE_50) return scaled(damage, draw() > GAMBLE_WIN_ABOVE ? 1.5 : 0.5);
    return damage;
}

int damageTaken(int charmId, int damage) { return charmId == CHARM_DAMAGE_TAKEN_DOWN_10 ? scaled(damage, 0.9) : damage; }

// The result may fall below 0: agility 3 becomes -2, which turnLength makes 21 frames, one more
// than its base of 20.
int enemyAgility(int charmId, int agility) { return charmId == CHARM_ENEMY_AGI_DOWN_5 ? agility - HESITATION_AGILITY : agility; }

int goldGained(int charmId, int gold) {
    switch (charmId) {
        case CHARM_GOLD_UP_10: return scaled(gold, 1.1);
        case CHARM_GOLD_UP_25: return scaled(gold, 1.25);
        case CHARM_GOLD_UP_50: return scaled(gold, 1.5);
        default: return gold;
    }
}

int spellCost(int charmId, int mp_cost, bool inBattle) {
    if (!inBattle) return mp_cost;
    if (charmId == CHARM_MP_COST_DOWN_40) return scaled(mp_cost, 0.6);
    if (charmId == CHARM_MP_COST_DOWN_15) return scaled(mp_cost, 0.85);
    return mp_cost;
}

// Prices are cut, not rounded: 99 becomes 79.2 and then 79.
int buyPrice(int charmId, int gold) { return charmId == CHARM_PRICES_DOWN_20 ? GameMath::cut(gold * 0.8) : gold; }

int salePrice(int gold) { return GameMath::cut(gold / 2.0); }

double instantKillChance(int charmId) {
    if (charmId == CHARM_INSTANT_KILL_10) return 0.1;
    if (charmId == CHARM_INSTANT_KILL_20) return 0.2;
    return 0.0;
}

bool instantKill(int charmId, bool againstFinalBoss, const Draw& draw) {
    const double chance = instantKillChance(charmId);
    // Returning before the draw leaves the random sequence untouched when no kill is possible.
    if (chance == 0.0 || againstFinalBoss) return false;
    return draw() < chance;
}

}  // namespace CharmRules
