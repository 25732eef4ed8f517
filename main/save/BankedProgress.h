#pragma once
#include <array>
#include <optional>
#include <vector>

#include "core/GameConstants.h"
#include "core/Item.h"
#include "platform/Ptr.h"

class GameItems;
namespace pf {
class LocalStore;
}

// What the escapes banked for later quests, read from the store and checked as outside input:
// only an artifact found at its own place k of the artifact order counts, a worn artifact only
// while the units owned cover the slots it fills, negative values count as 0 and every value
// is capped. A key that is missing or of the wrong kind counts as missing.
struct BankedProgress {
    static constexpr int MAX_VALUE = 1'000'000;
    static constexpr int MAX_GOLD = 1'000'000'000;

    std::optional<std::array<int, GEM_COUNT>> statBonuses;
    // The units owned of each artifact, in the artifact order; empty when nothing is banked.
    std::optional<std::vector<int>> artifactAmounts;
    // By slot 1 to 10: the artifact worn there at the last escape, or none.
    std::optional<std::array<Ptr<Item>, 11>> worn;
    std::optional<int> gold;
    // By spell id 1 to 7: kept for later quests.
    std::array<bool, SPELL_COUNT + 1> spells{};
    bool hasSpells = false;
    // The deepest floor escaped from, 0 to 100 (0 when missing).
    int deepestFloor = 0;

    static BankedProgress read(const pf::LocalStore& store, const GameItems& items);

    // The artifacts of tables 0 to 10 in table order and, within a table, in id order: the
    // place k of the three stored artifact arrays. The Escape Wings are not among them.
    static std::vector<Ptr<Item>> artifactOrder(const GameItems& items);
};
