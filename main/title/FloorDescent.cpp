/*
 * Carries the gem counts across a change of floor, through the store and the quest's map, and
 * tells what an arrival sets off. The map and the store's array are both indexed by floor number.
 */
#include "title/FloorDescent.h"

#include <cstddef>

#include "dungeon/TilesetData.h"
#include "platform/LocalStore.h"
#include "save/StoreKeys.h"
#include "save/StoredCounts.h"

namespace {

constexpr int LAST_FLOOR = 100;

int gemsInMemory(const std::map<int, int>& gemsFound, int floor) {
    auto found = gemsFound.find(floor);
    return found == gemsFound.end() ? 0 : found->second;
}

}  // namespace

int FloorDescent::leaveFloor(pf::LocalStore& store, int floor, std::map<int, int>& gemsFound) {
    pf::StoreValue counts = store.get(StoreKeys::STAT_GEMS_FOUND);
    if (!counts.isArray()) counts = pf::StoreValue::array();
    // A floor missing from the map is written as 0.
    counts.set(static_cast<std::size_t>(floor), gemsInMemory(gemsFound, floor));
    const int entered = floor + 1;
    const auto next = static_cast<std::size_t>(entered);
    // A count from an earlier quest is kept; only a missing or non-number entry becomes 0.
    if (!counts.at(next).isNumber()) counts.set(next, 0);
    // Must precede the read below, which goes back to the store. Leaving floor 3 with 2 gems
    // stores 2 at index 3 and returns 4.
    store.set(StoreKeys::STAT_GEMS_FOUND, counts);
    // Read the way Continue reads it: a damaged count must not make every treasure a gem.
    gemsFound[entered] = StoredCounts::gemsTakenOn(store, entered);
    return entered;
}

FloorDescent::Arrival FloorDescent::arrivalOn(int floor, int layout) {
    return {.stockMerchant = layout == TilesetData::SHOP_FLOOR_TILESET, .finalBoss = floor == LAST_FLOOR};
}

void FloorDescent::countDescended(pf::LocalStore& store) {
    store.set(StoreKeys::TOTAL_FLOORS, StoredCounts::oneMore(StoredCounts::floorsDescended(store)));
}
