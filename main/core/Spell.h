#pragma once
#include <string>

#include "GameConstants.h"

// One of the seven spells. Shares `_id`, `_type`, `spell`, `hp_recover`, `mp_recover`, `rarity`,
// `amount` and `found` with Item, so chest contents and icon lists can hold either.
// Fields stay in this order for the designated initialisers of the spell table.
struct Spell {
    bool found = false;  // taken from a chest in this quest
    int _type = ITEM_SPELL;
    int _id = 0;
    bool spell = true;
    std::string spell_name;  // also picks the spell's icon
    int hp_recover = 0;
    int mp_recover = 0;
    int cast_time = 0;  // frames of the cast meter in battle; the spell acts on the frame after
    int mp_cost = 0;    // before any charm
    int rarity = 0;     // home floor for chest draws
    int amount = 0;     // 1 once owned, never more

    // The kind is told by id alone: ids 1 to 4 strike, 5 and up heal.
    bool isHeal() const { return _id >= SPELL_MINOR_HEAL; }
    bool isStrike() const { return _id >= SPELL_AIR_STRIKE && _id < SPELL_MINOR_HEAL; }
    // The element a strike gives the hero's swing; ELEM_PLAIN for a heal.
    int strikeElement() const { return isStrike() ? _id : ELEM_PLAIN; }
};
