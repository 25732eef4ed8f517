#pragma once
#include "windows/SlidingBar.h"

struct Item;

// The potion bar: six fixed slots for the six consumables, each always showing its potion
// faded, with the potions held drawn over them at full strength. One tap drinks, on the map
// and in a fight alike. The bar slides up from the bottom edge on its toggle.
class PotionWindow : public SlidingBar {
public:
    static constexpr int SPACING = 55;
    static constexpr int PANEL_HEIGHT = 70;
    static constexpr int SLOTS = 6;

    PotionWindow();

    int wid = 388;                         // the bar's width, panel and toggle
    Ptr<pf::Container>& potions = panel_;  // the panel, closed just below the screen's edge
    bool& potionsShowing = showing_;

private:
    void placeSlot(pf::Container& slot, int id) const override;
    Ptr<pf::DisplayObject> placeholderIcon(int id) const override;
    Ptr<pf::DisplayObject> heldIcon(int id) override;
};
