/*
 * Checks how the hero drinks, casts and wears gear, on bare objects without any window. The drink
 * and cast tests run a table of cases, each on a fresh hero, so no row depends on another. A cast
 * is decided first and reported through its result and two output arguments; healing is a separate
 * call that follows only when the result asks for it. The gear test instead leads one hero through
 * a chain of swaps, where each step relies on the one before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/Item.h"
#include "core/Spell.h"
#include "dungeon/Hero.h"
#include "items/UseRules.h"

namespace {

using UseRules::Cast;

// Fields other than these three keep their defaults.
Ptr<Spell> spellOf(int id, int hpRecover, int mpCost) {
    auto spell = std::make_shared<Spell>();
    spell->_id = id;
    spell->hp_recover = hpRecover;
    spell->mp_cost = mpCost;
    return spell;
}

// Recovery is cut at the most: 400 + 250 HP stops at 500, and 25 + 10 MP stops at 30. The unit is
// used up even when part of its effect is lost. With none held, the call returns false and the
// count stays at 0 instead of going below it.
TEST(UseRulesDrink, RestoresUpToTheMostAndUsesOneUnit) {
    struct Case {
        const char* what;
        int hpRecover, mpRecover, held;
        bool drunk;
        int hpAfter, mpAfter, heldAfter;
    };
    // The hero stands at 400 of 500 HP and 25 of 30 MP.
    // clang-format off
    const std::vector<Case> cases = {
        {.what = "a heal below the most",      .hpRecover = 50,  .mpRecover = 0,  .held = 2, .drunk = true,  .hpAfter = 450, .mpAfter = 25, .heldAfter = 1},
        {.what = "a heal past the most stops", .hpRecover = 250, .mpRecover = 0,  .held = 1, .drunk = true,  .hpAfter = 500, .mpAfter = 25, .heldAfter = 0},
        {.what = "an ether past the most",     .hpRecover = 0,   .mpRecover = 10, .held = 1, .drunk = true,  .hpAfter = 400, .mpAfter = 30, .heldAfter = 0},
        {.what = "none held is not drunk",     .hpRecover = 250, .mpRecover = 10, .held = 0, .drunk = false, .hpAfter = 400, .mpAfter = 25, .heldAfter = 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The most HP and MP are not set here: the expected numbers rest on a new hero's own 500
        // and 30, and must change if those do.
        Hero hero;
        hero.hp = 400;
        hero.mp = 25;
        Item potion;
        potion.hp_recover = c.hpRecover;
        potion.mp_recover = c.mpRecover;
        potion.amount = c.held;
        EXPECT_EQ(UseRules::drink(hero, potion), c.drunk);
        EXPECT_EQ(hero.hp, c.hpAfter);
        EXPECT_EQ(hero.mp, c.mpAfter);
        EXPECT_EQ(potion.amount, c.heldAfter);
    }
}

// Covers the order of concerns: enough MP for the cost that applies, then a fight, which queues
// the spell, then the map, where only a heal that can restore something takes effect.
TEST(UseRulesCast, DecidesByMpTheFightAndTheHeal) {
    struct Case {
        const char* what;
        int spellId, charm, mp, hp;
        bool inFight;
        Cast cast;
        int hpAfter, mpAfter;
    };
    // A heal of 100 for 30 MP (26 in a fight with the small thrift charm); the most is 500 HP.
    // clang-format off
    const std::vector<Case> cases = {
        {.what = "one MP short",                     .spellId = SPELL_HEAL,       .charm = 0,                     .mp = 29, .hp = 100, .inFight = false, .cast = Cast::TooLittleMp, .hpAfter = 100, .mpAfter = 29},
        {.what = "the charm helps only in a fight",  .spellId = SPELL_HEAL,       .charm = CHARM_MP_COST_DOWN_15, .mp = 26, .hp = 100, .inFight = false, .cast = Cast::TooLittleMp, .hpAfter = 100, .mpAfter = 26},
        {.what = "in a fight the charm's cost",      .spellId = SPELL_HEAL,       .charm = CHARM_MP_COST_DOWN_15, .mp = 26, .hp = 100, .inFight = true,  .cast = Cast::Queued,      .hpAfter = 100, .mpAfter = 26},
        {.what = "a heal on the map",                .spellId = SPELL_HEAL,       .charm = 0,                     .mp = 30, .hp = 100, .inFight = false, .cast = Cast::Heals,       .hpAfter = 200, .mpAfter = 0},
        {.what = "the heal stops at the most",       .spellId = SPELL_HEAL,       .charm = 0,                     .mp = 30, .hp = 450, .inFight = false, .cast = Cast::Heals,       .hpAfter = 500, .mpAfter = 0},
        {.what = "a heal at full HP does nothing",   .spellId = SPELL_HEAL,       .charm = 0,                     .mp = 30, .hp = 500, .inFight = false, .cast = Cast::NoEffect,    .hpAfter = 500, .mpAfter = 30},
        {.what = "a strike on the map does nothing", .spellId = SPELL_AIR_STRIKE, .charm = 0,                     .mp = 30, .hp = 100, .inFight = false, .cast = Cast::NoEffect,    .hpAfter = 100, .mpAfter = 30},
    };
    // clang-format on
    GameItems items;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero hero;
        hero.hp = c.hp;
        hero.mp = c.mp;
        // The charm is put straight into the slot, past the equip rules, so the hero's stats and
        // the pack count stay as they were. Zero stands for no charm and leaves the slot empty.
        hero.all_equipment[Hero::CHARM_SLOT] = c.charm ? items.find(ITEM_CHARM, c.charm) : nullptr;
        // The strike gets the same recovery of 100 and cost of 30 as the heal, so only its id can
        // make it do nothing on the map.
        const Ptr<Spell> spell = spellOf(c.spellId, 100, 30);
        // Both outputs start cleared, so the checks below also show that a cast which isn't queued
        // leaves them that way.
        bool casting = false;
        Ptr<Spell> pending;
        const Cast cast = UseRules::cast(hero, spell, c.inFight, casting, pending);
        EXPECT_EQ(cast, c.cast);
        EXPECT_EQ(casting, cast == Cast::Queued);
        EXPECT_EQ(pending, cast == Cast::Queued ? spell : nullptr);
        // The map's heal pays the spell's own cost, whatever charm is worn.
        if (cast == Cast::Heals) UseRules::addSpellEffect(hero, *spell);
        // A queued spell has cost nothing yet: MP is still 26. On the map, 100 + 100 gives 200 HP
        // for 30 MP, while 450 + 100 stops at 500 and still costs the full 30.
        EXPECT_EQ(hero.hp, c.hpAfter);
        EXPECT_EQ(hero.mp, c.mpAfter);
    }
}

TEST(UseRulesGear, EquipSwapsWithTheWornOneAndTakeOffReturnsIt) {
    GameItems items;
    const Ptr<Item> bronze = items.find(ITEM_RING, 1);  // defence 2
    const Ptr<Item> silver = items.find(ITEM_RING, 2);  // defence 3, intellect 2, most MP 3
    // Equipping takes a unit out of the pack, so each ring needs one there first.
    bronze->amount = 1;
    silver->amount = 1;
    Hero hero;
    // Remembered before anything is worn, so the checks measure what the rings add whatever a new
    // hero's stats are.
    const int def = hero.def, maxMP = hero.maxMP;

    ASSERT_TRUE(UseRules::equip(hero, bronze, Hero::RING_SLOT_1));
    EXPECT_EQ(hero.def, def + 2);
    EXPECT_EQ(bronze->amount, 0);

    ASSERT_TRUE(UseRules::equip(hero, silver, Hero::RING_SLOT_1));
    EXPECT_EQ(hero.all_equipment[Hero::RING_SLOT_1], silver);
    EXPECT_EQ(bronze->amount, 1) << "the worn ring goes back to the pack";
    EXPECT_EQ(silver->amount, 0);
    // The bronze ring's 2 must come off as the silver ring's 3 go on; if both counted, this would
    // be 5.
    EXPECT_EQ(hero.def, def + 3);
    EXPECT_EQ(hero.maxMP, maxMP + 3);
    // MP is filled to the raised most, so that taking the ring off has 3 points to cut.
    hero.mp = hero.maxMP;

    // Slot 0 is refused just like the numbers below and past the range. The bronze ring is in the
    // pack at this point, so only the slot can be the reason, and its count must still be 1
    // afterwards.
    for (int slot : {0, -1, Hero::SLOT_COUNT}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(UseRules::equip(hero, bronze, slot));
        EXPECT_FALSE(UseRules::takeOff(hero, slot));
    }
    EXPECT_EQ(bronze->amount, 1);
    EXPECT_FALSE(UseRules::takeOff(hero, Hero::RING_SLOT_2)) << "an empty slot";

    // Everything the ring gave is undone: defence and most MP return to the remembered values, and
    // the unit is back in the pack.
    ASSERT_TRUE(UseRules::takeOff(hero, Hero::RING_SLOT_1));
    EXPECT_EQ(hero.all_equipment[Hero::RING_SLOT_1], nullptr);
    EXPECT_EQ(silver->amount, 1);
    EXPECT_EQ(hero.def, def);
    EXPECT_EQ(hero.maxMP, maxMP);
    EXPECT_EQ(hero.mp, maxMP) << "MP falls with its most";
}

}  // namespace
