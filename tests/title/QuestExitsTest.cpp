/*
 * Follows the ways out of a running quest and checks what reaches the store. An escape by the
 * wings banks artifacts, spells, gains and gold and clears the saved game; leaving through the
 * menu keeps the game to continue. In both, a flag is raised first and the title's fade then takes
 * the quest down at its middle frame. The fixture seeds an earlier escape's bank so that merged,
 * replaced and untouched values can be told apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "save/BankedProgress.h"
#include "title/QuestFixture.h"
#include "windows/MenuWindow.h"
#include "windows/WindowClass.h"

namespace {

using hdtest::QuestGame;
using pf::StoreValue;

constexpr int ENGRAVED_RING = 5;  // an artifact ring
constexpr int BROADSWORD = 4;     // an artifact weapon

Ptr<Item> item(int type, int id) { return global::game_items->find(type, id); }

// The bank's arrays follow this order, so the result is the artifact's index in each of them. An
// item that is no artifact gives the list's size, which is past the end.
std::size_t placeOf(const Ptr<Item>& artifact) {
    const auto order = BankedProgress::artifactOrder(*global::game_items);
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), artifact) - order.begin());
}

bool listedAsFound(const Ptr<Item>& artifact) {
    // Compares pointers: the found list must hold the quest's own item objects, not equal copies.
    return std::find(global::artifacts_found.begin(), global::artifacts_found.end(), artifact) != global::artifacts_found.end();
}

// A running quest, escaped from at the fade's middle frame.
class Escape : public ::testing::Test {
protected:
    // The seed plays an earlier escape: 1 gained in each stat, 3 gems on floor 40, spell 5 and
    // 5000 gold. The quest below uses other places or other amounts, so a lost or overwritten
    // value shows.
    QuestGame game{[](pf::LocalStore& s) {
        StoreValue gains = StoreValue::array();
        for (int n = 0; n < 6; ++n) gains.append(1);
        s.set("stat_bonuses", gains);
        StoreValue counts = StoreValue::array();
        counts.set(40, 3);
        s.set("statgemsfound", counts);
        StoreValue spells = StoreValue::array();
        spells.set(5, true);
        s.set("spells", spells);
        s.set("saved_gold", 5000);
    }};

    void SetUp() override {
        game.enter();
        ASSERT_TRUE(game.questRunning());
        // The fade into the quest must be over, as the title refuses a new one while another runs.
        game.finishFade();
    }

    void escape() {
        // This flag selects the escape when the middle frame comes; the menu's exit uses another
        // one. An ASSERT that fails in this helper leaves the helper, not the calling test.
        global::windows->wait_for_wings_exit = true;
        ASSERT_TRUE(game.title().fadeTransition(30));
        game.frames(QuestGame::MIDDLE + 1);
        ASSERT_FALSE(game.questRunning());
    }
    pf::LocalStore& store() { return game.store(); }
};

TEST_F(Escape, BanksWhatTheQuestFoundAndOwns) {
    Ptr<Item> ring = item(ITEM_RING, ENGRAVED_RING), sword = item(ITEM_WEAPON, BROADSWORD),
              sold = item(ITEM_BOOTS, 4);  // an artifact found and sold to the merchant
    ring->amount = 2;
    // The three items separate owning from finding: the ring is owned and found, the sword owned
    // only, and the boots found but no longer owned.
    ring->found = 1;
    // Wearing one of the two rings must not lower the banked amount, which is still expected to be
    // 2.
    global::windows->itemUse().equipItem(ring, 8);
    sword->amount = 1;
    sold->found = 1;
    sold->shop_amount = 1;
    global::game_spells->find(3)->amount = 1;
    global::game_spells->find(3)->found = true;
    global::stat_bonuses = {0, 2, 0, 0, 0, 5};
    global::statgemsfound[1] = 2;
    global::current_floor = 9;
    // Far below the seeded 5000, to show that the escape replaces the saved gold and does not keep
    // the larger sum.
    global::gold = 40;
    global::audio->setMuted(true);
    // The places are looked up before the escape, in the same item list the pointers came from.
    const std::size_t ringAt = placeOf(ring), swordAt = placeOf(sword), soldAt = placeOf(sold);
    const std::size_t artifacts = BankedProgress::artifactOrder(*global::game_items).size();
    escape();

    const StoreValue types = store().get("all_artifacts_types"), ids = store().get("all_artifacts_ids"),
                     amounts = store().get("all_artifacts_amounts"), worn = store().get("equipped_artifacts_ids");
    // The three arrays run in parallel and cover the whole artifact list, so an artifact that is
    // not owned keeps its place with amount 0.
    EXPECT_EQ(types.size(), artifacts);
    EXPECT_EQ(ids.size(), artifacts);
    EXPECT_EQ(amounts.size(), artifacts);
    EXPECT_EQ(types.at(ringAt), StoreValue(ITEM_RING));
    EXPECT_EQ(ids.at(ringAt), StoreValue(ENGRAVED_RING));
    EXPECT_EQ(amounts.at(ringAt), StoreValue(2)) << "the worn copy counts";
    EXPECT_EQ(amounts.at(swordAt), StoreValue(1));
    EXPECT_EQ(amounts.at(soldAt), StoreValue(0)) << "sold, so not banked";
    // One entry for each of 11 equipment slots; 0 stands for an empty slot as well as for a worn
    // item that is no artifact.
    ASSERT_EQ(worn.size(), 11u);
    EXPECT_EQ(worn.at(8), StoreValue(ENGRAVED_RING));
    EXPECT_EQ(worn.at(1), StoreValue(0)) << "the Knife is no artifact";
    EXPECT_EQ(worn.at(9), StoreValue(0));
    EXPECT_TRUE(listedAsFound(ring));
    EXPECT_FALSE(listedAsFound(sword)) << "owned, but not found in this quest";
    EXPECT_FALSE(listedAsFound(sold));
    ASSERT_EQ(global::spells_found.size(), 1u);
    EXPECT_EQ(global::spells_found[0]->_id, 3);

    EXPECT_EQ(store().get("spells").at(3), StoreValue(true));
    EXPECT_EQ(store().get("spells").at(5), StoreValue(true)) << "an earlier escape's spell stays";
    EXPECT_EQ(store().get("deepest_floor"), StoreValue(9));
    // The seeded 1 plus this quest's gain: 1 + 2 = 3 in place 1 and 1 + 5 = 6 in place 5. The
    // shared array in memory keeps the quest's part alone.
    const std::array<int, 6> gains = {1, 3, 1, 1, 1, 6};
    for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(store().get("stat_bonuses").at(n), StoreValue(gains[n])) << n;
    EXPECT_EQ(global::stat_bonuses, (std::array<int, 6>{0, 2, 0, 0, 0, 5})) << "kept for the found window";
    EXPECT_EQ(store().get("saved_gold"), StoreValue(40)) << "also when less than an earlier escape's";
    EXPECT_EQ(store().get("statgemsfound").at(1), StoreValue(2));
    EXPECT_EQ(store().get("statgemsfound").at(40), StoreValue(3)) << "other floors keep their counts";
    EXPECT_EQ(store().get("se_volume"), StoreValue(1.0)) << "the mute is not saved";
    EXPECT_EQ(store().get("bgm_volume"), StoreValue(1.0));
    EXPECT_EQ(store().get("saved_game"), StoreValue(false));
    EXPECT_TRUE(game.title().enterButtonUp->visible);
    EXPECT_EQ(global::audio->bgm_id, BGM_TITLE_THEME);
}

TEST_F(Escape, TheDeepestFloorStaysAtItsMaximum) {
    struct Case {
        int stored;  // 0: none stored
        int from;
        int kept;
    };
    // A shallower escape leaves the record alone (29 stored, from 9, stays 29); a deeper one
    // raises it (29 stored, from 39, gives 39).
    const Case cases[] = {{29, 9, 29}, {29, 39, 39}, {50, 100, 100}};
    for (const Case& c : cases) {
        store().set("deepest_floor", c.stored);
        global::current_floor = c.from;
        escape();
        EXPECT_EQ(store().get("deepest_floor"), StoreValue(c.kept)) << c.stored << " from " << c.from;
        // Each case escapes from a running quest, so the rest of the loop goes back in through the
        // title: end the fade, close the finds, tap Enter.
        game.finishFade();
        game.closeFoundArtifacts();
        game.tapCentre(*game.title().enterButtonUp);
        // From 9 down the chooser opens; the first floor starts the next quest.
        if (game.title().floor_window->visible) game.tapCentre(*game.title().floor_buttons[0]);
        game.frames(QuestGame::MIDDLE);
        ASSERT_TRUE(game.questRunning());
        game.finishFade();
    }
}

TEST_F(Escape, TheWingsLiftTheHeroOutAndTheNextQuestStartsWithTheBank) {
    global::game_items->find(ITEM_RING, ENGRAVED_RING)->amount = 1;
    global::windows->itemUse().equipItem(global::game_items->find(ITEM_RING, ENGRAVED_RING), 9);
    global::gold = 321;
    global::windows->useWingsWin->visible = true;
    // Answers the question as the player would, so the flag and the fade come from the game here
    // and not from the fixture's helper.
    global::windows->yesWings();
    EXPECT_FALSE(global::windows->useWingsWin->visible);
    EXPECT_TRUE(global::windows->wait_for_wings_exit);
    // The hero's ascent comes before the quest ends, so the loop waits for the end itself, for at
    // most 120 frames.
    for (int frame = 0; frame < 120 && game.questRunning(); ++frame) game.frames(1);
    ASSERT_FALSE(game.questRunning());
    game.finishFade();
    EXPECT_TRUE(game.title().artifactsWindow->visible) << "the finds are shown";
    game.closeFoundArtifacts();

    game.enter();
    ASSERT_TRUE(game.questRunning());
    EXPECT_EQ(global::gold, 321);
    // The ring is looked up afresh in the item list, so this also shows that slot 9 holds the
    // list's own object after the second start.
    EXPECT_EQ(global::hero->all_equipment[9], global::game_items->find(ITEM_RING, ENGRAVED_RING));
    EXPECT_EQ(global::hero->hp, global::hero->maxHP);
}

TEST_F(Escape, NoStaysInTheQuest) {
    global::windows->useWingsWin->visible = true;
    // The buttons are disabled first, so that the check below sees the refusal enable them again.
    global::windows->hud().hideUIButtons();
    global::windows->noWings();
    EXPECT_FALSE(global::windows->useWingsWin->visible);
    EXPECT_FALSE(global::windows->wait_for_wings_exit);
    EXPECT_FALSE(global::windows->hud().uiDisabled);
    game.frames(60);
    EXPECT_TRUE(game.questRunning());
}

TEST(SaveAndExit, StoresTheVolumesWithoutTheMute) {
    QuestGame game;
    game.enter();
    game.finishFade();
    // Muting must not reach the store as volume 0, or the next run would start silent; both
    // volumes are expected at 1.0.
    global::audio->setMuted(true);
    // This flag makes the middle frame save the quest for later, so saved_game is true and the
    // title offers Continue; after an escape it is false.
    global::windows->wait_for_exit_to_menu = true;
    game.title().fadeTransition(30);
    game.frames(QuestGame::MIDDLE + 1);
    EXPECT_EQ(game.store().get("se_volume"), StoreValue(1.0));
    EXPECT_EQ(game.store().get("bgm_volume"), StoreValue(1.0));
    EXPECT_EQ(game.store().get("saved_game"), StoreValue(true));
    EXPECT_TRUE(game.title().continueButtonUp->visible);
}

// The menu starts the title's fade through what the quest's loop handed the layer; while
// that fade runs nothing else may leave, and its middle frame takes the quest down saved.
TEST(SaveAndExit, TheMenusYesLeavesBehindTheTitlesFade) {
    QuestGame game;
    game.enter();
    game.finishFade();
    ASSERT_TRUE(global::windows->mayLeaveQuest());
    global::windows->menu_window->yesExit();
    EXPECT_TRUE(global::windows->wait_for_exit_to_menu);
    EXPECT_TRUE(game.title().fading());
    // The answer was true just before the menu's yes; the running fade is what now bars a second
    // exit.
    EXPECT_FALSE(global::windows->mayLeaveQuest());
    game.frames(QuestGame::MIDDLE + 1);
    EXPECT_FALSE(game.questRunning());
    EXPECT_EQ(game.store().get("saved_game"), StoreValue(true));
}

}  // namespace
