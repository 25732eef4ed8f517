// The window manager's hosting of the shop: rolling the merchant's stock, opening it after his
// greeting and closing it with its X.
#include <algorithm>

#include "core/SoundIds.h"
#include "dungeon/Hero.h"
#include "items/ItemInfo.h"
#include "platform/Shape.h"
#include "windows/ItemWindow.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;

namespace {

constexpr double INFO_X = 25;  // the item details panel's place in the shop
constexpr double INFO_Y = 160;

// The shop's panel reaches over the top bar's right end, where the gold is shown. While the
// shop is open the gold stands on its panel where the bar shows it, on a dark plate, with the
// shop's "X" hung below it and the merchant's remark kept to its left, so the player sees what
// they can spend; it goes back to the bar when the shop closes. None of it takes taps.
void liftGold(WindowClass& layer, bool lifted) {
    if (!layer.top_menu || !layer.gold_icon || !layer.gold_text || !layer.shop_window) return;
    if (!lifted) {
        if (layer.gold_in_shop) layer.gold_in_shop->removeFromParent();
        layer.top_menu->addChild(layer.gold_icon);
        layer.top_menu->addChild(layer.gold_text);
        layer.shop_window->keepRemarkLeftOf(ShopWindow::WIDTH);
        return;
    }
    ShopWindow& shop = *layer.shop_window;
    if (!layer.gold_in_shop) {
        layer.gold_in_shop = std::make_shared<pf::Container>();
        layer.gold_plate = std::make_shared<pf::Shape>();
        noTaps(*layer.gold_in_shop);
        noTaps(*layer.gold_plate);
        layer.gold_in_shop->mouseChildren = false;
        layer.gold_in_shop->addChild(layer.gold_plate);
    }
    // Placed back by the shop's own offset, so the parts keep their places in layer units.
    layer.gold_in_shop->x = -shop.x;
    layer.gold_in_shop->y = -shop.y;
    layer.gold_in_shop->addChild(layer.gold_icon);
    layer.gold_in_shop->addChild(layer.gold_text);
    layer.gold_in_shop->removeFromParent();
    const int closeIndex = shop.close_button ? shop.getChildIndex(shop.close_button.get()) : -1;
    if (closeIndex < 0)
        shop.addChild(layer.gold_in_shop);
    else
        shop.addChildAt(layer.gold_in_shop, static_cast<std::size_t>(closeIndex));
    layer.fitGoldPlate();
}

}  // namespace

void WindowClass::createShopWindow() {
    shop_window = std::make_shared<ShopWindow>();
    shop_window->visible = false;
    shop_window->y = -5;
    addChild(shop_window);
}

void WindowClass::setShopInventory() {
    shop_window->determineShopInv();
    shop_window->updateShopInventory();
}

void WindowClass::callShop() {
    if (global::hero) global::hero->freeze_movement.take(&merchant_hold_);
    dialogue_.determineMsgWindow();
}

void WindowClass::openShopWindow() {
    shop_window->updateShopInventory();
    playSe(SE_SHOW_WINDOW);
    if (global::hero) global::hero->freeze_movement.take(&merchant_hold_);
    shop_window->visible = true;
    liftGold(*this, true);
    item_window->visible = true;
    if (global::itemInfo) {
        global::itemInfo->x = INFO_X;
        global::itemInfo->y = INFO_Y;
        shop_window->addChild(global::itemInfo);
        showItemDetails(false);
    }
}

void WindowClass::closeShop() {
    if (global::hero) global::hero->freeze_movement.release(&merchant_hold_);
    shop_window->deselectItem();
    deselectInventory();
    item_window->visible = false;
    shop_window->visible = false;
    liftGold(*this, false);
    showUIButtons();
}

bool WindowClass::shopShowing() const { return shop_window && shop_window->visible; }

void WindowClass::deselectInventory() {
    if (item_window) item_window->deselectItem();
}

void WindowClass::showItemDetails(bool shown) {
    if (!global::itemInfo) return;
    if (shown)
        global::itemInfo->itemDetails->visible = true;
    else
        global::itemInfo->hideDetails();
}

void WindowClass::fitGoldPlate() {
    constexpr double MARGIN = 3;
    const double left = gold_icon->x - MARGIN;
    const double top = std::min(gold_icon->y, gold_text->y) + 1;
    const double bottom = std::max(gold_icon->y + gold_icon->height(), gold_text->y + gold_text->height()) + 1;
    pf::Graphics& g = gold_plate->graphics;
    g.clear();
    g.beginFill(0x000000, 0.6);
    g.drawRoundRect(left, top, layerWidth() - left + 10, bottom - top, 12, 12);
    g.endFill();
    if (shop_window) shop_window->keepRemarkLeftOf(left + gold_in_shop->x);
}
