/*
 * Checks the pack window with its tabs: what each tab lists, how tabs are drawn and switched, and
 * how an item is opened from elsewhere. Tests set amount on the catalogue's shared items to fill
 * the pack, then have the window layer show or refresh the window before reading its list.
 * Selecting an entry also reaches the item details and the equipment window's comparison texts, so
 * several tests look at those as well.
 */
#include "windows/ItemWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameItems.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/ChestContent.h"
#include "items/ItemInfo.h"
#include "windows/EquipmentWindow.h"
#include "windows/ItemScrollIcon.h"
#include "windows/QuestLayer.h"
#include "windows/TreasureWindow.h"

namespace {

// Returns the catalogue's shared item, so writing its amount changes what the pack holds.
Ptr<Item> item(int type, int id) { return global::game_items->find(type, id); }

std::vector<std::string> names(const std::vector<Ptr<Item>>& list) {
    std::vector<std::string> out;
    for (const auto& i : list) out.push_back(i->item_name);
    return out;
}

class ItemWindowTest : public ::testing::Test {
protected:
    // The two references below are bound through this member, so it has to stay declared before
    // them.
    hdtest::QuestLayer game;
    WindowClass& layer = game.windows();
    ItemWindow& pack = *layer.item_window;

    // Gives nullptr for an unknown key, which the callers dereference unchecked, so they must pass
    // a name that a tab really has.
    Ptr<pf::Clip> tab(const std::string& key) {
        if (pack.allTab->name == key) return pack.allTab;
        for (const auto& t : pack.equipTabs)
            if (t->name == key) return t;
        return nullptr;
    }
    // The point is fixed in the tab's own units and converted on each call, so it does not depend
    // on where the tab stands.
    void pressTab(const std::string& key) {
        const pf::Point p = tab(key)->localToGlobal({29, 20});
        game.tap(p.x, p.y);
    }
    std::vector<std::string> listed() {
        std::vector<std::string> out;
        for (const auto& icon : pack.itemScroller->currentItems)
            out.push_back(std::static_pointer_cast<ItemScrollIcon>(icon)->_item->item_name);
        return out;
    }
};

TEST_F(ItemWindowTest, TabsListWhatIsHeldInCatalogueOrder) {
    for (const std::string& key : {ItemWindow::TAB_ALL, ItemWindow::TAB_WEAPON, ItemWindow::TAB_ARTIFACTS})
        EXPECT_TRUE(ItemWindow::itemsOfTab(key).empty()) << "an empty pack lists nothing: " << key;

    const Ptr<Item> potion = item(ITEM_CONSUMABLE, 1), knife = item(ITEM_WEAPON, 1), broadsword = item(ITEM_WEAPON, 4),
                    charm = item(ITEM_CHARM, 1), eye = item(ITEM_EYE, 2), wings = item(ITEM_WINGS, 1), ring = item(ITEM_RING, 1);
    // The star flag is what puts a weapon on the artifacts tab as well as its own. The expected
    // lists below depend on these three values.
    ASSERT_TRUE(broadsword->star && eye->star && !knife->star);
    for (const auto& held : {potion, knife, broadsword, charm, eye, wings}) held->amount = 1;
    // A ring whose only unit is worn is in no tab.
    ring->amount = 0;
    // The amount counts units besides the worn one: 0 means the only ring is on the hero, and the
    // 1 set further down means he has two.
    global::hero->all_equipment[8] = ring;

    // The items were given their amounts in another order. The wings come first in both lists that
    // hold them, and the broadsword appears under weapons and under artifacts.
    const struct {
        std::string key;
        std::vector<Ptr<Item>> expected;
    } cases[] = {
        {.key = ItemWindow::TAB_ALL, .expected = {wings, potion, knife, broadsword, charm, eye}},
        {.key = ItemWindow::TAB_ITEM, .expected = {potion}},
        {.key = ItemWindow::TAB_WEAPON, .expected = {knife, broadsword}},
        {.key = ItemWindow::TAB_RINGS, .expected = {}},
        {.key = ItemWindow::TAB_CHARMS, .expected = {charm}},
        {.key = ItemWindow::TAB_ARTIFACTS, .expected = {wings, broadsword, eye}},
    };
    for (const auto& c : cases) EXPECT_EQ(names(ItemWindow::itemsOfTab(c.key)), names(c.expected)) << c.key;

    // Two units, one worn: listed once, with no count.
    ring->amount = 1;
    layer.showItemWindow();
    pressTab(ItemWindow::TAB_RINGS);
    ASSERT_EQ(listed(), (std::vector<std::string>{ring->item_name}));
    EXPECT_FALSE(std::static_pointer_cast<ItemIcon>(pack.itemScroller->currentItems[0])->countLabel());
}

TEST_F(ItemWindowTest, StripOrderAndTheActiveTabInFrontOfThePanel) {
    std::vector<std::string> keys{pack.allTab->name};
    std::vector<double> xs{pack.allTab->x};
    for (const auto& t : pack.equipTabs) {
        keys.push_back(t->name);
        xs.push_back(t->x);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ALL", "0", "1", "6", "2", "3", "5", "4", "7", "8", "9", "ARTIFACTS"}));
    // The first eleven tabs stand 42 apart, the last of them at 426. The artifacts tab breaks the
    // step, at 472 instead of 468, and is checked apart.
    for (int n = 0; n <= 10; ++n) EXPECT_DOUBLE_EQ(xs[n], 6 + 42 * n);
    EXPECT_DOUBLE_EQ(xs[11], 472);
    // A higher child index is drawn later and so in front. The active tab lies above the panel and
    // shows frame 1; the others lie below it and show frame 2.
    const int panel = pack.getChildIndex(pack.panel.get());
    EXPECT_GT(pack.getChildIndex(pack.allTab.get()), panel);
    EXPECT_EQ(pack.allTab->currentFrame(), 1);
    for (const auto& t : pack.equipTabs) {
        EXPECT_LT(pack.getChildIndex(t.get()), panel);
        EXPECT_EQ(t->currentFrame(), 2);
    }
}

TEST_F(ItemWindowTest, PressingATabSwapsItOnThePressAndDropsTheSelection) {
    item(ITEM_WEAPON, 1)->amount = 2;
    item(ITEM_WEAPON, 2)->amount = 1;
    layer.showItemWindow();
    pack.update();
    game.frames(10);
    // Gives the tab presses a selection to keep or drop, and brings up the comparison that the
    // last check looks for.
    pack.itemScroller->findAndSelectItem(item(ITEM_WEAPON, 1));
    // Forgets the sounds made so far, so the counts below belong to the tab presses alone.
    game.sound().clearPlays();

    pressTab(ItemWindow::TAB_ALL);  // the active one
    EXPECT_EQ(game.playsOf(SE_SWAP_TAB), 0);
    EXPECT_TRUE(pack.itemScroller->selItem) << "pressing the active tab keeps the selection";

    // Press and release are sent apart, so the tab can be checked while the finger is still down.
    // The single sound counted afterwards shows that the release does not swap again.
    const pf::Point p = tab(ItemWindow::TAB_WEAPON)->localToGlobal({29, 20});
    game.press(p.x, p.y);
    EXPECT_EQ(pack.currentTab, tab(ItemWindow::TAB_WEAPON)) << "the tab changes as the finger lands";
    game.release(p.x, p.y);
    EXPECT_EQ(game.playsOf(SE_SWAP_TAB), 1);
    EXPECT_FALSE(pack.itemScroller->selItem);
    EXPECT_EQ(tab(ItemWindow::TAB_WEAPON)->currentFrame(), 1);
    EXPECT_EQ(pack.allTab->currentFrame(), 2);
    // Read again because the swap moves children around the panel, which can shift its index.
    const int panel = pack.getChildIndex(pack.panel.get());
    EXPECT_GT(pack.getChildIndex(tab(ItemWindow::TAB_WEAPON).get()), panel);
    EXPECT_LT(pack.getChildIndex(pack.allTab.get()), panel);
    // One entry for each weapon, although two units of the first are held.
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_TRUE(layer.equip_window->newValueTexts[0]->visible) << "the comparison stays until the next selection";
}

TEST_F(ItemWindowTest, SelectSpecificItemOpensItsTab) {
    // The broadsword is on two tabs, and its type's tab wins. The eye and the wings open the
    // artifacts tab.
    const struct {
        Ptr<Item> thing;
        std::string tab;
    } cases[] = {
        {.thing = item(ITEM_CONSUMABLE, 2), .tab = ItemWindow::TAB_ITEM},
        {.thing = item(ITEM_WEAPON, 4), .tab = ItemWindow::TAB_WEAPON},  // an artifact weapon: its type's tab
        {.thing = item(ITEM_EYE, 1), .tab = ItemWindow::TAB_ARTIFACTS},
        {.thing = item(ITEM_WINGS, 1), .tab = ItemWindow::TAB_ARTIFACTS},
        {.thing = item(ITEM_OFFHAND, 3), .tab = ItemWindow::TAB_OFFHAND},
    };
    layer.showItemWindow();
    for (const auto& c : cases) {
        c.thing->amount = 1;
        // The list has to be refreshed after the amount changes, as only an entry that is in it
        // can be selected. Things from earlier cases stay in the pack.
        layer.updateItemWindow();
        pack.selectSpecificItem(c.thing);
        EXPECT_EQ(pack.currentTab->name, c.tab) << c.thing->item_name;
        ASSERT_TRUE(pack.itemScroller->selItem);
        EXPECT_EQ(pack.itemScroller->selItem->_item, c.thing);
        EXPECT_EQ(global::itemInfo->item_name->text(), c.thing->item_name) << "the select action ran";
    }
}

TEST_F(ItemWindowTest, FoundWeaponOpensTheEquipmentWindowOnIt) {
    const Ptr<Item> sword = item(ITEM_WEAPON, 5);
    // The sword is in the refreshed pack before the treasure window opens, so the tap on that
    // window finds an entry to select.
    sword->amount = 1;
    layer.updateItemWindow();
    layer.showTreasureWindow(ChestContent{.item = sword});
    game.frames(10);
    game.tapOn(*layer.treasureWindow, 90, 20);
    ASSERT_TRUE(layer.equip_window->visible);
    EXPECT_TRUE(pack.visible);
    EXPECT_EQ(pack.currentTab->name, ItemWindow::TAB_WEAPON);
    ASSERT_TRUE(pack.itemScroller->selItem);
    EXPECT_EQ(pack.itemScroller->selItem->_item, sword);
    EXPECT_TRUE(global::itemInfo->itemDetails->visible);
    // The item details are one shared object, so its parent tells which window is showing it now.
    EXPECT_EQ(global::itemInfo->parent(), layer.equip_window.get());
    EXPECT_TRUE(layer.equip_window->newValueTexts[0]->visible);
    EXPECT_EQ(layer.equip_window->newValueTexts[0]->text(), "> " + std::to_string(global::hero->att + sword->att));
}

}  // namespace
