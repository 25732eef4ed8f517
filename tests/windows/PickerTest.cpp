/*
 * Opens the potion bar and the spell list on a quest layer, taps their slots, and checks the
 * icons, amounts, HP, MP and click sounds that result. A slot's first child is a faded
 * placeholder; once the item or spell is held, a live icon follows it as the second child. The
 * tests set amounts in the global catalogues and call update() to make the picker show them. Click
 * counts start at zero because QuestLayer clears the recorded sounds when it is built.
 */
#include <gtest/gtest.h>

#include "QuestLayer.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "windows/ItemIcon.h"
#include "windows/MagicWindow.h"
#include "windows/PotionWindow.h"
#include "windows/SpellIcon.h"

namespace {

using hdtest::QuestLayer;

// The picker open and settled, so its icons are on screen where a finger can reach them.
PotionWindow& openPotions(QuestLayer& game) {
    PotionWindow& bar = *game.windows().potionWindow;
    bar.show();
    game.frames(10);
    return bar;
}

// A caller that changes an amount after this returns calls update() itself, since the icons are
// not expected to follow the catalogue on their own.
MagicWindow& openSpells(QuestLayer& game) {
    MagicWindow& list = *game.windows().magicWindow;
    list.show();
    game.frames(10);
    return list;
}

// The point is in the slot's own units and tapOn turns it into device pixels, so the tap lands
// inside the slot whatever the layer's scale.
void tapSlot(QuestLayer& game, const pf::Container& slot) { game.tapOn(slot, 14, 14); }

TEST(PotionBar, EverySlotShowsItsPotionFadedAndHeldOnesAtFullStrength) {
    QuestLayer game;
    PotionWindow& bar = openPotions(game);
    // Slots count from 1 and the slot number is also the consumable's id. They stand 55 units
    // apart, so slot 1 is at x 0 and slot 4 at 165.
    for (int k = 1; k <= PotionWindow::SLOTS; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(bar.holders[k]->numChildren(), 1u);
        const auto placeholder = std::dynamic_pointer_cast<ItemIcon>(bar.holders[k]->getChildAt(0));
        ASSERT_TRUE(placeholder);
        EXPECT_EQ(placeholder->_item, global::game_items->find(ITEM_CONSUMABLE, k));
        EXPECT_DOUBLE_EQ(placeholder->alpha, 0.3);
        EXPECT_EQ(bar.holders[k]->x, 55 * (k - 1));
    }
    global::game_items->find(ITEM_CONSUMABLE, 4)->amount = 12;
    bar.update();
    // The placeholder stays at index 0, so the live icon is looked for at index 1. A child of
    // another type makes the cast give null, which the next line catches.
    const auto live = std::dynamic_pointer_cast<ItemIcon>(bar.holders[4]->getChildAt(1));
    ASSERT_TRUE(live);
    EXPECT_EQ(live->alpha, 1);
    ASSERT_TRUE(live->countLabel());
    EXPECT_EQ(live->countLabel()->text(), "12");
}

TEST(PotionBar, OneTapDrinksUntilOnlyTheFadedPlaceholderIsLeft) {
    QuestLayer game;
    Hero& hero = game.hero();
    const Ptr<Item> potion = global::game_items->find(ITEM_CONSUMABLE, 1);  // 50 HP
    potion->amount = 2;
    PotionWindow& bar = openPotions(game);
    bar.update();
    // Starting at 100 leaves room for both drinks to count in full: 150 after the first and 200
    // after the second.
    hero.hp = 100;
    // In a fight as on the map: the potion acts at once.
    global::battle = true;
    tapSlot(game, *bar.holders[1]);
    EXPECT_EQ(hero.hp, 150);
    EXPECT_EQ(potion->amount, 1);
    EXPECT_EQ(game.playsOf(SE_ARROW_CLICK), 1);
    const auto live = std::dynamic_pointer_cast<ItemIcon>(bar.holders[1]->getChildAt(1));
    ASSERT_TRUE(live);
    // Passes both when there is no label and when the label is there with empty text.
    EXPECT_FALSE(live->countLabel() && !live->countLabel()->text().empty()) << "one left shows no number";
    global::battle = false;

    tapSlot(game, *bar.holders[1]);
    EXPECT_EQ(potion->amount, 0);
    // There is no update() call after this tap, so drinking the last potion has to remove the live
    // icon by itself.
    EXPECT_EQ(bar.holders[1]->numChildren(), 1u);
    // The placeholder is no potion: a tap on it does nothing.
    tapSlot(game, *bar.holders[1]);
    EXPECT_EQ(hero.hp, 200);
    // Three taps but two clicks: the tap on the placeholder makes no sound either.
    EXPECT_EQ(game.playsOf(SE_ARROW_CLICK), 2);
}

TEST(PotionBar, ATapWhileTheButtonsSlideAwayIsIgnored) {
    QuestLayer game;
    const Ptr<Item> potion = global::game_items->find(ITEM_CONSUMABLE, 1);
    potion->amount = 1;
    PotionWindow& bar = openPotions(game);
    bar.update();
    game.windows().hud().hideUIButtons();  // a window opened; the bar is still on screen this frame
    // The tap follows the hide with no call to frames() between them. Letting the bar slide away
    // first would make the tap miss it, and the test would pass for the wrong reason.
    tapSlot(game, *bar.holders[1]);
    EXPECT_EQ(potion->amount, 1);
    EXPECT_EQ(game.playsOf(SE_ARROW_CLICK), 0);
}

TEST(SpellList, OwnedSpellsShowTheirCostAndHealsWhatTheyGiveBack) {
    QuestLayer game;
    MagicWindow& list = openSpells(game);
    struct Case {
        int id;
        const char* cost;
        const char* heal;  // empty: no label
        double x;
        double y;
    };
    const Case cases[] = {
        {.id = SPELL_AIR_STRIKE, .cost = "5", .heal = "", .x = 45, .y = 0},
        {.id = SPELL_WATER_STRIKE, .cost = "5", .heal = "", .x = 45, .y = 165},
        {.id = SPELL_MINOR_HEAL, .cost = "20", .heal = "+50", .x = 0, .y = 10},
        {.id = SPELL_HEAL, .cost = "30", .heal = "+100", .x = 0, .y = 75},
        {.id = SPELL_MEGA_HEAL, .cost = "50", .heal = "+200", .x = 0, .y = 140},
    };
    // The cases share one game. Each spell is first checked as not found, so finding an earlier
    // one must not have changed this slot.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // This reference is taken before update() and read after it, so the refresh has to change
        // the slot's children and keep the slot itself.
        const pf::Container& slot = *list.holders[c.id];
        EXPECT_EQ(slot.x, c.x);
        EXPECT_EQ(slot.y, c.y);
        ASSERT_EQ(slot.numChildren(), 1u) << "a spell never found shows only its placeholder";
        EXPECT_DOUBLE_EQ(slot.getChildAt(0)->alpha, 0.3);
        global::game_spells->find(c.id)->amount = 1;
        list.update();
        ASSERT_EQ(slot.numChildren(), 2u);
        const auto live = std::dynamic_pointer_cast<SpellIcon>(slot.getChildAt(1));
        ASSERT_TRUE(live);
        ASSERT_TRUE(live->costLabel);
        EXPECT_EQ(live->costLabel->text(), c.cost);
        EXPECT_EQ(live->costLabel->format().color, 0xFFFFFFu);
        if (*c.heal) {
            ASSERT_TRUE(live->healLabel);
            EXPECT_EQ(live->healLabel->text(), c.heal);
            EXPECT_EQ(live->healLabel->format().color, 0x006622u);
        } else {
            // An attack spell must have no heal label at all; one with blank text would fail here.
            EXPECT_FALSE(live->healLabel);
        }
    }
}

TEST(SpellList, OneTapCastsAHealOnTheMap) {
    QuestLayer game;
    Hero& hero = game.hero();
    global::game_spells->find(SPELL_MINOR_HEAL)->amount = 1;
    MagicWindow& list = openSpells(game);
    list.update();
    // Being 70 short, the hero takes the whole heal of 50 and ends 20 below the maximum, so the
    // cap cannot hide a wrong amount. The cost of 20 leaves 5 of the 25 MP, too little for a
    // second cast.
    hero.hp = hero.maxHP - 70;
    hero.mp = 25;
    tapSlot(game, *list.holders[SPELL_MINOR_HEAL]);
    EXPECT_EQ(hero.hp, hero.maxHP - 20);
    EXPECT_EQ(hero.mp, 5);
    EXPECT_EQ(game.playsOf(SE_ARROW_CLICK), 1);
    // Too little MP left: the tap is heard, nothing else happens.
    tapSlot(game, *list.holders[SPELL_MINOR_HEAL]);
    EXPECT_EQ(hero.mp, 5);
    // A refused cast is seen through this flag on the layer's effects, besides the unchanged MP.
    EXPECT_TRUE(game.windows().effects().update_NEMP);
}

}  // namespace
