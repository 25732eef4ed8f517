#include <algorithm>

#include "core/Audio.h"
#include "core/CharmRules.h"
#include "core/GameConstants.h"
#include "core/Item.h"
#include "core/SoundIds.h"
#include "core/Spell.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "items/EquipmentWindow.h"
#include "items/ItemWindow.h"
#include "items/ShopWindow.h"
#include "windows/PotionWindow.h"
#include "windows/WindowClass.h"

namespace {

// The slot of an item type put on from the pack; 0 for what is never worn.
int slotOfType(int type) {
    if (type >= ITEM_WEAPON && type <= ITEM_BOOTS) return type;
    if (type == ITEM_CHARM) return Hero::CHARM_SLOT;
    return 0;
}

}  // namespace

void WindowClass::useItem(const Ptr<Item>& item) {
    if (!item || global::game_over) return;
    // While the shop shows, the pack's second tap is a sale, which the shop makes.
    if (shop_window && shop_window->visible && !(equip_window && equip_window->visible)) {
        shop_window->sellItem(item);
        return;
    }
    const int type = item->_type;
    if (type == ITEM_CONSUMABLE) {
        closeEquipmentAndItems();
        usePotion(item);
        updateItemWindow();
        if (potionWindow) potionWindow->show();
    } else if (type >= ITEM_WEAPON && type <= ITEM_CHARM) {
        if (item_window) item_window->deselectItem();
        playSe(SE_EQUIP);
        equipItem(item, type == ITEM_RING ? ringSlotFor() : slotOfType(type));
        updateEquipmentWindow();
        if (equip_window) {
            equip_window->updateEquippedItems();
            equip_window->deselectItem();
        }
        updateItemWindow();
    } else if (type == ITEM_WINGS) {
        showWingsWindow();
    }
    // Eyes act while carried and are never worn.
}

void WindowClass::equipItem(const Ptr<Item>& item, int slot) {
    if (!item || !global::hero || global::game_over) return;
    if (slot < 1 || slot >= Hero::SLOT_COUNT) return;
    Hero& hero = *global::hero;
    if (const Ptr<Item> worn = hero.all_equipment[slot]) {
        hero.removeItemStats(*worn);
        ++worn->amount;
    }
    hero.addItemStats(*item);
    hero.all_equipment[slot] = item;
    --item->amount;
}

void WindowClass::usePotion(const Ptr<Item>& item) {
    // Nothing heals once the hero has fallen; a potion not in the pack cannot be drunk.
    if (!item || !global::hero || global::game_over || item->amount <= 0) return;
    addItemEffect(*item);
    --item->amount;
    updateHud();
    startHealAnimation();
}

void WindowClass::addItemEffect(const Item& item) {
    Hero& hero = *global::hero;
    hero.hp = std::min(hero.hp + item.hp_recover, hero.maxHP);
    hero.mp = std::min(hero.mp + item.mp_recover, hero.maxMP);
}

int WindowClass::spellCost(const Spell& spell) {
    const int charm = global::hero ? global::hero->charmId() : 0;
    return CharmRules::spellCost(charm, spell.mp_cost, global::battle);
}

void WindowClass::useSpell(const Ptr<Spell>& spell) {
    if (!spell || !global::hero || global::game_over) return;
    Hero& hero = *global::hero;
    if (hero.mp < spellCost(*spell)) {
        notEnoughMP();
        return;
    }
    if (global::battle) {
        // The fight runs the cast and pays for whichever spell is pending when it completes.
        global::casting = true;
        global::spell_cast = spell;
        return;
    }
    if (spell->isHeal() && hero.hp < hero.maxHP) addSpellEffect(*spell);
}

void WindowClass::addSpellEffect(const Spell& spell) {
    Hero& hero = *global::hero;
    startHealAnimation();
    hero.hp = std::min(hero.hp + spell.hp_recover, hero.maxHP);
    hero.mp -= spell.mp_cost;
    updateHud();
}

int WindowClass::ringSlotFor() const {
    const int chosen = equipmentRingSlot();
    if (chosen == Hero::RING_SLOT_1 || chosen == Hero::RING_SLOT_2) return chosen;
    // No choice made (0) or a stray value: a ring must never land in another slot.
    const auto& slots = global::hero->all_equipment;
    if (!slots[Hero::RING_SLOT_1]) return Hero::RING_SLOT_1;
    if (!slots[Hero::RING_SLOT_2]) return Hero::RING_SLOT_2;
    return Hero::RING_SLOT_1;
}
