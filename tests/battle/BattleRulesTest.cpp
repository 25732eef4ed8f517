/*
 * Checks the arithmetic of a fight without running one, mostly through tables of cases. Agilities
 * become turn lengths, these become starting meters, and opening() joins both with the
 * instant-kill roll. Fighter values then become damage, whose size and element decide how the
 * number is drawn; gold and casting costs stand apart. Chance comes in as a Draw function or a
 * plain number, so a test fixes it: the spread factor runs from 0.8 at 0 through 1 at 0.5 to just
 * under 1.2.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "battle/BattleRules.h"
#include "core/DataTables.h"
#include "core/Enemy.h"
#include "core/GameConstants.h"
#include "core/GameMath.h"

namespace {

using namespace BattleRules;

// The starting hero: attack 15, defence 18, nothing elemental.
const FighterValues STARTING_HERO{.att = 15, .def = 18};

// Returns a reference into the table of monsters, so that table has to outlive its use. An unknown
// name throws, which fails the test with the name in the message instead of comparing against a
// wrong kind.
const Enemy& kindNamed(const std::string& name) {
    for (const Enemy& kind : DataTables::monsters())
        if (kind.enemy_name == name) return kind;
    throw std::runtime_error("no kind " + name);
}

// A source that hands out the values given, in order.
Draw draws(std::deque<double> values) {
    // The lambda owns its copy of the values and is mutable so that it can use them up. Taking
    // from an empty deque is undefined, so a case must list at least as many values as the rule
    // draws; spare ones go unnoticed.
    return [values]() mutable {
        double next = values.front();
        values.pop_front();
        return next;
    };
}

// Stands for the top of the range, since a draw lies from 0 up to but not including 1.
constexpr double ALMOST_ONE = 0.9999999;

// The fraction is cut, not rounded: agility 25 gives 20 - 12.5 = 7.5, so 7. The charm takes 5 off
// the foe's agility first: 8 becomes 3, and 18.5 is cut to 18. An agility of 3 becomes -2 and
// gives 21, so a turn may be longer than 20.
TEST(TurnLength, TwentyLessHalfTheAgilityCutNeverBelowZero) {
    struct Case {
        int agility;
        int charm;
        int hero;
        int foe;
    };
    const std::vector<Case> cases = {
        {.agility = 12, .charm = 0, .hero = 14, .foe = 14},
        {.agility = 8, .charm = 0, .hero = 16, .foe = 16},
        {.agility = 14, .charm = 0, .hero = 13, .foe = 13},
        {.agility = 25, .charm = 0, .hero = 7, .foe = 7},  // 7.5 cut
        {.agility = 38, .charm = 0, .hero = 1, .foe = 1},
        {.agility = 39, .charm = 0, .hero = 0, .foe = 0},   // 0.5 cut
        {.agility = 60, .charm = 0, .hero = 0, .foe = 0},   // never below 0
        {.agility = 1, .charm = 0, .hero = 19, .foe = 19},  // 19.5 cut
        {.agility = 8, .charm = CHARM_ENEMY_AGI_DOWN_5, .hero = 16, .foe = 18},
        {.agility = 3, .charm = CHARM_ENEMY_AGI_DOWN_5, .hero = 18, .foe = 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "agility " << c.agility << " charm " << c.charm);
        EXPECT_EQ(turnLength(c.agility), c.hero);
        EXPECT_EQ(enemyTurnLength(c.agility, c.charm), c.foe);
    }
}

// The slower side starts below its own full turn, but not equally: the foe by 10 (16 gives 6), the
// hero by 5 (14 gives 9). The result is not held at zero, so a tie at 0 leaves the foe at -10 and
// the hero still goes first.
TEST(StartingMeters, TheQuickerSideStartsFullAndATieFavoursTheHero) {
    struct Case {
        int heroTurn;
        int enemyTurn;
        Meters meters;
    };
    const std::vector<Case> cases = {
        {.heroTurn = 14, .enemyTurn = 16, .meters = {.hero = 14, .enemy = 6}},  // the Green Goo
        {.heroTurn = 14, .enemyTurn = 13, .meters = {.hero = 9, .enemy = 13}},  // the Mad Bat
        {.heroTurn = 14, .enemyTurn = 14, .meters = {.hero = 14, .enemy = 4}},
        {.heroTurn = 0, .enemyTurn = 0, .meters = {.hero = 0, .enemy = -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroTurn << " vs " << c.enemyTurn);
        const Meters m = startingMeters(c.heroTurn, c.enemyTurn);
        EXPECT_EQ(m.hero, c.meters.hero);
        EXPECT_EQ(m.enemy, c.meters.enemy);
    }
}

// The whole opening from the two agilities and the charm: the starting hero (agility 12, a
// turn of 14) against the Green Goo (agility 8, 16) and the Mad Bat (agility 14, 13). The
// Amulet of Hesitation turns the Bat from first to second; an instant kill fills the hero's
// meter even where the foe was quicker. Only the instant-kill charms roll, once, and never
// against the merchant.
TEST(Opening, TurnsMetersAndTheInstantKillWithItsOneDraw) {
    struct Case {
        const char* what;
        int foeAgi;
        int charm;
        bool merchant;
        // The value the draw would return. It is 0.0, a certain success, where no roll may happen,
        // so a stray roll would show up as a kill as well as in the count.
        double roll;
        int enemyTurn;
        // With the charm the Bat's agility 14 becomes 9 and its turn 15.5 is cut to 15. That is
        // slower than the hero's 14, so it starts at 15 - 10 = 5.
        Meters meters;
        // The roll must be strictly below the chance: 0.09 kills at one in ten, 0.1 does not. A
        // kill sets the foe's meter to 0, also for the Goo, which would otherwise start at 6.
        bool kills;
        int drawsUsed;
    };
    const std::vector<Case> cases = {
        {"no charm, the Goo", 8, 0, false, 0.0, 16, {.hero = 14, .enemy = 6}, false, 0},
        {"no charm, the Bat", 14, 0, false, 0.0, 13, {.hero = 9, .enemy = 13}, false, 0},
        {"Hesitation slows the Goo", 8, CHARM_ENEMY_AGI_DOWN_5, false, 0.0, 18, {.hero = 14, .enemy = 8}, false, 0},
        {"Hesitation puts the hero first", 14, CHARM_ENEMY_AGI_DOWN_5, false, 0.0, 15, {.hero = 14, .enemy = 5}, false, 0},
        {"a charm that draws only in a hit", 14, CHARM_DAMAGE_GAMBLE_50, false, 0.0, 13, {.hero = 9, .enemy = 13}, false, 0},
        {"the one-in-ten kill strikes", 14, CHARM_INSTANT_KILL_10, false, 0.09, 13, {.hero = 14, .enemy = 0}, true, 1},
        {"the one-in-ten kill misses", 14, CHARM_INSTANT_KILL_10, false, 0.1, 13, {.hero = 9, .enemy = 13}, false, 1},
        {"the one-in-five kill strikes", 8, CHARM_INSTANT_KILL_20, false, 0.19, 16, {.hero = 14, .enemy = 0}, true, 1},
        {"the one-in-five kill misses", 8, CHARM_INSTANT_KILL_20, false, 0.2, 16, {.hero = 14, .enemy = 6}, false, 1},
        {"never the merchant", 14, CHARM_INSTANT_KILL_20, true, 0.0, 13, {.hero = 9, .enemy = 13}, false, 0},
        {"the merchant, no charm", 14, 0, true, 0.0, 13, {.hero = 9, .enemy = 13}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int used = 0;
        // The counter is held by reference so the calls made inside opening() can be read
        // afterwards.
        const Opening o = opening(12, c.foeAgi, c.charm, c.merchant, [&used, roll = c.roll] {
            ++used;
            return roll;
        });
        // The same in all cases, because the charm that slows a turn acts on the foe alone.
        EXPECT_EQ(o.hero_turn, 14);
        EXPECT_EQ(o.enemy_turn, c.enemyTurn);
        EXPECT_EQ(o.meters.hero, c.meters.hero);
        EXPECT_EQ(o.meters.enemy, c.meters.enemy);
        EXPECT_EQ(o.instant_kill, c.kills);
        EXPECT_EQ(used, c.drawsUsed);
    }
}

// Attack less defence comes first, then the elements, the charm and the spread, with rounding and
// a minimum of 1 at the end. An element adds the attack times its attack percentage less the foe's
// defence percentage; a strike adds a full 100 to its own element.
TEST(DamageToEnemy, FollowsTheElementsTheCharmsAndTheSpread) {
    struct Case {
        const char* what;
        FighterValues hero;
        FighterValues foe;
        int element;
        int charm;
        // In the order they are used: the Gambler's Amulet takes the first value for the gamble
        // and the second for the spread. Without it there is only the spread.
        std::deque<double> draws;
        int damage;
    };
    // The Goo's defence of 3 leaves 15 - 3 = 12, the base that most of its rows start from.
    const FighterValues goo = valuesOf(kindNamed("Green Goo"));
    const FighterValues bat = valuesOf(kindNamed("Mad Bat"));
    // Two rows pin down the cutting. 90 x 0.70 should be 63, but the double falls just short and
    // is cut to 62, so integer arithmetic would change the result. 15 x 0.33 = 4.95 is cut to 4
    // for fire and again for earth, giving 15 + 4 + 4 = 23; adding first would reach 24.9.
    const std::vector<Case> cases = {
        {"Goo, lowest spread", STARTING_HERO, goo, ELEM_PLAIN, 0, {0.0}, 10},          // 12 x 0.8 = 9.6
        {"Goo, highest spread", STARTING_HERO, goo, ELEM_PLAIN, 0, {ALMOST_ONE}, 14},  // 12 x 1.2
        {"Goo, middle", STARTING_HERO, goo, ELEM_PLAIN, 0, {0.5}, 12},
        {"Air Strike on the Mad Bat", STARTING_HERO, bat, ELEM_AIR, 0, {0.5}, 19},  // 10 + 15 x 0.6
        {"a plain swing on the Mad Bat", STARTING_HERO, bat, ELEM_PLAIN, 0, {0.5}, 10},
        {"a product is cut: 90 x 0.70 adds 62", {.att = 90, .elemAtt = {.fire = 70}}, {.def = 90}, ELEM_PLAIN, 0, {0.5}, 62},
        {"defence above attack deals 1", STARTING_HERO, {.def = 40}, ELEM_PLAIN, 0, {0.0}, 1},
        {"a negative factor never subtracts", {.att = 20}, {.def = 10, .elemDef = {.air = 80}}, ELEM_PLAIN, 0, {0.5}, 10},
        {"each term is cut as it is added", {.att = 15, .elemAtt = {.fire = 33, .earth = 33}}, {}, ELEM_PLAIN, 0, {0.5}, 23},
        {"Amulet of Might before the spread", STARTING_HERO, goo, ELEM_PLAIN, CHARM_DAMAGE_UP_10, {0.5}, 13},  // 13.2
        {"Gambler's Amulet wins above 0.5", STARTING_HERO, goo, ELEM_PLAIN, CHARM_DAMAGE_GAMBLE_50, {0.6, 0.5}, 18},
        {"Gambler's Amulet loses at 0.5", STARTING_HERO, goo, ELEM_PLAIN, CHARM_DAMAGE_GAMBLE_50, {0.5, 0.5}, 6},
        {"Gambler's Amulet on a hit of 1", {.att = 10}, {.def = 9}, ELEM_PLAIN, CHARM_DAMAGE_GAMBLE_50, {0.1, 0.0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(damageToEnemy(c.hero, c.foe, c.element, c.charm, draws(c.draws)), c.damage);
    }
}

// Every element pairs an attack with the defence of the same element, and a strike's whole
// extra factor goes to its own element only. Against a foe guarding one element by 40 a strike
// of that element adds 100 x 0.6; a strike of any other element adds a full 100.
TEST(Damage, EachElementMeetsItsOwnDefence) {
    // The enum values are cast and passed as the swing's element, so they have to agree with the
    // ELEM_ numbers.
    const Element elements[] = {Element::FIRE, Element::WATER, Element::AIR, Element::EARTH};
    for (Element guarded : elements) {
        SCOPED_TRACE(static_cast<int>(guarded));
        FighterValues foe{};
        foe.elemDef[guarded] = 40;
        const FighterValues hero{.att = 100};
        // A plain swing has no elemental attack, so the guard makes the factor -0.4, which is
        // dropped and does not reduce the 100.
        EXPECT_EQ(damageToEnemy(hero, foe, ELEM_PLAIN, 0, draws({0.5})), 100);
        for (Element swing : elements)
            EXPECT_EQ(damageToEnemy(hero, foe, static_cast<int>(swing), 0, draws({0.5})), swing == guarded ? 160 : 200)
                << "swing " << static_cast<int>(swing);

        // The same pairing from the foe's side: 50 against 20 in one element adds 100 x 0.3. Where
        // the elements differ, the full 50 counts and the unused defence takes nothing away.
        FighterValues attacker{.att = 100};
        attacker.elemAtt[guarded] = 50;
        for (Element defended : elements) {
            FighterValues target{};
            target.elemDef[defended] = 20;
            EXPECT_EQ(damageToHero(attacker, target, 0, [] { return 0.5; }), defended == guarded ? 130 : 150)
                << "defended " << static_cast<int>(defended);
        }
    }
}

// Hero values as far out as a saved quest may hold them (a million either way): every hit
// stays in an int, a stronger hero never hits for less, and a hopeless one still for 1.
TEST(DamageToEnemy, HeroValuesAtTheSavedEndsStayInRange) {
    constexpr int FAR = 1'000'000;
    // One element alone comes to 1,000,000 x 10,000, far beyond an int, so the sum must be limited
    // before it is turned into one.
    const FighterValues strongest{.att = FAR, .def = FAR, .elemAtt = {.fire = FAR, .water = FAR, .air = FAR, .earth = FAR}};
    const FighterValues weakest{.att = -FAR, .elemAtt = {.fire = FAR, .water = FAR, .air = FAR, .earth = FAR}};
    const FighterValues goo = valuesOf(kindNamed("Green Goo"));
    // The lowest spread, as the floor for the hits below: 999,997 x 0.8 = 799,997.6, rounded to
    // 799,998.
    const int plain = damageToEnemy({.att = FAR}, goo, ELEM_PLAIN, 0, draws({0.0}));
    EXPECT_EQ(plain, GameMath::roundHalfUp((FAR - goo.def) * 0.8));
    for (int charm : {0, CHARM_DAMAGE_UP_10, CHARM_DAMAGE_GAMBLE_50}) {
        SCOPED_TRACE(testing::Message() << "charm " << charm);
        for (int element : {ELEM_PLAIN, ELEM_AIR, ELEM_FIRE}) {
            // 0.6 serves every draw: it wins the gamble, being above 0.5, and gives a spread a
            // little over 1. A wrapped result would fall below the plain hit.
            const int hit = damageToEnemy(strongest, goo, element, charm, [] { return 0.6; });
            EXPECT_GE(hit, plain) << "element " << element;
            // A negative attack turns the large elemental factors into negative terms, so nothing
            // lifts the hit above the minimum.
            EXPECT_EQ(damageToEnemy(weakest, goo, element, charm, [] { return 0.6; }), 1) << "element " << element;
        }
    }
    // The foe's side: a hero with nothing left to defend with takes a large hit, not a wrapped one.
    const FighterValues exposed{.def = -FAR, .elemDef = {.fire = -FAR, .water = -FAR, .air = -FAR, .earth = -FAR}};
    // At the lowest spread the defence alone would give about 800,000, so reaching a million needs
    // the negative elemental defences to add to the hit as well.
    EXPECT_GE(damageToHero(goo, exposed, 0, [] { return 0.0; }), FAR);
    EXPECT_EQ(damageToHero(goo, strongest, 0, [] { return 0.0; }), 1);
}

// The Goo's base of 2 gives 1.6 or 2.4 at the ends of the spread, and both round to 2. With the
// Fright charm, 118 - 18 = 100 becomes 90.
TEST(DamageToHero, SpreadsThenTheFrightCharmAndAtLeastOne) {
    struct Case {
        const char* what;
        FighterValues foe;
        FighterValues hero;
        int charm;
        // One value is enough, as the function given below returns it however often it is asked.
        double draw;
        int damage;
    };
    const FighterValues goo = valuesOf(kindNamed("Green Goo"));
    const std::vector<Case> cases = {
        {"Goo, lowest spread", goo, STARTING_HERO, 0, 0.0, 2},  // 1.6 rounds to 2
        {"Goo, highest spread", goo, STARTING_HERO, 0, ALMOST_ONE, 2},
        {"attack below defence", {.att = 10}, STARTING_HERO, 0, 0.0, 1},
        {"elemental attack over no defence", {.att = 100, .elemAtt = {.fire = 50}}, {.def = 50}, 0, 0.5, 100},
        {"Amulet of Fright after the spread", {.att = 118}, STARTING_HERO, CHARM_DAMAGE_TAKEN_DOWN_10, 0.5, 90},
        {"Amulet of Fright never below 1", {.att = 10}, STARTING_HERO, CHARM_DAMAGE_TAKEN_DOWN_10, 0.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(damageToHero(c.foe, c.hero, c.charm, [d = c.draw] { return d; }), c.damage);
    }
}

// The spread is rounded before the charm is applied. For 2 gold at r = 0, 1.6 becomes 2 and then 2
// x 1.25 = 2.5 becomes 3; without the first rounding it would be 1.6 x 1.25 = 2. A charm that is
// not about gold changes nothing.
TEST(VictoryGold, SpreadThenTheGoldCharms) {
    struct Case {
        int gold;
        int charm;
        int lowest;   // r = 0
        int highest;  // r just below 1
    };
    const std::vector<Case> cases = {
        {.gold = 2, .charm = 0, .lowest = 2, .highest = 2},
        {.gold = 2, .charm = CHARM_GOLD_UP_10, .lowest = 2, .highest = 2},
        {.gold = 2, .charm = CHARM_GOLD_UP_25, .lowest = 3, .highest = 3},  // 2.5 goes up
        {.gold = 2, .charm = CHARM_GOLD_UP_50, .lowest = 3, .highest = 3},
        {.gold = 2, .charm = CHARM_DAMAGE_UP_10, .lowest = 2, .highest = 2},
        {.gold = 500, .charm = 0, .lowest = 400, .highest = 600},
        {.gold = 500, .charm = CHARM_GOLD_UP_10, .lowest = 440, .highest = 660},
        {.gold = 500, .charm = CHARM_GOLD_UP_25, .lowest = 500, .highest = 750},
        {.gold = 500, .charm = CHARM_GOLD_UP_50, .lowest = 600, .highest = 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << " gold, charm " << c.charm);
        EXPECT_EQ(victoryGold(c.gold, c.charm, 0.0), c.lowest);
        EXPECT_EQ(victoryGold(c.gold, c.charm, ALMOST_ONE), c.highest);
    }
}

TEST(Numbers, SizeByTheDamageColourByTheElement) {
    // The rows fit half the damage for a number over the foe and a quarter for one over the hero,
    // held between 12 and 18: 30 gives 15 on the foe, and 60 gives 15 on the hero.
    struct Size {
        int damage;
        int foe;
        int hero;
    };
    for (const Size& c : std::vector<Size>{{.damage = 1, .foe = 12, .hero = 12},
                                           {.damage = 20, .foe = 12, .hero = 12},
                                           {.damage = 30, .foe = 15, .hero = 12},
                                           {.damage = 37, .foe = 18, .hero = 12},
                                           {.damage = 60, .foe = 18, .hero = 15},
                                           {.damage = 100, .foe = 18, .hero = 18}}) {
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(enemyNumberSize(c.damage), c.foe);
        EXPECT_EQ(heroNumberSize(c.damage), c.hero);
    }
    // Colours are 0xRRGGBB. Only the plain swing's number is not bold.
    struct Colour {
        int element;
        std::uint32_t rgb;
        bool bold;
    };
    for (const Colour& c : std::vector<Colour>{{.element = ELEM_PLAIN, .rgb = 0xDDDDDD, .bold = false},
                                               {.element = ELEM_AIR, .rgb = 0xFFFFFF, .bold = true},
                                               {.element = ELEM_EARTH, .rgb = 0xEEDDAA, .bold = true},
                                               {.element = ELEM_FIRE, .rgb = 0xFF9966, .bold = true},
                                               {.element = ELEM_WATER, .rgb = 0x9999FF, .bold = true}}) {
        EXPECT_EQ(enemyNumberColour(c.element), c.rgb) << c.element;
        EXPECT_EQ(enemyNumberBold(c.element), c.bold) << c.element;
    }
}

TEST(CastRules, CostWithTheThriftCharmsAndABarThatNeverDividesByZero) {
    // Halves go up: 30 x 0.85 = 25.5 costs 26, and 50 x 0.85 = 42.5 costs 43.
    EXPECT_EQ(castCost(30, CHARM_MP_COST_DOWN_15), 26);
    EXPECT_EQ(castCost(50, CHARM_MP_COST_DOWN_15), 43);
    EXPECT_EQ(castCost(5, CHARM_MP_COST_DOWN_40), 3);
    EXPECT_EQ(castCost(5, 0), 5);
    EXPECT_DOUBLE_EQ(castBarWidth(0, 15), 0);
    // 6 of 15 frames fill 6 / 15 x 35 = 14 pixels.
    EXPECT_DOUBLE_EQ(castBarWidth(6, 15), 14);
    EXPECT_DOUBLE_EQ(castBarWidth(15, 15), 35);
    // A spell of no length shows a full bar, and a count past the length stays at 35, so the bar
    // cannot outgrow its frame.
    EXPECT_DOUBLE_EQ(castBarWidth(0, 0), 35);
    EXPECT_DOUBLE_EQ(castBarWidth(20, 15), 35);
}

}  // namespace
