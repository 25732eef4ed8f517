#include "windows/ItemScroller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/CharmRules.h"
#include "core/Item.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "items/ShopRules.h"
#include "platform/FrameDispatcher.h"
#include "windows/ContentIcon.h"
#include "windows/ItemIcon.h"
#include "windows/ItemScrollIcon.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

using pf::PointerEventType;

constexpr double PRICE_Y = -12;
constexpr double PRICE_CENTRE = 39;  // 18 + 14 x itemScale: over the middle of the icon
constexpr double COIN_LEFT = 16;
constexpr double COIN_DROP = 2;
constexpr double COIN_SCALE = 1.2;
constexpr double ARROW_Y = 20;
constexpr double ARROW_GAP = 3;  // between the view and each arrow
constexpr double ARROW_WIDTH = 11;

}  // namespace

ItemScroller::ItemScroller(int viewWidth, Action select, Action use, bool prices, bool sellPrices)
    : wid(viewWidth),
      itemUseFunction(std::move(use)),
      selectItemFunction(std::move(select)),
      showPrice(prices),
      showSellPrice(sellPrices) {
    scrollWindow =
        pf::Rect{0, showPrice ? -static_cast<double>(PRICE_RISE) : 0, static_cast<double>(wid), static_cast<double>(VIEW_HEIGHT)};

    leftArrow = makeArrow(true);
    rightArrow = makeArrow(false);
    addChild(leftArrow);
    addChild(rightArrow);

    // A press anywhere in the view counts, between icons too.
    pressArea_ = std::make_shared<pf::Shape>();
    pressArea_->graphics.beginFill(0xFFFFFF, 0);
    pressArea_->graphics.drawRect(0, 0, wid, VIEW_HEIGHT);
    pressArea_->graphics.endFill();
    addChild(pressArea_);

    holder = std::make_shared<pf::Container>();
    holder->scrollRect = scrollWindow;
    addChild(holder);

    selectBox = assets::AssetLibrary::instance().bitmap("equipmentslotglow");
    selectBox->x = selectBox->y = -1;
    selectBox->mouseEnabled = false;

    addEventListener(PointerEventType::Press, [this](pf::PointerEvent&) { listPressed(); });
    keepWithinBounds();
    // Runs while the list exists, shown or not, so a fling finishes behind a closed window.
    updateToken_ = pf::frames().add(this, [this] { update(); });
}

ItemScroller::~ItemScroller() {
    stopListening(&dragKey_);
    stopListening(&arrowKey_);
}

Ptr<pf::Clip> ItemScroller::makeArrow(bool left) {
    Ptr<pf::Clip> arrow = assets::AssetLibrary::instance().clip("scrollerArrow");
    arrow->gotoAndStop(1);
    arrow->mouseChildren = false;
    arrow->y = ARROW_Y;
    if (left) {
        // The same picture turned round, standing as far left of the view as the right one stands right.
        arrow->scaleX = -1;
        arrow->x = -ARROW_GAP;
    } else {
        arrow->x = wid + ARROW_GAP;
    }
    arrow->addEventListener(PointerEventType::Press, [this, left](pf::PointerEvent&) { arrowPressed(left); });
    return arrow;
}

// ---------------------------------------------------------------------------------------
// Entries

void ItemScroller::setItems(const std::vector<Ptr<Item>>& list, bool found, const std::vector<int>& counts) {
    std::vector<Entry> entries;
    entries.reserve(list.size());
    for (const Ptr<Item>& item : list) entries.push_back(Entry{.item = item});
    setItems(entries, found, counts);
}

void ItemScroller::setItems(const std::vector<Entry>& list, bool found, const std::vector<int>& counts) {
    scrollSpeed = 0;
    // The frame is the list's own: it leaves with the old icon but is never thrown away with it,
    // and nothing keeps pointing at an icon that is gone.
    deselectItem();
    holder->removeChildren();
    currentItems.clear();

    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& entry = list[i];
        Ptr<pf::Container> icon;
        if (entry.item) {
            const int count = i < counts.size() ? counts[i] : ItemScrollIcon::NO_COUNT;
            icon = std::make_shared<ItemScrollIcon>(entry.item, true, showPrice, showSellPrice, found, count);
        } else {
            icon = ContentIcon::make(entry, true);
        }
        icon->x = FIRST_X + SPACING * static_cast<double>(i);
        icon->y = ENTRY_Y;
        pf::Container* raw = icon.get();
        icon->addEventListener(PointerEventType::Click, [this, raw](pf::PointerEvent&) {
            iconTapped(std::static_pointer_cast<pf::Container>(raw->shared_from_this()));
        });
        holder->addChild(icon);
        currentItems.push_back(icon);
        if (showPrice && entry.item) addPrice(*entry.item, static_cast<int>(i));
    }

    scrollTotalWidth = SPACING * static_cast<int>(list.size());
    keepWithinBounds();
}

int ItemScroller::priceOf(const Item& item) const {
    return showSellPrice ? CharmRules::salePrice(item.gold) : ShopRules::buyPrice(item);
}

void ItemScroller::addPrice(const Item& item, int index) {
    auto label = windowkit::customTextField(std::to_string(priceOf(item)), 1, 10, windowkit::TEXT_COLOR);
    label->setAutoSize(false);
    const double textWidth = label->textWidth();
    label->setWidth(50);
    label->setHeight(14);
    label->x = PRICE_CENTRE + SPACING * index - textWidth / 2;
    label->y = PRICE_Y;
    label->mouseEnabled = false;
    auto coin = assets::AssetLibrary::instance().bitmap("goldicon");
    coin->scaleX = coin->scaleY = COIN_SCALE;
    coin->x = label->x - COIN_LEFT;
    // A price too long for its icon's width (five digits) slides back over the icon, its coin
    // closing up to the number, so it never reaches into the neighbour's.
    const double iconLeft = FIRST_X + SPACING * static_cast<double>(index);
    const double iconRight = iconLeft + ItemIcon::SIZE * global::itemScale;
    const double overhang = label->x + label->lineX(0) + textWidth - iconRight;
    if (overhang > 0) {
        label->x -= overhang;
        coin->x = std::max(iconLeft, coin->x - overhang);
    }
    coin->y = PRICE_Y + COIN_DROP;
    coin->mouseEnabled = false;
    holder->addChild(label);
    holder->addChild(coin);
}

void ItemScroller::clipCaptions() {
    for (const Ptr<pf::Container>& entry : currentItems) {
        auto icon = std::dynamic_pointer_cast<ItemScrollIcon>(entry);
        if (!icon || icon->scaleX <= 0) continue;
        // The part of the picture inside the view, in the icon's own units.
        const double left = entry->x - scrollWindow.x;
        icon->clipCaption(-left / icon->scaleX, (wid - left) / icon->scaleX);
    }
}

// ---------------------------------------------------------------------------------------
// Selection

void ItemScroller::select(const Ptr<ItemScrollIcon>& icon) {
    selItem = icon;
    icon->addChild(selectBox);  // leaves the previous icon
    if (selectItemFunction) selectItemFunction(icon->_item);
}

void ItemScroller::deselectItem() {
    if (!selItem) return;
    selItem->removeChild(selectBox.get());
    selItem.reset();
}

void ItemScroller::findAndSelectItem(const Ptr<Item>& item) {
    for (std::size_t i = 0; i < currentItems.size(); ++i) {
        auto icon = std::dynamic_pointer_cast<ItemScrollIcon>(currentItems[i]);
        if (!icon || icon->_item != item) continue;
        select(icon);
        scrollWindow.x = SPACING * static_cast<double>(i) - wid / 2.0 - 14 * global::itemScale;
        keepWithinBounds();
        return;
    }
}

void ItemScroller::iconTapped(const Ptr<pf::Container>& icon) {
    // The finger scrolled the list rather than tapping it.
    if (std::abs(scrollWindow.x - scrollStart) > DRAG_SLOP) return;
    auto itemIcon = std::dynamic_pointer_cast<ItemScrollIcon>(icon);
    if (itemIcon && itemIcon == selItem && itemUseFunction) {
        // Copied first: the use may refill this list and drop the icon.
        const Ptr<Item> item = itemIcon->_item;
        itemUseFunction(item);
        return;
    }
    playSe(SE_BUTTON_CLICK);
    if (itemIcon) select(itemIcon);  // a spell is never selected
}

// ---------------------------------------------------------------------------------------
// Scrolling

void ItemScroller::listPressed() {
    scrollStart = scrollWindow.x;
    scrollSpeed = 0;
    if (scrollTotalWidth < wid) return;
    lastX = static_cast<int>(mouseX());
    dragging_ = true;
    dragToken_.reset();  // a press without its release before it leaves no second step
    dragToken_ = pf::frames().add(&dragKey_, [this] { dragStep(); });
    listenForRelease(&dragKey_, &ItemScroller::endDrag);
}

void ItemScroller::dragStep() {
    const double fingerX = mouseX();
    const double d = lastX - fingerX;
    if (std::abs(d) > DRAG_SLOP) {
        scrollWindow.x += std::floor(d);
        keepWithinBounds();
    }
    lastX = static_cast<int>(fingerX);
}

void ItemScroller::endDrag() {
    scrollSpeed = lastX - mouseX();
    dragging_ = false;
    dragToken_.reset();
    stopListening(&dragKey_);
}

void ItemScroller::arrowPressed(bool left) {
    (left ? leftArrow : rightArrow)->gotoAndStop(2);
    (left ? leftArrowIsDown : rightArrowIsDown) = true;
    listenForRelease(&arrowKey_, &ItemScroller::arrowReleased);
}

void ItemScroller::arrowReleased() {
    leftArrow->gotoAndStop(1);
    rightArrow->gotoAndStop(1);
    leftArrowIsDown = rightArrowIsDown = false;
    stopListening(&arrowKey_);
}

void ItemScroller::listenForRelease(const void* key, void (ItemScroller::*onRelease)()) {
    if (!global::STAGE) return;
    // Held weakly: the list may be thrown away with its window while a finger is down.
    std::weak_ptr<pf::DisplayObject> self = weak_from_this();
    global::STAGE->addEventListener(
        PointerEventType::Release,
        [self, onRelease](pf::PointerEvent&) {
            if (auto list = self.lock()) (static_cast<ItemScroller&>(*list).*onRelease)();
        },
        key);
}

void ItemScroller::stopListening(const void* key) {
    if (global::STAGE) global::STAGE->removeEventListenerByKey(PointerEventType::Release, key);
}

void ItemScroller::update() {
    if (leftArrowIsDown) {
        scrollSpeed = scrollSpeed >= -(ARROW_START - 1) ? -ARROW_START : scrollSpeed - 1;
        scrollSpeed = std::max(scrollSpeed, -ARROW_MAX);
    } else if (rightArrowIsDown) {
        scrollSpeed = scrollSpeed <= ARROW_START - 1 ? ARROW_START : scrollSpeed + 1;
        scrollSpeed = std::min(scrollSpeed, ARROW_MAX);
    }
    if (scrollSpeed != 0) {
        scrollWindow.x += scrollSpeed;
        keepWithinBounds();
    }
    if (std::abs(scrollSpeed) <= SCROLL_DAMP)
        scrollSpeed = 0;
    else
        scrollSpeed += scrollSpeed > 0 ? -SCROLL_DAMP : SCROLL_DAMP;
}

void ItemScroller::keepWithinBounds() {
    if (scrollWindow.x > maxOffset()) scrollWindow.x = maxOffset();
    if (scrollWindow.x < 0) scrollWindow.x = 0;
    holder->scrollRect = scrollWindow;
    holder->markContentChanged();
    clipCaptions();
    // Each arrow shows while there is more of the list on its side, whatever the view did last.
    leftArrow->visible = scrollWindow.x > 0;
    rightArrow->visible = scrollTotalWidth > wid && scrollWindow.x < maxOffset();
}
