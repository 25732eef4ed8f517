// The check of a stored quest snapshot before it is offered or loaded. The store is outside
// input: a file edited by hand, cut short or left by another version must never crash the
// game or load a quest that cannot stand. Every key the loaders read is checked for its kind
// and range, and the floor's saved cells against the layout they name.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/MonsterData.h"
#include "core/global.h"
#include "dungeon/AreaStyle.h"
#include "dungeon/MapObject.h"
#include "dungeon/TilesetData.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"
#include "save/EquipSlots.h"
#include "save/SaveData.h"
#include "save/StoreKeys.h"

namespace keys = StoreKeys;
using pf::StoreValue;

namespace {

constexpr std::int64_t MAX_COUNT = 1'000'000'000;  // gold, counts: far beyond play, inside an int
constexpr std::int64_t MAX_VALUE = 1'000'000;      // a hero value
// Bounds both the columns and the rows of the saved object lists, and the hero's position.
constexpr int GRID = TilesetData::SIZE;

// The layout a floor may stand on: the merchant's, the chest room, the last floor, or one of
// its area's pool.
bool layoutFitsFloor(int layout, int floor) {
    // The order of the tests matters. Floors 1, 9, 19 and so on up to 99 are the merchant's; 100
    // must be caught before the test for multiples of 25, which it would also pass, leaving 25, 50
    // and 75 for the chest room. Floor 30 matches none of these, so its layout must be one of the
    // twenty that start at its area's firstLayout.
    if (floor == 1 || floor % 10 == 9) return layout == TilesetData::SHOP_FLOOR_TILESET;
    if (floor == 100) return layout == TilesetData::FINAL_FLOOR_TILESET;
    if (floor % 25 == 0) return layout == TilesetData::TREASURE_FLOOR_TILESET;
    const int first = areaStyleOfFloor(floor).firstLayout;
    return layout >= first && layout < first + 20;
}

// Takes the stored 64-bit number as it is, so a huge value is not cut down into a valid kind
// before the comparison.
bool isTreasureKind(std::int64_t kind) {
    return kind == MapObject::OBJ_CHEST || kind == MapObject::OBJ_GOLD_BAG || kind == MapObject::OBJ_STAT_GEM ||
           kind == MapObject::OBJ_ARTIFACT_CHEST;
}

// Walks the snapshot and keeps the first fault it meets.
class Check {
public:
    // Keeps a reference only, so the store must outlive the check.
    explicit Check(const pf::LocalStore& store) : store_(store) {}

    // The reason doubles as the failure flag, so fail must always be given a text that is not
    // empty.
    bool failed() const { return !why_.empty(); }
    const std::string& why() const { return why_; }

    // An integer key within [low, high]; 0 when it is not.
    int integer(const char* key, std::int64_t low, std::int64_t high) {
        // The kind is tested before the number is read, and the range is compared in 64 bits
        // before the cast. A stored floor of 4294967297 is refused here; narrowed first, it would
        // pass as 1.
        const StoreValue value = store_.get(key);
        if (!value.isInt() || value.asInt() < low || value.asInt() > high) {
            fail(std::string(key) + " is not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
            return 0;
        }
        return static_cast<int>(value.asInt());
    }

    // An array key of at most `size` entries; an empty array when it is not.
    StoreValue array(const char* key, std::size_t size) {
        // Only the upper size is checked. A shorter list is accepted, because trailing empty parts
        // are not always written; callers that need an exact length test it themselves.
        StoreValue value = store_.get(key);
        if (!value.isArray() || value.size() > size) {
            fail(std::string(key) + " is not a list of at most " + std::to_string(size) + " entries");
            return StoreValue::array();
        }
        return value;
    }

    // Entries from `first` on are unset or integers within [low, high].
    void entries(const StoreValue& list, std::size_t first, std::int64_t low, std::int64_t high, const std::string& what,
                 bool unsetAllowed = true) {
        // Does nothing once a fault is known, so callers may call it straight after a failed test.
        for (std::size_t i = first; i < list.size() && !failed(); ++i) {
            const StoreValue& entry = list.at(i);
            if (entry.isUnset() && unsetAllowed) continue;
            if (!entry.isInt() || entry.asInt() < low || entry.asInt() > high)
                fail(what + " entry " + std::to_string(i) + " is out of range");
        }
    }

    void fail(const std::string& why) {
        // Later faults are often mere results of the first, such as a 0 handed back for a bad
        // number, so they must not replace its reason.
        if (why_.empty()) why_ = why;
    }

private:
    const pf::LocalStore& store_;
    std::string why_;
};

void checkItemTables(Check& check, const GameItems& items) {
    for (const char* key : {keys::ALL_ITEMS, keys::SHOP_INV}) {
        // A failed array comes back empty, so the loop is skipped. The size limit also keeps type
        // a valid index into all_items below.
        const StoreValue tables = check.array(key, ITEM_TABLE_COUNT);
        for (std::size_t type = 0; type < tables.size() && !check.failed(); ++type) {
            const StoreValue& table = tables.at(type);
            // Each table is measured against its own catalogue table, whose size already counts
            // the unused index 0.
            if (!table.isUnset() && (!table.isArray() || table.size() > items.all_items[type].size()))
                check.fail(std::string(key) + " table " + std::to_string(type) + " does not fit the catalogue");
            check.entries(table, 1, 0, MAX_COUNT, std::string(key) + " table " + std::to_string(type));
        }
    }
    // One more than the number of spells, because index 0 is not used. A spell's amount can only
    // be 0 or 1, unlike an item's.
    const StoreValue spells = check.array(keys::ALL_SPELLS, SPELL_COUNT + 1);
    check.entries(spells, 1, 0, 1, keys::ALL_SPELLS);
}

// Requires a layout already found to be in range, since it is used as an index without another
// test. The status list sets how many columns and rows are visited; restoreObjects takes its
// limits from the same list, so the cells loaded are among those checked here.
void checkObjects(Check& check, int layout) {
    const StoreValue status = check.array(keys::OBJECT_STATUS, GRID);
    const StoreValue types = check.array(keys::OBJECT_TYPES, GRID);
    const StoreValue contents = check.array(keys::OBJECT_CONTENTS, GRID);
    const StoreValue monsters = check.array(keys::OBJECT_MONSTER_IDS, GRID);
    if (check.failed()) return;
    const TilesetData::Grid& objects = global::game_tilesets->_floor_objects[static_cast<std::size_t>(layout)];
    for (std::size_t x = 0; x < status.size() && !check.failed(); ++x) {
        const std::string where = " in column " + std::to_string(x);
        // All four columns are tested before any cell is read, because the loop below reads the
        // other three at the positions of the status column.
        for (const StoreValue* column : {&status.at(x), &types.at(x), &contents.at(x), &monsters.at(x)})
            if (!column->isUnset() && (!column->isArray() || column->size() > GRID))
                check.fail("a saved object column" + where + " is not a list of at most 11 cells");
        for (std::size_t y = 0; y < status.at(x).size() && !check.failed(); ++y) {
            const std::string cell = " at column " + std::to_string(x) + ", row " + std::to_string(y);
            if (!status.at(x).at(y).isBool()) check.fail("the saved status" + cell + " is not true or false");
            const StoreValue& kind = types.at(x).at(y);
            // Nothing is restored for these cells: unset is what saveObjectTables writes for the
            // stall and the stairs.
            if (kind.isUnset() || (kind.isInt() && kind.asInt() == MapObject::OBJ_EMPTY)) continue;
            // The layout grid is indexed row first, the saved lists column first. Swapping them
            // would compare a cell at column 2, row 5 with the one at column 5, row 2.
            const int code = objects[y][x];
            if (!kind.isInt()) {
                check.fail("the saved kind" + cell + " is not a number");
            } else if (kind.asInt() == MapObject::OBJ_MONSTER) {
                if (code != TilesetData::MONSTER && code != TilesetData::FINAL_BOSS)
                    check.fail("a monster is saved" + cell + ", where the layout has none");
                // The id must be known to the monster data; a number of the right kind is not
                // enough.
                const StoreValue& id = monsters.at(x).at(y);
                if (!id.isInt() || !global::game_monsters->find(static_cast<int>(id.asInt())))
                    check.fail("the monster saved" + cell + " is of no known kind");
            } else if (isTreasureKind(kind.asInt())) {
                if (code != TilesetData::TREASURE) check.fail("a treasure is saved" + cell + ", where the layout has none");
                // Content is checked only for the two kinds whose content restoreObjects puts
                // back. A gem's stat must lie from 0 to GEM_COUNT - 1, and a gold amount must fit
                // the int it is loaded into.
                const StoreValue& content = contents.at(x).at(y);
                if (kind.asInt() == MapObject::OBJ_STAT_GEM &&
                    (!content.isInt() || content.asInt() < 0 || content.asInt() >= GEM_COUNT))
                    check.fail("the stat gem saved" + cell + " is of no known kind");
                if (kind.asInt() == MapObject::OBJ_GOLD_BAG &&
                    (!content.isInt() || content.asInt() < 0 || content.asInt() > MAX_COUNT))
                    check.fail("the gold bag saved" + cell + " holds no amount of gold");
            } else {
                check.fail("the saved kind" + cell + " is no kind of map object");
            }
        }
    }
}

// Like checkObjects, needs a valid layout, here to look up the hero's cell.
void checkHero(Check& check, int layout) {
    const int gridX = check.integer(keys::HERO_GRID_X, 1, GRID);
    const int gridY = check.integer(keys::HERO_GRID_Y, 1, GRID);
    // Positions count from 1 and the grid from 0, so a hero at 1, 1 stands on cell [0][0]. The
    // failed() test must come first: a refused position is returned as 0 and would index cell -1.
    if (!check.failed() &&
        global::game_tilesets->_floor[static_cast<std::size_t>(layout)][gridY - 1][gridX - 1] != TilesetData::FLOOR)
        check.fail("the hero is saved inside a wall");
    const int facing = check.integer(keys::HERO_FACING, TilesetData::FACING_DOWN, TilesetData::FACING_RIGHT);
    // The directions are the even numbers of the range, so an odd one between them passes integer
    // but is refused here.
    if (!check.failed() && facing % 2 != 0) check.fail("the hero's facing is no direction");

    // A wide range for every value first, negative numbers included; the four below then get
    // tighter limits.
    for (const keys::HeroValueKey& value : keys::HERO_VALUES) check.integer(value.key, -MAX_VALUE, MAX_VALUE);
    if (check.failed()) return;
    // The maxima are read before the current values because they are their upper limits. With a
    // maxHP of 120, an hp of 121 is refused, and so is 0: a dead hero cannot be continued.
    const int maxHP = check.integer("maxHP", 1, MAX_VALUE);
    const int maxMP = check.integer("maxMP", 0, MAX_VALUE);
    check.integer("hp", 1, maxHP);
    check.integer("mp", 0, maxMP);

    const StoreValue gains = check.array(keys::CURRENT_STAT_GEMS, GEM_COUNT);
    // The one list whose length must match exactly, and whose entries may not be unset, since
    // temporarySave writes every gain.
    if (!check.failed() && gains.size() != GEM_COUNT) check.fail("current_stat_gems does not hold six gains");
    check.entries(gains, 0, 0, MAX_VALUE, keys::CURRENT_STAT_GEMS, false);
}

void checkEquipment(Check& check, const GameItems& items) {
    const StoreValue types = check.array(keys::EQUIPMENT_TYPES, EquipSlots::LAST + 1);
    const StoreValue ids = check.array(keys::EQUIPMENT_IDS, EquipSlots::LAST + 1);
    // Every slot must hold two numbers, the empty ones too.
    for (int slot = EquipSlots::FIRST; slot <= EquipSlots::LAST && !check.failed(); ++slot) {
        const StoreValue& type = types.at(static_cast<std::size_t>(slot));
        const StoreValue& id = ids.at(static_cast<std::size_t>(slot));
        const std::string what = "the item saved in slot " + std::to_string(slot);
        if (!type.isInt() || !id.isInt()) {
            check.fail(what + " is not a pair of numbers");
        } else if (type.asInt() == 0) {
            // An empty slot is the pair 0, 0; an id beside type 0 points to no table.
            if (id.asInt() != 0) check.fail(what + " has an id but no table");
        } else if (!EquipSlots::fits(static_cast<int>(type.asInt()), slot) ||
                   !items.find(static_cast<int>(type.asInt()), static_cast<int>(id.asInt()))) {
            // Because both the slot and the existence of the item are tested here, loadEquipment
            // can store what find returns without testing it again.
            check.fail(what + " does not exist or does not fit the slot");
        }
    }
}

}  // namespace

// Reads the store and changes nothing in it or in the game. The stages run in order and each
// starts only if the ones before it passed, because the object and hero checks use the layout as
// an index. It needs the item, spell, monster and layout tables to be loaded.
bool SaveData::validateSnapshot(std::string* why) const {
    const pf::LocalStore& store = *global::saveData;
    Check check(store);
    // Only the kind is checked here, so false passes; continuable is what asks for true.
    if (!store.get(keys::SAVED_GAME).isBool()) check.fail("saved_game is not true or false");
    check.integer(keys::GOLD, 0, MAX_COUNT);
    const int floor = check.integer(keys::CURRENT_FLOOR, 1, 100);
    const int layout = check.integer(keys::CURRENT_TILESET, 1, TilesetData::LAYOUT_COUNT);
    // Both numbers can be in range and still not belong together, such as an ordinary layout on
    // floor 100.
    if (!check.failed() && !layoutFitsFloor(layout, floor))
        check.fail("layout " + std::to_string(layout) + " does not belong to floor " + std::to_string(floor));
    const StoreValue used = check.array(keys::USED_TILESETS, TilesetData::REGULAR_LAYOUT_COUNT + 1);
    for (std::size_t id = 0; id < used.size() && !check.failed(); ++id)
        if (!used.at(id).isUnset() && !used.at(id).isBool()) check.fail("used_tilesets holds something other than marks");
    if (!check.failed()) checkObjects(check, layout);
    if (!check.failed()) checkHero(check, layout);
    if (!check.failed()) checkItemTables(check, *global::game_items);
    if (!check.failed()) checkEquipment(check, *global::game_items);
    // Also written on success, when it clears whatever text the caller's string held.
    if (why != nullptr) *why = check.why();
    return !check.failed();
}

bool SaveData::continuable() {
    const pf::LocalStore& store = *global::saveData;
    // Value and kind are both tested, so only a real boolean true counts as a save.
    if (!store.get(keys::SAVED_GAME).asBool() || !store.get(keys::SAVED_GAME).isBool()) return false;
    // A snapshot kept only in memory would be gone at the next launch.
    if (snapshotUnflushed_) return false;
    std::string why;
    if (validateSnapshot(&why)) return true;
    // Compared with the last reason logged, so asking again and again about the same bad snapshot
    // writes one line until the reason changes.
    if (why != loggedRefusal_) {
        loggedRefusal_ = why;
        pf::logMessage("hundred-deep: the saved quest in " + store.path() + " cannot be continued: " + why +
                       "; the file is kept as it is");
    }
    return false;
}
