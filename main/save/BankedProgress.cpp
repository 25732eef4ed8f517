/*
 * Rebuilds banked progress from stored values, key by key, leaving a field at its default when its
 * key has the wrong kind. artifactOrder gives the shared index k that ties amounts, types and ids
 * to item records. The amounts must be read before the worn artifacts, since they limit how many
 * slots each artifact may fill.
 */
#include "save/BankedProgress.h"

#include <algorithm>

#include "core/GameItems.h"
#include "platform/LocalStore.h"
#include "save/EquipSlots.h"
#include "save/StoreKeys.h"

namespace keys = StoreKeys;
using pf::StoreValue;

namespace {

// Clamps in 64 bits before narrowing: a stored 5000000000 with high 1000000 becomes 1000000
// instead of being cut down by the cast.
int clamped(const StoreValue& value, int high) { return static_cast<int>(std::clamp<std::int64_t>(value.asInt(0), 0, high)); }

}  // namespace

std::vector<Ptr<Item>> BankedProgress::artifactOrder(const GameItems& items) {
    std::vector<Ptr<Item>> order;
    for (int type = ITEM_CONSUMABLE; type < ITEM_WINGS; ++type)
        for (const Ptr<Item>& item : items.all_items[static_cast<std::size_t>(type)])
            if (item && item->star) order.push_back(item);
    return order;
}

BankedProgress BankedProgress::read(const pf::LocalStore& store, const GameItems& items) {
    BankedProgress banked;
    if (const StoreValue bonuses = store.get(keys::STAT_BONUSES); bonuses.isArray()) {
        std::array<int, GEM_COUNT> gains{};
        for (std::size_t n = 0; n < gains.size(); ++n) gains[n] = clamped(bonuses.at(n), MAX_VALUE);
        banked.statBonuses = gains;
    }

    const std::vector<Ptr<Item>> order = artifactOrder(items);
    if (const StoreValue amounts = store.get(keys::ARTIFACT_AMOUNTS); amounts.isArray()) {
        const StoreValue types = store.get(keys::ARTIFACT_TYPES), ids = store.get(keys::ARTIFACT_IDS);
        std::vector<int> owned(order.size(), 0);
        // Only the artifact standing at its own place counts; a list of another length or
        // order (another version, a hand edit) gives nothing it does not name rightly.
        for (std::size_t k = 0; k < order.size(); ++k)
            if (types.at(k).isInt() && types.at(k).asInt() == order[k]->_type && ids.at(k).isInt() &&
                ids.at(k).asInt() == order[k]->_id)
                owned[k] = clamped(amounts.at(k), MAX_VALUE);
        banked.artifactAmounts = owned;
    }

    if (const StoreValue equipped = store.get(keys::EQUIPPED_ARTIFACTS); equipped.isArray()) {
        std::array<Ptr<Item>, 11> worn{};
        std::vector<int> slotsFilled(order.size(), 0);
        for (int slot = EquipSlots::FIRST; slot <= EquipSlots::LAST; ++slot) {
            const StoreValue& id = equipped.at(static_cast<std::size_t>(slot));
            // The range is checked before the cast to int below; an id of 0 or less leaves the
            // slot empty.
            if (!id.isInt() || id.asInt() <= 0 || id.asInt() > MAX_VALUE) continue;
            Ptr<Item> item = items.find(EquipSlots::tableOfSlot(slot), static_cast<int>(id.asInt()));
            if (!item || !item->star) continue;
            // The slots' tables all come before the wings, so an artifact found in one of them has
            // its place in the order and k can index both lists.
            const auto k = static_cast<std::size_t>(std::find(order.begin(), order.end(), item) - order.begin());
            // Without banked amounts nothing counts as owned, so no slot is filled.
            const int owned = banked.artifactAmounts ? (*banked.artifactAmounts)[k] : 0;
            // With one unit of a ring stored in slots 8 and 9, slot 8 takes it and slot 9 finds 1
            // >= 1 and stays empty.
            if (slotsFilled[k] >= owned) continue;
            ++slotsFilled[k];
            worn[static_cast<std::size_t>(slot)] = item;
        }
        banked.worn = worn;
    }

    if (const StoreValue gold = store.get(keys::SAVED_GOLD); gold.isNumber()) banked.gold = clamped(gold, MAX_GOLD);

    if (const StoreValue spells = store.get(keys::SPELLS); spells.isArray()) {
        // Set for an array even when every spell in it is false, so that case differs from a
        // missing key.
        banked.hasSpells = true;
        for (std::size_t id = 1; id < banked.spells.size(); ++id)
            banked.spells[id] = spells.at(id).isBool() && spells.at(id).asBool();
    }

    if (const StoreValue deepest = store.get(keys::DEEPEST_FLOOR); deepest.isNumber())
        banked.deepestFloor = clamped(deepest, 100);
    return banked;
}
