#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/Audio.h"
#include "core/SoundIds.h"
#include "dungeon/MapObject.h"
#include "dungeon/WalkingFixture.h"
#include "platform/LocalStore.h"
#include "save/BankedProgress.h"
#include "save/SaveData.h"
#include "support/StoreLock.h"
#include "title/QuestStart.h"
#include "windows/StatusWindow.h"

namespace {

using hdtest::Cell;

class Descent : public hdtest::WalkingFixture {
protected:
    // A floor on its real layout, the hero put straight onto its stairs; the trigger runs in
    // the next frame, which is the descent's frame 0.
    void standOnStairs(int floor, int layout) {
        global::current_floor = floor;
        loadLayout(layout, true, floor);
        openQuestLayer();
        const TilesetData& data = layouts();
        for (int row = 0; row < TilesetData::SIZE; ++row)
            for (int column = 0; column < TilesetData::SIZE; ++column)
                if (data._floor_objects[layout][row][column] == TilesetData::STAIRS) putHeroOn({column, row});
        game.frames(1);
        ASSERT_TRUE(hero().descending());
    }

    pf::LocalStore& store() { return *global::saveData; }
    int bgm() { return global::audio->bgm_id; }
};

// A screen turned or resized while the stairs curtain darkens: the curtain covers the new
// device at once, not only from the next descent.
TEST_F(Descent, TheCurtainRefitsToAResizeMidFade) {
    game.stage().resize(550, 400);
    standOnStairs(1, TilesetData::SHOP_FLOOR_TILESET);
    game.frames(6);
    ASSERT_GT(hero().black_rect->alpha, 0);
    ASSERT_LT(hero().black_rect->alpha, 1);
    game.stage().resize(600, 1000);
    const pf::Rect r = hero().black_rect->getBounds(&game.stage());
    EXPECT_LE(r.x, 0);
    EXPECT_LE(r.y, 0);
    EXPECT_GE(r.x + r.width, 600);
    EXPECT_GE(r.y + r.height, 1000);
}

TEST_F(Descent, RebuildsTheFloorAtFrameTwentyTwoAndArrivesAtFrameForty) {
    standOnStairs(1, TilesetData::SHOP_FLOOR_TILESET);
    const Ptr<Tileset> oldGround = global::new_floor;
    global::statusObject = global::floor_objects[5][4];
    global::windows->updateStatusWindow();
    EXPECT_EQ(global::game_stage->getChildAt(global::game_stage->numChildren() - 1), hero().black_rect);
    // A medal pop-up showing on top of the quest's layers.
    auto popUp = std::make_shared<pf::Container>();
    global::game_stage->addChild(popUp);

    // Darkening, the curtain takes every tap; clearing, it lets them through.
    const pf::Point middle{275, 200};
    EXPECT_EQ(game.stage().hitTarget(middle.x, middle.y), hero().black_rect.get());
    game.frames(21);
    EXPECT_EQ(game.stage().hitTarget(middle.x, middle.y), hero().black_rect.get());
    EXPECT_EQ(global::current_floor, 1);
    EXPECT_TRUE(hero().freeze_movement);
    EXPECT_DOUBLE_EQ(hero().black_rect->alpha, 1);

    game.frames(1);  // frame 22
    EXPECT_EQ(global::current_floor, 2);
    EXPECT_FALSE(hero().freeze_movement);
    EXPECT_TRUE(global::stop_movement);
    EXPECT_FALSE(global::statusObject);
    EXPECT_NE(global::new_floor, oldGround);
    EXPECT_TRUE(oldGround->bitmap->bitmapData()->disposed());
    EXPECT_EQ(bgm(), BGM_ANCIENT_TEMPLE_INTRO);
    EXPECT_EQ(view().getChildAt(0), global::new_floor);
    EXPECT_EQ(view().getChildAt(2), global::new_floor_objects);
    // The layers are back under the pop-up, the curtain over everything.
    auto& stage = *global::game_stage;
    const int viewAt = stage.getChildIndex(global::floorHolder.get());
    EXPECT_EQ(stage.getChildIndex(global::windows.get()), viewAt + 1);
    EXPECT_EQ(stage.getChildIndex(global::stage_mc.get()), viewAt + 2);
    EXPECT_GT(stage.getChildIndex(popUp.get()), viewAt + 2);
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1), hero().black_rect);
    EXPECT_NE(game.stage().hitTarget(middle.x, middle.y), hero().black_rect.get());
    // The search grid follows the new floor.
    EXPECT_EQ(view().tileAt(heroCell()).obj, TilesetData::START);

    game.frames(17);
    // The panel does not go on showing an object of the floor left.
    EXPECT_EQ(global::windows->statusWindow->x, WindowClass::STATUS_HIDDEN_X);
    EXPECT_TRUE(global::stop_movement);
    EXPECT_FALSE(store().has("total_floors"));
    game.frames(1);  // frame 40
    EXPECT_FALSE(global::stop_movement);
    EXPECT_FALSE(hero().descending());
    EXPECT_EQ(hero().black_rect->parent(), nullptr);
    EXPECT_EQ(store().get("total_floors").asInt(), 1);
}

TEST_F(Descent, CarriesTheStatGemCountsThroughTheStore) {
    // The floor left keeps what was taken on it; a floor seen in an earlier quest keeps its count.
    pf::StoreValue earlier = pf::StoreValue::array();
    earlier.set(3, 2);
    store().set("statgemsfound", earlier);
    global::statgemsfound[2] = 1;
    standOnStairs(2, 1);
    game.frames(22);
    const pf::StoreValue counts = store().get("statgemsfound");
    EXPECT_EQ(counts.at(2).asInt(), 1);
    EXPECT_EQ(counts.at(3).asInt(), 2);
    EXPECT_EQ(global::statgemsfound[3], 2);

    // The first descent on a device creates the array: the floor left without a count gets 0.
    store().remove("statgemsfound");
    global::statgemsfound.clear();
    game.frames(18);
    standOnStairs(3, 1);
    game.frames(22);
    const pf::StoreValue fresh = store().get("statgemsfound");
    ASSERT_TRUE(fresh.isArray());
    EXPECT_EQ(fresh.at(3), pf::StoreValue(0));
    EXPECT_EQ(fresh.at(4), pf::StoreValue(0));
    EXPECT_EQ(global::statgemsfound[4], 0);

    // Written through to the file, not only in memory.
    const Ptr<pf::LocalStore> reopened = pf::LocalStore::open(global::SAVE_NAME);
    EXPECT_EQ(reopened->get("statgemsfound").at(4), pf::StoreValue(0));
}

// Counts the store holds past their ends are read within 0 and the cap, as Continue reads
// them: the floors count never overflows at a descent, and a negative count of gems taken
// on the next floor cannot make every treasure there a gem.
TEST_F(Descent, ReadsTheStoredCountsWithinTheirEnds) {
    constexpr std::int64_t CAP = BankedProgress::MAX_VALUE;
    struct Case {
        const char* what;
        pf::StoreValue floors;
        pf::StoreValue gems;
        std::int64_t floorsAfter;
        int gemsOnArrival;
    };
    const Case cases[] = {
        {"counts in range", pf::StoreValue(4), pf::StoreValue(2), 5, 2},
        {"the largest a file can hold", pf::StoreValue(std::numeric_limits<std::int64_t>::max()),
         pf::StoreValue(std::numeric_limits<std::int64_t>::max()), CAP, static_cast<int>(CAP)},
        {"negative counts", pf::StoreValue(-7), pf::StoreValue(-5), 1, 0},
        {"counts at the cap", pf::StoreValue(CAP), pf::StoreValue(CAP), CAP, static_cast<int>(CAP)},
        {"real counts", pf::StoreValue(2.9), pf::StoreValue(1.5), 3, 1},
        {"no numbers", pf::StoreValue(true), pf::StoreValue(true), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global::statgemsfound.clear();
        store().set("total_floors", c.floors);
        pf::StoreValue counts = pf::StoreValue::array();
        counts.set(3, c.gems);
        store().set("statgemsfound", counts);
        standOnStairs(2, 1);
        game.frames(40);
        ASSERT_FALSE(hero().descending());
        EXPECT_EQ(store().get("total_floors"), pf::StoreValue(c.floorsAfter));
        EXPECT_EQ(global::statgemsfound[3], c.gemsOnArrival);
    }
}

// A save that cannot reach the file at a descent: the game tries again in the background,
// then says so once, on the quest's layer above the floor, where OK can be tapped and frees
// the hero. Later failures stay quiet, and the first save that gets through writes them all.
TEST_F(Descent, ASaveThatKeepsFailingIsToldOnceAboveTheFloor) {
    hdtest::StoreLock lock;
    ASSERT_TRUE(lock.take(store().path()));
    standOnStairs(1, TilesetData::SHOP_FLOOR_TILESET);
    game.frames(40);
    ASSERT_FALSE(hero().descending());
    EXPECT_TRUE(global::saveClass->lastFlushFailed());
    EXPECT_TRUE(global::saveClass->retrying());
    EXPECT_FALSE(global::windows->messages().msg_window) << "told before the background tries";
    EXPECT_FALSE(hero().freeze_movement);

    game.frames(SaveData::RETRY_INTERVAL * (SaveData::RETRY_ATTEMPTS + 1));
    const Ptr<pf::Container> message = global::windows->messages().msg_window;
    ASSERT_TRUE(message);
    EXPECT_EQ(message->parent(), global::windows.get());
    EXPECT_TRUE(hero().freeze_movement);
    const pf::DisplayObject* ok = nullptr;
    for (const auto& child : message->children())
        if (dynamic_cast<const pf::Container*>(child.get())) ok = child.get();
    ASSERT_NE(ok, nullptr);
    const pf::Rect box = ok->getBounds(&game.stage());
    const pf::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    const pf::DisplayObject* hit = game.stage().hitTarget(centre.x, centre.y);
    while (hit != nullptr && hit != ok) hit = hit->parent();
    ASSERT_EQ(hit, ok) << "the message's OK is covered";
    game.tap(centre.x, centre.y);
    EXPECT_FALSE(global::windows->messages().msg_window);
    EXPECT_FALSE(hero().freeze_movement);

    // The next descent fails as well: no second message.
    standOnStairs(2, 1);
    game.frames(40 + SaveData::RETRY_INTERVAL * (SaveData::RETRY_ATTEMPTS + 2));
    EXPECT_FALSE(global::windows->messages().msg_window);
    EXPECT_FALSE(global::saveClass->retrying());

    lock.release();
    standOnStairs(3, 1);
    game.frames(40);
    EXPECT_FALSE(global::saveClass->lastFlushFailed());
    const Ptr<pf::LocalStore> reopened = pf::LocalStore::open(global::SAVE_NAME);
    EXPECT_EQ(reopened->get("total_floors"), pf::StoreValue(3));
    EXPECT_EQ(reopened->get("current_floor"), pf::StoreValue(4));
}

// Another program holding the file for a moment (under a second) delays the save; the
// player hears nothing of it, and the save reaches the file.
TEST_F(Descent, ASaveHeldUpForAMomentGetsThroughUntold) {
    hdtest::StoreLock lock;
    ASSERT_TRUE(lock.take(store().path()));
    standOnStairs(1, TilesetData::SHOP_FLOOR_TILESET);
    game.frames(40 + SaveData::RETRY_INTERVAL);
    ASSERT_TRUE(global::saveClass->retrying());
    lock.release();
    game.frames(SaveData::RETRY_INTERVAL * (SaveData::RETRY_ATTEMPTS + 1));
    EXPECT_FALSE(global::saveClass->retrying());
    EXPECT_FALSE(global::saveClass->lastFlushFailed());
    EXPECT_FALSE(global::windows->messages().msg_window);
    const Ptr<pf::LocalStore> reopened = pf::LocalStore::open(global::SAVE_NAME);
    EXPECT_EQ(reopened->get("total_floors"), pf::StoreValue(1));
    EXPECT_EQ(reopened->get("saved_game"), pf::StoreValue(true));
}

TEST_F(Descent, SpecialFloorsTakeTheirLayoutsAndMusic) {
    struct Case {
        int from;
        int layout;
        int music;
    };
    const Case cases[] = {
        {.from = 24, .layout = TilesetData::TREASURE_FLOOR_TILESET, .music = -1},
        {.from = 9, .layout = -1, .music = BGM_ANCIENT_TEMPLE_INTRO},
        {.from = 99, .layout = TilesetData::FINAL_FLOOR_TILESET, .music = BGM_VOLCANO_INTRO},
        {.from = 8, .layout = TilesetData::SHOP_FLOOR_TILESET, .music = BGM_SHOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        global::audio->bgm_id = BGM_TITLE_THEME;
        standOnStairs(c.from, 1);
        game.frames(22);
        EXPECT_EQ(global::current_floor, c.from + 1);
        if (c.layout > 0)
            EXPECT_EQ(global::current_tileset, c.layout);
        else
            EXPECT_LE(global::current_tileset, 20);  // the first area's pool
        EXPECT_EQ(bgm(), c.music < 0 ? BGM_TITLE_THEME : c.music);
        // The descent lets the hero go at frame 22; on floor 9 the merchant's help, never seen
        // before, opens with the floor and holds him (so that case comes last).
        EXPECT_EQ(global::windows->helpWinShop->visible, c.from == 8);
        EXPECT_EQ(static_cast<bool>(hero().freeze_movement), c.from == 8);
        game.frames(18);
        EXPECT_FALSE(hero().descending());
    }
}

TEST_F(Descent, ATapUnderTheClearingCurtainWalksButAFightWaitsForTheArrival) {
    standOnStairs(1, TilesetData::SHOP_FLOOR_TILESET);
    global::current_floor = 99;  // the next floor is the last, with its guards by the start
    game.frames(22);
    ASSERT_EQ(global::current_tileset, TilesetData::FINAL_FLOOR_TILESET);
    const Cell guard{5, 7};
    ASSERT_EQ(layouts()._floor_objects[global::current_tileset][guard.y][guard.x], TilesetData::MONSTER);
    game.frames(1);  // the camera follows the hero onto the new floor
    // A tap on screen, where the curtain lies over the map: it passes through to the view.
    const pf::Point onScreen = cellOnStage(guard);
    ASSERT_LT(onScreen.y, game.stage().stageHeight());
    tapCell(guard);
    EXPECT_TRUE(view().findingPath);
    game.frames(Hero::DESCENT_FRAMES - 23);
    EXPECT_EQ(heroCell(), guard);
    EXPECT_FALSE(global::battle_instance);
    game.frames(1);  // frame 40 lowered the flag after the hero's frame
    // and the final boss's words came with it: the fight waits until they are read.
    ASSERT_TRUE(global::windows->messages().msg_window);
    EXPECT_FALSE(global::battle_instance);
    for (int line = 0; line < 2; ++line) {
        const Ptr<pf::Container> message = global::windows->messages().msg_window;
        ASSERT_TRUE(message);
        const pf::Rect ok = message->getChildAt(message->numChildren() - 1)->getBounds(nullptr);
        game.tap(ok.x + ok.width / 2, ok.y + ok.height / 2);
    }
    game.frames(1);
    EXPECT_TRUE(global::battle_instance);
}

TEST_F(Descent, ANewQuestWalksFromFloorOneDownTheStairs) {
    QuestStart::startNewQuest();
    ASSERT_EQ(global::current_tileset, TilesetData::SHOP_FLOOR_TILESET);
    EXPECT_EQ(bgm(), BGM_SHOP);
    // Zoomed out, as the stairs lie beyond the screen's top at the first zoom.
    store().set("zoom", 0.75);
    global::windows->hud().updateZoom();
    tapCell({5, 2});  // the stairs, round the merchant's stall
    for (int frame = 0; frame < 300 && global::current_floor == 1; ++frame) game.frames(1);
    EXPECT_EQ(global::current_floor, 2);
    EXPECT_EQ(bgm(), BGM_ANCIENT_TEMPLE_INTRO);
    game.frames(18);
    EXPECT_FALSE(hero().descending());
    EXPECT_EQ(view().tileAt(heroCell()).obj, TilesetData::START);
}

}  // namespace
