/*
 * Checks the rounding helpers and the charm rules as plain functions from a charm id and a few
 * numbers to a result. Rules that need chance take a Draw, so the tests hand in scripted values
 * and count how many were used; a rule that must not roll gets a Draw that reports a failure.
 * Plain results sit in one table, while the gamble and the instant kill have tests of their own
 * because the number of draws matters there too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/CharmRules.h"
#include "core/GameConstants.h"
#include "core/GameMath.h"

namespace {

using namespace CharmRules;

// Scripted draws that count how often the rule asked.
struct Draws {
    // Reading past the end throws from at(), so one draw too many fails the test instead of
    // returning a made-up number.
    std::vector<double> values;
    size_t used = 0;
    // The returned function refers back to this object, which must therefore outlive it and stay
    // where it is. In return, used can be read from the object after the rule has run.
    Draw source() {
        return [this] { return values.at(used++); };
    }
};

// Reports the failure without stopping the test and still returns a number, so the rule finishes
// and the remaining rows are checked.
const Draw NO_DRAW = [] {
    ADD_FAILURE() << "the rule drew a random number it should not need";
    return 0.0;
};

struct Case {
    const char* what;
    // Held as a function, so the rule runs inside the loop and its result is compared next to the
    // text that names the row.
    std::function<int()> value;
    int expected;
};

// The number rules and every charm rule that yields a number, in one table.
TEST(CharmRules, EachRuleGivesItsValue) {
    // Most results round half up: a cost of 50 at 0.85 is 42.5 and becomes 43, and a hit of 5 at
    // 1.1 is 5.5 and becomes 6. A sale is cut instead, so 175 brings 87 and not 88. 90 * 0.70
    // lands just below 63 in binary floating point, which is why cutting it gives 62. Rows with a
    // charm that belongs to another rule make sure the value passes through unchanged, and the
    // battle flag of spellCost must be true for a cost to fall.
    const Case cases[] = {
        {"cut drops the fraction", [] { return GameMath::cut(62.9); }, 62},
        {"cut goes toward zero", [] { return GameMath::cut(-1.7); }, -1},
        {"90 x 0.70 is cut to 62", [] { return GameMath::cut(90 * 0.70); }, 62},
        {"attack 90 at factor 70/100", [] { return GameMath::cut(90 * ((70 - 0) / 100.0)); }, 62},
        {"30 x 0.85 rounds half up", [] { return GameMath::roundHalfUp(30 * 0.85); }, 26},
        {"50 x 0.85 rounds half up", [] { return GameMath::roundHalfUp(50 * 0.85); }, 43},
        {"12.5 rounds up, not to even", [] { return GameMath::roundHalfUp(12.5); }, 13},
        {"2.49 rounds down", [] { return GameMath::roundHalfUp(2.49); }, 2},
        {"-2.5 rounds up", [] { return GameMath::roundHalfUp(-2.5); }, -2},
        // Reals past an int's range stop at its ends instead of wrapping to the other sign.
        {"cut of 1e10 stops at the top", [] { return GameMath::cut(1e10); }, std::numeric_limits<int>::max()},
        {"cut of -1e10 stops at the bottom", [] { return GameMath::cut(-1e10); }, std::numeric_limits<int>::min()},
        {"the top itself is kept", [] { return GameMath::cut(2147483647.9); }, 2147483647},
        {"round of 1e10 stops at the top", [] { return GameMath::roundHalfUp(1e10); }, std::numeric_limits<int>::max()},
        {"round of -1e10 stops at the bottom", [] { return GameMath::roundHalfUp(-1e10); }, std::numeric_limits<int>::min()},
        {"round just under the top", [] { return GameMath::roundHalfUp(2147483646.4); }, 2147483646},
        {"a real that is no number counts 0", [] { return GameMath::cut(std::nan("")); }, 0},
        {"Amulet of Might on the largest hit",
         [] { return heroDamage(CHARM_DAMAGE_UP_10, std::numeric_limits<int>::max(), NO_DRAW); },
         std::numeric_limits<int>::max()},

        {"strike cost, no charm", [] { return spellCost(0, 5, true); }, 5},
        {"strike cost, charm 6", [] { return spellCost(CHARM_MP_COST_DOWN_40, 5, true); }, 3},
        {"strike cost, charm 7", [] { return spellCost(CHARM_MP_COST_DOWN_15, 5, true); }, 4},
        {"minor heal, charm 6", [] { return spellCost(CHARM_MP_COST_DOWN_40, 20, true); }, 12},
        {"minor heal, charm 7", [] { return spellCost(CHARM_MP_COST_DOWN_15, 20, true); }, 17},
        {"heal, charm 6", [] { return spellCost(CHARM_MP_COST_DOWN_40, 30, true); }, 18},
        {"heal, charm 7", [] { return spellCost(CHARM_MP_COST_DOWN_15, 30, true); }, 26},
        {"mega heal, charm 6", [] { return spellCost(CHARM_MP_COST_DOWN_40, 50, true); }, 30},
        {"mega heal, charm 7", [] { return spellCost(CHARM_MP_COST_DOWN_15, 50, true); }, 43},
        {"mega heal outside battle, charm 6", [] { return spellCost(CHARM_MP_COST_DOWN_40, 50, false); }, 50},
        {"mega heal, elemental amulet", [] { return spellCost(12, 50, true); }, 50},

        {"gold 10, charm 3", [] { return goldGained(CHARM_GOLD_UP_10, 10); }, 11},
        {"gold 10, charm 4 (12.5 up)", [] { return goldGained(CHARM_GOLD_UP_25, 10); }, 13},
        {"gold 10, charm 5", [] { return goldGained(CHARM_GOLD_UP_50, 10); }, 15},
        {"gold 10, no charm", [] { return goldGained(0, 10); }, 10},
        {"gold 10, charm 18", [] { return goldGained(CHARM_PRICES_DOWN_20, 10); }, 10},

        {"buy 175, charm 18", [] { return buyPrice(CHARM_PRICES_DOWN_20, 175); }, 140},
        {"buy 1250, charm 18", [] { return buyPrice(CHARM_PRICES_DOWN_20, 1250); }, 1000},
        {"buy 5, charm 18", [] { return buyPrice(CHARM_PRICES_DOWN_20, 5); }, 4},
        {"buy 175, no charm", [] { return buyPrice(0, 175); }, 175},
        {"buy 175, charm 6", [] { return buyPrice(CHARM_MP_COST_DOWN_40, 175); }, 175},
        {"sale 175", [] { return salePrice(175); }, 87},
        {"sale 5", [] { return salePrice(5); }, 2},
        {"sale 0", [] { return salePrice(0); }, 0},

        {"hit 12, charm 1 (13.2)", [] { return heroDamage(CHARM_DAMAGE_UP_10, 12, NO_DRAW); }, 13},
        {"hit 5, charm 1 (5.5 up)", [] { return heroDamage(CHARM_DAMAGE_UP_10, 5, NO_DRAW); }, 6},
        {"hit 12, no charm", [] { return heroDamage(0, 12, NO_DRAW); }, 12},
        {"hit 12, charm 16 leaves the hero's hit", [] { return heroDamage(CHARM_DAMAGE_TAKEN_DOWN_10, 12, NO_DRAW); }, 12},
        {"taken 15, charm 16 (13.5 up)", [] { return damageTaken(CHARM_DAMAGE_TAKEN_DOWN_10, 15); }, 14},
        {"taken 2, charm 16 (1.8)", [] { return damageTaken(CHARM_DAMAGE_TAKEN_DOWN_10, 2); }, 2},
        {"taken 15, charm 1", [] { return damageTaken(CHARM_DAMAGE_UP_10, 15); }, 15},

        {"agility 8, charm 2", [] { return enemyAgility(CHARM_ENEMY_AGI_DOWN_5, 8); }, 3},
        {"agility 8, no charm", [] { return enemyAgility(0, 8); }, 8},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value(), c.expected) << c.what;
}

// A draw above 0.5 gives one and a half times the damage, anything else half of it, both rounded
// half up: 7 becomes 10.5 and then 11, or 3.5 and then 4. Exactly 0.5 loses. A hit of 1 that loses
// becomes 0.5 and rounds back to 1, so it does not vanish.
TEST(CharmRules, GamblersAmuletDrawsOnceAndWinsOnlyAboveOneHalf) {
    struct Gamble {
        int damage;
        double draw;
        int expected;
    };
    const Gamble cases[] = {
        {20, 0.51, 30}, {20, 0.5, 10}, {20, 0.0, 10}, {7, 0.9, 11}, {7, 0.1, 4}, {1, 0.2, 1},
    };
    for (const Gamble& g : cases) {
        // The inner braces make a list holding this one value, not a list of that length, so a
        // second draw would throw.
        Draws draws{{g.draw}};
        EXPECT_EQ(heroDamage(CHARM_DAMAGE_GAMBLE_50, g.damage, draws.source()), g.expected) << g.damage << " " << g.draw;
        EXPECT_EQ(draws.used, 1u);
    }
}

// A draw kills when it is below the chance, so 0.09 kills at a chance of 0.1 and 0.1 itself does
// not.
TEST(CharmRules, InstantKillRollsOnlyWithItsCharmsAndNeverAgainstTheFinalBoss) {
    struct Roll {
        int charm;
        bool final_boss;
        double draw;
        bool kills;
        // Zero means the rule must decide without asking. Those rows script a draw of 0.0, the one
        // most likely to kill, so a roll made by mistake would show in the result as well as in
        // the count.
        size_t draws_used;
    };
    const Roll cases[] = {
        {CHARM_INSTANT_KILL_10, false, 0.09, true, 1},
        {CHARM_INSTANT_KILL_10, false, 0.1, false, 1},
        {CHARM_INSTANT_KILL_20, false, 0.19, true, 1},
        {CHARM_INSTANT_KILL_20, false, 0.2, false, 1},
        {CHARM_INSTANT_KILL_20, true, 0.0, false, 0},
        {CHARM_INSTANT_KILL_10, true, 0.0, false, 0},
        {0, false, 0.0, false, 0},
        {CHARM_DAMAGE_UP_10, false, 0.0, false, 0},
    };
    for (const Roll& r : cases) {
        Draws draws{{r.draw}};
        EXPECT_EQ(instantKill(r.charm, r.final_boss, draws.source()), r.kills) << r.charm << " " << r.draw;
        EXPECT_EQ(draws.used, r.draws_used) << r.charm;
    }
    // The chances are compared with a tolerance of a few units in the last place, and a charm of
    // another kind must give zero.
    EXPECT_DOUBLE_EQ(instantKillChance(CHARM_INSTANT_KILL_10), 0.1);
    EXPECT_DOUBLE_EQ(instantKillChance(CHARM_INSTANT_KILL_20), 0.2);
    EXPECT_DOUBLE_EQ(instantKillChance(CHARM_GOLD_UP_50), 0.0);
}

}  // namespace
