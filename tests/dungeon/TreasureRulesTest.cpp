/*
 * Checks the rules that decide what a treasure is and what it holds, with the random number r
 * passed in by hand so that a draw can be placed right at a threshold. The plain tests compare the
 * draws of kind, gold and gems, and the weighted pick, with tables of expected results. The
 * fixture tests build candidate lists from a full item and spell catalogue and compare them with
 * weights worked out again here. List order matters as much as weight, because a draw maps r onto
 * positions in the list.
 */
#include "dungeon/TreasureRules.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "dungeon/MapObject.h"

namespace {

constexpr int CHEST = MapObject::OBJ_CHEST;
constexpr int BAG = MapObject::OBJ_GOLD_BAG;
constexpr int GEM = MapObject::OBJ_STAT_GEM;
constexpr int ARTIFACT = MapObject::OBJ_ARTIFACT_CHEST;
// Steps just across a threshold. It is far larger than the rounding error of a double near 1 and
// far smaller than the gap between two thresholds, so a row cannot land in the wrong band by
// accident.
constexpr double HAIR = 1e-9;

// One row of the table: the four arguments of drawKind in their order, then the kind expected
// back.
struct KindCase {
    double r;
    int tileset;
    bool artFound;
    int gems;
    int kind;
};

// A band includes its lower edge and excludes its upper one, so 0.1 is already a gem and 0.1 -
// HAIR still an artifact. The edges at 0.21 and 0.15 come from sums and are tested a hair to
// either side, since such a sum need not equal the literal. With two gems taken the gem band is
// 0.18 - 0.06 = 0.12 wide and ends at 0.15. With six it is empty, and with eleven the formula goes
// negative, which must not disturb the bags and chests.
TEST(TreasureRulesTest, KindThresholdsAtTheirEdges) {
    // clang-format off
    const KindCase cases[] = {
        // The merchant's floor: half chests, half bags, whatever else holds.
        {.r = 0.0, .tileset = 101, .artFound = false, .gems = 0, .kind = CHEST},
        {.r = 0.5 - HAIR, .tileset = 101, .artFound = false, .gems = 0, .kind = CHEST},
        {.r = 0.5, .tileset = 101, .artFound = true, .gems = 0, .kind = BAG},
        {.r = 0.05, .tileset = 101, .artFound = false, .gems = 0, .kind = CHEST},
        // Before any artifact: 0.1, 0.1, 0.4, 0.4, however many gems were taken.
        {.r = 0.1 - HAIR, .tileset = 7, .artFound = false, .gems = 0, .kind = ARTIFACT},
        {.r = 0.1, .tileset = 7, .artFound = false, .gems = 0, .kind = GEM},
        {.r = 0.2 - HAIR, .tileset = 7, .artFound = false, .gems = 9, .kind = GEM},
        {.r = 0.2, .tileset = 7, .artFound = false, .gems = 0, .kind = BAG},
        {.r = 0.6 - HAIR, .tileset = 7, .artFound = false, .gems = 0, .kind = BAG},
        {.r = 0.6, .tileset = 7, .artFound = false, .gems = 0, .kind = CHEST},
        // Afterwards: artifacts 0.03, gems 0.18 less 0.03 per gem taken here.
        {.r = 0.03 - HAIR, .tileset = 7, .artFound = true, .gems = 0, .kind = ARTIFACT},
        {.r = 0.03, .tileset = 7, .artFound = true, .gems = 0, .kind = GEM},
        {.r = 0.21 - HAIR, .tileset = 7, .artFound = true, .gems = 0, .kind = GEM},
        {.r = 0.21 + HAIR, .tileset = 7, .artFound = true, .gems = 0, .kind = BAG},
        {.r = 0.15 - HAIR, .tileset = 7, .artFound = true, .gems = 2, .kind = GEM},
        {.r = 0.15 + HAIR, .tileset = 7, .artFound = true, .gems = 2, .kind = BAG},
        {.r = 0.03, .tileset = 7, .artFound = true, .gems = 6, .kind = BAG},
        {.r = 0.03, .tileset = 7, .artFound = true, .gems = 11, .kind = BAG},
        {.r = 0.6, .tileset = 7, .artFound = true, .gems = 11, .kind = CHEST},
    };
    // clang-format on
    for (const KindCase& c : cases)
        EXPECT_EQ(TreasureRules::drawKind(c.r, c.tileset, c.artFound, c.gems), c.kind)
            << "r " << c.r << " tileset " << c.tileset << " art " << c.artFound << " gems " << c.gems;
}

// The rows fit (10 + floor / 2) x (0.2 + r), with the half kept: floor 1 has a base of 10.5, floor
// 50 one of 35 and floor 100 one of 60. An r of 1 - 1e-12 stands for the largest draw, as a source
// normally stays below 1.
TEST(TreasureRulesTest, GoldGrowsWithDepthAndRoundsHalvesUp) {
    // clang-format off
    const struct {
        int floor;
        double r;
        int gold;
    } cases[] = {
        {.floor = 1, .r = 0.0, .gold = 2},             // 10.5 x 0.2 = 2.1
        {.floor = 1, .r = 1 - 1e-12, .gold = 13},      // 10.5 x 1.2 = 12.6
        {.floor = 50, .r = 0.0, .gold = 7},
        {.floor = 50, .r = 1 - 1e-12, .gold = 42},
        {.floor = 100, .r = 0.0, .gold = 12},
        {.floor = 100, .r = 1 - 1e-12, .gold = 72},    // just under 72 rounds to it
        {.floor = 6, .r = 0.3, .gold = 7},             // 13 x 0.5 = 6.5 goes up, not to the even 6
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(TreasureRules::goldAmount(c.floor, c.r), c.gold) << "floor " << c.floor << " r " << c.r;
}

// Unlike the treasure kinds, a gem band includes its upper edge: exactly 0.1 is still agility, and
// only a hair more is intelligence. Changing a <= to a < in the rule would fail here.
TEST(TreasureRulesTest, GemKindsIncludeTheirBounds) {
    // clang-format off
    const struct {
        double r;
        int kind;
    } cases[] = {
        {.r = 0.0, .kind = GEM_AGILITY},       {.r = 0.1, .kind = GEM_AGILITY},
        {.r = 0.1 + HAIR, .kind = GEM_INTELLIGENCE}, {.r = 0.26, .kind = GEM_INTELLIGENCE},
        {.r = 0.42, .kind = GEM_DEFENSE},      {.r = 0.42 + HAIR, .kind = GEM_STRENGTH},
        {.r = 0.58, .kind = GEM_STRENGTH},     {.r = 0.79, .kind = GEM_MAGIC},
        {.r = 0.79 + HAIR, .kind = GEM_HEALTH}, {.r = 1 - 1e-12, .kind = GEM_HEALTH},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(TreasureRules::gemKind(c.r), c.kind) << "r " << c.r;

    // Both ends of the range are checked: a health gem gives 2 to 5 and a magic gem 1 to 3.
    EXPECT_EQ(TreasureRules::gemBoost(GEM_HEALTH, 0.0), 2);
    EXPECT_EQ(TreasureRules::gemBoost(GEM_HEALTH, 1 - 1e-12), 5);
    EXPECT_EQ(TreasureRules::gemBoost(GEM_MAGIC, 0.0), 1);
    EXPECT_EQ(TreasureRules::gemBoost(GEM_MAGIC, 1 - 1e-12), 3);
    // These four give 1 even for a high r, so their boost needs no random draw.
    for (int kind : {GEM_STRENGTH, GEM_DEFENSE, GEM_INTELLIGENCE, GEM_AGILITY})
        EXPECT_EQ(TreasureRules::gemBoost(kind, 0.99), 1) << "kind " << kind;
}

// Weights 2 and 3 act like the list a, a, b, b, b, and r times 5, rounded down, is the index. So
// 0.39 gives 1.95 and index 1, while 0.4 gives index 2. An r of 1 would give index 5, one past the
// end, and has to fall back to the last entry.
TEST(TreasureRulesTest, PickIndexesTheListOfRepeatedEntries) {
    // Two blank items are enough, because shared pointers compare by address and not by what the
    // items contain.
    auto a = std::make_shared<Item>(), b = std::make_shared<Item>();
    const std::vector<TreasureRules::Candidate> list = {{.content = {.item = a}, .weight = 2},
                                                        {.content = {.item = b}, .weight = 3}};
    EXPECT_EQ(TreasureRules::pick(list, 0.0).item, a);
    EXPECT_EQ(TreasureRules::pick(list, 0.39).item, a);  // index 1 of 5
    EXPECT_EQ(TreasureRules::pick(list, 0.4).item, b);   // index 2
    EXPECT_EQ(TreasureRules::pick(list, 1 - 1e-12).item, b);
    EXPECT_EQ(TreasureRules::pick(list, 1.0).item, b) << "a source handing out 1 stays on the list";
    // With no candidates there is no valid index at all, so the result is empty content.
    EXPECT_TRUE(TreasureRules::pick({}, 0.5).empty());
}

// Holds a catalogue of items and spells for each test. GoogleTest builds a new fixture object per
// test, so an amount set in one test does not reach the next.
class TreasureDrawTest : public ::testing::Test {
protected:
    GameItems items;
    GameSpells spells;

    Ptr<Item> wings() const { return items.find(ITEM_WINGS, 1); }
    // Gives 0 for content that is not listed, so a missing entry and an entry of weight 0 look the
    // same here. Tests that care about the difference check the weights of the list itself.
    static int weightOf(const std::vector<TreasureRules::Candidate>& list, const ChestContent& content) {
        for (const auto& c : list)
            if (c.content == content) return c.weight;
        return 0;
    }
};

// Each non-artifact and each unowned spell within 19 floors of home is listed with weight
// 20 - distance; nothing else, and nothing of weight 0 or less.
TEST_F(TreasureDrawTest, ItemListWeighsByDistanceFromHome) {
    // One owned spell makes the loop below cover the case where ownership alone brings the
    // expected weight to 0.
    spells.find(SPELL_FIRE_STRIKE)->amount = 1;
    for (int floor : {1, 3, 30, 57, 100}) {
        auto list = TreasureRules::itemCandidates(items, spells, floor);
        for (const auto& c : list) EXPECT_GT(c.weight, 0) << "floor " << floor;
        for (int type = ITEM_CONSUMABLE; type <= ITEM_CHARM; ++type)
            for (const auto& item : items.all_items[type]) {
                // A slot of the catalogue may be null and has nothing to compare.
                if (!item) continue;
                // On floor 30 an item of rarity 25 weighs 20 - 5 = 15, and one of rarity 5 would
                // come to -5, which counts as not listed. Starred items belong to the artifact
                // list and are expected to be absent here.
                int expected = item->star ? 0 : std::max(0, 20 - std::abs(item->rarity - floor));
                EXPECT_EQ(weightOf(list, {.item = item}), expected) << item->item_name << " on floor " << floor;
            }
        for (const auto& spell : spells._spells) {
            if (!spell) continue;
            int expected = spell->amount ? 0 : std::max(0, 20 - std::abs(spell->rarity - floor));
            EXPECT_EQ(weightOf(list, {.spell = spell}), expected) << spell->spell_name << " on floor " << floor;
        }
        EXPECT_EQ(weightOf(list, {.item = items.find(ITEM_EYE, 1)}), 0);
    }
}

TEST_F(TreasureDrawTest, WingsArePushedInFromFloorFourUntilThePackHoldsAPair) {
    EXPECT_EQ(weightOf(TreasureRules::itemCandidates(items, spells, 3), {.item = wings()}), 0);

    auto list = TreasureRules::itemCandidates(items, spells, 4);
    // Adds up everything except the wings, because their weight is derived from the rest of the
    // list.
    int before = 0;
    for (const auto& c : list)
        if (!c.content.isWings()) before += c.weight;
    ASSERT_EQ(list.back().content.item, wings()) << "the wings come after everything else";
    // Half the other weight plus one is about a third of the total: if the rest weighs 100, the
    // wings weigh 51 of 151. Being last they take the top of the range, from about 0.66 up, so
    // 0.999 finds them and 0.6 does not.
    EXPECT_EQ(list.back().weight, before / 2 + 1);
    // About one chest in three: the last third of r gives the wings.
    EXPECT_TRUE(TreasureRules::determineItem(items, spells, 4, 0.999).isWings());
    EXPECT_FALSE(TreasureRules::determineItem(items, spells, 4, 0.6).isWings());

    // Floor 40 is well past the first floor with wings, so only the owned pair can keep them off
    // the list.
    wings()->amount = 1;
    EXPECT_EQ(weightOf(TreasureRules::itemCandidates(items, spells, 40), {.item = wings()}), 0);
}

TEST_F(TreasureDrawTest, ArtifactListHoldsNearbyArtifactsAndUnownedEyesAboveFloorTen) {
    // Walks floors 1 to 100 to show that neither list runs empty on any of them, since an empty
    // list would leave a chest with nothing in it.
    for (int floor = 1; floor <= 100; ++floor) {
        auto list = TreasureRules::artifactCandidates(items, floor);
        int artifacts = 0;
        for (const auto& c : list) {
            // Stops the test at once on a null item, which the checks below would dereference.
            ASSERT_TRUE(c.content.item && c.content.item->star) << "floor " << floor;
            EXPECT_NE(c.content.item->_type, ITEM_WINGS);
            EXPECT_GT(c.weight, 0);
            if (c.content.item->_type == ITEM_EYE) {
                EXPECT_GT(floor, 10) << "no eye on floor " << floor;
                // Eyes have a fixed weight, whatever the distance between their rarity and the
                // floor.
                EXPECT_EQ(c.weight, 10);
            } else {
                EXPECT_EQ(c.weight, 20 - std::abs(c.content.item->rarity - floor));
                ++artifacts;
            }
        }
        EXPECT_GE(artifacts, 8) << "floor " << floor;
        EXPECT_FALSE(TreasureRules::itemCandidates(items, spells, floor).empty()) << "floor " << floor;
    }
    // The loop only proves that eyes are absent up to floor 10. Floor 11 shows that they do appear
    // right after it, and that owning one removes that one alone.
    items.find(ITEM_EYE, EYE_SKY)->amount = 1;
    auto list = TreasureRules::artifactCandidates(items, 11);
    EXPECT_EQ(weightOf(list, {.item = items.find(ITEM_EYE, EYE_SKY)}), 0);
    EXPECT_EQ(weightOf(list, {.item = items.find(ITEM_EYE, EYE_EARTH)}), 10);
}

}  // namespace
