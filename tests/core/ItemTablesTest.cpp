/*
 * Checks the item catalogue against figures written down separately: counts, column sums, chosen
 * rows, and limits that hold across the tables. Tables are indexed by item type and then by id,
 * with slot 0 left null, so the loops over records begin at 1 and a table's size is one more than
 * its record count. The tests build their own GameItems, so counts changed in one do not reach
 * another. Later tests cover the lookups and the sharing of records between tables and holders.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

#include "core/GameConstants.h"
#include "core/GameItems.h"

namespace {

// What each equipment table must hold: its record count, its artifact ids and the sum of every
// bonus column. The sums were worked out once, apart from the code; a slipped digit or two
// swapped columns changes at least one of them.
struct TableExpectation {
    // Used as the index into all_items, so the order of the rows below does not matter.
    int type;
    int records;
    // Ids in rising order, as artifactIds() collects them; the comparison is of whole lists, so
    // order counts.
    std::vector<int> artifacts;
    // Each is the sum over the whole table, not a value of one item. The weapon rarity of 1360,
    // for instance, includes the 200 of the last blade.
    int rarity, gold, att, def, intel, agi, maxHP, maxMP;
    std::array<int, 4> elem_att;  // fire, water, air, earth
    std::array<int, 4> elem_def;
};

// clang-format off
const std::vector<TableExpectation> EQUIPMENT = {
    {.type = ITEM_WEAPON, .records = 23, .artifacts = {4, 7, 11, 15, 18, 21, 23}, .rarity = 1360, .gold = 25060, .att = 1558, .def = 13, .intel = 22, .agi = 15, .maxHP = 150, .maxMP = 75, .elem_att = {60, 40, 50, 55}, .elem_def = {0, 0, 0, 0}},
    {.type = ITEM_HEAD, .records = 15, .artifacts = {5, 9, 12, 15}, .rarity = 775, .gold = 10850, .att = 8, .def = 344, .intel = 15, .agi = 14, .maxHP = 168, .maxMP = 25, .elem_att = {0, 0, 0, 0}, .elem_def = {57, 60, 58, 85}},
    {.type = ITEM_BODY, .records = 16, .artifacts = {4, 8, 13, 14, 16}, .rarity = 802, .gold = 11370, .att = 16, .def = 428, .intel = 18, .agi = 15, .maxHP = 137, .maxMP = 45, .elem_att = {0, 0, 0, 0}, .elem_def = {87, 92, 130, 82}},
    {.type = ITEM_LEGS, .records = 13, .artifacts = {4, 8, 11, 13}, .rarity = 601, .gold = 7560, .att = 17, .def = 306, .intel = 15, .agi = 5, .maxHP = 45, .maxMP = 25, .elem_att = {0, 0, 0, 0}, .elem_def = {47, 80, 73, 75}},
    {.type = ITEM_HANDS, .records = 15, .artifacts = {3, 7, 10, 12, 14}, .rarity = 857, .gold = 11260, .att = 63, .def = 199, .intel = 5, .agi = 13, .maxHP = 127, .maxMP = 17, .elem_att = {0, 0, 0, 0}, .elem_def = {83, 81, 31, 24}},
    {.type = ITEM_OFFHAND, .records = 13, .artifacts = {4, 8, 10, 13}, .rarity = 581, .gold = 7680, .att = 70, .def = 258, .intel = 0, .agi = 0, .maxHP = 0, .maxMP = 0, .elem_att = {0, 0, 15, 0}, .elem_def = {32, 15, 40, 15}},
    {.type = ITEM_BOOTS, .records = 13, .artifacts = {4, 6, 11, 13}, .rarity = 558, .gold = 8680, .att = 37, .def = 231, .intel = 8, .agi = 8, .maxHP = 90, .maxMP = 33, .elem_att = {15, 5, 0, 5}, .elem_def = {54, 30, 37, 53}},
    {.type = ITEM_RING, .records = 20, .artifacts = {5, 8, 10, 13, 20}, .rarity = 1027, .gold = 21830, .att = 109, .def = 121, .intel = 28, .agi = 17, .maxHP = 169, .maxMP = 74, .elem_att = {48, 33, 38, 38}, .elem_def = {112, 82, 107, 105}},
    {.type = ITEM_CHARM, .records = 20, .artifacts = {4, 5, 6, 12, 13, 14, 15, 17, 18, 19}, .rarity = 1140, .gold = 32934, .att = 0, .def = 52, .intel = 0, .agi = 0, .maxHP = 0, .maxMP = 0, .elem_att = {0, 0, 0, 0}, .elem_def = {55, 55, 55, 55}},
};
// clang-format on

template <class F>
int columnSum(const GameItems::Table& table, F field) {
    // Starts at id 1 because slot 0 holds no record and following it would read through a null
    // pointer. A table with slot 0 alone sums to 0.
    int sum = 0;
    for (size_t id = 1; id < table.size(); ++id) sum += field(*table[id]);
    return sum;
}

// Walks the ids upward and keeps those whose record has star set, so the result is sorted without
// further work.
std::vector<int> artifactIds(const GameItems::Table& table) {
    std::vector<int> ids;
    for (size_t id = 1; id < table.size(); ++id)
        if (table[id]->star) ids.push_back(static_cast<int>(id));
    return ids;
}

TEST(ItemTables, EquipmentTablesMatchTheirCountsArtifactsAndColumnSums) {
    GameItems items;
    for (const TableExpectation& want : EQUIPMENT) {
        SCOPED_TRACE("type " + std::to_string(want.type));
        const GameItems::Table& table = items.all_items[want.type];
        // The extra one is the empty slot 0, so 23 weapons need a size of 24. A mismatch ends the
        // test here, since sums over the wrong number of rows would say little.
        ASSERT_EQ(table.size(), static_cast<size_t>(want.records) + 1);
        EXPECT_EQ(artifactIds(table), want.artifacts);
        EXPECT_EQ(columnSum(table, [](const Item& i) { return i.rarity; }), want.rarity);
        EXPECT_EQ(columnSum(table, [](const Item& i) { return i.gold; }), want.gold);
        EXPECT_EQ(columnSum(table, [](const Item& i) { return i.att; }), want.att);
        EXPECT_EQ(columnSum(table, [](const Item& i) { return i.def; }), want.def);
        EXPECT_EQ(columnSum(table, [](const Item& i) { return i.intel; }), want.intel);
        EXPECT_EQ(columnSum(table, [](const Item& i) { return i.agi; }), want.agi);
        EXPECT_EQ(columnSum(table, [](const Item& i) { return i.maxHP; }), want.maxHP);
        EXPECT_EQ(columnSum(table, [](const Item& i) { return i.maxMP; }), want.maxMP);
        // The four elements are summed one by one, in the order the expectation lists them, so two
        // swapped columns show up as two wrong places in the array.
        const std::array<int, 4> att = {columnSum(table, [](const Item& i) { return i.elemAtt.fire; }),
                                        columnSum(table, [](const Item& i) { return i.elemAtt.water; }),
                                        columnSum(table, [](const Item& i) { return i.elemAtt.air; }),
                                        columnSum(table, [](const Item& i) { return i.elemAtt.earth; })};
        const std::array<int, 4> def = {columnSum(table, [](const Item& i) { return i.elemDef.fire; }),
                                        columnSum(table, [](const Item& i) { return i.elemDef.water; }),
                                        columnSum(table, [](const Item& i) { return i.elemDef.air; }),
                                        columnSum(table, [](const Item& i) { return i.elemDef.earth; })};
        EXPECT_EQ(att, want.elem_att);
        EXPECT_EQ(def, want.elem_def);
        // Equipment must not restore anything; the two recovery columns are added together and
        // have to come to zero for the table.
        EXPECT_EQ(columnSum(table, [](const Item& i) { return i.hp_recover + i.mp_recover; }), 0);
    }
}

TEST(ItemTables, ConsumablesEyesAndWingsHoldTheirValues) {
    GameItems items;
    // Six consumables and slot 0. The check stops the test on a wrong size, before the fixed index
    // 4 is used below.
    ASSERT_EQ(items._items.size(), 7u);
    EXPECT_EQ(artifactIds(items._items), std::vector<int>{});
    EXPECT_EQ(columnSum(items._items, [](const Item& i) { return i.hp_recover; }), 450);
    EXPECT_EQ(columnSum(items._items, [](const Item& i) { return i.mp_recover; }), 85);
    EXPECT_EQ(columnSum(items._items, [](const Item& i) { return i.gold; }), 3825);
    EXPECT_EQ(columnSum(items._items, [](const Item& i) { return i.rarity; }), 360);
    EXPECT_EQ(items._items[4]->item_name, "Small Ether");
    // The two recovery values of one row are checked separately, because column sums alone would
    // not show a value placed in the wrong row.
    EXPECT_EQ(items._items[4]->mp_recover, 10);
    EXPECT_EQ(items._items[4]->hp_recover, 0);

    ASSERT_EQ(items._eyes.size(), 11u);
    // All ten eyes carry the star, unlike the consumables above, where the list of artifacts is
    // empty.
    EXPECT_EQ(artifactIds(items._eyes), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The EYE constants serve as ids in this table, so renumbering either side alone would break
    // the match.
    EXPECT_EQ(items._eyes[EYE_WEALTH]->item_name, "Eye of Wealth");
    EXPECT_EQ(items._eyes[EYE_EARTH]->item_name, "Eye of the Earth");

    ASSERT_EQ(items._wings.size(), 2u);
    // A reference into the catalogue, valid while items lives; the size check just before makes
    // index 1 exist.
    const Item& wings = *items._wings[1];
    EXPECT_EQ(wings.item_name, "Escape Wings");
    EXPECT_EQ(wings._type, ITEM_WINGS);
    EXPECT_TRUE(wings.star);
    EXPECT_EQ(wings.desc, "Allows you to escape with your artifacts.");

    // Eyes and wings have no price and no bonus of any kind.
    for (const GameItems::Table* table : {&items._eyes, &items._wings}) {
        for (size_t id = 1; id < table->size(); ++id) {
            const Item& i = *(*table)[id];
            SCOPED_TRACE(i.item_name);
            EXPECT_EQ(i.gold, 0);
            EXPECT_EQ(i.att + i.def + i.agi + i.intel + i.maxHP + i.maxMP, 0);
            EXPECT_EQ(i.elemAtt.fire + i.elemAtt.water + i.elemAtt.air + i.elemAtt.earth, 0);
            EXPECT_EQ(i.elemDef.fire + i.elemDef.water + i.elemDef.air + i.elemDef.earth, 0);
        }
    }
}

// Rows whose columns are easy to swap: intelligence beside agility, and the four elements.
TEST(ItemTables, SpotRowsKeepEveryColumnInPlace) {
    GameItems items;
    // The last weapon, with the highest rarity of the spot rows; it is also the one the rarity
    // limit further down leaves out.
    const Item& blade = *items._weapons[23];
    EXPECT_EQ(blade.item_name, "Blade of the Chosen");
    EXPECT_EQ(blade.rarity, 200);
    EXPECT_EQ(blade.gold, 6000);
    EXPECT_EQ(blade.att, 200);
    EXPECT_EQ(blade.maxHP, 80);
    EXPECT_EQ(blade.maxMP, 50);
    EXPECT_EQ(blade.elemAtt.earth, 10);

    const Item& crystal = *items._armor_head[12];
    EXPECT_EQ(crystal.item_name, "Crystal Helm");
    // Intelligence 7 and agility 2 differ, so swapping the two columns in this row cannot go
    // unseen.
    EXPECT_EQ(crystal.intel, 7);
    EXPECT_EQ(crystal.agi, 2);
    EXPECT_EQ(crystal.elemDef.water, 30);
    EXPECT_EQ(crystal.elemDef.earth, 30);
    EXPECT_EQ(crystal.elemDef.fire + crystal.elemDef.air, 0);

    const Item& mage = *items._armor_legs[7];
    EXPECT_EQ(mage.item_name, "Mage Pants");
    // All four values are compared as one array in the order fire, water, air, earth. Water and
    // air are both 21 here, so this row alone would not reveal those two swapped.
    EXPECT_EQ((std::array{mage.elemDef.fire, mage.elemDef.water, mage.elemDef.air, mage.elemDef.earth}),
              (std::array{11, 21, 21, 16}));

    const Item& magma = *items._armor_boots[9];
    EXPECT_EQ(magma.item_name, "Magma Boots");
    // Boots can carry attack and defence values for the same element, so both sides are checked:
    // 15 fire in attack, 20 in defence.
    EXPECT_EQ(magma.elemAtt.fire, 15);
    EXPECT_EQ((std::array{magma.elemDef.fire, magma.elemDef.water, magma.elemDef.air, magma.elemDef.earth}),
              (std::array{20, 0, 0, 10}));

    const Item& dagger = *items._armor_offhand[6];
    EXPECT_EQ(dagger.item_name, "Hidden Dagger");
    // An offhand item with attack and no defence, which catches these two neighbouring columns
    // being swapped.
    EXPECT_EQ(dagger.att, 15);
    EXPECT_EQ(dagger.def, 0);

    // The same constant selects the rule in the charm code and the row here, so the id and the
    // item must stay together.
    const Item& gamble = *items._charms[CHARM_DAMAGE_GAMBLE_50];
    EXPECT_EQ(gamble.item_name, "Gambler's Amulet");
    EXPECT_EQ(gamble.gold, 1234);
    EXPECT_TRUE(gamble.star);

    // The starting gear carries exactly what the hero's defaults already count.
    EXPECT_EQ(items._weapons[1]->item_name, "Knife");
    // The four rows give 3 attack from the knife and 2 + 3 + 3 = 8 defence from the shirt, pants
    // and boots.
    EXPECT_EQ(items._weapons[1]->att, 3);
    EXPECT_EQ(items._armor_body[1]->item_name, "Cloth Shirt");
    EXPECT_EQ(items._armor_body[1]->def, 2);
    EXPECT_EQ(items._armor_legs[1]->item_name, "Weathered Work Pants");
    EXPECT_EQ(items._armor_legs[1]->def, 3);
    EXPECT_EQ(items._armor_boots[1]->item_name, "Leather Boots");
    EXPECT_EQ(items._armor_boots[1]->def, 3);
}

TEST(ItemTables, EveryRecordSitsAtItsTypeAndIdWithFreshCountsAndAShortDescription) {
    GameItems items;
    // Names are gathered across all tables, not per table, because findByName() searches by name
    // alone and a name used twice would be ambiguous.
    std::set<std::string> names;
    int records = 0;
    int artifacts = 0;
    for (int type = 0; type < ITEM_TABLE_COUNT; ++type) {
        const GameItems::Table& table = items.all_items[type];
        // Needs slot 0 and at least one record; an empty table would otherwise pass the loop below
        // without a single check.
        ASSERT_GE(table.size(), 2u);
        EXPECT_EQ(table[0], nullptr);
        for (size_t id = 1; id < table.size(); ++id) {
            // A gap among the ids ends the test here, before the record is followed.
            ASSERT_NE(table[id], nullptr);
            const Item& i = *table[id];
            SCOPED_TRACE(i.item_name);
            EXPECT_EQ(i._type, type);
            // The id stored in the record must equal its index, so a row inserted in the middle
            // has to move the ids after it as well.
            EXPECT_EQ(i._id, static_cast<int>(id));
            EXPECT_FALSE(i.spell);
            // Counts start at zero because a new catalogue stands for a hero who has neither found
            // nor bought anything yet.
            EXPECT_EQ(i.amount, 0);
            EXPECT_EQ(i.shop_amount, 0);
            EXPECT_EQ(i.junk_amount, 0);
            EXPECT_EQ(i.found, 0);
            // Lengths are counted in bytes, and both ends of the range from 15 to 47 are allowed.
            EXPECT_GE(i.desc.size(), 15u);
            EXPECT_LE(i.desc.size(), 47u);
            EXPECT_EQ(i.desc.back(), '.');
            // insert() reports in second whether the name was new, so a repeat fails at the later
            // of the two records.
            EXPECT_TRUE(names.insert(i.item_name).second) << "name used twice";
            ++records;
            artifacts += i.star ? 1 : 0;
        }
    }
    // The sum is 148 pieces of equipment, 6 consumables, 10 eyes and 1 pair of wings. A new item
    // changes this total and the figures of its own table.
    EXPECT_EQ(records, 165);
    // The equipment lists hold 48 artifacts; the 10 eyes and the wings bring them to 59.
    EXPECT_EQ(artifacts, 59);
}

TEST(ItemTables, HomeFloorsOfDrawnItemsLieBetween1And115SaveTheFinalReward) {
    GameItems items;
    // The range of types ends at the charms, which leaves out the eyes and wings behind them. It
    // relies on the type numbers keeping that order.
    for (int type = ITEM_CONSUMABLE; type <= ITEM_CHARM; ++type) {
        for (size_t id = 1; id < items.all_items[type].size(); ++id) {
            const Item& i = *items.all_items[type][id];
            // This weapon has rarity 200, above the limit of 115, so it has to be skipped by its
            // id.
            if (type == ITEM_WEAPON && id == 23) continue;
            EXPECT_GE(i.rarity, 1) << i.item_name;
            EXPECT_LE(i.rarity, 115) << i.item_name;
        }
    }
}

TEST(ItemTables, NamedTablesAreTheEntriesOfAllItemsAndShareRecords) {
    GameItems items;
    // Listed in the order of the type numbers, as the position in this array is compared with the
    // index in all_items.
    const std::array<const GameItems::Table*, ITEM_TABLE_COUNT> named = {
        &items._items,      &items._weapons,     &items._armor_head,    &items._armor_body,
        &items._armor_legs, &items._armor_hands, &items._armor_offhand, &items._armor_boots,
        &items._rings,      &items._charms,      &items._eyes,          &items._wings};
    // Compares addresses, not contents: a named table must be the very same object as its entry,
    // or a change through one would be missed through the other.
    for (int type = 0; type < ITEM_TABLE_COUNT; ++type) EXPECT_EQ(named[type], &items.all_items[type]) << type;

    Ptr<Item> held = items.find(ITEM_RING, 8);
    // Raised through the table and then read through the held pointer and the named table, which
    // proves that find() hands out the shared record and not a copy.
    ++items.all_items[ITEM_RING][8]->amount;
    EXPECT_EQ(held->amount, 1);
    EXPECT_EQ(items._rings[8]->amount, 1);
    EXPECT_EQ(items.findByName("Water Ring"), held);
    EXPECT_EQ(items.findByName("Escape Wings"), items._wings[1]);
    // An unknown name gives a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(items.findByName("No Such Thing"), nullptr);

    // A new catalogue starts from fresh records while the old one's stay alive where held.
    GameItems next;
    EXPECT_EQ(next._rings[8]->amount, 0);
    // Compares pointers: the new ring has the same id but is another record, so the raised count
    // of the first stays with it.
    EXPECT_NE(next._rings[8], held);
}

// The rows try the last valid id, the one after it, the empty slot 0, negative numbers and both
// ends of the int range. With 23 weapons, id 23 is found and 24 is not; spells have a type but no
// table, so they give nothing either.
TEST(ItemTables, LookupsOutsideTheTablesGiveNothing) {
    GameItems items;
    struct Case {
        int type, id;
        bool present;
    };
    const Case cases[] = {
        {ITEM_CONSUMABLE, 1, true},  {ITEM_CONSUMABLE, 6, true},
        {ITEM_CONSUMABLE, 7, false}, {ITEM_CONSUMABLE, 0, false},
        {ITEM_WEAPON, 23, true},     {ITEM_WEAPON, 24, false},
        {ITEM_WINGS, 1, true},       {ITEM_WINGS, 2, false},
        {ITEM_SPELL, 1, false},      {-1, 1, false},
        {ITEM_EYE, -1, false},       {INT_MAX, INT_MAX, false},
        {INT_MIN, 1, false},         {ITEM_CHARM, INT_MIN, false},
    };
    for (const Case& c : cases) {
        const Ptr<Item> item = items.find(c.type, c.id);
        EXPECT_EQ(item != nullptr, c.present) << c.type << "/" << c.id;
        // Rows that expect nothing end with the null check; for the others the record must carry
        // the type and id it was asked for.
        if (item) {
            EXPECT_EQ(item->_type, c.type);
            EXPECT_EQ(item->_id, c.id);
        }
    }
}

}  // namespace
