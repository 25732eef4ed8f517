#pragma once
#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/TextField.h"

struct Item;

// How every item is shown: its picture cut out of the `allitems` sheet, on a background that
// tells artifacts (gold) from ordinary gear, with its count in the corner when above 1.
// 28 by 28 units scaled by itemScale. Taps on any part target the icon itself, so the
// windows that listen on it read `_item` from the icon they were given.
class ItemIcon : public pf::Container {
public:
    static constexpr int SIZE = 28;
    static constexpr int PICTURE = 24;
    static constexpr int PICTURE_INSET = 2;
    static constexpr int COUNT_RIGHT = 26;  // the count's text ends here
    static constexpr int COUNT_Y = 16;

    Ptr<Item> _item;

    explicit ItemIcon(Ptr<Item> item, bool background = true, int count = 1);

    // The parts, for the tests and for the windows that place icons.
    const Ptr<pf::Bitmap>& backgroundPicture() const { return background_; }
    const Ptr<pf::Bitmap>& picture() const { return picture_; }
    // Empty while the count is 1 or less.
    const Ptr<pf::TextField>& countLabel() const { return countLabel_; }

private:
    void addBackground();
    void addPicture();
    void addCount(int count);

    Ptr<pf::Bitmap> background_;
    Ptr<pf::Bitmap> picture_;
    Ptr<pf::TextField> countLabel_;
};
