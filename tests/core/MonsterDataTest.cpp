/*
 * Checks the monster table against figures worked out apart from it. Column totals catch a
 * mistyped number anywhere in the table, and spot rows catch values that landed in the wrong
 * element, which a plausible total might hide. Further cases check the sprite sheet sizes and
 * attack timings, the list of kinds that may be drawn on a floor, and lookups with ids outside the
 * table. Ids run from 1 and slot 0 is null, so loops over the table start at 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <set>
#include <vector>

#include "core/GameConstants.h"
#include "core/MonsterData.h"
#include "core/SoundIds.h"

namespace {

// Adds up one field over the whole table, starting at 1 because slot 0 holds a null pointer that
// must not be dereferenced.
template <class F>
int columnSum(const MonsterData& data, F field) {
    int sum = 0;
    for (int id = 1; id <= ENEMY_COUNT; ++id) sum += field(*data.monster[id]);
    return sum;
}

// Keeps the order in which kindsForFloor returns the kinds, since the order itself is checked
// below.
std::vector<int> idsInBand(const MonsterData& data, int floor) {
    std::vector<int> ids;
    for (const Ptr<const Enemy>& kind : data.kindsForFloor(floor)) ids.push_back(kind->enemy_id);
    return ids;
}

// Sums worked out once, apart from the code, one per column.
TEST(MonsterData, EveryColumnSumsToTheTableTotal) {
    MonsterData data;
    // Has to hold before the loops index up to ENEMY_COUNT: 26 kinds plus the empty slot 0.
    ASSERT_EQ(data.monster.size(), 27u);
    EXPECT_EQ(data.monster[0], nullptr);
    for (int id = 1; id <= ENEMY_COUNT; ++id) EXPECT_EQ(data.monster[id]->enemy_id, id);

    // Each lambda captures nothing and so converts to a plain function pointer, which lets fields
    // of nested structs stand in the same list as direct ones.
    struct Column {
        const char* name;
        int (*field)(const Enemy&);
        int sum;
    };
    const Column columns[] = {
        {"hp", [](const Enemy& e) { return e.hp; }, 9036},
        {"att", [](const Enemy& e) { return e.att; }, 3617},
        {"def", [](const Enemy& e) { return e.def; }, 673},
        {"agi", [](const Enemy& e) { return e.agi; }, 340},
        {"intel", [](const Enemy& e) { return e.intel; }, 824},
        {"gold", [](const Enemy& e) { return e.gold; }, 802},
        {"min_floor", [](const Enemy& e) { return e.min_floor; }, 1906},
        {"max_floor", [](const Enemy& e) { return e.max_floor; }, 2296},
        {"elem_att_fire", [](const Enemy& e) { return e.elemAtt.fire; }, 410},
        {"elem_att_water", [](const Enemy& e) { return e.elemAtt.water; }, 360},
        {"elem_att_air", [](const Enemy& e) { return e.elemAtt.air; }, 205},
        {"elem_att_earth", [](const Enemy& e) { return e.elemAtt.earth; }, 405},
        {"elem_def_fire", [](const Enemy& e) { return e.elemDef.fire; }, 265},
        {"elem_def_water", [](const Enemy& e) { return e.elemDef.water; }, 360},
        {"elem_def_air", [](const Enemy& e) { return e.elemDef.air; }, 215},
        {"elem_def_earth", [](const Enemy& e) { return e.elemDef.earth; }, 420},
        {"battle_mc_width", [](const Enemy& e) { return e.battle_mc_width; }, 5025},
        {"frame_height", [](const Enemy& e) { return e.frame_height; }, 940},
        {"attack_frames", [](const Enemy& e) { return e.attack_frames; }, 499},
        {"damage_frame", [](const Enemy& e) { return e.damage_frame; }, 311},
        {"idle_fr", [](const Enemy& e) { return e.idle_fr; }, 403},
        {"se", [](const Enemy& e) { return e.se; }, 599},
    };
    // A changed cell shifts the total of its column, and the name in the message tells which one.
    // Two errors that cancel out, or two rows swapped within a column, leave the total as it was.
    for (const Column& c : columns) EXPECT_EQ(columnSum(data, c.field), c.sum) << c.name;
}

// Kinds whose elemental values differ per element, worked out apart from the table: these catch
// a value moved to another element.
TEST(MonsterData, SpotRowsKeepTheirElementsApart) {
    MonsterData data;
    struct Row {
        int id;
        const char* name;
        std::array<int, 4> att;  // fire, water, air, earth
        std::array<int, 4> def;
    };
    const Row rows[] = {
        {2, "Mad Bat", {0, 0, 0, 0}, {0, 0, 40, 0}},        {11, "Cave Falcon", {0, 0, 50, 0}, {0, 0, 30, 15}},
        {17, "Zombie", {5, 0, 0, 10}, {0, 20, 10, 0}},      {20, "Sludge Beast", {0, 15, 0, 70}, {20, 40, 5, 55}},
        {21, "Vampire", {60, 75, 55, 0}, {25, 25, 30, 10}}, {26, "The Merchant", {60, 60, 60, 60}, {35, 35, 35, 35}},
    };
    for (const Row& r : rows) {
        const Enemy& e = *data.find(r.id);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(e.enemy_name, r.name);
        // The extra parentheses are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        EXPECT_EQ((std::array{e.elemAtt.fire, e.elemAtt.water, e.elemAtt.air, e.elemAtt.earth}), r.att);
        EXPECT_EQ((std::array{e.elemDef.fire, e.elemDef.water, e.elemDef.air, e.elemDef.earth}), r.def);
    }

    // The first and the last row are checked in more detail, so a table shifted by one row would
    // show at either end.
    const Enemy& goo = *data.find(1);
    EXPECT_EQ(goo.hp, 16);
    EXPECT_EQ(goo.att, 20);
    EXPECT_EQ(goo.def, 3);
    EXPECT_EQ(goo.agi, 8);
    EXPECT_EQ(goo.se, SE_BITE);
    EXPECT_EQ(goo.battle_mc_symbol, "greengooframes");
    EXPECT_EQ(goo.map_symbol, "greengoo");

    const Enemy& boss = *data.find(ENEMY_MERCHANT);
    EXPECT_EQ(boss.hp, 3000);
    EXPECT_EQ(boss.gold, 500);
    EXPECT_EQ(boss.intel, 134);
    EXPECT_EQ(boss.damage_frame, 12);
    EXPECT_EQ(boss.attack_frames, 24);
    EXPECT_EQ(boss.battle_mc_symbol, "merchantframes");
}

TEST(MonsterData, SheetsAndTimingsAreConsistent) {
    MonsterData data;
    std::set<int> flying, tall;
    std::set<std::string> names;
    for (int id = 1; id <= ENEMY_COUNT; ++id) {
        const Enemy& e = *data.monster[id];
        SCOPED_TRACE(e.enemy_name);
        // insert reports false for a name already in the set, so duplicates fail here.
        EXPECT_TRUE(names.insert(e.enemy_name).second);
        EXPECT_TRUE(e.cellWidth() == 35 || e.cellWidth() == 40 || e.cellWidth() == 45);
        // A sheet is five cells wide, so 175, 200 and 225 are the accepted widths. One such as 176
        // fails here even if its cell width were rounded down to 35.
        EXPECT_EQ(e.cellWidth() * 5, e.battle_mc_width);
        // Frames count from 1, and the hit has to land within the attack: the merchant's comes at
        // frame 12 of 24.
        EXPECT_GE(e.damage_frame, 1);
        EXPECT_LE(e.damage_frame, e.attack_frames);
        if (e.flying) flying.insert(id);
        // Three kinds at 45 and the other 23 at 35 make 135 + 805 = 940, the frame_height total
        // checked above.
        if (e.frame_height != 35) tall.insert(id);
    }
    // A flying kind starts its attack from frame 5, so its hit must land after that.
    EXPECT_EQ(flying, (std::set<int>{2, 3, 6}));
    for (int id : flying) EXPECT_GT(data.monster[id]->damage_frame, 5);
    EXPECT_EQ(tall, (std::set<int>{8, 9, 25}));
    for (int id : tall) EXPECT_EQ(data.monster[id]->frame_height, 45);
}

TEST(MonsterData, FloorBandsDrawThreeToSixKindsOnEveryFloor) {
    MonsterData data;
    const std::set<int> three = {37, 46, 50, 54, 58, 77, 78, 92, 93, 96, 97, 98, 99, 100};
    for (int floor = 1; floor <= 100; ++floor) {
        const std::vector<int> ids = idsInBand(data, floor);
        SCOPED_TRACE("floor " + std::to_string(floor));
        EXPECT_GE(ids.size(), 3u);
        EXPECT_LE(ids.size(), 6u);
        // Comparing two truth values checks both directions: floor 8 must have six kinds and no
        // other floor may. The next line does the same for the floors with three, so the rest have
        // four or five.
        EXPECT_EQ(ids.size() == 6, floor == 8);
        EXPECT_EQ(ids.size() == 3, three.count(floor) == 1);
        // Strictly rising ids also rule out a kind listed twice. Starting at 1 leaves the first id
        // without a comparison.
        for (size_t i = 1; i < ids.size(); ++i) EXPECT_LT(ids[i - 1], ids[i]) << "draws index the list in id order";
        for (int id : ids) EXPECT_NE(id, ENEMY_MERCHANT);
    }
    EXPECT_EQ(idsInBand(data, 8), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(idsInBand(data, 100), (std::vector<int>{23, 24, 25}));
    EXPECT_EQ(idsInBand(data, 1), (std::vector<int>{1, 2, 3, 4, 5}));
    // Floors 4 and 5 show that both ends of a band are inclusive: kind 1 is still there on 4 and
    // gone on 5, where kind 6 comes in.
    EXPECT_EQ(idsInBand(data, 4), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(idsInBand(data, 5), (std::vector<int>{2, 3, 4, 5, 6}));
    // The final boss's own band never comes up in a draw.
    EXPECT_TRUE(idsInBand(data, 999).empty());
    // A floor below the first gives an empty list and is not treated as floor 1, which has five
    // kinds.
    EXPECT_TRUE(idsInBand(data, 0).empty());
}

TEST(MonsterData, LookupsOutsideTheBestiaryGiveNothing) {
    MonsterData data;
    // Takes in the null slot 0, the first id past the end (27) and the extremes of int, so a
    // lookup has to check both bounds before it indexes.
    for (int id : {0, -1, 27, 100, INT_MAX, INT_MIN}) EXPECT_EQ(data.find(id), nullptr) << id;
    ASSERT_NE(data.find(1), nullptr);
    EXPECT_EQ(data.find(ENEMY_MERCHANT)->enemy_name, "The Merchant");
}

}  // namespace
