#pragma once
#include <array>
#include <string>
#include <vector>

#include "GameConstants.h"
#include "Item.h"
#include "platform/Ptr.h"

// The item catalogue: every item record of one quest, built with all counts at 0. Each table
// is indexed by id from 1 with entry 0 empty, so a table of n records has size n + 1.
// The named tables are the entries of all_items themselves, not copies.
class GameItems {
public:
    using Table = std::vector<Ptr<Item>>;

    GameItems();
    // The named tables refer into all_items, so a copy would point into its source.
    GameItems(const GameItems&) = delete;
    GameItems& operator=(const GameItems&) = delete;

    // The twelve tables in type order, ITEM_CONSUMABLE to ITEM_WINGS.
    std::array<Table, ITEM_TABLE_COUNT> all_items;

    Table& _items = all_items[ITEM_CONSUMABLE];
    Table& _weapons = all_items[ITEM_WEAPON];
    Table& _armor_head = all_items[ITEM_HEAD];
    Table& _armor_body = all_items[ITEM_BODY];
    Table& _armor_legs = all_items[ITEM_LEGS];
    Table& _armor_hands = all_items[ITEM_HANDS];
    Table& _armor_offhand = all_items[ITEM_OFFHAND];
    Table& _armor_boots = all_items[ITEM_BOOTS];
    Table& _rings = all_items[ITEM_RING];
    Table& _charms = all_items[ITEM_CHARM];
    Table& _wings = all_items[ITEM_WINGS];
    Table& _eyes = all_items[ITEM_EYE];

    // The record of (type, id), or an empty pointer when there is none. Ids read back from the
    // save store go through here, so any pair is safe.
    Ptr<Item> find(int type, int id) const;
    // The record named so, or an empty pointer (names are unique over the catalogue).
    Ptr<Item> findByName(const std::string& name) const;

private:
    void createItems();
    void createWeapons();
    void createArmorHead();
    void createArmorBody();
    void createArmorLegs();
    void createArmorHands();
    void createArmorOffhand();
    void createArmorBoots();
    void createRings();
    void createCharms();
    void createEyes();
    void createWings();
    void fill(int type, const std::vector<Item>& rows);
};
