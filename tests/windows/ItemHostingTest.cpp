/*
 * Drives the item and equipment screens, the one-time help windows and the Wings' prompt through a
 * QuestLayer game, then reads back visibility, sounds and two holds: hero().freeze_movement and
 * hud().uiDisabled. Items enter the pack by writing amount on the catalogue's own objects, after
 * which updateItemWindow refreshes the list and a window is opened or tapped. The holds must come
 * and go with the windows, or the hero stays stuck or walks under an open screen. The button
 * groups slide over several frames, so frames(10) stands between a change and a tap or position
 * check that depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "QuestLayer.h"
#include "core/GameItems.h"
#include "core/Item.h"
#include "items/ItemInfo.h"
#include "platform/LocalStore.h"
#include "windows/ItemScrollIcon.h"
#include "windows/MenuWindow.h"

namespace {

using hdtest::QuestLayer;

// Hands out the catalogue's shared object, not a copy, so an amount written through it is the pack
// count the windows see.
Ptr<Item> item(int type, int id) { return global::game_items->find(type, id); }

// The OK (or Yes, No) buttons of a window, by their label.
Ptr<pf::Container> buttonOf(const pf::Container& window, const std::string& label) {
    // Looks exactly two levels down: a child container of the window, then a text field directly
    // inside it whose text equals the label. The result is null when no label matches, and callers
    // dereference it at once, so the label must be spelled as on the button.
    for (const auto& child : window.children()) {
        auto button = std::dynamic_pointer_cast<pf::Container>(child);
        if (!button) continue;
        for (const auto& part : button->children())
            if (auto text = std::dynamic_pointer_cast<pf::TextField>(part); text && text->text() == label) return button;
    }
    return nullptr;
}

TEST(ItemHosting, OpensOnlyWithTheButtonsInPlaceAndOutsideAFight) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    global::battle = true;
    layer.showItemWindow();
    // Dropped before the next attempt, so that the second refusal can come from the sliding
    // buttons alone.
    global::battle = false;
    EXPECT_FALSE(layer.item_window->visible);
    layer.hud().hideUIButtons();
    layer.showItemWindow();  // while the groups slide out
    EXPECT_FALSE(layer.item_window->visible);
    // A refused opening must not freeze the hero, since no window would be there whose closing
    // could release him.
    EXPECT_FALSE(game.hero().freeze_movement);
    layer.hud().showUIButtons();
    // Opening is accepted again once the groups are back in place, which ten frames allow for.
    game.frames(10);

    // Earlier sounds are forgotten so the count covers this opening alone: two windows appear, but
    // one sound plays.
    game.sound().clearPlays();
    layer.showItemWindow();
    EXPECT_TRUE(layer.item_window->visible);
    EXPECT_TRUE(layer.equip_window->visible);
    EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), 1);
    // The details panel is one global object that is attached to the equipment window, so its x
    // and y count from that window's corner.
    EXPECT_EQ(global::itemInfo->parent(), layer.equip_window.get());
    EXPECT_DOUBLE_EQ(global::itemInfo->x, 20);
    EXPECT_DOUBLE_EQ(global::itemInfo->y, 175);
    // The panel is attached, but with no item selected its details stay hidden.
    EXPECT_FALSE(global::itemInfo->itemDetails->visible);
    EXPECT_TRUE(layer.hud().uiDisabled);
    EXPECT_TRUE(game.hero().freeze_movement);
}

TEST(ItemHosting, ClosingClearsTheSelectionAndTheComparison) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    const Ptr<Item> ring = item(ITEM_RING, 3);
    // The amount comes before updateItemWindow, so that the ring is in the list when
    // showItemWindow is asked to select it.
    ring->amount = 1;
    layer.updateItemWindow();
    layer.showItemWindow(ring);
    // Fatal checks, because the cleared values further down prove nothing unless there was a
    // selection and a ring slot to clear.
    ASSERT_TRUE(layer.item_window->itemScroller->selItem);
    ASSERT_EQ(layer.equip_window->selRingSlot, 8);
    game.frames(10);
    game.tapButton(*layer.equip_window->closeButton);
    EXPECT_FALSE(layer.item_window->visible);
    EXPECT_FALSE(layer.equip_window->visible);
    EXPECT_FALSE(layer.item_window->itemScroller->selItem);
    EXPECT_EQ(layer.equip_window->selRingSlot, 0);
    EXPECT_FALSE(global::itemInfo->itemDetails->visible);
    // The comparison fields belong to the equipment window and would show stale values at the next
    // opening if the close left them visible.
    for (const auto& field : layer.equip_window->newValueTexts) EXPECT_FALSE(field->visible);
    EXPECT_FALSE(game.hero().freeze_movement);
    EXPECT_FALSE(layer.hud().uiDisabled);
}

// A ring with a bonus in every row leaves no empty slate of its height behind: once nothing is
// described, the back is its bare height again, inside the equipment window's frame.
TEST(ItemHosting, TheDetailsBackShrinksOnceNothingIsDescribed) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    const Ptr<Item> tall = item(ITEM_RING, 14);
    tall->amount = 1;
    layer.updateItemWindow();
    layer.showItemWindow(tall);
    ASSERT_EQ(global::itemInfo->rows, 4);
    ASSERT_DOUBLE_EQ(global::itemInfo->info_back->height(), 74);  // its rows closed up under a one-line description

    // Closes by call where the test above taps the button. The reopening names no item, so the
    // height left by the four-row ring has to be undone.
    layer.closeEquipmentAndItems();
    layer.showItemWindow();
    EXPECT_FALSE(global::itemInfo->itemDetails->visible);
    EXPECT_DOUBLE_EQ(global::itemInfo->info_back->height(), ItemInfo::BASE_HEIGHT);
    // The panel's y is relative to the equipment window, so y plus height compares directly with
    // the height of that window's frame.
    EXPECT_LE(global::itemInfo->y + global::itemInfo->info_back->height(), layer.equip_window->winBack->height());
}

// Whatever the equipment window describes, the details panel ends inside the window's frame,
// the tallest items (a bonus in each of the four rows) included.
TEST(ItemHosting, EveryItemsDetailsStayInsideTheEquipmentFrame) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    const double frameBottom = layer.equip_window->winBack->height();
    int tallest = 0;
    for (const auto& table : global::game_items->all_items)
        for (const Ptr<Item>& shown : table) {
            // The tables have empty entries, which are skipped.
            if (!shown) continue;
            shown->amount = 1;
            layer.updateItemWindow();
            // Passing the item selects it as the window opens, so its details can be measured
            // without a tap.
            layer.showItemWindow(shown);
            SCOPED_TRACE(shown->item_name);
            ASSERT_TRUE(global::itemInfo->itemDetails->visible);
            tallest = std::max(tallest, global::itemInfo->rows);
            const ItemInfo& info = *global::itemInfo;
            EXPECT_LE(info.y + info.info_back->height(), frameBottom);
            // The price stays on the back, below the last row.
            EXPECT_LE(info.y + info.gold_text->y + info.gold_text->lineHeight(), info.y + info.info_back->height());
            layer.closeEquipmentAndItems();
            // Taken out of the pack again, so that the items already measured do not pile up in
            // the list.
            shown->amount = 0;
        }
    // Guards the loop itself: reaching 4 proves that a panel of full height was among those
    // measured.
    EXPECT_EQ(tallest, 4);
}

TEST(HelpWindows, EachShowsOncePerStoreAndKeepsItsFlag) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    // Ties a help window to its store key, its global flag and the event that brings it up. The
    // flag is a pointer so the loop can clear and read the global itself.
    struct Case {
        const char* key;
        bool* flag;
        Ptr<pf::Container> window;
        std::function<void()> trigger;
    };
    const Ptr<Item> wings = item(ITEM_WINGS, 1);
    const Case cases[] = {
        {.key = "helpWings",
         .flag = &global::helpWings,
         .window = layer.helpWinWings,
         .trigger = [&] { layer.showTreasureWindow(ChestContent{.item = wings}); }},
        {.key = "helpShop",
         .flag = &global::helpShop,
         .window = layer.helpWinShop,
         .trigger =
             [&] {
                 global::current_floor = 9;
                 layer.hud().updateFloor();
             }},
        {.key = "helpHealth",
         .flag = &global::helpHealth,
         .window = layer.helpWinLowHealth,
         .trigger = [&] { layer.showHelpLowHealth(); }},
    };
    // The cases share one game, so each has to end with the hero released and the buttons back
    // before the next trigger.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        *c.flag = false;
        game.sound().clearPlays();
        c.trigger();
        EXPECT_TRUE(c.window->visible);
        EXPECT_TRUE(*c.flag);
        // The default of false makes a missing entry fail just as a stored false would.
        EXPECT_TRUE(global::saveData->get(c.key).asBool(false)) << "written, to reach the device at the next flush";
        // The Wings' help is triggered through the treasure pop-up, and two window sounds are
        // counted there against one for the others. Wrapping the literal in std::string compares
        // the characters, not the pointers.
        EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), c.key == std::string("helpWings") ? 2 : 1);
        EXPECT_TRUE(game.hero().freeze_movement);
        EXPECT_TRUE(layer.hud().uiDisabled);
        game.frames(10);
        game.tapButton(*buttonOf(*c.window, "OK"));
        EXPECT_FALSE(c.window->visible);
        EXPECT_FALSE(game.hero().freeze_movement);
        EXPECT_FALSE(layer.hud().uiDisabled);
        game.frames(10);
    }
    // A second time the flags keep them away (the Wings' help is the pop-up's to decide).
    global::current_floor = 9;
    layer.hud().updateFloor();
    layer.showTreasureWindow(ChestContent{.item = wings});
    EXPECT_FALSE(layer.helpWinShop->visible);
    EXPECT_FALSE(layer.helpWinWings->visible);
    EXPECT_FALSE(game.hero().freeze_movement);
}

TEST(HelpWindows, OkReleasesOnlyItsOwnHoldAndLeavesOtherWindowsAway) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    // The options menu is open when the merchant's help comes up.
    game.tapOn(*layer.hud().optionsButton(), 20, 20);
    ASSERT_TRUE(layer.menu_window->visible);
    // Cleared by hand, because a set flag would keep the help away and leave the test without its
    // second window.
    global::helpShop = false;
    global::current_floor = 9;
    layer.hud().updateFloor();
    game.frames(10);
    game.tapButton(*buttonOf(*layer.helpWinShop, "OK"));
    EXPECT_FALSE(layer.helpWinShop->visible);
    EXPECT_TRUE(game.hero().freeze_movement) << "the menu still holds the hero";
    EXPECT_TRUE(layer.hud().uiDisabled) << "the buttons stay away under the menu";
    game.frames(10);
    // An x equal to the screen width puts the group just past the right edge. The ten frames
    // before this would have been enough for it to slide back had OK released the buttons.
    EXPECT_DOUBLE_EQ(layer.hud().rightGroup()->x, global::WINDOWS_SCREEN_WIDTH);
    // With the menu gone no hold is left, and both flags drop at once, without waiting for the
    // slide.
    layer.menu_window->close();
    EXPECT_FALSE(game.hero().freeze_movement);
    EXPECT_FALSE(layer.hud().uiDisabled);
}

TEST(WingsPrompt, UsingTheWingsAsksFirstAndNoGivesEverythingBack) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    const Ptr<Item> wings = item(ITEM_WINGS, 1);
    wings->amount = 1;
    layer.updateItemWindow();
    layer.showItemWindow();
    game.frames(10);
    // First tap selects, second asks.
    const pf::Point p = layer.item_window->itemScroller->currentItems[0]->localToGlobal({14, 14});
    // Taps are given in stage coordinates, hence the conversion of a point 14 units inside the
    // first icon. The point is worked out once and used for both taps.
    game.tap(p.x, p.y);
    EXPECT_EQ(layer.equip_window->newValueTexts[0]->visible, false) << "the Wings show their details only";
    game.sound().clearPlays();
    game.tap(p.x, p.y);
    EXPECT_TRUE(layer.useWingsWin->visible);
    // The two screens close as the prompt opens, yet the hero and the buttons stay held, now for
    // the prompt.
    EXPECT_FALSE(layer.item_window->visible);
    EXPECT_FALSE(layer.equip_window->visible);
    EXPECT_TRUE(layer.hud().uiDisabled);
    EXPECT_TRUE(game.hero().freeze_movement);
    EXPECT_EQ(game.playsOf(SE_SHOW_WINDOW), 1);
    game.frames(10);
    EXPECT_DOUBLE_EQ(layer.hud().rightGroup()->x, global::WINDOWS_SCREEN_WIDTH) << "the groups end hidden";

    game.tapButton(*buttonOf(*layer.useWingsWin, "No"));
    EXPECT_FALSE(layer.useWingsWin->visible);
    EXPECT_FALSE(game.hero().freeze_movement);
    EXPECT_FALSE(layer.hud().uiDisabled);
    // Asking costs nothing: the Wings are still in the pack after No, and no exit is pending.
    EXPECT_EQ(wings->amount, 1);
    EXPECT_FALSE(layer.wait_for_wings_exit);
}

TEST(WingsPrompt, YesStartsTheEscape) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    const Ptr<Item> wings = item(ITEM_WINGS, 1);
    wings->amount = 1;
    // Using the item directly brings up the same prompt as the second tap, without opening the
    // screens first.
    layer.itemUse().useItem(wings);
    ASSERT_TRUE(layer.useWingsWin->visible);
    game.frames(10);
    game.sound().clearPlays();
    game.tapButton(*buttonOf(*layer.useWingsWin, "Yes"));
    EXPECT_FALSE(layer.useWingsWin->visible);
    EXPECT_EQ(game.playsOf(SE_WINGS), 1);
    EXPECT_TRUE(layer.effects().update_wings_animation);
    // Yes only sets the escape going: the animation runs and the exit is marked as awaited when
    // the tap returns.
    EXPECT_TRUE(layer.wait_for_wings_exit);
}

}  // namespace
