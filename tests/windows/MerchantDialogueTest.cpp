/*
 * Walks the merchant's and the final boss's talks, first as plain lines looked up by number and
 * then through the windows layer with simulated taps. The dialogue tests alternate two helpers,
 * one reading the open message and one tapping its OK, and check between taps whether the hero and
 * the buttons are held. Floor, save data and item counts live in globals, so a test sets them
 * before the call that depends on them. The last test starts a whole quest and lets the hero walk
 * up to the merchant instead of calling the shop directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "QuestLayer.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/TilesetData.h"
#include "title/QuestStart.h"
#include "windows/DialogueLines.h"
#include "windows/ShopWindow.h"

namespace {

using hdtest::QuestLayer;

// With no message open this gives an empty string, so a comparison fails instead of reading
// through null. The text field is taken as child 1 by an unchecked cast, so the order of the
// window's children matters here.
std::string messageText(const WindowClass& layer) {
    if (!layer.messages().msg_window) return "";
    return std::static_pointer_cast<pf::TextField>(layer.messages().msg_window->getChildAt(1))->text();
}

// Needs an open message, and takes the window's last child as its OK. The tap may already have
// opened the next message, so callers read msg_window afresh afterwards.
void readMessage(QuestLayer& game) {
    const pf::Container& window = *game.windows().messages().msg_window;
    game.tapButton(*window.getChildAt(window.numChildren() - 1));
}

TEST(MerchantLines, EveryMerchantFloorHasItsOwnGreeting) {
    std::vector<std::string> seen;
    for (int floor = 1; floor <= 100; ++floor) {
        // True for floor 1 and for 9, 19 and so on up to 99, eleven floors in all; floor 100 gives
        // remainder 0 and is not one of them.
        const bool merchantFloor = floor == 1 || floor % 10 == 9;
        const std::string& line = DialogueLines::merchantLine(floor);
        // Checks both directions: a merchant floor must have a line, and any other floor must give
        // an empty one.
        EXPECT_EQ(line.empty(), !merchantFloor) << floor;
        if (!merchantFloor) continue;
        // Counted before the line is added, so a repeated greeting is reported at the later of its
        // two floors.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), line), 0) << floor;
        seen.push_back(line);
    }
    EXPECT_EQ(DialogueLines::merchantLine(99), "...");
}

TEST(MerchantLines, ChestJokesAreWorthlessContentsWithoutAFullStop) {
    for (int k = 0; k < DialogueLines::SHOP_TREASURE_LINES; ++k) {
        const std::string& line = DialogueLines::shopTreasureLine(k);
        // A search from the end limited to position 0 can only match at the very start, which
        // makes this a prefix test.
        EXPECT_EQ(line.rfind("Contains ", 0), 0u) << line;
        EXPECT_NE(line.back(), '.') << line;
    }
}

TEST(MerchantDialogue, HisGreetingHidesTheButtonsAndItsOkOpensTheShop) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    // Set before callShop, because the greeting follows the current floor; 29 ends in 9, so it has
    // a line.
    global::current_floor = 29;
    layer.callShop();
    EXPECT_EQ(messageText(layer), DialogueLines::merchantLine(29));
    EXPECT_TRUE(layer.hud().uiDisabled);
    EXPECT_TRUE(game.hero().freeze_movement);
    EXPECT_FALSE(layer.shop_window->visible);

    readMessage(game);
    // The tap on the OK has to bring up both the shop and the inventory by itself; the test makes
    // no other call in between.
    EXPECT_FALSE(layer.messages().msg_window);
    EXPECT_TRUE(layer.shop_window->visible);
    EXPECT_TRUE(layer.item_window->visible);
    EXPECT_TRUE(game.hero().freeze_movement) << "the shop keeps the hero";
    EXPECT_TRUE(layer.hud().uiDisabled);

    // The shop's own button takes the inventory down with it and gives back both the hero and the
    // buttons.
    game.tapButton(*layer.shop_window->closeButton);
    EXPECT_FALSE(layer.shop_window->visible);
    EXPECT_FALSE(layer.item_window->visible);
    EXPECT_FALSE(game.hero().freeze_movement);
    EXPECT_FALSE(layer.hud().uiDisabled);
}

TEST(FinalBossDialogue, HisWelcomeLeavesTheButtonsUsableAndThenFreesTheHero) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    layer.dialogue().callFinalBoss();
    EXPECT_EQ(messageText(layer), DialogueLines::FINAL_BOSS_ARRIVAL);
    readMessage(game);
    EXPECT_EQ(messageText(layer), DialogueLines::FINAL_BOSS_CHALLENGE);
    // Unlike the merchant's greeting, this talk holds only the hero, so the buttons must still be
    // enabled with the second message open.
    EXPECT_FALSE(layer.hud().uiDisabled);
    readMessage(game);
    EXPECT_FALSE(layer.messages().msg_window);
    EXPECT_FALSE(game.hero().freeze_movement);
}

// Each case runs on a fresh layer. The blades figure serves three checks: the amount held, the
// amount found and the number of jingles played. A first win therefore shows three lines and
// expects 1, while a repeated win skips the reward line and expects 0.
TEST(FinalBossDialogue, TheFirstWinGivesTheBladeAndEveryWinEndsInTheEscape) {
    struct Case {
        const char* what;
        bool championBefore;
        std::vector<std::string> lines;
        int blades;
    };
    const Case cases[] = {
        {.what = "first win",
         .championBefore = false,
         .lines = {DialogueLines::FINAL_BOSS_DEFEAT, DialogueLines::FINAL_BOSS_REWARD, DialogueLines::FINAL_BOSS_FAREWELL},
         .blades = 1},
        {.what = "medal 28 already earned",
         .championBefore = true,
         .lines = {DialogueLines::FINAL_BOSS_DEFEAT, DialogueLines::FINAL_BOSS_FAREWELL},
         .blades = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestLayer game;
        WindowClass& layer = game.windows();
        // The medal has to be in the save data before defeatedFinalBoss runs, since it decides
        // whether the reward is given.
        if (c.championBefore) {
            pf::StoreValue medals = pf::StoreValue::array();
            medals.set(MEDAL_CAVE_CHAMPION, true);
            global::saveData->set("medals", medals);
        }
        layer.dialogue().defeatedFinalBoss();
        // The list fixes both the order and the number of taps: a missing or additional message
        // would fail a text comparison or the check after the loop that none is left open.
        for (const std::string& line : c.lines) {
            EXPECT_EQ(messageText(layer), line);
            // Nothing may be opened until the escape: a save now would keep a floor without its way on.
            EXPECT_TRUE(layer.hud().uiDisabled);
            EXPECT_TRUE(game.hero().freeze_movement);
            readMessage(game);
            game.frames(1);
        }
        EXPECT_FALSE(layer.messages().msg_window);
        const Ptr<Item> blade = global::game_items->find(ITEM_WEAPON, WEAPON_BLADE_OF_THE_CHOSEN);
        EXPECT_EQ(blade->amount, c.blades);
        EXPECT_EQ(blade->found, c.blades);
        // The medal is marked for granting on the first win only, while the wings and the exit
        // below are expected in both cases.
        EXPECT_EQ(layer.medals().grant_boss_medal, !c.championBefore);
        EXPECT_EQ(game.playsOf(SE_ARTIFACT_JINGLE), c.blades);
        EXPECT_EQ(game.playsOf(SE_WINGS), 1);
        EXPECT_TRUE(layer.wait_for_wings_exit);
        EXPECT_TRUE(layer.effects().update_wings_animation);
        EXPECT_TRUE(layer.hud().uiDisabled);
    }
}

}  // namespace

namespace {

// A new quest begins on the merchant's floor: he is stocked, and a step towards him greets
// the hero and then opens the shop over the inventory.
TEST(MerchantDialogue, OnANewQuestAStepTowardsHimOpensHisStockedShop) {
    hdtest::GameHarness game;
    game.random().setFallback(0.5);  // every count draw gives one unit at least
    QuestStart::startNewQuest();
    // Taken from the global only after the quest has started, as are the item and the tileset
    // number below.
    WindowClass& layer = *global::windows;
    const Ptr<Item> knife = global::game_items->find(ITEM_WEAPON, 1);
    EXPECT_GE(knife->shop_amount, 1) << "the Knife is always in stock on floor 1";
    const TilesetData& layouts = *global::game_tilesets;
    const int id = global::current_tileset;
    // The value -1 means not found, and the assertion after the search stops the test before it
    // could be used as an index.
    FloorHolder::Cell merchant{-1, -1};
    for (int row = 0; row < TilesetData::SIZE; ++row)
        for (int column = 0; column < TilesetData::SIZE; ++column)
            if (layouts._floor_objects[id][row][column] == TilesetData::SHOP) merchant = {column, row};
    ASSERT_GE(merchant.x, 0);
    // The row below him must exist before the next line reads it.
    ASSERT_LT(merchant.y + 1, TilesetData::SIZE);
    ASSERT_EQ(layouts._floor[id][merchant.y + 1][merchant.x], TilesetData::FLOOR) << "he is met from below";
    // Hero positions count from 1 and layout cells from 0. A merchant in column 4, row 6 puts the
    // hero at (5, 8), which is cell (4, 7), directly below him. The path given to follow uses the
    // cell numbering.
    global::hero->setPosition(merchant.x + 1, merchant.y + 2);
    global::hero->walk.follow({merchant});
    game.frames(1);
    EXPECT_EQ(global::hero->grid_y, merchant.y + 2) << "his cell is never entered";
    EXPECT_EQ(messageText(layer), DialogueLines::merchantLine(1));
    const pf::Container& window = *layer.messages().msg_window;
    // The point (20, 15) lies within the OK, and tap needs it in global coordinates.
    const pf::Point ok = window.getChildAt(window.numChildren() - 1)->localToGlobal({20, 15});
    game.tap(ok.x, ok.y);
    EXPECT_TRUE(layer.shop_window->visible);
    EXPECT_TRUE(layer.item_window->visible);
    EXPECT_FALSE(layer.shop_window->listedStock().empty());
}

}  // namespace
