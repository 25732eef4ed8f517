#pragma once
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "windows/ItemScroller.h"

struct Item;

// The hero's pack on screen: twelve tabs over one scrolling list of what is held. It stands
// under the equipment window or under the shop and does not know which: it hands the tapped
// item to the two actions it was built with, and the window layer routes them.
class ItemWindow : public pf::Container {
public:
    static inline const std::string TAB_ALL = "ALL";
    static inline const std::string TAB_ITEM = "0";
    static inline const std::string TAB_WEAPON = "1";
    static inline const std::string TAB_OFFHAND = "6";
    static inline const std::string TAB_HEAD = "2";
    static inline const std::string TAB_BODY = "3";
    static inline const std::string TAB_HANDS = "5";
    static inline const std::string TAB_LEGS = "4";
    static inline const std::string TAB_BOOTS = "7";
    static inline const std::string TAB_RINGS = "8";
    static inline const std::string TAB_CHARMS = "9";
    static inline const std::string TAB_ARTIFACTS = "ARTIFACTS";
    static constexpr int TAB_SPACING = 42;
    static constexpr double TAB_SCALE = 0.7;
    static constexpr int PANEL_Y = 32;
    static constexpr int PANEL_HEIGHT = 105;

    // The select action (a first tap), then the use action (a second tap on the same entry).
    ItemWindow(ItemScroller::Action select, ItemScroller::Action use);

    // Rebuilds the active tab's list (the selection goes) and refreshes the potion bar.
    void update();
    void deselectItem();
    // Opens the item's tab and selects it there, which runs the select action.
    void selectSpecificItem(const Ptr<Item>& item);
    // Makes the tab with this key active as a press on it would.
    void showTab(const std::string& key);

    // What a tab lists: held means at least one unit in the pack (worn units do not count).
    static std::vector<Ptr<Item>> itemsOfTab(const std::string& key);
    // The tab of an item: its type's, or ARTIFACTS for the eyes and the Escape Wings.
    static const std::string& tabOf(const Item& item);

    int winWidth = 520;
    Ptr<pf::Clip> currentTab;
    Ptr<ItemScroller> itemScroller;
    ItemScroller::Action _useItemFunction;
    ItemScroller::Action _selectItemFunction;
    std::vector<Ptr<pf::Clip>> equipTabs;  // every tab but ALL, in strip order; ARTIFACTS last
    Ptr<pf::Clip> allTab;
    Ptr<pf::Container> panel;

private:
    Ptr<pf::Clip> makeTab(const std::string& key, const std::string& symbol, double x);
    void tabPressed(const Ptr<pf::Clip>& tab);
};
