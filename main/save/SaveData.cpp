/*
 * Copies the running quest out of the globals into the local store, one key at a time, and ends
 * with a single flush that takes it all to the file. The helpers only set values; temporarySave
 * calls them and alone marks the save as present and flushes. Map objects are stored as parallel
 * lists indexed by column and row, items and equipment as lists indexed by id or slot, and the
 * checking and loading code reads them back by the same positions. A change to any of these shapes
 * must therefore be made on the reading side too.
 */
#include "save/SaveData.h"

#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "dungeon/Treasure.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"
#include "save/StoreKeys.h"

namespace keys = StoreKeys;
using pf::StoreValue;

SaveData::SaveData() = default;

// ---------------------------------------------------------------------------------------
// The snapshot save

void SaveData::temporarySave() {
    pf::LocalStore& store = *global::saveData;
    store.set(keys::TEMP_DEEPEST_FLOOR, 0);
    // The volumes as the player set them: a muted session must not save silence.
    store.set(keys::SE_VOLUME, global::audio->storedSeVolume());
    store.set(keys::BGM_VOLUME, global::audio->storedBgmVolume());
    store.set(keys::GOLD, global::gold);
    store.set(keys::CURRENT_FLOOR, global::current_floor);
    store.set(keys::CURRENT_TILESET, global::current_tileset);
    // Sparse on purpose: only used layouts get a mark, at the index of their id, and the rest stay
    // unset, which validateSnapshot accepts. The range test also keeps a negative id from turning
    // into a huge index in the cast.
    StoreValue used = StoreValue::array();
    for (const auto& [id, mark] : global::used_tilesets)
        if (mark && id >= 1 && id <= 100) used.set(static_cast<std::size_t>(id), true);
    store.set(keys::USED_TILESETS, used);
    saveObjectTables();
    store.set(keys::HERO_GRID_X, global::hero->grid_x);
    store.set(keys::HERO_GRID_Y, global::hero->grid_y);
    store.set(keys::HERO_FACING, global::hero->facing);
    saveItemTables();
    saveHeroValues();
    // One entry per bonus, zeros included, because checkHero refuses a list with a missing or
    // unset gain.
    StoreValue gains = StoreValue::array();
    for (int gain : global::stat_bonuses) gains.append(gain);
    store.set(keys::CURRENT_STAT_GEMS, gains);
    saveEquipment();

    // The gems taken on this floor are part of the lasting per-floor count; the snapshot
    // itself has no place for them, and a Continue after a relaunch reads them from here.
    StoreValue counts = store.get(keys::STAT_GEMS_FOUND);
    // The stored list is extended rather than replaced, so the counts of other floors survive. A
    // value of the wrong kind is dropped for a new list.
    if (!counts.isArray()) counts = StoreValue::array();
    // Looked up with find, since operator[] would add an entry for a floor where no gem was taken;
    // such a floor is stored as 0.
    const auto found = global::statgemsfound.find(global::current_floor);
    counts.set(static_cast<std::size_t>(global::current_floor), found == global::statgemsfound.end() ? 0 : found->second);
    store.set(keys::STAT_GEMS_FOUND, counts);

    store.set(keys::SAVED_GAME, true);
    // If the flush fails, continuable refuses the snapshot until a later flush gets through and
    // saved() clears the mark.
    snapshotUnflushed_ = !flush("the quest snapshot");
}

// Writes four lists of the same shape, indexed [x][y], so that one cell's status, kind, content
// and monster id are found under the same pair of indexes.
void SaveData::saveObjectTables() {
    StoreValue status = StoreValue::array(), types = StoreValue::array(), contents = StoreValue::array(),
               monsters = StoreValue::array();
    for (std::size_t x = 0; x < global::floor_objects.size(); ++x) {
        const global::FloorColumn& column = global::floor_objects[x];
        StoreValue statusColumn = StoreValue::array(), typeColumn = StoreValue::array(), contentColumn = StoreValue::array(),
                   monsterColumn = StoreValue::array();
        // Trailing empty cells are cut off. With the last object in row 6, rows ends at 7 and
        // cells 0 to 6 are written; a column without objects gives an empty list.
        std::size_t rows = column.size();
        while (rows > 0 && !column[rows - 1]) --rows;
        for (std::size_t y = 0; y < rows; ++y) {
            const Ptr<pf::DisplayObject>& object = column[y];
            // An empty cell still needs a false status, because checkObjects demands a boolean for
            // every row it walks. Its content and monster id stay unset.
            if (!object) {
                statusColumn.set(y, false);
                typeColumn.set(y, MapObject::OBJ_EMPTY);
                continue;
            }
            // Null for an object that is no MapObject; the lines below then store it as not gone
            // and without a kind.
            const auto* mapObject = dynamic_cast<const MapObject*>(object.get());
            // The merchant's stall and the stairs have no kind and nothing to restore.
            statusColumn.set(y, mapObject != nullptr && mapObject->gone);
            monsterColumn.set(y, 0);
            // Written unset, so the column still reaches its last object.
            typeColumn.set(y, mapObject != nullptr ? StoreValue(mapObject->_type) : StoreValue());
            if (mapObject == nullptr) continue;
            if (const auto* monster = dynamic_cast<const Monster*>(mapObject)) {
                if (monster->monster_ref) monsterColumn.set(y, monster->monster_ref->enemy_id);
            } else if (const auto* treasure = dynamic_cast<const Treasure*>(mapObject)) {
                // What the content number means depends on the kind: an amount of gold, the stat
                // of a gem, or else the type of the item inside. A spell is tested before an item,
                // and 0 stands for neither.
                if (treasure->_type == MapObject::OBJ_GOLD_BAG)
                    contentColumn.set(y, treasure->gold_contained);
                else if (treasure->_type == MapObject::OBJ_STAT_GEM)
                    contentColumn.set(y, treasure->stat_type);
                else
                    contentColumn.set(y, treasure->_item.spell  ? ITEM_SPELL
                                         : treasure->_item.item ? treasure->_item.item->_type
                                                                : 0);
            }
        }
        // Appended even when empty, so that a column's position in the list remains its x.
        status.append(statusColumn);
        types.append(typeColumn);
        contents.append(contentColumn);
        monsters.append(monsterColumn);
    }
    pf::LocalStore& store = *global::saveData;
    store.set(keys::OBJECT_STATUS, status);
    store.set(keys::OBJECT_TYPES, types);
    store.set(keys::OBJECT_CONTENTS, contents);
    store.set(keys::OBJECT_MONSTER_IDS, monsters);
}

void SaveData::saveItemTables() {
    StoreValue held = StoreValue::array(), stock = StoreValue::array(), bought = StoreValue::array();
    for (const GameItems::Table& table : global::game_items->all_items) {
        StoreValue heldTable = StoreValue::array(), stockTable = StoreValue::array(), boughtTable = StoreValue::array();
        // Ids start at 1, so index 0 is left unset. An id without an item is written as 0 to keep
        // the later ids in place.
        for (std::size_t id = 1; id < table.size(); ++id) {
            heldTable.set(id, table[id] ? table[id]->amount : 0);
            stockTable.set(id, table[id] ? table[id]->shop_amount : 0);
            boughtTable.set(id, 0);
        }
        held.append(heldTable);
        stock.append(stockTable);
        bought.append(boughtTable);
    }
    StoreValue spells = StoreValue::array();
    const auto& table = global::game_spells->_spells;
    for (std::size_t id = 1; id < table.size(); ++id) spells.set(id, table[id] ? table[id]->amount : 0);

    pf::LocalStore& store = *global::saveData;
    store.set(keys::ALL_ITEMS, held);
    store.set(keys::SHOP_INV, stock);
    store.set(keys::BUY_INV, bought);
    store.set(keys::ALL_SPELLS, spells);
}

void SaveData::saveHeroValues() {
    const Hero& hero = *global::hero;
    // HERO_VALUES pairs each key with its field, and checkHero and loadStats walk the same list,
    // so a value added there is saved, checked and restored together.
    for (const keys::HeroValueKey& value : keys::HERO_VALUES) global::saveData->set(value.key, value.of(hero));
}

void SaveData::saveEquipment() {
    StoreValue types = StoreValue::array(), ids = StoreValue::array();
    const auto& worn = global::hero->all_equipment;
    // An empty slot is written as type 0 with id 0, not left out: checkEquipment wants a pair of
    // numbers for every slot.
    for (std::size_t slot = 1; slot < worn.size(); ++slot) {
        types.set(slot, worn[slot] ? worn[slot]->_type : 0);
        ids.set(slot, worn[slot] ? worn[slot]->_id : 0);
    }
    global::saveData->set(keys::EQUIPMENT_TYPES, types);
    global::saveData->set(keys::EQUIPMENT_IDS, ids);
}
