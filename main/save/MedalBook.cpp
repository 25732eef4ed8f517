/*
 * Keeps the earned medals as an array of booleans in the save store, indexed by medal id. Each
 * query reads the array afresh, and a missing store or a value of another kind reads as no medals.
 */
#include "save/MedalBook.h"

#include "core/GameConstants.h"
#include "core/global.h"
#include "platform/LocalStore.h"
#include "save/SaveData.h"
#include "save/StoreKeys.h"

namespace {

pf::StoreValue storedMedals() {
    if (!global::saveData) return pf::StoreValue::array();
    pf::StoreValue medals = global::saveData->get(StoreKeys::MEDALS);
    return medals.isArray() ? medals : pf::StoreValue::array();
}

bool earnedIn(const pf::StoreValue& medals, int id) {
    // Ids start at 1, so place 0 of the array counts for nothing; ids out of range are unearned.
    if (id < 1 || id > MEDAL_COUNT) return false;
    const pf::StoreValue& entry = medals.at(static_cast<std::size_t>(id));
    return entry.isBool() && entry.asBool();
}

}  // namespace

bool MedalBook::earned(int id) { return earnedIn(storedMedals(), id); }

int MedalBook::earnedCount() {
    const pf::StoreValue medals = storedMedals();
    int count = 0;
    for (int id = 1; id <= MEDAL_COUNT; ++id)
        if (earnedIn(medals, id)) ++count;
    return count;
}

bool MedalBook::record(int id) {
    // Works on the whole list and puts it back under its key, so medals earned earlier stay in it.
    pf::StoreValue medals = storedMedals();
    medals.set(static_cast<std::size_t>(id), true);
    global::saveData->set(StoreKeys::MEDALS, medals);
    // Through the save service, so a medal that cannot reach the file is tried again.
    return global::saveClass ? global::saveClass->flush("the medal") : global::saveData->flush();
}
