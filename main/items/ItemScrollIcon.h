#pragma once
#include "items/ItemIcon.h"

// The icon of the scrolling lists: an ItemIcon with the item's name beneath it, showing the
// count that fits the list: an explicit count when one is handed in (-1: none), else the
// units marked for the quick sale, the merchant's stock, the quest's finds or the pack's.
class ItemScrollIcon : public ItemIcon {
public:
    static constexpr int NO_COUNT = -1;

    explicit ItemScrollIcon(Ptr<Item> item, bool background = false, bool shop = false, bool junk = false,
                            bool found = false, int count = NO_COUNT);

    static int countFor(const Item& item, bool shop, bool junk, bool found, int count);

    const Ptr<pf::TextField>& caption() const { return caption_; }

private:
    void addCaption();
    Ptr<pf::TextField> caption_;
};
