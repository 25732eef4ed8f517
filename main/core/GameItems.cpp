/*
 * Builds one quest's item catalogue from the fixed tables and looks records up by type and id or
 * by name. The constructor runs one create method per type, and each passes its rows to fill,
 * which writes one slot of all_items. Lookups hand out shared pointers, so a count changed through
 * one is seen by every holder of that record.
 */
#include "GameItems.h"

#include "DataTables.h"

GameItems::GameItems() {
    createWeapons();
    createItems();
    createArmorHead();
    createArmorBody();
    createArmorLegs();
    createArmorHands();
    createArmorOffhand();
    createArmorBoots();
    createRings();
    createCharms();
    createEyes();
    createWings();
}

Ptr<Item> GameItems::find(int type, int id) const {
    // ITEM_SPELL is 12, equal to ITEM_TABLE_COUNT, so a spell's type is turned away here.
    if (type < 0 || type >= ITEM_TABLE_COUNT) return nullptr;
    const Table& table = all_items[type];
    if (id < 1 || id >= static_cast<int>(table.size())) return nullptr;
    return table[id];
}

Ptr<Item> GameItems::findByName(const std::string& name) const {
    for (const Table& table : all_items)
        for (const Ptr<Item>& item : table)
            if (item && item->item_name == name) return item;
    return nullptr;
}

void GameItems::createItems() { fill(ITEM_CONSUMABLE, DataTables::consumables()); }
void GameItems::createWeapons() { fill(ITEM_WEAPON, DataTables::weapons()); }
void GameItems::createArmorHead() { fill(ITEM_HEAD, DataTables::armorHead()); }
void GameItems::createArmorBody() { fill(ITEM_BODY, DataTables::armorBody()); }
void GameItems::createArmorLegs() { fill(ITEM_LEGS, DataTables::armorLegs()); }
void GameItems::createArmorHands() { fill(ITEM_HANDS, DataTables::armorHands()); }
void GameItems::createArmorOffhand() { fill(ITEM_OFFHAND, DataTables::offhand()); }
void GameItems::createArmorBoots() { fill(ITEM_BOOTS, DataTables::armorBoots()); }
void GameItems::createRings() { fill(ITEM_RING, DataTables::rings()); }
void GameItems::createCharms() { fill(ITEM_CHARM, DataTables::charms()); }
void GameItems::createEyes() { fill(ITEM_EYE, DataTables::eyes()); }
void GameItems::createWings() { fill(ITEM_WINGS, DataTables::wings()); }

// A fresh record per row, so no count survives from another catalogue.
void GameItems::fill(int type, const std::vector<Item>& rows) {
    Table& table = all_items[type];
    // Leaves just the empty entry 0, so the first row pushed lands at index 1.
    table.assign(1, nullptr);
    for (const Item& row : rows) {
        auto item = std::make_shared<Item>(row);
        // The rows do not set _type, so without this line each copy would pass for a consumable.
        item->_type = type;
        table.push_back(item);
    }
}
