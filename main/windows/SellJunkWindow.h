#pragma once
#include <vector>

#include "platform/Container.h"
#include "platform/TextField.h"

class ItemScroller;
struct Item;

// The quick sale of junk: every ordinary piece of gear in the pack, all units marked at first.
// A second tap on an entry takes one unit off; "SELL JUNK" sells what is still marked to the
// merchant, whose stock it joins. The marks are the records' `junk_amount`, which exist only
// while the dialog is open.
class SellJunkWindow : public pf::Container {
public:
    static constexpr int HEIGHT = 200;

    // The dialog is w + 50 wide and its list w - 60.
    explicit SellJunkWindow(int w);
    ~SellJunkWindow() override;

    int totalPrice = 0;
    Ptr<pf::TextField> junkTotal;
    Ptr<ItemScroller> junkScroller;
    std::vector<Ptr<Item>> junkItems;
    Ptr<pf::Container> closeButton;
    Ptr<pf::Container> sellButton;

    int dialogWidth() const { return width_; }
    // Lists the marked records (marking every unit first when asked) and totals them.
    void updateJunkWindow(bool markAll = false);
    void clearJunk();
    // A second tap on an entry: one unit less in the sale.
    void takeOff(const Ptr<Item>& item);
    // Sells what is marked, if anything, then closes.
    void sellJunk();
    // Clears every mark and takes the dialog and its shade off the layer.
    void close();

private:
    void listJunk();
    int width_;
};
