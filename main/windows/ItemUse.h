#pragma once
#include "platform/Ptr.h"

class WindowClass;
struct Item;
struct Spell;

// Using what the hero carries, from the inventory, the potion bar and the spell bar: the rules
// are items/UseRules; this part applies them to the quest's hero and shows the outcome on its
// window manager (the HUD, the heal's sparkle, "Not Enough MP!", the item screens).
class ItemUse {
public:
    explicit ItemUse(WindowClass& layer) : layer_(layer) {}
    ItemUse(const ItemUse&) = delete;
    ItemUse& operator=(const ItemUse&) = delete;

    // The inventory's use action: a sale while the shop shows, otherwise drink, put on or open.
    void useItem(const Ptr<Item>& item);
    // Puts the item into the slot (1 to 10), returning what the slot held to the pack.
    void equipItem(const Ptr<Item>& item, int slot);
    // Drinks a potion at once, in a fight or not, whatever HP and MP stand at.
    void usePotion(const Ptr<Item>& item);
    // In a fight hands the spell to the fight's cast; outside one only a heal below full HP acts.
    void useSpell(const Ptr<Spell>& spell);
    void addSpellEffect(const Spell& spell);
    // What the spell costs now: the thrift charms lower it in a fight only.
    static int spellCost(const Spell& spell);
    // The slot a ring from the pack goes into: the equipment window's choice when it made one,
    // else the first empty ring slot, else the first ring slot. Never anything but 8 or 9.
    int ringSlotFor() const;

private:
    WindowClass& layer_;
};
