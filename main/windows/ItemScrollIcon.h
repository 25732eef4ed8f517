#pragma once
#include "windows/ItemIcon.h"

// The icon of the scrolling lists: an ItemIcon with the item's name beneath it, showing the
// count that fits the list: an explicit count when one is handed in (-1: none), else the
// units marked for the quick sale, the merchant's stock, the quest's finds or the pack's.
class ItemScrollIcon : public ItemIcon {
public:
    static constexpr int NO_COUNT = -1;
    // The caption's face size, and how far a long name may shrink it. At most two lines of
    // it, none wider than CAPTION_ROOM: the first entry of a list stands 10 units inside the
    // list's edge, and a wider name would be cut there.
    static constexpr double CAPTION_SIZE = 8;
    static constexpr double SMALLEST_CAPTION_SIZE = 5;
    static constexpr double CAPTION_STEP = 0.5;
    static constexpr int CAPTION_LINES = 2;
    static constexpr double CAPTION_ROOM = 41;

    explicit ItemScrollIcon(Ptr<Item> item, bool background = false, bool shop = false, bool junk = false, bool found = false,
                            int count = NO_COUNT);

    static int countFor(const Item& item, bool shop, bool junk, bool found, int count);

    const Ptr<pf::TextField>& caption() const { return caption_; }

    // Cuts the caption in step with the icon when a list's edge cuts the icon: given the part
    // of the picture the list shows (in the icon's units, 0 to SIZE), the same share of the
    // caption's box shows, from the same side. The caption is wider than the picture, so
    // without this a name went on showing its ends beside the view's edge after its icon had
    // slid out ("Lo", "B"). The whole picture shows the whole caption.
    void clipCaption(double visibleLeft, double visibleRight);

private:
    void addCaption();
    bool captionFits() const;
    Ptr<pf::TextField> caption_;
    Ptr<pf::Container> captionClip_;  // holds the caption; its scroll rectangle does the cut
};
