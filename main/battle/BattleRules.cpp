#include "battle/BattleRules.h"

#include <algorithm>

#include "assets/battle/BattlePictures.h"
#include "core/CharmRules.h"
#include "core/Enemy.h"
#include "core/GameConstants.h"
#include "core/GameMath.h"
#include "dungeon/Hero.h"

namespace BattleRules {

namespace {

constexpr int BASE_TURN = 20;
constexpr int FOE_SHORT = 10;  // the foe's meter when the hero starts first
constexpr int HERO_SHORT = 5;  // the hero's meter when the foe starts first
constexpr int NUMBER_MIN = 12;
constexpr int NUMBER_MAX = 18;
constexpr double CAST_BAR = assets::battle::CAST_BAR_WIDTH;

double spread(const Draw& draw) { return 0.8 + 0.4 * draw(); }

// One elemental term: the attacker's attack times the factor, when the factor is above 0;
// the sum is a whole number after each term.
int addTerm(int damage, int att, double factor) { return factor > 0 ? GameMath::cut(damage + att * factor) : damage; }

double factor(int attack, int defence) { return (attack - defence) / 100.0; }

// The elemental terms of a hit are added air, fire, water, earth, each cut as it is added;
// the fights were pinned in this order.
constexpr Element TERM_ORDER[] = {Element::AIR, Element::FIRE, Element::WATER, Element::EARTH};

// The attacker's attack with every elemental term added; `swing` (an ELEM_* code) adds a whole
// 1 to the factor of its own element.
int withElements(int damage, const FighterValues& attacker, const FighterValues& defender, int swing) {
    for (Element e : TERM_ORDER) {
        const double own = swing == static_cast<int>(e) ? 1.0 : 0.0;
        damage = addTerm(damage, attacker.att, factor(attacker.elemAtt[e], defender.elemDef[e]) + own);
    }
    return damage;
}

}  // namespace

namespace {

// The hero and a monster kind name their values alike.
template <class Fighter>
FighterValues valuesOfFighter(const Fighter& f) {
    return {.att = f.att, .def = f.def, .elemAtt = f.elemAtt, .elemDef = f.elemDef};
}

}  // namespace

FighterValues valuesOf(const Hero& hero) { return valuesOfFighter(hero); }
FighterValues valuesOf(const Enemy& kind) { return valuesOfFighter(kind); }

int turnLength(int agility) { return std::max(0, GameMath::cut(BASE_TURN - agility / 2.0)); }

int enemyTurnLength(int agility, int charmId) { return turnLength(CharmRules::enemyAgility(charmId, agility)); }

Meters startingMeters(int hero_turn, int enemy_turn) {
    if (hero_turn <= enemy_turn) return {.hero = hero_turn, .enemy = enemy_turn - FOE_SHORT};
    return {.hero = hero_turn - HERO_SHORT, .enemy = enemy_turn};
}

Opening opening(int heroAgi, int enemyAgi, int charmId, bool merchant, const Draw& draw) {
    Opening o{.hero_turn = turnLength(heroAgi), .enemy_turn = enemyTurnLength(enemyAgi, charmId)};
    o.meters = startingMeters(o.hero_turn, o.enemy_turn);
    o.instant_kill = CharmRules::instantKill(charmId, merchant, draw);
    if (o.instant_kill) o.meters = {.hero = o.hero_turn, .enemy = 0};
    return o;
}

int damageToEnemy(const FighterValues& hero, const FighterValues& foe, int element, int charmId, const Draw& draw) {
    int damage = withElements(std::max(0, hero.att - foe.def), hero, foe, element);
    damage = CharmRules::heroDamage(charmId, damage, draw);
    damage = GameMath::roundHalfUp(damage * spread(draw));
    return std::max(1, damage);
}

int damageToHero(const FighterValues& foe, const FighterValues& hero, int charmId, const Draw& draw) {
    int damage = withElements(std::max(0, foe.att - hero.def), foe, hero, ELEM_PLAIN);
    damage = GameMath::roundHalfUp(damage * spread(draw));
    // This charm acts after the spread, unlike the hero's damage charms.
    damage = CharmRules::damageTaken(charmId, damage);
    return std::max(1, damage);
}

int victoryGold(int baseGold, int charmId, double r) {
    return CharmRules::goldGained(charmId, GameMath::roundHalfUp(baseGold * (0.8 + 0.4 * r)));
}

int castCost(int mp_cost, int charmId) { return CharmRules::spellCost(charmId, mp_cost, true); }

double castBarWidth(int cast_timer, int casting_time) {
    if (casting_time <= 0) return CAST_BAR;
    return std::clamp(static_cast<double>(cast_timer) / casting_time, 0.0, 1.0) * CAST_BAR;
}

int enemyNumberSize(int damage) { return std::clamp(damage / 2, NUMBER_MIN, NUMBER_MAX); }

int heroNumberSize(int damage) { return std::clamp(damage / 4, NUMBER_MIN, NUMBER_MAX); }

std::uint32_t enemyNumberColour(int element) {
    switch (element) {
        case ELEM_AIR: return 0xFFFFFF;
        case ELEM_EARTH: return 0xEEDDAA;
        case ELEM_FIRE: return 0xFF9966;
        case ELEM_WATER: return 0x9999FF;
        default: return HERO_NUMBER_COLOUR;
    }
}

bool enemyNumberBold(int element) { return element != ELEM_PLAIN; }

}  // namespace BattleRules
