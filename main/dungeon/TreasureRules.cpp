/*
 * Turns uniform random numbers into treasure kinds, amounts and contents, without keeping state or
 * drawing numbers itself. Contents are drawn in two stages: a candidate list is built with a
 * weight for each entry, then pick walks that list to the entry the number falls on. The order of
 * the lists is part of the result, since reordering them would give another find for the same
 * number.
 */
#include "dungeon/TreasureRules.h"

#include <algorithm>
#include <cmath>

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "dungeon/MapObject.h"
#include "dungeon/TilesetData.h"

// The bounds are cumulative, so the order of the tests matters. After the first artifact, two gems
// taken here put the gem bound at 0.21 - 0.06 = 0.15, which leaves gems 0.12. From seven on it
// lies below the artifact bound, and the share goes to gold bags.
int TreasureRules::drawKind(double r, int tileset, bool artFound, int gemsTakenHere) {
    if (tileset == TilesetData::SHOP_FLOOR_TILESET) return r < 0.5 ? MapObject::OBJ_CHEST : MapObject::OBJ_GOLD_BAG;
    const double artifact = artFound ? 0.03 : 0.1;
    const double gem = artFound ? 0.21 - 0.03 * gemsTakenHere : 0.2;
    if (r < artifact) return MapObject::OBJ_ARTIFACT_CHEST;
    if (r < gem) return MapObject::OBJ_STAT_GEM;
    if (r < 0.6) return MapObject::OBJ_GOLD_BAG;
    return MapObject::OBJ_CHEST;
}

// The factor runs from 0.2 up to just under 1.2. Floor 10 with r = 0.3 gives 15 * 0.5 = 7.5, which
// becomes 8.
int TreasureRules::goldAmount(int floor, double r) { return static_cast<int>(std::floor((floor * 0.5 + 10) * (r + 0.2) + 0.5)); }

int TreasureRules::gemKind(double r) {
    if (r <= 0.1) return GEM_AGILITY;
    if (r <= 0.26) return GEM_INTELLIGENCE;
    if (r <= 0.42) return GEM_DEFENSE;
    if (r <= 0.58) return GEM_STRENGTH;
    if (r <= 0.79) return GEM_MAGIC;
    return GEM_HEALTH;
}

bool TreasureRules::boostDraws(int statType) { return statType == GEM_HEALTH || statType == GEM_MAGIC; }

// The cast drops the fraction: r = 0.9 gives 3 + 2 = 5 for HP and 2 + 1 = 3 for MP.
int TreasureRules::gemBoost(int statType, double r) {
    if (statType == GEM_HEALTH) return static_cast<int>(r * 4) + 2;
    if (statType == GEM_MAGIC) return static_cast<int>(r * 3) + 1;
    return 1;
}

// Only things within 19 floors of home have any weight; nothing of weight 0 or less is listed.
int TreasureRules::weightAt(int rarity, int floor) { return WEIGHT_TOP - std::abs(rarity - floor); }

int TreasureRules::drawFloor(int floor) { return std::clamp(floor, 1, 100); }

std::vector<TreasureRules::Candidate> TreasureRules::itemCandidates(const GameItems& items, const GameSpells& spells, int floor) {
    floor = drawFloor(floor);
    std::vector<Candidate> out;
    int length = 0;
    auto take = [&](ChestContent content, int rarity) {
        int weight = weightAt(rarity, floor);
        if (weight <= 0) return;
        out.push_back({.content = std::move(content), .weight = weight});
        length += weight;
    };
    for (int type = ITEM_CONSUMABLE; type <= ITEM_CHARM; ++type)
        for (const Ptr<Item>& item : items.all_items[type])
            if (item && !item->star) take({.item = item}, item->rarity);
    for (const Ptr<Spell>& spell : spells._spells)
        if (spell && spell->amount == 0) take({.spell = spell}, spell->rarity);
    Ptr<Item> wings = items.find(ITEM_WINGS, 1);
    // length holds the weight listed so far, so the wings must come last. With 100 listed they
    // weigh 51 of 151, about a third of the draws.
    if (wings && wings->amount == 0 && floor >= WINGS_FROM_FLOOR)
        out.push_back({.content = {.item = wings}, .weight = length / 2 + 1});
    return out;
}

std::vector<TreasureRules::Candidate> TreasureRules::artifactCandidates(const GameItems& items, int floor) {
    floor = drawFloor(floor);
    std::vector<Candidate> out;
    for (int type = ITEM_CONSUMABLE; type <= ITEM_CHARM; ++type)
        for (const Ptr<Item>& item : items.all_items[type]) {
            if (!item || !item->star) continue;
            int weight = weightAt(item->rarity, floor);
            if (weight > 0) out.push_back({.content = {.item = item}, .weight = weight});
        }
    // Eyes have a fixed weight, whatever their rarity, and start on floor 11.
    if (floor > EYES_ABOVE_FLOOR)
        for (const Ptr<Item>& eye : items.all_items[ITEM_EYE])
            if (eye && eye->amount == 0) out.push_back({.content = {.item = eye}, .weight = EYE_WEIGHT});
    return out;
}

ChestContent TreasureRules::pick(const std::vector<Candidate>& candidates, double r) {
    long length = 0;
    for (const Candidate& c : candidates) length += c.weight;
    // Also keeps the clamp below from getting an upper bound under its lower one.
    if (length <= 0) return {};
    // r is below 1 by contract; a source that hands out 1 still lands on the last entry.
    long index = std::clamp(static_cast<long>(std::floor(r * static_cast<double>(length))), 0L, length - 1);
    // Weights 3, 5 and 2 with r = 0.45 give index 4; it passes the first entry, becomes 1 and
    // lands on the second.
    for (const Candidate& c : candidates) {
        if (index < c.weight) return c.content;
        index -= c.weight;
    }
    return candidates.back().content;
}

ChestContent TreasureRules::determineItem(const GameItems& items, const GameSpells& spells, int floor, double r) {
    return pick(itemCandidates(items, spells, floor), r);
}

Ptr<Item> TreasureRules::determineArtifact(const GameItems& items, int floor, double r) {
    return pick(artifactCandidates(items, floor), r).item;
}
