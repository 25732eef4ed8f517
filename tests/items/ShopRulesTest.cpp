#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "items/ShopRules.h"

namespace {

// Draws handed out in order, then a fallback; counts how many were asked for.
struct Draws {
    std::vector<double> values;
    double fallback = 0.99;
    std::size_t used = 0;
    ShopRules::Draw source() {
        return [this] { return used < values.size() ? values[used++] : (++used, fallback); };
    }
};

int stockOf(const GameItems& items, const std::string& name) { return items.findByName(name)->shop_amount; }

// On floor 1 only three records lie within reach before the weapons: the Small Health Potion
// (home 30) and the Small Ether (home 40) draw a chance, the Health Potion (home 55) does not;
// the Knife (home 1) comes first among the weapons and is always taken.
TEST(ShopStock, FloorOneRollTakesItsDrawsInTableOrder) {
    struct Case {
        const char* what;
        std::vector<double> draws;  // potion chance [, its count], ether chance, knife chance, knife count
        int potion;
        int knife;
    };
    // clang-format off
    const Case cases[] = {
        {.what = "a potion chance of exactly 0.6 is taken", .draws = {0.6, 0.5, 0.9, 0.99, 0.5}, .potion = 2, .knife = 1},
        {.what = "a potion chance above 0.6 is not, and takes no count", .draws = {0.61, 0.9, 0.99, 0.51}, .potion = 0, .knife = 2},
        {.what = "a count draw of 0 gives no units", .draws = {0.0, 0.0, 0.9, 0.0, 0.0}, .potion = 0, .knife = 0},
        {.what = "the highest draws give three potions and two knives", .draws = {0.1, 0.999, 0.9, 0.5, 0.999}, .potion = 3, .knife = 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameItems items;
        Draws draws{.values = c.draws};
        ShopRules::rollStock(items, 1, draws.source());
        EXPECT_EQ(stockOf(items, "Small Health Potion"), c.potion);
        EXPECT_EQ(stockOf(items, "Small Ether"), 0);
        EXPECT_EQ(stockOf(items, "Health Potion"), 0);
        EXPECT_EQ(stockOf(items, "Knife"), c.knife);
        EXPECT_GE(draws.used, c.draws.size());
    }
}

TEST(ShopStock, TheKnifeIsAlwaysStockedOnFloorOneAndTheHealthPotionNever) {
    for (double draw : {0.0001, 0.3, 0.7, 0.9999}) {
        SCOPED_TRACE(draw);
        GameItems items;
        Draws draws{.values = {}, .fallback = draw};
        ShopRules::rollStock(items, 1, draws.source());
        EXPECT_EQ(stockOf(items, "Knife"), static_cast<int>(std::ceil(draw * 2)));
        EXPECT_EQ(stockOf(items, "Health Potion"), 0);
    }
}

// One record alone within reach of floor 50, so every draw is its own.
TEST(ShopStock, AtTheEdgeOfReachOnlyADrawOfZeroStocks) {
    struct Case {
        const char* what;
        int type;
        int id;
        int home;
        double chance;
        int stocked;
    };
    // clang-format off
    const Case cases[] = {
        {.what = "a consumable 50 floors away, chance 0", .type = ITEM_CONSUMABLE, .id = 1, .home = 100, .chance = 0.0, .stocked = 3},
        {.what = "a consumable 50 floors away, chance above 0", .type = ITEM_CONSUMABLE, .id = 1, .home = 0, .chance = 1e-9, .stocked = 0},
        {.what = "a consumable 51 floors away never draws", .type = ITEM_CONSUMABLE, .id = 1, .home = 101, .chance = 0.0, .stocked = -1},
        {.what = "a ring 10 floors away, chance 0", .type = ITEM_RING, .id = 3, .home = 60, .chance = 0.0, .stocked = 2},
        {.what = "a ring 10 floors away, chance above 0", .type = ITEM_RING, .id = 3, .home = 40, .chance = 1e-9, .stocked = 0},
        {.what = "a ring 11 floors away never draws", .type = ITEM_RING, .id = 3, .home = 61, .chance = 0.0, .stocked = -1},
        {.what = "a consumable 15 floors away is sure", .type = ITEM_CONSUMABLE, .id = 2, .home = 65, .chance = 0.9999, .stocked = 3},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameItems items;
        for (int type = ITEM_CONSUMABLE; type <= ITEM_CHARM; ++type)
            for (const auto& item : items.all_items[type])
                if (item) item->rarity = 1000;
        const Ptr<Item> only = items.find(c.type, c.id);
        only->rarity = c.home;
        only->shop_amount = 7;  // a stock left from an earlier roll goes in any case
        Draws draws{.values = {c.chance, 0.9999}};
        ShopRules::rollStock(items, 50, draws.source());
        EXPECT_EQ(only->shop_amount, std::max(c.stocked, 0));
        EXPECT_EQ(draws.used, c.stocked < 0 ? 0u : c.stocked > 0 ? 2u : 1u);
    }
}

TEST(ShopStock, AWholeRollDrawsOnlyForTheRecordsWithinReach) {
    struct Case {
        int floor;
        std::size_t draws;  // every draw 0.5: consumables within 32 floors and gear within 5 take a count
    };
    const Case cases[] = {
        {.floor = 1, .draws = 22}, {.floor = 9, .draws = 41}, {.floor = 50, .draws = 44}, {.floor = 99, .draws = 21}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        GameItems items;
        Draws draws{.values = {}, .fallback = 0.5};
        ShopRules::rollStock(items, c.floor, draws.source());
        EXPECT_EQ(draws.used, c.draws);
    }
}

TEST(ShopStock, ArtifactsEyesAndTheWingsAreNeverRolled) {
    GameItems items;
    const Ptr<Item> artifact = items.findByName("Blade of the Chosen");
    artifact->rarity = 9;
    artifact->shop_amount = 1;  // sold to him earlier: the new roll clears it like any other
    const Ptr<Item> eye = items.find(ITEM_EYE, EYE_LIFE);
    const Ptr<Item> wings = items.find(ITEM_WINGS, 1);
    eye->shop_amount = 4;
    wings->shop_amount = 4;
    Draws draws{.values = {}, .fallback = 0.0};
    ShopRules::rollStock(items, 9, draws.source());
    EXPECT_EQ(artifact->shop_amount, 0);
    EXPECT_EQ(eye->shop_amount, 4);
    EXPECT_EQ(wings->shop_amount, 4);
}

TEST(ShopRules, TheMerchantRefusesEyesTheWingsAndTheBladeOfTheChosen) {
    GameItems items;
    EXPECT_TRUE(ShopRules::refusesToBuy(*items.find(ITEM_EYE, EYE_EARTH)));
    EXPECT_TRUE(ShopRules::refusesToBuy(*items.find(ITEM_WINGS, 1)));
    EXPECT_TRUE(ShopRules::refusesToBuy(*items.find(ITEM_WEAPON, WEAPON_BLADE_OF_THE_CHOSEN)));
    EXPECT_FALSE(ShopRules::refusesToBuy(*items.find(ITEM_WEAPON, 4)));  // the Broadsword, another artifact
    EXPECT_FALSE(ShopRules::refusesToBuy(*items.find(ITEM_CONSUMABLE, 1)));
}

}  // namespace
