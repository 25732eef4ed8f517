#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "platform/BitmapData.h"
#include "windows/ItemScrollIcon.h"
#include "windows/ItemScroller.h"
#include "windows/QuestLayer.h"
#include "windows/SellJunkWindow.h"
#include "windows/ShopWindow.h"

namespace {

using hdtest::QuestLayer;

// The shop opened as the merchant's greeting opens it, with nothing in stock but what a test puts there.
class Shop : public ::testing::Test {
protected:
    QuestLayer game;
    ShopWindow& shop() { return *game.windows().shop_window; }
    SellJunkWindow& junk() { return *shop().junkWindow; }
    Ptr<Item> item(int type, int id) { return global::game_items->find(type, id); }
    Ptr<Item> knife() { return item(ITEM_WEAPON, 1); }

    void SetUp() override {
        for (const auto& table : global::game_items->all_items)
            for (const auto& record : table)
                if (record) record->shop_amount = 0;
        game.windows().openShopWindow();
    }
    void stock(const Ptr<Item>& record, int units) {
        record->shop_amount = units;
        shop().updateShopInventory();
    }
    void wearCharm(int id) { global::hero->all_equipment[Hero::CHARM_SLOT] = item(ITEM_CHARM, id); }
    std::string remark() { return shop().shop_info->text(); }

    // A tap on the stock list's entry for the record, as a finger gives it.
    void tapStock(const Ptr<Item>& record) {
        for (const auto& icon : shop().itemScroller->currentItems) {
            auto entry = std::dynamic_pointer_cast<ItemScrollIcon>(icon);
            if (entry && entry->_item == record) {
                game.tapOn(*entry, 14, 14);
                return;
            }
        }
        ADD_FAILURE() << record->item_name << " is not listed";
    }
    bool listed(const Ptr<Item>& record) {
        for (const auto& icon : shop().itemScroller->currentItems) {
            auto entry = std::dynamic_pointer_cast<ItemScrollIcon>(icon);
            if (entry && entry->_item == record) return true;
        }
        return false;
    }
};

// What is drawn after `target` (and so over it) among the shown parts of the stage and
// overlaps it on the screen; `allowed` and its parts may.
std::vector<std::string> drawnOver(const pf::DisplayObject& root, const pf::DisplayObject& target, pf::Stage& stage,
                                   const pf::DisplayObject* allowed = nullptr) {
    const pf::Rect goal = target.getBounds(&stage);
    std::vector<std::string> over;
    bool passed = false;
    std::function<void(const pf::DisplayObject&)> walk = [&](const pf::DisplayObject& object) {
        if (!object.visible || object.alpha <= 0 || &object == allowed) return;
        if (&object == &target) {
            passed = true;
            return;
        }
        if (const auto* box = dynamic_cast<const pf::Container*>(&object)) {
            for (const auto& child : box->children()) walk(*child);
            return;
        }
        if (!passed) return;
        const pf::Rect r = object.getBounds(&stage);
        if (r.x < goal.x + goal.width && goal.x < r.x + r.width && r.y < goal.y + goal.height && goal.y < r.y + r.height)
            over.push_back(object.name.empty() ? "unnamed part" : object.name);
    };
    walk(root);
    return over;
}

// The shop's panel reaches over the top bar's right end: the gold stays in sight above it
// while shopping, however many digits it has, with nothing drawn over the coin or the figures
// (the shop's "X" and its touch margin included), the X itself whole, uncovered and on the
// device; the merchant's longest remark stays whole beside it; and the gold goes back to the
// bar with the shop.
TEST_F(Shop, TheGoldStaysInSightAboveTheShop) {
    WindowClass& layer = game.windows();
    shop().merchantSay("You're a bit short on gold, sir!");
    const pf::Rect device{0, 0, static_cast<double>(game.stage().stageWidth()), static_cast<double>(game.stage().stageHeight())};
    const pf::Rect x = shop().closeButton->getBounds(&game.stage());
    const double pad = global::buttonPadding / 2.0;
    EXPECT_GE(x.x + pad, device.x);
    EXPECT_GE(x.y + pad, device.y);
    EXPECT_LE(x.x + x.width - pad, device.x + device.width);
    EXPECT_LE(x.y + x.height - pad, device.y + device.height);
    for (int gold : {0, 100, 123456, 9999999, 1000000000}) {
        SCOPED_TRACE(gold);
        global::gold = gold;
        layer.hud().updateGold();
        for (const pf::DisplayObject* part : {static_cast<const pf::DisplayObject*>(layer.hud().gold_icon.get()),
                                              static_cast<const pf::DisplayObject*>(layer.hud().gold_text.get())}) {
            EXPECT_EQ(drawnOver(game.stage(), *part, game.stage()), std::vector<std::string>{});
            const pf::Rect r = part->getBounds(&game.stage());
            EXPECT_GE(r.x, device.x);
            EXPECT_LE(r.x + r.width, device.x + device.width);
        }
        EXPECT_EQ(drawnOver(game.stage(), *shop().closeButton, game.stage()), std::vector<std::string>{});
        const pf::Rect remark = shop().shop_info->getBounds(&game.stage());
        EXPECT_LE(remark.x + remark.width, layer.hud().goldPlate->getBounds(&game.stage()).x);
        EXPECT_GE(remark.x, shop().getBounds(&game.stage()).x);
    }
    layer.openShopWindow();  // a second opening changes nothing
    EXPECT_LT(shop().getChildIndex(layer.hud().goldInShop.get()), shop().getChildIndex(shop().closeButton.get()));
    // The shop's "X" under the gold still closes it.
    game.tapButton(*shop().closeButton);
    EXPECT_FALSE(shop().visible);
    EXPECT_EQ(layer.hud().gold_icon->parent(), layer.hud().top_menu.get());
    EXPECT_EQ(layer.hud().gold_text->parent(), layer.hud().top_menu.get());
    EXPECT_EQ(layer.hud().goldInShop->parent(), nullptr);
}

TEST_F(Shop, WithTheAmuletOfCharismaFiveCostsFourAndFourGoldBuysIt) {
    wearCharm(CHARM_PRICES_DOWN_20);
    stock(knife(), 2);
    global::gold = 4;
    EXPECT_EQ(shop().itemScroller->priceOf(*knife()), 4);
    tapStock(knife());
    EXPECT_EQ(remark(), "Take your time!");
    tapStock(knife());
    EXPECT_EQ(global::gold, 0);
    EXPECT_EQ(knife()->amount, 1);  // the starting knife is worn, not in the pack
    EXPECT_EQ(knife()->shop_amount, 1);
    EXPECT_EQ(remark(), "Thank you!");
    EXPECT_EQ(game.playsOf(SE_TRADE), 1);
    EXPECT_EQ(game.windows().hud().gold_text->text(), "0");
    // Whatever is worn, the merchant pays half the base price, cut.
    const Ptr<Item> cheap = item(ITEM_RING, 1);
    cheap->gold = 1;
    EXPECT_EQ(shop().itemScroller->priceOf(*cheap), 0);
    cheap->amount = 1;
    shop().selectOwnedItem(cheap);
    EXPECT_EQ(shop().sellPrice->text(), "0");
}

TEST_F(Shop, APurchaseTooDearIsRefusedOnEveryTapAndChangesNothing) {
    stock(knife(), 1);
    global::gold = 4;
    tapStock(knife());
    for (int tap = 0; tap < 3; ++tap) {
        tapStock(knife());
        EXPECT_EQ(remark(), "You're a bit short on gold, sir!");
    }
    EXPECT_EQ(global::gold, 4);
    EXPECT_EQ(knife()->shop_amount, 1);
    EXPECT_EQ(game.playsOf(SE_TRADE), 0);
}

TEST_F(Shop, BuyingTheLastUnitTakesTheEntryOffTheList) {
    stock(knife(), 1);
    stock(item(ITEM_RING, 1), 2);
    global::gold = 1000;
    tapStock(knife());
    tapStock(knife());
    EXPECT_FALSE(listed(knife()));
    EXPECT_TRUE(listed(item(ITEM_RING, 1)));
    EXPECT_EQ(shop().listedStock().size(), 1u);
}

TEST_F(Shop, TradesCheckTheCountsThemselves) {
    global::gold = 1000;
    // A list out of date offers what the merchant no longer has, or the hero no longer holds.
    const Ptr<Item> ring = item(ITEM_RING, 1);
    shop().buyItem(ring);
    EXPECT_EQ(ring->amount, 0);
    EXPECT_EQ(global::gold, 1000);
    shop().sellItem(ring);
    EXPECT_EQ(ring->shop_amount, 0);
    EXPECT_EQ(global::gold, 1000);
    EXPECT_EQ(game.playsOf(SE_GAIN_GOLD) + game.playsOf(SE_TRADE), 0);
}

TEST_F(Shop, TheMerchantRefusesEyesTheWingsAndTheBladeButBuysOtherArtifacts) {
    struct Case {
        const char* what;
        int type;
        int id;
        bool bought;
    };
    const Case cases[] = {
        {.what = "an eye", .type = ITEM_EYE, .id = EYE_SKY, .bought = false},
        {.what = "the wings", .type = ITEM_WINGS, .id = 1, .bought = false},
        {.what = "the Blade of the Chosen", .type = ITEM_WEAPON, .id = WEAPON_BLADE_OF_THE_CHOSEN, .bought = false},
        {.what = "the Broadsword, an artifact", .type = ITEM_WEAPON, .id = 4, .bought = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ptr<Item> record = item(c.type, c.id);
        record->amount = 1;
        global::gold = 0;
        shop().selectOwnedItem(record);
        EXPECT_EQ(remark(), "What's for sale?");
        EXPECT_TRUE(shop().sellBox->visible);
        EXPECT_FALSE(shop().sellAllButton->visible) << "one unit has no Sell All";
        shop().sellItem(record);
        EXPECT_EQ(remark(), c.bought ? "Thank you!" : "I don't want that junk!");
        EXPECT_EQ(record->amount, c.bought ? 0 : 1);
        EXPECT_EQ(record->shop_amount, c.bought ? 1 : 0);
        EXPECT_EQ(global::gold, c.bought ? record->gold / 2 : 0);
        EXPECT_EQ(listed(record), c.bought) << "what he buys joins his stock";
    }
}

TEST_F(Shop, SellAllOfThreeAtTwentyFivePaysThirtySix) {
    const Ptr<Item> ring = item(ITEM_RING, 1);
    ring->gold = 25;
    ring->amount = 3;
    global::gold = 0;
    shop().selectOwnedItem(ring);
    EXPECT_EQ(shop().sellPrice->text(), "12");
    ASSERT_TRUE(shop().sellAllButton->visible);
    game.tapButton(*shop().sellAllButton);
    EXPECT_EQ(global::gold, 36);
    EXPECT_EQ(ring->amount, 0);
    EXPECT_EQ(ring->shop_amount, 3);
    EXPECT_FALSE(shop().sellBox->visible);
    EXPECT_FALSE(shop().selOwnedItem);
    EXPECT_EQ(game.playsOf(SE_GAIN_GOLD), 1);
}

TEST_F(Shop, TheJunkListHoldsOnlyOrdinaryGearInThePack) {
    const Ptr<Item> ring = item(ITEM_RING, 1);
    ring->amount = 2;
    item(ITEM_CONSUMABLE, 1)->amount = 3;
    item(ITEM_EYE, EYE_LIFE)->amount = 1;
    item(ITEM_WINGS, 1)->amount = 1;
    item(ITEM_WEAPON, 4)->amount = 1;                           // an artifact
    item(ITEM_WEAPON, WEAPON_BLADE_OF_THE_CHOSEN)->amount = 1;  // another
    // The starting gear is worn, none of it in the pack.
    for (const auto& worn : global::hero->all_equipment) {
        if (!worn) continue;
        EXPECT_EQ(worn->amount, 0) << worn->item_name;
    }
    game.tapButton(*shop().junkButton);
    ASSERT_EQ(junk().junkItems.size(), 1u);
    EXPECT_EQ(junk().junkItems[0], ring);
    EXPECT_EQ(ring->junk_amount, 2);
    // The dialog and its shade stand right above the layer, the shade below the dialog.
    const Ptr<pf::Container>& cover = shop().junkCover;
    EXPECT_EQ(junk().parent(), cover.get());
    EXPECT_EQ(game.windows().black->parent(), cover.get());
    EXPECT_LT(cover->getChildIndex(game.windows().black.get()), cover->getChildIndex(&junk()));
    EXPECT_EQ(global::game_stage->getChildIndex(cover.get()), global::game_stage->getChildIndex(&game.windows()) + 1);
    game.tapButton(*junk().closeButton);
    EXPECT_EQ(ring->junk_amount, 0);
    EXPECT_EQ(junk().parent(), nullptr);
    EXPECT_EQ(game.windows().black->parent(), nullptr);
    EXPECT_EQ(cover->parent(), nullptr);
}

// The quick sale's shade dims the whole device on every screen shape: every pixel outside the
// dialog is at most half as bright as before it opened, the floor below a tall screen's
// layer too. The dialog itself stays where the layer lays it out.
TEST(QuickSaleShade, DimsTheWholeScreenWhateverItsShape) {
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{550, 400}, Screen{600, 1000}, Screen{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        QuestLayer game(screen.width, screen.height);
        global::game_items->find(ITEM_RING, 1)->amount = 1;
        game.windows().openShopWindow();
        ShopWindow& shop = *game.windows().shop_window;
        game.frames(2);
        const pf::BitmapData before = game.snapshot();
        game.tapButton(*shop.junkButton);
        game.frames(2);
        const pf::BitmapData after = game.snapshot();
        const pf::Rect dialog = shop.junkWindow->getBounds(&game.stage());
        const pf::Point laidOut = game.windows().localToGlobal({shop.junkWindow->x, shop.junkWindow->y});
        const pf::Point shown = shop.junkWindow->localToGlobal({0, 0});
        EXPECT_NEAR(shown.x, laidOut.x, 1e-6);
        EXPECT_NEAR(shown.y, laidOut.y, 1e-6);
        auto channel = [](std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); };
        int undimmed = 0;
        for (int y = 0; y < screen.height; y += 5)
            for (int x = 0; x < screen.width; x += 5) {
                if (dialog.contains({static_cast<double>(x), static_cast<double>(y)})) continue;
                const std::uint32_t was = before.getPixel32(x, y), now = after.getPixel32(x, y);
                for (int shift : {0, 8, 16}) undimmed += channel(now, shift) > channel(was, shift) / 2 + 2;
            }
        EXPECT_EQ(undimmed, 0);
        game.tapButton(*shop.junkWindow->closeButton);
    }
}

TEST_F(Shop, TakingUnitsOffLowersTheTotalByEachCutPrice) {
    const Ptr<Item> ring = item(ITEM_RING, 1);
    ring->gold = 25;
    ring->amount = 3;
    const Ptr<Item> cheap = item(ITEM_RING, 2);
    cheap->gold = 5;
    cheap->amount = 2;
    shop().openJunkWindow();
    EXPECT_EQ(junk().totalPrice, 36 + 4) << "two units priced 5 fetch 4, not 5";
    EXPECT_EQ(junk().junkTotal->text(), "40");
    junk().takeOff(ring);
    EXPECT_EQ(ring->junk_amount, 2);
    EXPECT_EQ(junk().totalPrice, 28);
    EXPECT_EQ(game.playsOf(SE_UNEQUIP), 1);
    junk().takeOff(cheap);
    junk().takeOff(cheap);
    EXPECT_EQ(junk().junkItems.size(), 1u);
    junk().close();
    EXPECT_EQ(ring->junk_amount, 0);
    EXPECT_EQ(ring->amount, 3) << "closing sells nothing";
}

TEST_F(Shop, TheJunkSaleMovesTheGearToTheStockAndClearsTheShopsOffer) {
    const Ptr<Item> ring = item(ITEM_RING, 1);
    ring->gold = 25;
    ring->amount = 3;
    global::gold = 10;
    shop().selectOwnedItem(ring);
    ASSERT_TRUE(shop().sellBox->visible);
    shop().openJunkWindow();
    game.tapButton(*junk().sellButton);
    EXPECT_EQ(global::gold, 46);
    EXPECT_EQ(ring->amount, 0);
    EXPECT_EQ(ring->shop_amount, 3);
    EXPECT_EQ(ring->junk_amount, 0);
    EXPECT_TRUE(listed(ring));
    EXPECT_EQ(game.playsOf(SE_TRADE), 1);
    EXPECT_EQ(junk().parent(), nullptr);
    // What the sell box offered is gone: the box goes too, and Sell All has nothing to sell.
    EXPECT_FALSE(shop().sellBox->visible);
    EXPECT_FALSE(shop().selOwnedItem);
    const std::string before = remark();
    shop().sellAll();
    EXPECT_EQ(global::gold, 46);
    EXPECT_EQ(remark(), before);
    EXPECT_EQ(game.playsOf(SE_GAIN_GOLD), 0);
}

TEST_F(Shop, SellingNoJunkClosesWithoutASoundOrASale) {
    shop().openJunkWindow();
    EXPECT_TRUE(junk().junkItems.empty());
    EXPECT_EQ(junk().junkTotal->text(), "0");
    const int gold = global::gold;
    game.tapButton(*junk().sellButton);
    EXPECT_EQ(global::gold, gold);
    EXPECT_EQ(game.playsOf(SE_TRADE), 0);
    EXPECT_EQ(junk().parent(), nullptr);
}

}  // namespace
