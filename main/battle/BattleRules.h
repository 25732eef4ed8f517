#pragma once
#include <cstdint>
#include <functional>

#include "core/ElementValues.h"

struct Enemy;
class Hero;

// The arithmetic of a fight, apart from its pictures and frames: the opening (turn lengths,
// the head start, the instant kill), the damage both ways, a victory's gold, a cast's cost
// and the look of the floating numbers. Each random draw comes through `draw`, taken only
// where the rule uses one, so the order of draws is the fight's own.
namespace BattleRules {

using Draw = std::function<double()>;  // a uniform number in [0, 1)

// What a side brings to a hit: attack, defence and the eight elemental values.
struct FighterValues {
    int att = 0;
    int def = 0;
    ElementValues elemAtt{};
    ElementValues elemDef{};
};
FighterValues valuesOf(const Hero& hero);
FighterValues valuesOf(const Enemy& kind);

// Frames a side's meter needs: 20 - agility / 2, cut, never below 0.
int turnLength(int agility);
// The foe's turn length, with the Amulet of Hesitation taking 5 off its agility.
int enemyTurnLength(int agility, int charmId);

struct Meters {
    int hero = 0;
    int enemy = 0;
};
// The meters at the start: the quicker side (the hero on a tie) starts full, the other one
// 10 (the foe) or 5 (the hero) frames short.
Meters startingMeters(int hero_turn, int enemy_turn);

// How a fight opens: both turn lengths, the meters at the start, and whether the worn charm's
// instant kill struck, in which case the hero's meter is full and the foe's empty so the
// hero's swing lands first. `draw` is called once, and only when the charm gives a chance
// and the foe is not the merchant.
struct Opening {
    int hero_turn = 0;
    int enemy_turn = 0;
    Meters meters;
    bool instant_kill = false;
};
Opening opening(int heroAgi, int enemyAgi, int charmId, bool merchant, const Draw& draw);

// The hero's hit on the foe with a swing of `element` (ELEM_PLAIN for a plain swing).
int damageToEnemy(const FighterValues& hero, const FighterValues& foe, int element, int charmId, const Draw& draw);
// The foe's hit on the hero.
int damageToHero(const FighterValues& foe, const FighterValues& hero, int charmId, const Draw& draw);

// A victory's pay: the kind's gold spread by 0.8 + 0.4 r and rounded, then the gold charms.
int victoryGold(int baseGold, int charmId, double r);
// What a cast costs when it completes: the thrift charms count in a fight.
int castCost(int mp_cost, int charmId);
// Width of the cast bar, 0 to 35; a cast that takes no time shows a full bar.
double castBarWidth(int cast_timer, int casting_time);

// The numbers over the fighters: the foe's at half the damage, the hero's at a quarter,
// both between 12 and 18; the foe's coloured by the swing's element, bold when elemental.
int enemyNumberSize(int damage);
int heroNumberSize(int damage);
std::uint32_t enemyNumberColour(int element);
bool enemyNumberBold(int element);
inline constexpr std::uint32_t HERO_NUMBER_COLOUR = 0xDDDDDD;
// Every number's colours are light: a dark rim keeps them readable over the temple's sand.
inline constexpr std::uint32_t NUMBER_EDGE_COLOUR = 0x201008;

}  // namespace BattleRules
