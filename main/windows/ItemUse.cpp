#include "windows/ItemUse.h"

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

void ItemUse::useItem(const Ptr<Item>& item) {
    if (!item || global::game_over) return;
    // While the shop shows, the pack's second tap is a sale, which the shop makes.
    if (layer_.shop_window && layer_.shop_window->visible && !(layer_.equip_window && layer_.equip_window->visible)) {
        layer_.shop_window->sellItem(item);
        return;
    }
    const int type = item->_type;
    if (type == ITEM_CONSUMABLE) {
        layer_.closeEquipmentAndItems();
        usePotion(item);
        layer_.updateItemWindow();
        if (layer_.potionWindow) layer_.potionWindow->show();
    } else if (type >= ITEM_WEAPON && type <= ITEM_CHARM) {
        if (layer_.item_window) layer_.item_window->deselectItem();
        playSe(SE_EQUIP);
        equipItem(item, type == ITEM_RING ? ringSlotFor() : slotOfType(type));
        layer_.updateEquipmentWindow();
        if (layer_.equip_window) {
            layer_.equip_window->updateEquippedItems();
            layer_.equip_window->deselectItem();
        }
        layer_.updateItemWindow();
    } else if (type == ITEM_WINGS) {
        layer_.showWingsWindow();
    }
    // Eyes act while carried and are never worn.
}

void ItemUse::equipItem(const Ptr<Item>& item, int slot) {
    if (global::hero && !global::game_over) UseRules::equip(*global::hero, item, slot);
}

void ItemUse::usePotion(const Ptr<Item>& item) {
    // Nothing heals once the hero has fallen; a potion not in the pack cannot be drunk.
    if (!item || !global::hero || global::game_over || !UseRules::drink(*global::hero, *item)) return;
    layer_.hud().updateHud();
    layer_.effects().startHealAnimation();
}

// No hero wears no charm: the spell's own cost.
int ItemUse::spellCost(const Spell& spell) {
    return global::hero ? UseRules::spellCost(*global::hero, spell, global::battle) : spell.mp_cost;
}

void ItemUse::useSpell(const Ptr<Spell>& spell) {
    if (!spell || !global::hero || global::game_over) return;
    switch (UseRules::cast(*global::hero, spell, global::battle, global::casting, global::spell_cast)) {
        case UseRules::Cast::TooLittleMp: layer_.effects().notEnoughMP(); break;
        case UseRules::Cast::Heals: addSpellEffect(*spell); break;
        default: break;
    }
}

void ItemUse::addSpellEffect(const Spell& spell) {
    layer_.effects().startHealAnimation();
    UseRules::addSpellEffect(*global::hero, spell);
    layer_.hud().updateHud();
}

int ItemUse::ringSlotFor() const {
    const int chosen = layer_.equipmentRingSlot();
    if (chosen == Hero::RING_SLOT_1 || chosen == Hero::RING_SLOT_2) return chosen;
    // No choice made (0) or a stray value: a ring must never land in another slot.
    const auto& slots = global::hero->all_equipment;
    if (!slots[Hero::RING_SLOT_1]) return Hero::RING_SLOT_1;
    if (!slots[Hero::RING_SLOT_2]) return Hero::RING_SLOT_2;
    return Hero::RING_SLOT_1;
}
