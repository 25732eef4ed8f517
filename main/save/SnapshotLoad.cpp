// Restoring a continued quest from the snapshot. Runs only on a snapshot that
// validateSnapshot accepted, on the fresh tables the reset (or the start-up) left behind.
#include <algorithm>

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "dungeon/Tileset.h"
#include "dungeon/TilesetData.h"
#include "dungeon/Treasure.h"
#include "platform/LocalStore.h"
#include "save/SaveData.h"
#include "save/StoreKeys.h"
#include "save/StoredCounts.h"

namespace keys = StoreKeys;
using pf::StoreValue;

namespace {

// An unset entry reads as 0, which suits the sparse lists. The cast loses nothing on a checked
// snapshot, whose limits all fit an int.
int intAt(const StoreValue& value, std::size_t i) { return static_cast<int>(value.at(i).asInt(0)); }

int storedInt(const char* key) { return static_cast<int>(global::saveData->get(key).asInt(0)); }

}  // namespace

// Floor and layout come first because the gem count and restoreObjects below read them from the
// globals. The hero's values and equipment are not touched here; loadStats and loadEquipment
// restore those.
void SaveData::loadData() {
    const pf::LocalStore& store = *global::saveData;
    global::gold = storedInt(keys::GOLD);
    global::current_floor = storedInt(keys::CURRENT_FLOOR);
    global::current_tileset = storedInt(keys::CURRENT_TILESET);

    // Cleared first, or layouts used in an earlier quest would stay marked beside the saved ones.
    global::used_tilesets.clear();
    const StoreValue used = store.get(keys::USED_TILESETS);
    for (std::size_t id = 1; id < std::min<std::size_t>(used.size(), TilesetData::REGULAR_LAYOUT_COUNT + 1); ++id)
        if (used.at(id).asBool()) global::used_tilesets[static_cast<int>(id)] = true;
    const StoreValue gains = store.get(keys::CURRENT_STAT_GEMS);
    for (std::size_t n = 0; n < global::stat_bonuses.size(); ++n) global::stat_bonuses[n] = intAt(gains, n);

    // The lasting count of the floor; one kept in memory this run may be ahead of the store.
    int& inMemory = global::statgemsfound[global::current_floor];
    // Takes the larger count, so gems already taken are not forgotten: 2 in memory against 1 in
    // the store stays 2. A floor not yet in the map starts at 0.
    inMemory = std::max(inMemory, StoredCounts::gemsTakenOn(store, global::current_floor));

    restoreCounts();
    restoreObjects();

    Hero& hero = *global::hero;
    hero.grid_x = storedInt(keys::HERO_GRID_X);
    hero.grid_y = storedInt(keys::HERO_GRID_Y);
    hero.facing = storedInt(keys::HERO_FACING);
}

void SaveData::restoreCounts() {
    const pf::LocalStore& store = *global::saveData;
    const StoreValue held = store.get(keys::ALL_ITEMS), stock = store.get(keys::SHOP_INV);
    auto& tables = global::game_items->all_items;
    for (std::size_t type = 0; type < tables.size(); ++type) {
        for (std::size_t id = 1; id < tables[type].size(); ++id) {
            Item& item = *tables[type][id];
            // Only amounts above zero are written; a stored 0 leaves the table's own number
            // standing. The result is therefore right only on fresh tables, where no count of an
            // earlier quest remains.
            if (const int amount = intAt(held.at(type), id); amount > 0) item.amount = amount;
            if (const int amount = intAt(stock.at(type), id); amount > 0) item.shop_amount = amount;
        }
    }
    const StoreValue spells = store.get(keys::ALL_SPELLS);
    const auto& table = global::game_spells->_spells;
    // Unlike the items, a spell's amount is written even when it is 0.
    for (std::size_t id = 1; id < table.size(); ++id)
        if (table[id]) table[id]->amount = intAt(spells, id);
}

void SaveData::restoreObjects() {
    const pf::LocalStore& store = *global::saveData;
    const int layout = global::current_tileset;
    // Builds the layout's objects first; the loop below only adjusts objects that already stand on
    // the floor and creates none.
    global::new_floor_objects->createFloor(global::game_tilesets->_floor_objects[layout], Tileset::LAYER_OBJECTS);

    const StoreValue status = store.get(keys::OBJECT_STATUS), types = store.get(keys::OBJECT_TYPES),
                     contents = store.get(keys::OBJECT_CONTENTS);
    // The saved lists may be shorter than the floor, as trailing empty cells are not stored, so
    // the shorter of the two sets the limit.
    const std::size_t columns = std::min(status.size(), global::floor_objects.size());
    for (std::size_t x = 0; x < columns; ++x) {
        const std::size_t rows = std::min(status.at(x).size(), global::floor_objects[x].size());
        for (std::size_t y = 0; y < rows; ++y) {
            const StoreValue& kind = types.at(x).at(y);
            if (!kind.isInt() || kind.asInt() < 0) continue;
            auto* object = dynamic_cast<MapObject*>(global::floor_objects[x][y].get());
            if (object == nullptr) continue;
            const int k = static_cast<int>(kind.asInt());
            // The saved kind and the object built must agree, monster with monster and treasure
            // with treasure; otherwise the cell keeps what the layout put there.
            if (auto* monster = dynamic_cast<Monster*>(object); monster && k == MapObject::OBJ_MONSTER) {
                monster->loadMonster(static_cast<int>(x), static_cast<int>(y));
            } else if (auto* treasure = dynamic_cast<Treasure*>(object); treasure && k != MapObject::OBJ_MONSTER) {
                const int content = intAt(contents.at(x), y);
                // The gem's stat is set before setType and statUpdating run, while the gold is set
                // after setType, so nothing that call does can replace the saved amount.
                if (k == MapObject::OBJ_STAT_GEM) treasure->stat_type = content;
                treasure->setType(k);
                if (k == MapObject::OBJ_STAT_GEM) treasure->statUpdating();
                if (k == MapObject::OBJ_GOLD_BAG) treasure->gold_contained = content;
            } else {
                continue;
            }
            // Comes last, when the object already has its saved kind and content, and only for one
            // that was gone at the save.
            if (status.at(x).at(y).asBool()) object->loadActivated();
        }
    }
}

void SaveData::loadEquipment() {
    const StoreValue types = global::saveData->get(keys::EQUIPMENT_TYPES), ids = global::saveData->get(keys::EQUIPMENT_IDS);
    auto& worn = global::hero->all_equipment;
    for (std::size_t slot = 1; slot < worn.size(); ++slot) {
        const int type = intAt(types, slot);
        // A saved type of 0 leaves the slot as it is and does not empty it, so the hero's slots
        // must be clear before the call.
        if (type != 0) worn[slot] = global::game_items->find(type, intAt(ids, slot));
    }
}

void SaveData::loadStats() {
    Hero& hero = *global::hero;
    // Here of(hero) yields the field itself, so assigning to it writes the stored value into the
    // hero.
    for (const keys::HeroValueKey& value : keys::HERO_VALUES) value.of(hero) = storedInt(value.key);
}
