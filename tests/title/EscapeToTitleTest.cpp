/*
 * Checks what the title shows after a quest is left by the wings. A helper plants finds in a
 * running quest, raises the wings flag and runs the fade past its middle frame, where the quest
 * ends. One test then reads the window of this quest's finds and the medals; the other opens the
 * window of everything owned, over a store that already holds gains.
 */
#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/global.h"
#include "items/ItemInfo.h"
#include "save/MedalBook.h"
#include "title/Medal.h"
#include "title/QuestFixture.h"
#include "windows/ItemScroller.h"

namespace {

using hdtest::QuestGame;

// A quest that found the Eye of the Sky and a spell and took some gems, ended by the wings.
void escapeWithFinds(QuestGame& game) {
    game.enter();
    game.finishFade();
    const Ptr<Item> eye = global::game_items->find(ITEM_EYE, EYE_SKY);
    eye->amount = 1;
    // The amount says the item is owned, found says this quest found it; both are set here, as for
    // the spell below.
    eye->found = 1;
    const Ptr<Spell> spell = global::game_spells->find(3);
    spell->amount = 1;
    spell->found = true;
    // Six gains by stat: place 0 shows up as the hp text, place 2 as att and place 5 as agi in the
    // tests below.
    global::stat_bonuses = {5, 0, 1, 0, 0, 2};
    // The flag has to stand before the fade's middle frame, which reads it to end the quest as an
    // escape.
    global::windows->wait_for_wings_exit = true;
    game.title().fadeTransition(30);
    // The frame loop meets the middle frame in the frame it is raised, or the next.
    game.frames(QuestGame::MIDDLE + 1);
}

std::shared_ptr<Medal> gridMedal(TitleScreen& title, int id) {
    // Medal ids start at 1 and the grid's children at 0, so medal 1 is child 0. The cast is
    // unchecked: the holder's children must be medals in id order.
    return std::static_pointer_cast<Medal>(title.medalsHolder->getChildAt(static_cast<std::size_t>(id - 1)));
}

TEST(EscapeToTitle, ArtifactsFoundListsTheFindsWithThisQuestsGains) {
    QuestGame game;
    escapeWithFinds(game);
    TitleScreen& title = game.title();
    ASSERT_FALSE(game.questRunning());
    EXPECT_TRUE(global::game_stage->contains(&title));
    EXPECT_TRUE(title.artifactsWindow->visible);
    EXPECT_EQ(title.artWinLabel->text(), "Artifacts Found");
    const auto& entries = title.artifactEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].item->_type, ITEM_EYE);
    EXPECT_EQ(entries[0].item->_id, EYE_SKY);
    EXPECT_EQ(entries[1].spell->_id, 3);
    EXPECT_EQ(title.itemScroller->currentItems.size(), 2u);
    EXPECT_EQ(title.hp_gem_text->text(), "+5");
    EXPECT_EQ(title.agi_gem_text->text(), "+2");
    // The buttons stay unarmed while the finds are shown, which is why the other test arms them by
    // hand.
    EXPECT_FALSE(title.buttonsArmed());

    // The escape's medals show over the title, and the grid shows them earned.
    EXPECT_TRUE(MedalBook::earned(MEDAL_EYE_SKY));
    EXPECT_TRUE(MedalBook::earned(MEDAL_TREASURE_HUNTER));
    EXPECT_EQ(title.medalsTotal->text(), "2 / 28");
    // An earned medal has no colour transform, an unearned one carries it.
    EXPECT_FALSE(gridMedal(title, MEDAL_EYE_SKY)->mc->colorTransform.has_value());
    EXPECT_TRUE(gridMedal(title, MEDAL_EYE_LIFE)->mc->colorTransform.has_value());
    ASSERT_EQ(global::windows->medals().gained_medal_window.size(), 0u);  // the new manager granted nothing
    int popups = 0;
    for (std::size_t i = 0; i < global::game_stage->numChildren(); ++i)
        if (global::game_stage->getChildAt(i)->y < 0) ++popups;
    // One popup for each of the two medals, still above the stage's top edge, where y is negative.
    // After 130 more frames none may be left up there.
    EXPECT_EQ(popups, 2);
    game.frames(130);
    for (std::size_t i = 0; i < global::game_stage->numChildren(); ++i) EXPECT_GE(global::game_stage->getChildAt(i)->y, 0);
}

TEST(EscapeToTitle, OwnedArtifactsAfterwardsListsEverythingBanked) {
    QuestGame game([](pf::LocalStore& store) {
        pf::StoreValue gains = pf::StoreValue::array();
        // Ten banked for each stat, so the window can tell totals from this quest's gains: hp 10 +
        // 5 = 15, att 10 + 1 = 11.
        for (std::size_t stat = 0; stat < 6; ++stat) gains.set(stat, 10);
        store.set("stat_bonuses", gains);
    });
    escapeWithFinds(game);
    game.finishFade();
    TitleScreen& title = game.title();
    title.artifactsWindow->visible = false;
    title.enableButtons();
    game.tapCentre(*title.artifactsButtonUp);
    EXPECT_EQ(title.artWinLabel->text(), "Owned Artifacts");
    const auto& entries = title.artifactEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].item->_id, EYE_SKY);
    EXPECT_EQ(entries[0].count, 1);
    EXPECT_EQ(entries[1].spell->_id, 3);
    EXPECT_EQ(title.hp_gem_text->text(), "+15");
    EXPECT_EQ(title.att_gem_text->text(), "+11");

    // A tap on the eye shows its details; the spell cannot be selected.
    game.tapCentre(*title.itemScroller->currentItems[0]);
    EXPECT_TRUE(global::itemInfo->itemDetails->visible);
    EXPECT_EQ(global::itemInfo->parent(), title.artifactsWindow.get());
}

}  // namespace
