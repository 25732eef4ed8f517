/*
 * Turns stored values into bounded ints, clamping in 64 bits before narrowing so that a huge
 * number ends at the cap instead of wrapping.
 */
#include "save/StoredCounts.h"

#include <algorithm>
#include <cstdint>

#include "platform/LocalStore.h"
#include "save/BankedProgress.h"
#include "save/StoreKeys.h"

namespace StoredCounts {

int count(const pf::StoreValue& value) {
    if (!value.isNumber()) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(value.asInt(0), 0, BankedProgress::MAX_VALUE));
}

int gemsTakenOn(const pf::LocalStore& store, int floor) {
    // Tested before the cast, which would turn -1 into an enormous index.
    if (floor < 0) return 0;
    return count(store.get(StoreKeys::STAT_GEMS_FOUND).at(static_cast<std::size_t>(floor)));
}

int floorsDescended(const pf::LocalStore& store) { return count(store.get(StoreKeys::TOTAL_FLOORS)); }

// Widened before adding; a count at the cap stays there.
int oneMore(int count) { return static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + 1, BankedProgress::MAX_VALUE)); }

}  // namespace StoredCounts
