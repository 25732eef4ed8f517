/*
 * Exercises the rules for spells, potions and equipment that ItemUse applies, by calling it
 * directly and comparing the hero's values, the pack amounts and the sounds. Outside a fight a
 * spell acts and is paid for at once; in a fight useSpell only records it in global::spell_cast
 * and raises global::casting. Potions and gear take effect immediately in the cases shown. The
 * flags battle, casting and game_over are globals shared by all tests, so a test that raises one
 * lowers it again before it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "QuestLayer.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/Item.h"
#include "core/Spell.h"
#include "windows/PotionWindow.h"

namespace {

using hdtest::QuestLayer;

// Both lookups return the catalogue's shared objects, so pointers can be compared for identity and
// an amount set here is the one the game reads.
Ptr<Item> item(int type, int id) { return global::game_items->find(type, id); }
Ptr<Spell> spell(int id) { return global::game_spells->find(id); }

// Writes the slot directly, past equipItem, so neither the pack amount nor the sound count
// changes.
void wearCharm(Hero& hero, int id) { hero.all_equipment[Hero::CHARM_SLOT] = item(ITEM_CHARM, id); }

TEST(SpellCost, ThriftCharmsLowerTheCostInAFightOnly) {
    struct Case {
        int charm;
        int spellId;
        bool battle;
        int cost;
    };
    // The discounted cost is rounded up: 15% off 30 gives 25.5, so 26, and 15% off 50 gives 42.5,
    // so 43. With 40% off, 5 becomes 3 and 20 becomes 12 without rounding. The last two rows wear
    // no charm and a charm of another kind, and both pay in full.
    const std::vector<Case> cases = {
        {.charm = CHARM_MP_COST_DOWN_15, .spellId = SPELL_HEAL, .battle = true, .cost = 26},  // 25.5 goes up
        {.charm = CHARM_MP_COST_DOWN_15, .spellId = SPELL_MEGA_HEAL, .battle = true, .cost = 43},
        {.charm = CHARM_MP_COST_DOWN_40, .spellId = SPELL_AIR_STRIKE, .battle = true, .cost = 3},
        {.charm = CHARM_MP_COST_DOWN_40, .spellId = SPELL_MINOR_HEAL, .battle = true, .cost = 12},
        {.charm = CHARM_MP_COST_DOWN_15, .spellId = SPELL_HEAL, .battle = false, .cost = 30},
        {.charm = CHARM_MP_COST_DOWN_40, .spellId = SPELL_AIR_STRIKE, .battle = false, .cost = 5},
        {.charm = 0, .spellId = SPELL_HEAL, .battle = true, .cost = 30},
        {.charm = CHARM_DAMAGE_UP_10, .spellId = SPELL_HEAL, .battle = true, .cost = 30},
    };
    QuestLayer game;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "charm " << c.charm << " spell " << c.spellId << " battle " << c.battle);
        // A charm of 0 stands for an empty slot. It must be written as null, or the charm of the
        // previous case would still be worn.
        game.hero().all_equipment[Hero::CHARM_SLOT] = c.charm ? item(ITEM_CHARM, c.charm) : nullptr;
        global::battle = c.battle;
        EXPECT_EQ(ItemUse::spellCost(*spell(c.spellId)), c.cost);
        // The cost is also the threshold: one MP short is refused, the exact cost is taken.
        global::casting = false;
        game.hero().mp = c.cost - 1;
        // Refused in a fight and outside it alike, so casting must stay down for every row.
        game.windows().itemUse().useSpell(spell(c.spellId));
        EXPECT_FALSE(global::casting);
        // Casting is raised only in a fight, so the exact cost is tried there alone. Outside a
        // fight, a spell that can be paid for acts directly and this flag would show nothing.
        if (c.battle) {
            game.hero().mp = c.cost;
            game.windows().itemUse().useSpell(spell(c.spellId));
            EXPECT_TRUE(global::casting);
            EXPECT_EQ(global::spell_cast, spell(c.spellId));
        }
    }
    global::battle = false;
    global::casting = false;
}

TEST(UseSpell, ShortOfMpShowsTheWarningAndChangesNothing) {
    QuestLayer game;
    Hero& hero = game.hero();
    wearCharm(hero, CHARM_MP_COST_DOWN_15);  // no discount outside a fight
    hero.hp = 100;
    // One short of the full 30 but above the discounted 26, so a discount wrongly given here would
    // let the heal through.
    hero.mp = 29;
    game.windows().itemUse().useSpell(spell(SPELL_HEAL));
    EXPECT_TRUE(game.windows().effects().update_NEMP);
    // The warning is attached to the floor's holder, so it appears over the dungeon and not inside
    // a window.
    EXPECT_EQ(game.windows().effects().NEMP->parent(), global::floorHolder.get());
    EXPECT_EQ(hero.hp, 100);
    EXPECT_EQ(hero.mp, 29);
    EXPECT_FALSE(game.windows().effects().update_item_animation);
    EXPECT_EQ(game.playsOf(SE_HEAL), 0);
}

TEST(UseSpell, OutOfAFightOnlyAHealBelowFullHpActs) {
    struct Case {
        int spellId;
        int hp;
        int hpAfter;
        int mpAfter;
        bool heals;
    };
    // maxHP 500, 60 MP: a heal tops up to the maximum and costs its full MP.
    const std::vector<Case> cases = {
        {.spellId = SPELL_HEAL, .hp = 300, .hpAfter = 400, .mpAfter = 30, .heals = true},
        {.spellId = SPELL_MEGA_HEAL, .hp = 450, .hpAfter = 500, .mpAfter = 10, .heals = true},
        {.spellId = SPELL_MINOR_HEAL, .hp = 499, .hpAfter = 500, .mpAfter = 40, .heals = true},
        {.spellId = SPELL_HEAL, .hp = 500, .hpAfter = 500, .mpAfter = 60, .heals = false},
        {.spellId = SPELL_FIRE_STRIKE, .hp = 300, .hpAfter = 300, .mpAfter = 60, .heals = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.spellId << " at " << c.hp);
        // A new game for each case, so the heal animation flag and the sound count start from
        // nothing.
        QuestLayer game;
        Hero& hero = game.hero();
        // A new hero holds 30 MP, too little for the mega heal at 50, so the maximum is raised
        // along with the MP.
        hero.maxMP = 60;
        hero.mp = 60;
        hero.hp = c.hp;
        game.windows().itemUse().useSpell(spell(c.spellId));
        // From 300 HP a heal of 100 gives 400 and leaves 30 of the 60 MP. From 450 the mega heal
        // can add only 50 HP yet still takes 50 MP, leaving 10. At full HP, or with an attack
        // spell, both values stay put.
        EXPECT_EQ(hero.hp, c.hpAfter);
        EXPECT_EQ(hero.mp, c.mpAfter);
        EXPECT_EQ(game.windows().effects().update_item_animation, c.heals);
        EXPECT_EQ(game.playsOf(SE_HEAL), c.heals ? 1 : 0);
        EXPECT_FALSE(global::casting);
        if (c.heals) {
            // The HUD text must already show the new value, with no frame run in between.
            EXPECT_EQ(game.windows().hud().hero_hp_text->text(), std::to_string(c.hpAfter) + "/500");
        }
    }
}

TEST(UseSpell, InAFightTheCastIsHandedOverAndNothingIsPaidYet) {
    QuestLayer game;
    Hero& hero = game.hero();
    hero.hp = 100;
    global::battle = true;
    game.windows().itemUse().useSpell(spell(SPELL_HEAL));
    EXPECT_TRUE(global::casting);
    EXPECT_EQ(global::spell_cast, spell(SPELL_HEAL));
    EXPECT_EQ(hero.hp, 100);
    // The 30 MP are untouched: in a fight useSpell checks that the cost can be met but does not
    // take it.
    EXPECT_EQ(hero.mp, 30);
    // A second tap replaces the pending spell.
    game.windows().itemUse().useSpell(spell(SPELL_WATER_STRIKE));
    EXPECT_EQ(global::spell_cast, spell(SPELL_WATER_STRIKE));
    global::battle = false;
    global::casting = false;
}

TEST(UsePotion, ActsAtOnceAndIsAlwaysUsedUp) {
    struct Case {
        int hp;
        int mp;
        int id;
        int hpAfter;
        int mpAfter;
        bool battle;
    };
    // Built first so that the catalogue is there when the recovery values are read. The loop then
    // makes a game of its own for each case.
    QuestLayer probe;
    const Item& potion = *item(ITEM_CONSUMABLE, 1);
    const Item& ether = *item(ITEM_CONSUMABLE, 4);
    // A consumable that recovered nothing would pass the full HP and full MP rows without testing
    // them.
    ASSERT_GT(potion.hp_recover, 0);
    ASSERT_GT(ether.mp_recover, 0);
    // The expected HP is capped at the maximum of 500, so the rows hold whatever the potion's
    // strength is.
    const std::vector<Case> cases = {
        {.hp = 100, .mp = 10, .id = 1, .hpAfter = std::min(500, 100 + potion.hp_recover), .mpAfter = 10, .battle = false},
        {.hp = 500, .mp = 10, .id = 1, .hpAfter = 500, .mpAfter = 10, .battle = false},  // full HP: wasted
        {.hp = 100, .mp = 30, .id = 4, .hpAfter = 100, .mpAfter = 30, .battle = false},  // full MP: wasted
        {.hp = 100, .mp = 10, .id = 1, .hpAfter = std::min(500, 100 + potion.hp_recover), .mpAfter = 10, .battle = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "potion " << c.id << " at " << c.hp << "/" << c.mp << " battle " << c.battle);
        QuestLayer game;
        Hero& hero = game.hero();
        hero.hp = c.hp;
        hero.mp = c.mp;
        global::battle = c.battle;
        const Ptr<Item> drink = item(ITEM_CONSUMABLE, c.id);
        // Starting from two units, a remainder of 1 shows that exactly one was drunk.
        drink->amount = 2;
        game.windows().itemUse().usePotion(drink);
        EXPECT_EQ(hero.hp, c.hpAfter);
        EXPECT_EQ(hero.mp, c.mpAfter);
        EXPECT_EQ(drink->amount, 1);
        // The sound plays for a wasted potion too, since it is used up all the same.
        EXPECT_EQ(game.playsOf(SE_HEAL), 1);
        global::battle = false;
    }
}

TEST(NothingActsAfterGameOver, PotionsSpellsAndGearAreRefused) {
    QuestLayer game;
    Hero& hero = game.hero();
    // With HP at 0, any healing that slipped through would show, as if the hero had been revived.
    hero.hp = 0;
    global::game_over = true;
    const Ptr<Item> drink = item(ITEM_CONSUMABLE, 1);
    drink->amount = 1;
    game.windows().itemUse().usePotion(drink);
    game.windows().itemUse().useItem(drink);
    game.windows().itemUse().useSpell(spell(SPELL_MEGA_HEAL));
    const Ptr<Item> knife = item(ITEM_WEAPON, 2);
    knife->amount = 1;
    // Calls equipItem itself, so the refusal is proved there and not merely in useItem on the way
    // to it.
    game.windows().itemUse().equipItem(knife, ITEM_WEAPON);
    EXPECT_EQ(hero.hp, 0);
    EXPECT_EQ(drink->amount, 1);
    EXPECT_EQ(knife->amount, 1);
    // For a weapon the item type doubles as the index of its slot.
    EXPECT_FALSE(hero.all_equipment[ITEM_WEAPON]);
    EXPECT_FALSE(global::casting);
    EXPECT_EQ(game.playsOf(SE_HEAL), 0);
    global::game_over = false;
}

TEST(EquipItem, TheReplacedItemGoesBackToThePackAndTheValuesFollow) {
    QuestLayer game;
    Hero& hero = game.hero();
    const Ptr<Item> first = item(ITEM_WEAPON, 1);
    const Ptr<Item> second = item(ITEM_WEAPON, 5);
    first->amount = 1;
    // Two units, so that one stays in the pack after equipping and the count can be told from an
    // emptied one.
    second->amount = 2;
    const int att = hero.att;
    game.windows().itemUse().useItem(first);
    EXPECT_EQ(hero.all_equipment[ITEM_WEAPON], first);
    EXPECT_EQ(first->amount, 0);
    EXPECT_EQ(hero.att, att + first->att);
    game.windows().itemUse().useItem(second);
    EXPECT_EQ(hero.all_equipment[ITEM_WEAPON], second);
    EXPECT_EQ(first->amount, 1);
    EXPECT_EQ(second->amount, 1);
    // Measured from the attack before any weapon: only the second weapon's bonus remains, so the
    // first one's was taken off again and not added to.
    EXPECT_EQ(hero.att, att + second->att);
    EXPECT_EQ(game.playsOf(SE_EQUIP), 2);
}

TEST(EquipItem, ARingOnlyEverGoesIntoARingSlot) {
    QuestLayer game;
    Hero& hero = game.hero();
    std::vector<Ptr<Item>> rings = {item(ITEM_RING, 1), item(ITEM_RING, 2), item(ITEM_RING, 3)};
    for (const auto& ring : rings) ring->amount = 1;
    // Without a slot chosen on the equipment screen: the first free ring slot, then the first.
    game.windows().itemUse().useItem(rings[0]);
    game.windows().itemUse().useItem(rings[1]);
    EXPECT_EQ(hero.all_equipment[Hero::RING_SLOT_1], rings[0]);
    EXPECT_EQ(hero.all_equipment[Hero::RING_SLOT_2], rings[1]);
    // Both ring slots are taken now, so the third ring replaces the one in the first slot, whose
    // amount returns to 1.
    game.windows().itemUse().useItem(rings[2]);
    EXPECT_EQ(hero.all_equipment[Hero::RING_SLOT_1], rings[2]);
    EXPECT_EQ(rings[0]->amount, 1);
    // Walks the remaining slots, so a ring stored under the wrong index is caught wherever it
    // lands.
    for (int slot = 0; slot < Hero::SLOT_COUNT; ++slot) {
        if (slot == Hero::RING_SLOT_1 || slot == Hero::RING_SLOT_2) continue;
        EXPECT_FALSE(hero.all_equipment[slot]) << "slot " << slot;
    }
    // A charm goes to the charm slot.
    const Ptr<Item> charm = item(ITEM_CHARM, CHARM_GOLD_UP_10);
    charm->amount = 1;
    game.windows().itemUse().useItem(charm);
    EXPECT_EQ(hero.charmId(), CHARM_GOLD_UP_10);
}

TEST(UseItem, APotionFromThePackClosesTheScreensAndOpensThePotionBar) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    layer.showItemWindow();
    game.frames(10);
    const Ptr<Item> drink = item(ITEM_CONSUMABLE, 1);
    drink->amount = 1;
    game.hero().hp = 100;
    // One call has four effects: both screens close, the hero is released, the potion bar opens
    // and the potion is drunk.
    layer.itemUse().useItem(drink);
    EXPECT_FALSE(layer.item_window->visible);
    EXPECT_FALSE(layer.equip_window->visible);
    EXPECT_FALSE(game.hero().freeze_movement);
    EXPECT_TRUE(layer.potionWindow->potionsShowing);
    // Only a rise is asked for, as the exact gain is covered by the potion test above.
    EXPECT_GT(game.hero().hp, 100);
    EXPECT_EQ(drink->amount, 0);
}

TEST(UseItem, EyesDoNothing) {
    QuestLayer game;
    const Ptr<Item> eye = item(ITEM_EYE, EYE_LIFE);
    eye->amount = 1;
    game.windows().itemUse().useItem(eye);
    // An eye is neither spent nor worn, so its amount stays 1 and every slot stays empty.
    EXPECT_EQ(eye->amount, 1);
    for (const auto& worn : game.hero().all_equipment) EXPECT_FALSE(worn);
}

}  // namespace
