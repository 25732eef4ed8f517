#pragma once
#include <array>
#include <functional>

#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/TextField.h"
#include "windows/ItemIcon.h"

struct Item;

// The equipment screen: a faded figure with ten slots round it, the hero's twelve values
// beside it and the details panel below them. It stands above the inventory, which supplies
// what to put on: a first tap there shows, beside each value that would change, the value
// with that item in place of what its slot holds; a first tap on a worn item shows the
// values without it and a second tap takes it off. A ring, which fits two slots, gets a
// glowing target slot that a tap on the other ring slot moves.
class EquipmentWindow : public pf::Container {
public:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 250;
    static constexpr int VALUES = 12;
    static constexpr int RING_SLOT_1 = 8;
    static constexpr int RING_SLOT_2 = 9;
    static constexpr int CHARM_SLOT = 10;
    static constexpr std::uint32_t HIGHER = 0x004400;
    static constexpr std::uint32_t LOWER = 0x880000;

    EquipmentWindow();

    // Rebuilds every slot from the hero's worn items; no worn icon stays selected.
    void updateEquippedItems();
    // Writes the hero's values into the fields and refreshes the HUD.
    void update();
    // Shows the item's details and what wearing it (or, tapped in a slot, taking it off) changes.
    void updateNewStats(const Ptr<Item>& item, bool fromSlot = false, bool keepRingSlot = false);
    // Hides the comparison and the details; the ring target goes too unless kept.
    void deselectItem(bool keepRingSlot = false);
    void ringSlotClicked(int slot);

    // The slot an item from the pack goes into: its type's, the ring target, or 10 for a
    // charm; 0 for what is never worn.
    int targetSlotOf(const Item& item) const;
    // The twelve values in window order (attack ... earth defence) of the hero or of an item.
    static std::array<int, VALUES> heroValues();
    static std::array<int, VALUES> itemValues(const Item& item);

    Ptr<pf::Container> winBack;
    int selRingSlot = 0;  // 8 or 9 while a ring from the pack waits for its slot, else 0
    Ptr<ItemIcon> selItem;
    Ptr<Item> itemWinSelItem;
    Ptr<pf::Container> guyHolder;
    Ptr<pf::Bitmap> equipment_guy;
    Ptr<pf::Bitmap> equip_glow_one;
    Ptr<pf::Bitmap> ringGlow;
    // By equipment slot, 1 to 10 (entry 0 is never placed): the slot, its faded pictures and
    // the holder of the worn item's icon.
    std::array<Ptr<pf::Container>, 11> slots;
    std::array<Ptr<pf::Bitmap>, 11> slotBacks;
    std::array<Ptr<pf::Bitmap>, 11> emptyIcons;
    std::array<Ptr<pf::Container>, 11> equippedItemHolders;
    // att, def, intel, agi, then the elemental attacks and defences of fire, water, air, earth.
    std::array<Ptr<pf::TextField>, VALUES> valueTexts;
    std::array<Ptr<pf::TextField>, VALUES> newValueTexts;
    Ptr<pf::Container> mainStatHolder;
    Ptr<pf::Container> elemBox;
    Ptr<pf::Container> closeButton;
    // Run by the X; the window layer sets it.
    std::function<void()> onClose;

private:
    void buildSlots();
    void buildMainStats();
    void buildElementBox();
    Ptr<pf::TextField> valueField(double x, double y, double width);
    void wornIconTapped(const Ptr<ItemIcon>& icon, int slot);
    void takeOff(const Ptr<ItemIcon>& icon, int slot);
    void markRingTarget(int slot);
    int chooseRingSlot(bool keep) const;
};
