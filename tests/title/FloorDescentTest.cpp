/*
 * Checks the rules for going down a floor, apart from any stage. The first test leaves a floor and
 * compares the gem counts in the store with those in memory, since the two can differ. The second
 * asks what an arrival brings for a given floor and tileset.
 */
#include "title/FloorDescent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "dungeon/TilesetData.h"
#include "platform/LocalStore.h"
#include "save/StoreKeys.h"

namespace {

// A store of its own in a fresh folder: the descent's rules need no stage.
class FloorDescentTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder; SetUp
    // clears whatever an earlier process with the same id left behind.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hd-floor-descent-" + std::to_string(::getpid()));
    Ptr<pf::LocalStore> store;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        store = pf::LocalStore::openIn(dir.string(), "Save");
    }
    void TearDown() override {
        // The store is let go before its folder is removed, so that it does not outlive its own
        // file.
        store.reset();
        std::filesystem::remove_all(dir);
    }

    pf::StoreValue counts() const { return store->get(StoreKeys::STAT_GEMS_FOUND); }
};

TEST_F(FloorDescentTest, TheFloorLeftKeepsItsGemsAndTheNextReadsItsOwnWithinItsEnds) {
    struct Case {
        const char* what;
        pf::StoreValue stored;  // the next floor's count in the store before; unset: none
        pf::StoreValue storedAfter;
        int inMemory;
    };
    // A stored count that is a number stays as it is, even -5, while memory takes 0 for it. A
    // missing or non-numeric one is replaced by 0 in the store as well.
    const Case cases[] = {
        {.what = "an earlier quest's count", .stored = pf::StoreValue(2), .storedAfter = pf::StoreValue(2), .inMemory = 2},
        {.what = "never entered", .stored = {}, .storedAfter = pf::StoreValue(0), .inMemory = 0},
        {.what = "not a number", .stored = pf::StoreValue(true), .storedAfter = pf::StoreValue(0), .inMemory = 0},
        {.what = "negative", .stored = pf::StoreValue(-5), .storedAfter = pf::StoreValue(-5), .inMemory = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pf::StoreValue before = pf::StoreValue::array();
        // Only place 8 is filled, if at all; place 7 stays unset, so its later value can come only
        // from the floor being left.
        if (!c.stored.isUnset()) before.set(8, c.stored);
        store->set(StoreKeys::STAT_GEMS_FOUND, before);
        std::map<int, int> gems{{7, 1}};
        // Leaving floor 7 returns 8, writes the 1 gem held in memory to place 7 and loads place 8
        // into the map.
        EXPECT_EQ(FloorDescent::leaveFloor(*store, 7, gems), 8);
        EXPECT_EQ(counts().at(7), pf::StoreValue(1));
        EXPECT_EQ(counts().at(8), c.storedAfter);
        EXPECT_EQ(gems[8], c.inMemory);
        EXPECT_EQ(gems[7], 1);
    }

    // No array yet (the first descent on a device, or a damaged value): one is made, and the
    // floor left with nothing taken counts 0.
    store->set(StoreKeys::STAT_GEMS_FOUND, pf::StoreValue(3));
    std::map<int, int> none;
    EXPECT_EQ(FloorDescent::leaveFloor(*store, 1, none), 2);
    ASSERT_TRUE(counts().isArray());
    EXPECT_EQ(counts().at(1), pf::StoreValue(0));
    EXPECT_EQ(counts().at(2), pf::StoreValue(0));
}

TEST_F(FloorDescentTest, TheArrivalStocksTheMerchantOnHisFloorAndCallsTheBossOnTheLast) {
    using A = FloorDescent::Arrival;
    // The tileset marks the merchant's floor and the last one. A treasure floor and an ordinary
    // one ask for nothing, so their arrival equals the default.
    EXPECT_EQ(FloorDescent::arrivalOn(9, TilesetData::SHOP_FLOOR_TILESET), (A{.stockMerchant = true}));
    EXPECT_EQ(FloorDescent::arrivalOn(25, TilesetData::TREASURE_FLOOR_TILESET), A{});
    EXPECT_EQ(FloorDescent::arrivalOn(100, TilesetData::FINAL_FLOOR_TILESET), (A{.finalBoss = true}));
    EXPECT_EQ(FloorDescent::arrivalOn(42, 7), A{});
}

}  // namespace
