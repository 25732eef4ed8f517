#pragma once
#include <functional>

// What the charm worn in the charm slot does to battle, spell costs and prices. Each rule
// takes the `_id` of the worn charm, or 0 when the slot is empty; a charm without a rule of
// that kind leaves the value as it is. Rules that need a random draw take the source and draw
// only when the worn charm uses it, so the sequence of draws is the same as without the charm.
namespace CharmRules {

using Draw = std::function<double()>;  // a uniform number in [0, 1)

// The hero's hit after the elemental terms, before the spread: x1.1 with the Amulet of Might;
// the Gambler's Amulet draws once, x1.5 above 0.5 and x0.5 otherwise; rounded.
int heroDamage(int charmId, int damage, const Draw& draw);
// The foe's hit on the hero after its spread: x0.9 with the Amulet of Fright, rounded.
int damageTaken(int charmId, int damage);
// The foe's agility for its turn length: 5 less with the Amulet of Hesitation.
int enemyAgility(int charmId, int agility);
// A victory's gold, already drawn and rounded: x1.1, x1.25 or x1.5 with the gold charms, rounded.
int goldGained(int charmId, int gold);
// A spell's cost in MP. In battle the two thrift charms take it x0.6 or x0.85, rounded;
// outside battle the full cost applies whatever is worn.
int spellCost(int charmId, int mp_cost, bool inBattle);
// The merchant's selling price: the base price, or four fifths of it cut with the Amulet of Charisma.
int buyPrice(int charmId, int gold);
// What the merchant pays for one unit: half the base price cut, whatever is worn.
int salePrice(int gold);
// The chance of the instant kill at the start of a fight (0, 0.1 or 0.2).
double instantKillChance(int charmId);
// The instant-kill roll at a fight's start: one draw, made only when the worn charm gives a
// chance and the foe is not the final boss.
bool instantKill(int charmId, bool againstFinalBoss, const Draw& draw);

}  // namespace CharmRules
