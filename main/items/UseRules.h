#pragma once
#include "platform/Ptr.h"

class Hero;
struct Item;
struct Spell;

// What drinking, casting and changing gear do to the hero and the pack, apart from the windows
// that offer them and the animations that show them.
namespace UseRules {

// The potion's HP and MP, each up to the hero's most.
void addItemEffect(Hero& hero, const Item& potion);

// Drinks one unit from the pack; false, and nothing changes, when none is held.
bool drink(Hero& hero, Item& potion);

// An out-of-fight heal: HP up to the most, for the spell's own cost (charms lower only what a
// fight's casts cost).
void addSpellEffect(Hero& hero, const Spell& spell);

// What MP `spell` costs the hero, with the charm worn, in a fight or out of one.
int spellCost(const Hero& hero, const Spell& spell, bool inFight);

enum class Cast {
    TooLittleMp,  // the hero has less MP than the spell costs
    Queued,       // in a fight: the fight runs the cast and pays when it completes
    Heals,        // out of a fight, a heal below full HP: addSpellEffect is due
    NoEffect,     // out of a fight, a strike or a heal at full HP
};

// Decides a cast. In a fight `spell` becomes the pending cast in `casting` and `pending`.
Cast cast(const Hero& hero, const Ptr<Spell>& spell, bool inFight, bool& casting, Ptr<Spell>& pending);

// Puts one unit of `item` from the pack on in `slot`, the one worn there back in the pack, and
// the hero's values follow. False, and nothing changes, for a slot that does not exist.
bool equip(Hero& hero, const Ptr<Item>& item, int slot);

// Takes off what is worn in `slot` into the pack; HP and MP fall with their most. False when
// the slot is empty or does not exist.
bool takeOff(Hero& hero, int slot);

}  // namespace UseRules
