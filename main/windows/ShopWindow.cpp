#include "windows/ShopWindow.h"

#include <algorithm>

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/CharmRules.h"
#include "core/GameItems.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "items/ItemInfo.h"
#include "items/ShopRules.h"
#include "items/Trade.h"
#include "platform/Services.h"
#include "platform/Shape.h"
#include "windows/ItemScroller.h"
#include "windows/LayerCover.h"
#include "windows/SellJunkWindow.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

constexpr double REMARK_Y = 8;
constexpr double LIST_BOX_X = 20;
constexpr double LIST_BOX_Y = 55;
constexpr double LIST_BOX_WIDTH = 430;
constexpr double LIST_BOX_HEIGHT = 100;
constexpr double LIST_X = 55;
constexpr double LIST_Y = 56;
constexpr double SELL_BOX_X = 180;
constexpr double SELL_BOX_Y = 215;
constexpr double SELL_BOX_WIDTH = 80;
constexpr double SELL_BOX_HEIGHT = 29;
constexpr double CAPTION_Y = -23;  // "Price for 1:" above the box, its letters clear of the frame
constexpr double PRICE_SHELF = 17;
constexpr double CLOSE_X = LIST_BOX_X + LIST_BOX_WIDTH + 4;
constexpr double CLOSE_Y = 53;      // its touch margin starts just below the gold row of the top bar
constexpr double REMARK_MIN_X = 8;  // inside the panel's frame

const char* const WELCOME = "Welcome!";
const char* const BROWSING = "Take your time!";
const char* const TOO_POOR = "You're a bit short on gold, sir!";
const char* const THANKS = "Thank you!";
const char* const OFFERED = "What's for sale?";
const char* const REFUSED = "I don't want that junk!";

WindowClass* layer() { return global::windows.get(); }

void placeButton(pf::DisplayObject& button, double centreX, double y) {
    button.x = centreX - (button.width() - global::buttonPadding) / 2;
    button.y = y;
}

}  // namespace

ShopWindow::ShopWindow() {
    addChild(windowkit::newWindow(0, 0, WIDTH, HEIGHT));
    shop_info = label(WELCOME, 24);
    shop_info->y = REMARK_Y;
    addChild(shop_info);
    merchantSay(WELCOME);

    addChild(listBox(LIST_BOX_X, LIST_BOX_Y, LIST_BOX_WIDTH, LIST_BOX_HEIGHT));
    buildStockList(LIST_X, LIST_Y);

    auto hint = label("- Tap an item twice to buy or sell -", 12);
    hint->x = 264;
    hint->y = 162;
    addChild(hint);

    junkButton = windowkit::newButton("Quick Sell Junk");
    junkButton->x = 288;
    junkButton->y = 200;
    junkButton->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { openJunkWindow(); });
    addChild(junkButton);

    buildSellBox();

    closeButton = windowkit::newButton("X");
    // While shopping the gold stands over the panel's top-right corner, where the top bar shows
    // it, and grows leftwards with its digits; the "X" hangs on the panel's right edge below it,
    // clear of the gold, the stock list and its arrow, touch margin and all.
    closeButton->x = CLOSE_X;
    closeButton->y = CLOSE_Y;
    closeButton->addEventListener(pf::PointerEventType::Click, [](pf::PointerEvent&) {
        if (WindowClass* windows = layer()) windows->closeShop();
    });
    addChild(closeButton);

    junkWindow = std::make_shared<SellJunkWindow>(LIST_WIDTH + 50);
    placeJunkWindow();
    junkCover = std::make_shared<pf::Container>();
}

void ShopWindow::placeJunkWindow() {
    junkWindow->x = global::WINDOWS_SCREEN_WIDTH / 2.0 - junkWindow->dialogWidth() / 2.0;
    junkWindow->y = global::WINDOWS_SCREEN_HEIGHT / 2.0 - SellJunkWindow::HEIGHT / 2.0;
    // A cover showing stands at the layer's origin, which a new screen moves.
    if (junkCover && junkCover->parent()) layercover::raise(junkCover);
}

ShopWindow::~ShopWindow() = default;

Ptr<pf::Shape> ShopWindow::listBox(double x, double y, double width, double height) {
    // A wooden rim round a light shelf for the prices and a dark well below it, like the details
    // panel, so that both the dark prices and the white names under the icons read.
    auto box = std::make_shared<pf::Shape>();
    box->graphics.beginFill(0x6A4A2A, 1);
    box->graphics.drawRect(0, 0, width, height);
    box->graphics.endFill();
    box->graphics.beginFill(0xE0CC9C, 1);
    box->graphics.drawRect(2, 2, width - 4, PRICE_SHELF);
    box->graphics.endFill();
    box->graphics.beginFill(0x3A281C, 1);
    box->graphics.drawRect(2, 2 + PRICE_SHELF, width - 4, height - 4 - PRICE_SHELF);
    box->graphics.endFill();
    box->x = x;
    box->y = y;
    box->mouseEnabled = false;
    return box;
}

Ptr<pf::TextField> ShopWindow::label(const std::string& text, int size) {
    auto field = windowkit::averiaTextField(text, size);
    field->setWidth(field->textWidth() + 4);
    field->setHeight(size + 8);
    field->mouseEnabled = false;
    return field;
}

void ShopWindow::buildSellBox() {
    sellBox = std::make_shared<pf::Container>();
    sellBox->x = SELL_BOX_X;
    sellBox->y = SELL_BOX_Y;
    sellBox->visible = false;
    auto well = std::make_shared<pf::Shape>();
    well->graphics.beginFill(0x6A4A2A, 1);
    well->graphics.drawRect(0, 0, SELL_BOX_WIDTH, SELL_BOX_HEIGHT);
    well->graphics.endFill();
    well->graphics.beginFill(0xE0CC9C, 1);
    well->graphics.drawRect(2, 2, SELL_BOX_WIDTH - 4, SELL_BOX_HEIGHT - 4);
    well->graphics.endFill();
    well->mouseEnabled = false;
    sellBox->addChild(well);
    auto caption = label("Price for 1:", 14);
    caption->x = SELL_BOX_WIDTH / 2 - caption->width() / 2;
    caption->y = CAPTION_Y;
    sellBox->addChild(caption);
    sellPrice = label("0", 18);
    sellBox->addChild(sellPrice);
    sellGIcon = assets::AssetLibrary::instance().bitmap("goldicon");
    sellGIcon->scaleX = sellGIcon->scaleY = 1.5;
    sellGIcon->mouseEnabled = false;
    sellBox->addChild(sellGIcon);
    sellAllButton = windowkit::newButton("Sell All");
    placeButton(*sellAllButton, SELL_BOX_WIDTH / 2, -54);
    sellAllButton->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { sellAll(); });
    sellBox->addChild(sellAllButton);
    addChild(sellBox);
}

void ShopWindow::merchantSay(const std::string& text) {
    shop_info->setText(text);
    shop_info->setWidth(shop_info->textWidth() + 4);
    placeRemark();
}

void ShopWindow::keepRemarkLeftOf(double right) {
    remarkRight_ = right;
    placeRemark();
}

// Centred on the panel, unless it would reach the gold: then moved left as far as it must.
void ShopWindow::placeRemark() {
    constexpr double GAP = 4;
    shop_info->x =
        std::max(REMARK_MIN_X, std::min(WIDTH / 2.0 - shop_info->width() / 2, remarkRight_ - GAP - shop_info->width()));
}

void ShopWindow::determineShopInv() {
    if (global::game_items) ShopRules::rollStock(*global::game_items, global::current_floor, [] { return pf::random().next(); });
}

void ShopWindow::updateShopInventory() {
    std::vector<Ptr<Item>> stock;
    if (global::game_items)
        for (int type = ITEM_CONSUMABLE; type <= ITEM_CHARM; ++type)
            for (const auto& item : global::game_items->all_items[type])
                if (item && item->shop_amount > 0) stock.push_back(item);
    listStock(stock);
}

void ShopWindow::selectStockItem(const Ptr<Item>& item) {
    if (WindowClass* windows = layer()) windows->deselectInventory();
    showDetails(item);
    sellBox->visible = false;
    merchantSay(BROWSING);
    selOwnedItem.reset();
}

void ShopWindow::buyItem(const Ptr<Item>& item) {
    switch (item ? Trade::buy(*item, global::gold, ShopRules::wornCharm()).result : Trade::Result::NoneLeft) {
        case Trade::Result::Done:
            afterTrade();
            playSe(SE_TRADE);
            break;
        case Trade::Result::TooPoor: merchantSay(TOO_POOR); break;
        default: deselectItem(); break;
    }
}

void ShopWindow::selectOwnedItem(const Ptr<Item>& item) {
    if (!item) return;
    merchantSay(OFFERED);
    clearStockSelection();
    showDetails(item);
    sellPrice->setText(std::to_string(CharmRules::salePrice(item->gold)));
    sellPrice->setWidth(sellPrice->textWidth() + 4);
    // The price and its coin together, centred in the box.
    const double coin = sellGIcon->width();
    const double left = SELL_BOX_WIDTH / 2 - (sellPrice->width() + coin) / 2;
    sellPrice->x = left;
    // The face sits its figures low in their line: centred by the figures, not by the field.
    sellPrice->y = SELL_BOX_HEIGHT / 2 - sellPrice->capitalsMiddle();
    sellGIcon->x = left + sellPrice->width();
    sellGIcon->y = SELL_BOX_HEIGHT / 2 - sellGIcon->height() / 2;
    sellAllButton->visible = item->amount > 1;
    sellBox->visible = true;
    selOwnedItem = item;
}

void ShopWindow::sellItem(const Ptr<Item>& item) {
    if (item) sell(*item, 1);
}

void ShopWindow::sellAll() {
    const Ptr<Item> item = selOwnedItem;
    if (item && sellBox->visible) sell(*item, item->amount);
}

// A sale that did not happen has no coin, no sound and no thanks.
void ShopWindow::sell(Item& item, int units) {
    switch (Trade::sell(item, units, global::gold).result) {
        case Trade::Result::Done:
            playSe(SE_GAIN_GOLD);
            if (WindowClass* windows = layer()) windows->medals().checkGoldMedal();
            afterTrade();
            break;
        case Trade::Result::Refused: merchantSay(REFUSED); break;
        default: deselectItem(); break;
    }
}

void ShopWindow::afterTrade() {
    deselectItem();
    WindowClass* windows = layer();
    if (windows) windows->deselectInventory();
    updateShopInventory();
    if (windows) {
        windows->updateItemWindow();
        windows->hud().updateGold();
    }
    merchantSay(THANKS);
}

void ShopWindow::deselectItem() {
    selOwnedItem.reset();
    clearStockSelection();
    sellBox->visible = false;
    if (WindowClass* windows = layer()) windows->showItemDetails(false);
}

void ShopWindow::openJunkWindow() {
    WindowClass* windows = layer();
    if (!windows) return;
    junkWindow->updateJunkWindow(true);
    // The shade dims the whole device, so it and the dialog go on a cover above the layer,
    // which is cut to its own 400 units; the dialog keeps its place on the layer's grid.
    if (windows->black) {
        layercover::paint(windows->black, layercover::ShadeUnits::Layer);
        junkCover->addChild(windows->black);
    }
    junkCover->addChild(junkWindow);
    layercover::raise(junkCover);
}

// ---------------------------------------------------------------------------------------
// The stock list and the details panel

void ShopWindow::buildStockList(double x, double y) {
    itemScroller = std::make_shared<ItemScroller>(
        LIST_WIDTH, [this](const Ptr<Item>& item) { selectStockItem(item); }, [this](const Ptr<Item>& item) { buyItem(item); },
        true, false);
    itemScroller->x = x;
    itemScroller->y = y;
    addChild(itemScroller);
}

void ShopWindow::listStock(const std::vector<Ptr<Item>>& stock) {
    listed_ = stock;
    itemScroller->setItems(stock);
}

void ShopWindow::clearStockSelection() { itemScroller->deselectItem(); }

void ShopWindow::showDetails(const Ptr<Item>& item) {
    if (global::itemInfo && item) global::itemInfo->setItem(*item);
    if (WindowClass* windows = layer()) windows->showItemDetails(true);
}
