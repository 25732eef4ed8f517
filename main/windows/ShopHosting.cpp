// The window manager's hosting of the shop: rolling the merchant's stock, opening it after his
// greeting and closing it with its X.
#include "core/SoundIds.h"
#include "dungeon/Hero.h"
#include "items/ItemInfo.h"
#include "windows/ItemWindow.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

using namespace windowkit;

namespace {

constexpr double INFO_X = 25;  // the item details panel's place in the shop
constexpr double INFO_Y = 160;

}  // namespace

void WindowClass::createShopWindow() {
    shop_window = std::make_shared<ShopWindow>();
    shop_window->visible = false;
    shop_window->y = -5;
    addChild(shop_window);
}

// Needs createShopWindow to have run. The roll comes first, because the list shows the records
// whose shop_amount it leaves above zero.
void WindowClass::setShopInventory() {
    shop_window->determineShopInv();
    shop_window->updateShopInventory();
}

void WindowClass::callShop() {
    // The greeting's own hold ends with its OK; this one keeps the hero still from before the
    // greeting until closeShop releases the same key.
    if (global::hero) global::hero->freeze_movement.take(&merchantHold_);
    dialogue_.determineMsgWindow();
}

void WindowClass::openShopWindow() {
    shop_window->updateShopInventory();
    playSe(SE_SHOW_WINDOW);
    if (global::hero) global::hero->freeze_movement.take(&merchantHold_);
    shop_window->visible = true;
    hud_.liftGold(true);
    item_window->visible = true;
    if (global::itemInfo) {
        global::itemInfo->x = INFO_X;
        global::itemInfo->y = INFO_Y;
        shop_window->addChild(global::itemInfo);
        // The details start hidden and appear once a stock or pack item is selected.
        showItemDetails(false);
    }
}

// Undoes openShopWindow, and also brings back the HUD buttons that the greeting hid.
void WindowClass::closeShop() {
    if (global::hero) global::hero->freeze_movement.release(&merchantHold_);
    // Dropping the selection also hides the sell box and the details, so the next visit starts
    // without them.
    shop_window->deselectItem();
    deselectInventory();
    item_window->visible = false;
    shop_window->visible = false;
    hud_.liftGold(false);
    hud_.showUIButtons();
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
