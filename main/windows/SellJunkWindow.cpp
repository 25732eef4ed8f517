/*
 * Runs the junk sale dialog on top of Trade, which marks, unmarks and sells the units. The marks
 * on the item records are the real state; junkItems and totalPrice are a copy that
 * updateJunkWindow refreshes after a change. The shop opens the dialog by marking everything, taps
 * take units off, and both the sale and the X end in close(), which wipes the marks.
 */
#include "windows/SellJunkWindow.h"

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/GameItems.h"
#include "core/Item.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "items/Trade.h"
#include "platform/Shape.h"
#include "windows/ItemScroller.h"
#include "windows/ShopWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

constexpr double LIST_BOX_X = 20;
constexpr double LIST_BOX_Y = 55;
constexpr double LIST_BOX_HEIGHT = 100;
constexpr double TOTAL_Y = 165;

}  // namespace

// For a w of 400 the dialog is 450 wide, its list box 410 and the scroller inside it 340.
SellJunkWindow::SellJunkWindow(int w) : width_(w + 50) {
    const double W = width_;
    addChild(windowkit::newWindow(0, 0, width_, HEIGHT));
    auto title = ShopWindow::label("Sell Junk", 20);
    title->x = W / 2 - title->width() / 2;
    title->y = 8;
    addChild(title);
    auto intro = ShopWindow::label("These items will be sold:", 12);
    intro->x = 30;
    intro->y = 35;
    addChild(intro);
    auto hint = ShopWindow::label("(Tap an item twice to deselect it)", 10);
    hint->x = W - 75 - hint->width();
    hint->y = 37;
    addChild(hint);

    auto box = ShopWindow::listBox(LIST_BOX_X, LIST_BOX_Y, W - 40, LIST_BOX_HEIGHT);
    addChild(box);
    // A first tap only selects; the second takes one unit off the sale.
    junkScroller = std::make_shared<ItemScroller>(
        w - 60, [](const Ptr<Item>&) {}, [this](const Ptr<Item>& item) { takeOff(item); }, true, true);
    junkScroller->x = 55;
    junkScroller->y = 56;
    addChild(junkScroller);

    auto total = ShopWindow::label("Total:", 18);
    total->x = 0.35 * W;
    total->y = TOTAL_Y;
    addChild(total);
    auto coin = assets::AssetLibrary::instance().bitmap("goldicon");
    coin->scaleX = coin->scaleY = 1.4;
    coin->x = total->x + total->width() + 2;
    coin->y = TOTAL_Y + 4;
    coin->mouseEnabled = false;
    addChild(coin);
    junkTotal = ShopWindow::label("0", 16);
    junkTotal->x = coin->x + coin->width() + 2;
    junkTotal->y = TOTAL_Y + 1;
    addChild(junkTotal);

    closeButton = windowkit::newButton("X");
    closeButton->x = W - 15 - (closeButton->width() - global::buttonPadding);
    closeButton->y = 10;
    closeButton->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { close(); });
    addChild(closeButton);
    sellButton = windowkit::newButton("SELL JUNK");
    sellButton->x = W - 15 - (sellButton->width() - global::buttonPadding);
    sellButton->y = HEIGHT - 15 - windowkit::BUTTON_ART_HEIGHT;
    sellButton->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { sellJunk(); });
    addChild(sellButton);
}

SellJunkWindow::~SellJunkWindow() = default;

// With markAll false the marks already set are kept and only listed and totalled again. Without
// item records the list is empty and the total 0.
void SellJunkWindow::updateJunkWindow(bool markAll) {
    Trade::JunkSale sale = global::game_items ? Trade::markJunk(*global::game_items, markAll) : Trade::JunkSale{};
    junkItems = std::move(sale.items);
    totalPrice = sale.total;
    listJunk();
    junkTotal->setText(std::to_string(totalPrice));
    junkTotal->setWidth(junkTotal->textWidth() + 4);
}

// totalPrice and its text stay as they were; the next updateJunkWindow writes both.
void SellJunkWindow::clearJunk() {
    if (global::game_items) Trade::unmarkAll(*global::game_items);
    junkItems.clear();
    listJunk();
}

void SellJunkWindow::takeOff(const Ptr<Item>& item) {
    // When unmark reports that nothing was taken off, there is no sound and no new list.
    if (!item || !Trade::unmark(*item)) return;
    playSe(SE_UNEQUIP);
    // Passing true here would mark every unit again and undo the tap.
    updateJunkWindow(false);
}

void SellJunkWindow::sellJunk() {
    // The marks are checked against the pack again: nothing sold is never paid for.
    updateJunkWindow(false);
    // Any result but Done skips the sound and the refreshes, yet the dialog still closes.
    if (Trade::sellJunk({.items = junkItems, .total = totalPrice}, global::gold).result == Trade::Result::Done) {
        playSe(SE_TRADE);
        totalPrice = 0;
        if (WindowClass* windows = global::windows.get()) {
            windows->hud().updateGold();
            windows->medals().checkGoldMedal();
            windows->updateItemWindow();
            // What the sell box offered may be gone now; the shop starts afresh.
            if (windows->shop_window) {
                windows->shop_window->deselectItem();
                windows->shop_window->updateShopInventory();
            }
            windows->deselectInventory();
        }
    }
    close();
}

void SellJunkWindow::close() {
    // The marks go first, so none outlives the dialog.
    clearJunk();
    if (WindowClass* windows = global::windows.get())
        if (windows->black) windows->black->removeFromParent();
    // The cover the dialog was raised on goes with it.
    pf::Container* cover = parent();
    // The parent is read before this call, which cuts the link to it. The shop window's own
    // pointer keeps the dialog alive for the next opening.
    removeFromParent();
    // The shade has already been taken off above, so a cover that held just the two is empty by
    // now. One with other children stays, and the layer itself is never removed.
    if (cover && cover != global::windows.get() && cover->numChildren() == 0) cover->removeFromParent();
}

void SellJunkWindow::listJunk() { junkScroller->setItems(junkItems); }
