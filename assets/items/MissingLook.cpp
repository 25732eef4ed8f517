/*
 * Logs a missing look once per table and id, however often it is asked for.
 */
#include <set>
#include <string>
#include <utility>

#include "assets/items/ItemFamilies.h"
#include "platform/Services.h"

namespace assets::items {

void warnMissingLook(const void* table, int count, int id) {
    static std::set<std::pair<const void*, int>> warned;
    // The table's address is part of the key, so equal ids in different tables each warn.
    if (!warned.insert({table, id}).second) return;
    pf::logMessage("no item look for id " + std::to_string(id) + " in a family of " + std::to_string(count) +
                   "; its first look stands in");
}

}  // namespace assets::items
