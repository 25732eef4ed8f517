/*
 * Checks the spell table that a fresh GameSpells builds, first through its raw slots and then
 * through find. One test holds the starting state and the totals over the table, the next compares
 * each spell with a row of expected values, and the last tries ids at and beyond both ends.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/GameConstants.h"
#include "core/GameSpells.h"

namespace {

TEST(Spells, TableHoldsTheSevenSpellsUnowned) {
    GameSpells spells;
    // Slot 0 stays null so that an id is its own index; a wrong size stops the test here, before
    // the slots are read.
    ASSERT_EQ(spells._spells.size(), 8u);
    EXPECT_EQ(spells._spells[0], nullptr);
    int cast = 0, cost = 0, heal = 0, rarity = 0;
    for (int id = 1; id <= SPELL_COUNT; ++id) {
        const Spell& s = *spells._spells[id];
        SCOPED_TRACE(s.spell_name);
        EXPECT_EQ(s._id, id);
        EXPECT_EQ(s._type, ITEM_SPELL);
        EXPECT_TRUE(s.spell);
        EXPECT_EQ(s.amount, 0);
        EXPECT_FALSE(s.found);
        EXPECT_EQ(s.mp_recover, 0);
        cast += s.cast_time;
        cost += s.mp_cost;
        heal += s.hp_recover;
        rarity += s.rarity;
    }
    // The sums catch a changed value without naming the spell: four strikes at 15 plus heals of
    // 30, 40 and 50 give 180.
    EXPECT_EQ(cast, 180);
    EXPECT_EQ(cost, 120);
    EXPECT_EQ(heal, 350);
    EXPECT_EQ(rarity, 380);
}

TEST(Spells, StrikesCarryTheirElementAndHealsTheirHp) {
    GameSpells spells;
    struct Row {
        int id;
        const char* name;
        bool heal;
        int element, cast_time, mp_cost, hp_recover, rarity;
    };
    const Row rows[] = {
        {SPELL_AIR_STRIKE, "Air Strike", false, ELEM_AIR, 15, 5, 0, 60},
        {SPELL_EARTH_STRIKE, "Earth Strike", false, ELEM_EARTH, 15, 5, 0, 50},
        {SPELL_FIRE_STRIKE, "Fire Strike", false, ELEM_FIRE, 15, 5, 0, 30},
        {SPELL_WATER_STRIKE, "Water Strike", false, ELEM_WATER, 15, 5, 0, 40},
        {SPELL_MINOR_HEAL, "Minor Heal", true, ELEM_PLAIN, 30, 20, 50, 45},
        {SPELL_HEAL, "Heal", true, ELEM_PLAIN, 40, 30, 100, 65},
        {SPELL_MEGA_HEAL, "Mega Heal", true, ELEM_PLAIN, 50, 50, 200, 90},
    };
    for (const Row& r : rows) {
        const Spell& s = *spells.find(r.id);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(s.spell_name, r.name);
        EXPECT_EQ(s.isHeal(), r.heal);
        // Each spell in the table must be exactly one of the two kinds.
        EXPECT_EQ(s.isStrike(), !r.heal);
        EXPECT_EQ(s.strikeElement(), r.element);
        EXPECT_EQ(s.cast_time, r.cast_time);
        EXPECT_EQ(s.mp_cost, r.mp_cost);
        EXPECT_EQ(s.hp_recover, r.hp_recover);
        EXPECT_EQ(s.rarity, r.rarity);
    }
}

TEST(Spells, LookupsOutsideTheTableGiveNothing) {
    GameSpells spells;
    // 0 lands on the null slot, while 8 is the first id past the end.
    for (int id : {0, -1, 8, 12, INT_MAX, INT_MIN}) EXPECT_EQ(spells.find(id), nullptr) << id;
    EXPECT_EQ(spells.find(1), spells._spells[1]);
    EXPECT_EQ(spells.find(7), spells._spells[7]);
}

}  // namespace
