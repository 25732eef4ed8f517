/*
 * Caches one bitmap per monster record in a map keyed by weak pointers, so the cache itself never
 * keeps a record alive.
 */
#include "battle/BattleSheets.h"

#include <map>

#include "assets/AssetLibrary.h"

namespace {

using Sheets = std::map<std::weak_ptr<const Enemy>, Ptr<pf::Bitmap>, std::owner_less<std::weak_ptr<const Enemy>>>;

Sheets& sheets() {
    static Sheets all;
    return all;
}

}  // namespace

Ptr<pf::Bitmap> BattleSheets::sheetFor(const Ptr<const Enemy>& kind) {
    if (!kind) return nullptr;
    Sheets& all = sheets();
    // Sheets of a bestiary that is gone go with it.
    std::erase_if(all, [](const auto& entry) { return entry.first.expired(); });
    // A new key starts with a null bitmap, which the test below fills.
    Ptr<pf::Bitmap>& sheet = all[kind];
    if (!sheet) sheet = assets::AssetLibrary::instance().bitmap(kind->battle_mc_symbol);
    return sheet;
}
