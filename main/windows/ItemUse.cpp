#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/Item.h"
#include "core/SoundIds.h"
#include "core/Spell.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "items/UseRules.h"
#include "windows/EquipmentWindow.h"
#include "windows/ItemWindow.h"
#include "windows/PotionWindow.h"
#include "windows/ShopWindow.h"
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
    if (global::hero && !global::game_over) UseRules::equip(*global::hero, item, slot);
}

void WindowClass::usePotion(const Ptr<Item>& item) {
    // Nothing heals once the hero has fallen; a potion not in the pack cannot be drunk.
    if (!item || !global::hero || global::game_over || !UseRules::drink(*global::hero, *item)) return;
    hud_.updateHud();
    effects_.startHealAnimation();
}

// No hero wears no charm: the spell's own cost.
int WindowClass::spellCost(const Spell& spell) {
    return global::hero ? UseRules::spellCost(*global::hero, spell, global::battle) : spell.mp_cost;
}

void WindowClass::useSpell(const Ptr<Spell>& spell) {
    if (!spell || !global::hero || global::game_over) return;
    switch (UseRules::cast(*global::hero, spell, global::battle, global::casting, global::spell_cast)) {
        case UseRules::Cast::TooLittleMp: effects_.notEnoughMP(); break;
        case UseRules::Cast::Heals: addSpellEffect(*spell); break;
        default: break;
    }
}

void WindowClass::addSpellEffect(const Spell& spell) {
    effects_.startHealAnimation();
    UseRules::addSpellEffect(*global::hero, spell);
    hud_.updateHud();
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
