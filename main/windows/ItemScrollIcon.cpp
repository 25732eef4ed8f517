#include "windows/ItemScrollIcon.h"

#include <algorithm>
#include <string>

#include "core/Item.h"
#include "platform/FontLibrary.h"

namespace {

constexpr double CAPTION_X = -10;
constexpr double CAPTION_WIDTH = 48;
constexpr double CAPTION_Y = 26;
constexpr double CAPTION_HEIGHT = 40;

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

// Centred under the 28-unit picture in a box that reaches 10 units past either side. The list's
// box ends below a second line, so a name that would need a third, or a line wider than
// CAPTION_ROOM, is set a half step smaller until it fits.
void ItemScrollIcon::addCaption() {
    caption_ = std::make_shared<pf::TextField>();
    pf::TextFormat format;
    format.font = "averia";
    format.size = CAPTION_SIZE;
    format.color = 0xDDDDDD;
    format.leading = -2;
    format.align = pf::TextAlign::Center;
    caption_->setFormat(format);
    caption_->setWordWrap(true);
    caption_->selectable = false;
    caption_->setWidth(CAPTION_WIDTH);
    caption_->setHeight(CAPTION_HEIGHT);
    caption_->x = CAPTION_X;
    caption_->y = CAPTION_Y;
    caption_->setText(_item ? _item->item_name : "");
    while (!captionFits() && format.size > SMALLEST_CAPTION_SIZE) {
        format.size -= CAPTION_STEP;
        caption_->setFormat(format);
    }
    captionClip_ = std::make_shared<pf::Container>();
    captionClip_->addChild(caption_);
    addChild(captionClip_);
}

void ItemScrollIcon::clipCaption(double visibleLeft, double visibleRight) {
    const double left = std::clamp(visibleLeft, 0.0, static_cast<double>(SIZE));
    const double right = std::clamp(visibleRight, 0.0, static_cast<double>(SIZE));
    captionClip_->visible = right > left;
    if (left <= 0 && right >= SIZE) {
        captionClip_->scrollRect.reset();
        captionClip_->x = 0;
        return;
    }
    const double share = CAPTION_WIDTH / SIZE;
    const double from = CAPTION_X + left * share;
    const double to = CAPTION_X + right * share;
    // The rectangle's corner shows at the holder's origin, so the holder moves by as much.
    captionClip_->scrollRect = pf::Rect{from, 0, std::max(0.0, to - from), CAPTION_Y + CAPTION_HEIGHT};
    captionClip_->x = from;
}

// The face's advances are rounded to whole pixels at each size it is drawn at, so a line is
// measured at eight times its size, where that rounding is slight, and given a unit to spare.
bool ItemScrollIcon::captionFits() const {
    constexpr double FINE = 8;
    constexpr double SPARE = 1;
    if (caption_->numLines() > CAPTION_LINES) return false;
    const pf::TextFormat& format = caption_->format();
    pf::FontLibrary& fonts = pf::FontLibrary::shared();
    for (const std::string& line : caption_->lines())
        if (fonts.lineWidth(format.font, format.size * FINE, format.bold, line) / FINE + SPARE > CAPTION_ROOM) return false;
    return true;
}
