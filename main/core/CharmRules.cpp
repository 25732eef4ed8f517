#include "CharmRules.h"

#include "GameConstants.h"
#include "GameMath.h"

namespace CharmRules {

namespace {
constexpr double GAMBLE_WIN_ABOVE = 0.5;
constexpr int HESITATION_AGILITY = 5;

int scaled(int value, double factor) { return GameMath::roundHalfUp(value * factor); }
}  // namespace

int heroDamage(int charm_id, int damage, const Draw& draw) {
    if (charm_id == CHARM_DAMAGE_UP_10) return scaled(damage, 1.1);
    if (charm_id == CHARM_DAMAGE_GAMBLE_50) return scaled(damage, draw() > GAMBLE_WIN_ABOVE ? 1.5 : 0.5);
    return damage;
}

int damageTaken(int charm_id, int damage) { return charm_id == CHARM_DAMAGE_TAKEN_DOWN_10 ? scaled(damage, 0.9) : damage; }

int enemyAgility(int charm_id, int agility) {
    return charm_id == CHARM_ENEMY_AGI_DOWN_5 ? agility - HESITATION_AGILITY : agility;
}

int goldGained(int charm_id, int gold) {
    switch (charm_id) {
        case CHARM_GOLD_UP_10: return scaled(gold, 1.1);
        case CHARM_GOLD_UP_25: return scaled(gold, 1.25);
        case CHARM_GOLD_UP_50: return scaled(gold, 1.5);
        default: return gold;
    }
}

int spellCost(int charm_id, int mp_cost, bool in_battle) {
    if (!in_battle) return mp_cost;
    if (charm_id == CHARM_MP_COST_DOWN_40) return scaled(mp_cost, 0.6);
    if (charm_id == CHARM_MP_COST_DOWN_15) return scaled(mp_cost, 0.85);
    return mp_cost;
}

int buyPrice(int charm_id, int gold) { return charm_id == CHARM_PRICES_DOWN_20 ? GameMath::cut(gold * 0.8) : gold; }

int salePrice(int gold) { return GameMath::cut(gold / 2.0); }

double instantKillChance(int charm_id) {
    if (charm_id == CHARM_INSTANT_KILL_10) return 0.1;
    if (charm_id == CHARM_INSTANT_KILL_20) return 0.2;
    return 0.0;
}

bool instantKill(int charm_id, bool against_final_boss, const Draw& draw) {
    const double chance = instantKillChance(charm_id);
    if (chance == 0.0 || against_final_boss) return false;
    return draw() < chance;
}

}  // namespace CharmRules
