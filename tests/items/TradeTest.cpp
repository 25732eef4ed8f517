/*
 * Checks the trade rules on bare records and a plain integer purse, with no window or stage. Calls
 * change the record's counts and the purse in place and also return an outcome, so the tests
 * compare both. Buying and plain sales use made-up records; refusals and junk need the real
 * tables, where a record's identity decides. In the junk tests, marks live on the records
 * themselves, so each step starts from the marks the last one left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameMath.h"
#include "core/Item.h"
#include "items/Trade.h"

namespace {

using Trade::Result;

// Works on a copy, so the count set here never reaches the table entry it was taken from.
Item held(Item item, int units) {
    item.amount = units;
    return item;
}

// A plain record priced `gold`, `held` in the pack and `stocked` with the merchant.
Item record(int type, int gold, int held, int stocked) {
    Item item;
    item._type = type;
    // Id 1 is ordinary gear among both weapons and rings, so no refusal by identity gets in the
    // way of the prices and counts under test.
    item._id = 1;
    item.gold = gold;
    item.amount = held;
    item.shop_amount = stocked;
    return item;
}

// Each row buys one unit priced 50. With the price charm a fifth comes off, 50 - 10 = 40, so a
// purse of 40 is just enough; with any other charm the same purse falls short.
TEST(TradeBuy, PaysTheCharmPriceOrRefusesAndChangesNothing) {
    struct Case {
        const char* what;
        int stocked;
        int purse;
        int charm;
        Result result;
        int paid;  // gold taken from the purse
    };
    // clang-format off
    const std::vector<Case> cases = {
        {.what = "the exact price is enough",            .stocked = 1, .purse = 50, .charm = 0,                    .result = Result::Done,     .paid = 50},
        {.what = "one short is too poor",                .stocked = 2, .purse = 49, .charm = 0,                    .result = Result::TooPoor,  .paid = 0},
        {.what = "the price charm takes a fifth off",    .stocked = 1, .purse = 40, .charm = CHARM_PRICES_DOWN_20, .result = Result::Done,     .paid = 40},
        {.what = "another charm changes no price",       .stocked = 1, .purse = 40, .charm = CHARM_GOLD_UP_50,     .result = Result::TooPoor,  .paid = 0},
        {.what = "none in stock is no sale at any purse", .stocked = 0, .purse = 999, .charm = 0,                  .result = Result::NoneLeft, .paid = 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pack starts at 3, not 0, so a wrong change in either direction shows.
        Item item = record(ITEM_WEAPON, 50, 3, c.stocked);
        int purse = c.purse;
        const Trade::Outcome out = Trade::buy(item, purse, c.charm);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(purse, c.purse - c.paid);
        const bool bought = c.result == Result::Done;
        EXPECT_EQ(item.amount, 3 + (bought ? 1 : 0));
        EXPECT_EQ(item.shop_amount, c.stocked - (bought ? 1 : 0));
        if (bought) EXPECT_EQ(out.gold, c.paid);
        // A refusal for lack of gold still carries the price: with 49 in the purse, the outcome's
        // gold must be above 49.
        if (c.result == Result::TooPoor) EXPECT_GT(out.gold, c.purse) << "the refusal names the price";
    }
}

// The half price is cut per unit before it is multiplied: 9 / 2 gives 4, and three units give 12.
// Halving the sum of 27 instead would give 13.
TEST(TradeSell, PaysHalfPerUnitAndMovesTheUnitsToTheMerchant) {
    Item item = record(ITEM_RING, 9, 3, 0);
    int purse = 10;
    const Trade::Outcome out = Trade::sell(item, 3, purse);
    EXPECT_EQ(out.result, Result::Done);
    EXPECT_EQ(out.units, 3);
    EXPECT_EQ(out.gold, 12) << "a price of 9 fetches 4 a unit";
    EXPECT_EQ(purse, 22);
    EXPECT_EQ(item.amount, 0);
    EXPECT_EQ(item.shop_amount, 3);
}

TEST(TradeSell, RefusalsAndAnEmptyPackChangeNothing) {
    GameItems items;
    struct Case {
        const char* what;
        Item item;
        Result result;
    };
    // The refused records hold two units, so an empty pack can't be the reason for their result.
    // The ring has one unit in stock and none in the pack: the merchant's units don't count as the
    // hero's.
    const std::vector<Case> cases = {
        {.what = "eyes", .item = held(*items.find(ITEM_EYE, EYE_EARTH), 2), .result = Result::Refused},
        {.what = "the wings", .item = held(*items.find(ITEM_WINGS, 1), 2), .result = Result::Refused},
        {.what = "the Blade of the Chosen",
         .item = held(*items.find(ITEM_WEAPON, WEAPON_BLADE_OF_THE_CHOSEN), 2),
         .result = Result::Refused},
        {.what = "a ring no longer in the pack", .item = record(ITEM_RING, 9, 0, 1), .result = Result::NoneLeft},
    };
    // Taken by value, because the sale needs a record it may change and the table of cases is
    // const.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        const Item before = c.item;
        int purse = 100;
        EXPECT_EQ(Trade::sell(c.item, 1, purse).result, c.result);
        EXPECT_EQ(purse, 100);
        EXPECT_EQ(c.item.amount, before.amount);
        EXPECT_EQ(c.item.shop_amount, before.shop_amount);
    }
}

TEST(TradeSell, ThePurseStopsAtItsMost) {
    Item item = record(ITEM_WEAPON, 1'000'000, 1, 0);
    // Half of 1,000,000 is far more than the 10 gold of room left, yet the sale goes through and
    // the unit leaves the pack.
    int purse = GameMath::MAX_GOLD - 10;
    const Trade::Outcome out = Trade::sell(item, 1, purse);
    EXPECT_EQ(purse, GameMath::MAX_GOLD);
    EXPECT_EQ(out.gold, 10) << "the outcome says what the purse really gained";
    EXPECT_EQ(item.amount, 0);
}

// The quick sale over the real tables: marks follow the pack, never more than it holds, and
// only ordinary gear is junk.
TEST(TradeJunk, MarksSellsAndClearsOnlyWhatThePackHolds) {
    // The pointers found here are the table's own records, so counts set through them are what the
    // marking pass sees.
    GameItems items;
    const Ptr<Item> knife = items.find(ITEM_WEAPON, 1);
    const Ptr<Item> ring = items.find(ITEM_RING, 1);
    const Ptr<Item> artifact = items.find(ITEM_WEAPON, WEAPON_BLADE_OF_THE_CHOSEN);
    const Ptr<Item> potion = items.find(ITEM_CONSUMABLE, 1);
    knife->amount = 2;
    ring->amount = 1;
    artifact->amount = 1;
    potion->amount = 5;

    // With true, the pass marks all the ordinary gear in the pack, here two knives and one ring.
    // With false, as below, it adds no marks and only cuts those that exceed the pack.
    Trade::JunkSale sale = Trade::markJunk(items, true);
    EXPECT_EQ(sale.items, (std::vector<Ptr<Item>>{knife, ring}));
    EXPECT_EQ(sale.total, 2 * 2 + 25) << "knives priced 5 fetch 2 each, the bronze ring 25";

    // One knife leaves the pack elsewhere: the mark never passes what the pack holds.
    knife->amount = 1;
    // The knife's mark of 2 drops to 1 along with the pack, and the total goes from 29 to 27.
    sale = Trade::markJunk(items, false);
    EXPECT_EQ(knife->junk_amount, 1);
    EXPECT_EQ(sale.total, 2 + 25);
    // Taken off the sale, the knife is no longer listed.
    EXPECT_TRUE(Trade::unmark(*knife));
    EXPECT_FALSE(Trade::unmark(*knife)) << "nothing marked, nothing to take off";
    // Unmarking touches only the record; the sale made earlier would still list the knife, so it
    // has to be built again before selling.
    sale = Trade::markJunk(items, false);
    EXPECT_EQ(sale.items, std::vector<Ptr<Item>>{ring});

    int purse = 5;
    const Trade::Outcome out = Trade::sellJunk(sale, purse);
    EXPECT_EQ(out.result, Result::Done);
    EXPECT_EQ(out.units, 1);
    EXPECT_EQ(purse, 5 + 25);
    EXPECT_EQ(ring->amount, 0);
    EXPECT_EQ(ring->shop_amount, 1);
    EXPECT_EQ(ring->junk_amount, 0);
    EXPECT_EQ(knife->amount, 1) << "unmarked units stay in the pack";
    EXPECT_EQ(artifact->amount, 1);
    EXPECT_EQ(potion->amount, 5);

    // The knife is still in the pack but carries no mark, so the list is empty and nothing is sold
    // or paid.
    EXPECT_EQ(Trade::sellJunk(Trade::markJunk(items, false), purse).result, Result::NoneLeft);
    EXPECT_EQ(purse, 30);
}

TEST(TradeJunk, UnmarkAllClearsEveryMark) {
    GameItems items;
    const Ptr<Item> knife = items.find(ITEM_WEAPON, 1);
    knife->amount = 3;
    Trade::markJunk(items, true);
    // Without marks to begin with, the zero expected after clearing would prove nothing.
    ASSERT_EQ(knife->junk_amount, 3);
    Trade::unmarkAll(items);
    EXPECT_EQ(knife->junk_amount, 0);
    // Passing false matters here: true would mark the three knives afresh and hide whether the
    // clearing lasted.
    EXPECT_TRUE(Trade::markJunk(items, false).items.empty());
}

}  // namespace
