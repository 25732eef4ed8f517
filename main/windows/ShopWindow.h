#pragma once
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

class ItemScroller;
class SellJunkWindow;
struct Item;

// The merchant's shop, shown above the inventory on his floors. The stock is every record's
// `shop_amount` and the pack its `amount`; a first tap on a stock item shows it and a second
// buys one unit, a first tap on a pack item offers it for sale and a second sells one unit.
// The trades themselves are Trade's, which checks every count at the moment of the trade: a
// list that is out of date can neither sell what the merchant no longer has nor buy what the
// hero no longer holds.
class ShopWindow : public pf::Container {
public:
    static constexpr int WIDTH = 470;
    static constexpr int HEIGHT = 250;
    static constexpr int LIST_WIDTH = WIDTH - 110;

    ShopWindow();
    ~ShopWindow() override;

    Ptr<pf::TextField> shop_info;    // the merchant's remark
    Ptr<ItemScroller> itemScroller;  // the stock, with buy prices
    Ptr<pf::TextField> sellPrice;
    Ptr<Item> selOwnedItem;  // the pack item offered for sale, while the sell box shows
    Ptr<SellJunkWindow> junkWindow;
    Ptr<pf::Container> junkCover;  // holds the quick sale and its shade above the layer's cut
    Ptr<pf::Container> sellAllButton;
    Ptr<pf::Container> sellBox;
    Ptr<pf::Bitmap> sellGIcon;
    Ptr<pf::Container> closeButton;
    Ptr<pf::Container> junkButton;

    // Rolls the stock of the current floor; then updateShopInventory lists it.
    void determineShopInv();
    void updateShopInventory();
    void selectStockItem(const Ptr<Item>& item);
    void buyItem(const Ptr<Item>& item);
    void selectOwnedItem(const Ptr<Item>& item);
    void sellItem(const Ptr<Item>& item);
    void sellAll();
    void deselectItem();
    void merchantSay(const std::string& text);
    // Where the remark must end, in the shop's units: the gold stands to its right while shopping.
    void keepRemarkLeftOf(double right);
    // Marks all junk and lays the quick sale over the layer, behind a shade.
    void openJunkWindow();
    // Centres the quick sale on the layer's screen as it is now, its cover too while it shows.
    void placeJunkWindow();

    // The framed box a list of the shop lies in.
    static Ptr<pf::Shape> listBox(double x, double y, double width, double height);
    // A line of the shop's and the quick sale's text: sized to itself, taking no taps.
    static Ptr<pf::TextField> label(const std::string& text, int size);

    // The stock entries listed last, in table and id order.
    const std::vector<Ptr<Item>>& listedStock() const { return listed_; }

private:
    void buildSellBox();
    void buildStockList(double x, double y);
    void listStock(const std::vector<Ptr<Item>>& stock);
    void clearStockSelection();
    void showDetails(const Ptr<Item>& item);
    // A sale of n units of a pack item, unless the merchant refuses it or none is left.
    void sell(Item& item, int units);
    void afterTrade();
    void placeRemark();

    std::vector<Ptr<Item>> listed_;
    double remarkRight_ = WIDTH;
};
