/*
 * Applies potions, spells and gear changes directly to the hero and the item counts. cast only
 * decides: a queued spell is handed back through casting and pending, and an out-of-fight heal
 * takes effect only once the caller runs addSpellEffect.
 */
#include "items/UseRules.h"

#include <algorithm>

#include "core/CharmRules.h"
#include "core/Item.h"
#include "core/Spell.h"
#include "dungeon/Hero.h"

namespace UseRules {

void addItemEffect(Hero& hero, const Item& potion) {
    hero.hp = std::min(hero.hp + potion.hp_recover, hero.maxHP);
    hero.mp = std::min(hero.mp + potion.mp_recover, hero.maxMP);
}

bool drink(Hero& hero, Item& potion) {
    if (potion.amount <= 0) return false;
    addItemEffect(hero, potion);
    --potion.amount;
    return true;
}

void addSpellEffect(Hero& hero, const Spell& spell) {
    hero.hp = std::min(hero.hp + spell.hp_recover, hero.maxHP);
    hero.mp -= spell.mp_cost;
}

int spellCost(const Hero& hero, const Spell& spell, bool inFight) {
    return CharmRules::spellCost(hero.charmId(), spell.mp_cost, inFight);
}

Cast cast(const Hero& hero, const Ptr<Spell>& spell, bool inFight, bool& casting, Ptr<Spell>& pending) {
    if (hero.mp < spellCost(hero, *spell, inFight)) return Cast::TooLittleMp;
    if (inFight) {
        casting = true;
        pending = spell;
        return Cast::Queued;
    }
    return spell->isHeal() && hero.hp < hero.maxHP ? Cast::Heals : Cast::NoEffect;
}

bool equip(Hero& hero, const Ptr<Item>& item, int slot) {
    if (!item || slot < 1 || slot >= Hero::SLOT_COUNT) return false;
    if (const Ptr<Item> worn = hero.all_equipment[slot]) {
        // The old piece's stats leave before the new one's are added, and its unit returns to the
        // pack first; putting on the item already worn thus ends with the same count.
        hero.removeItemStats(*worn);
        ++worn->amount;
    }
    hero.addItemStats(*item);
    hero.all_equipment[slot] = item;
    --item->amount;
    return true;
}

bool takeOff(Hero& hero, int slot) {
    if (slot < 1 || slot >= Hero::SLOT_COUNT) return false;
    // Held in a local because the slot is emptied before the stats and the count are changed.
    const Ptr<Item> item = hero.all_equipment[slot];
    if (!item) return false;
    hero.all_equipment[slot] = nullptr;
    hero.removeItemStats(*item, true);
    ++item->amount;
    return true;
}

}  // namespace UseRules
