#include "items/ItemScrollIcon.h"

#include "core/Item.h"

namespace {

int chosenCount(const Ptr<Item>& item, bool shop, bool junk, bool found, int count) {
    return item ? ItemScrollIcon::countFor(*item, shop, junk, found, count) : 0;
}

}  // namespace

ItemScrollIcon::ItemScrollIcon(Ptr<Item> item, bool background, bool shop, bool junk, bool found, int count)
    : ItemIcon(item, background, chosenCount(item, shop, junk, found, count)) {
    addCaption();
}

// The list that shows prices and sell prices together is the quick sale, so junk comes first.
int ItemScrollIcon::countFor(const Item& item, bool shop, bool junk, bool found, int count) {
    if (count != NO_COUNT) return count;
    if (junk) return item.junk_amount;
    if (shop) return item.shop_amount;
    if (found) return item.found;
    return item.amount;
}

// Centred under the 28-unit picture in a box that reaches 10 units past either side.
void ItemScrollIcon::addCaption() {
    caption_ = std::make_shared<pf::TextField>();
    pf::TextFormat format;
    format.font = "averia";
    format.size = 8;
    format.color = 0xDDDDDD;
    format.leading = -2;
    format.align = pf::TextAlign::Center;
    caption_->setFormat(format);
    caption_->setWordWrap(true);
    caption_->selectable = false;
    caption_->setWidth(48);
    caption_->setHeight(40);
    caption_->x = -10;
    caption_->y = 26;
    caption_->setText(_item ? _item->item_name : "");
    addChild(caption_);
}
