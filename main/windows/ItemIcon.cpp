/*
 * Stacks the background, the item's cell of the sheet and, above 1, the count, back to front, then
 * scales the whole icon, so the offsets of the parts are in unscaled units. A null item still
 * gives a complete icon, on the ordinary background.
 */
#include "windows/ItemIcon.h"

#include <string>

#include "assets/AssetLibrary.h"
#include "core/Item.h"
#include "core/global.h"

ItemIcon::ItemIcon(Ptr<Item> item, bool background, int count) : _item(std::move(item)) {
    mouseChildren = false;
    if (background) addBackground();
    addPicture();
    if (count > 1) addCount(count);
    scaleX = scaleY = global::itemScale;
}

void ItemIcon::addBackground() {
    background_ = assets::AssetLibrary::instance().bitmap(_item && _item->star ? "itembackgold" : "itembacknormal");
    addChild(background_);
}

// The cell of type t and id n lies at (24 (n - 1), 24 t) on the sheet.
void ItemIcon::addPicture() {
    picture_ = assets::AssetLibrary::instance().bitmap("allitems");
    // Without an item this falls back to type 0, id 1, the sheet's top left cell. Type 1, id 3
    // would give (48, 24).
    const int type = _item ? _item->_type : 0, id = _item ? _item->_id : 1;
    picture_->scrollRect =
        pf::Rect{static_cast<double>(PICTURE * (id - 1)), static_cast<double>(PICTURE * type), PICTURE, PICTURE};
    picture_->x = picture_->y = PICTURE_INSET;
    addChild(picture_);
}

void ItemIcon::addCount(int count) {
    countLabel_ = std::make_shared<pf::TextField>();
    pf::TextFormat format;
    format.font = "fixed";
    format.size = 8;
    format.color = 0xFFFFFF;
    countLabel_->setFormat(format);
    countLabel_->selectable = false;
    countLabel_->mouseEnabled = false;
    countLabel_->setWidth(30);
    countLabel_->setHeight(16);
    countLabel_->setText(std::to_string(count));
    // Measured after the format and text are set, since the width depends on both. A text 9 units
    // wide starts at 17, so longer counts grow leftwards.
    countLabel_->x = COUNT_RIGHT - countLabel_->textWidth();
    countLabel_->y = COUNT_Y;
    addChild(countLabel_);
}
