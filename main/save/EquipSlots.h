#pragma once
#include "core/GameConstants.h"

// Which item table fills which equipment slot: tables 1 to 7 their own slot, rings slots 8
// and 9, charms slot 10. Slot 0 is never used.
namespace EquipSlots {

inline constexpr int FIRST = 1;
inline constexpr int LAST = 10;
inline constexpr int RING_1 = 8;
inline constexpr int RING_2 = 9;
inline constexpr int CHARM = 10;

// The item table whose items fit the slot; -1 for no slot.
constexpr int tableOfSlot(int slot) {
    if (slot >= ITEM_WEAPON && slot <= ITEM_BOOTS) return slot;
    if (slot == RING_1 || slot == RING_2) return ITEM_RING;
    if (slot == CHARM) return ITEM_CHARM;
    return -1;
}

constexpr bool fits(int table, int slot) { return table >= 0 && tableOfSlot(slot) == table; }

}  // namespace EquipSlots
