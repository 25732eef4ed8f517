#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/HeadlessFrontEnd.h"
#include "battle/Battle.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "dungeon/Treasure.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "proof/FileBytes.h"
#include "support/RunFolder.h"
#include "title/QuestFixture.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace {

namespace fs = std::filesystem;

bool questShowing() {
    return global::windows && global::windows->initiated() && global::floorHolder && global::game_stage &&
           global::game_stage->contains(global::windows.get());
}

struct Cell {
    int column, row;
};

// The chests opened on the floor shown.
std::vector<Cell> openedChests() {
    std::vector<Cell> cells;
    for (std::size_t x = 0; x < global::floor_objects.size(); ++x)
        for (std::size_t y = 0; y < global::floor_objects[x].size(); ++y) {
            const auto* chest = dynamic_cast<const Treasure*>(global::floor_objects[x][y].get());
            if (chest && chest->gone && (chest->_type == MapObject::OBJ_CHEST || chest->_type == MapObject::OBJ_ARTIFACT_CHEST))
                cells.push_back({static_cast<int>(x), static_cast<int>(y)});
        }
    return cells;
}

// The player bot plays from a fresh store until `moment` says the time has come, and the
// program is then sent SIGTERM, as a desktop closing down sends it; the store it leaves is
// what a relaunch finds.
class QuitDuringQuest : public ::testing::Test {
protected:
    // Runs the bot until `moment` returns true in some frame, then signals; false if it never did.
    bool quitWhen(const std::function<bool()>& moment, long frames = 60000) {
        fs::remove_all(folder_.path() + "/data");
        app::Options o = folder_.quietRun(1, frames);
        o.autoplay = true;
        bool signalled = false;
        const pf::FrameToken watching = pf::frames().add(&signalled, [&] {
            if (signalled || !moment()) return;
            signalled = true;
            std::raise(SIGTERM);
        });
        EXPECT_EQ(app::HeadlessFrontEnd(o).run(), 0);
        return signalled;
    }
    Ptr<pf::LocalStore> store() const { return pf::LocalStore::openIn(folder_.path() + "/data", global::SAVE_NAME); }
    std::string storeBytes() const {
        return hdtest::readBytes(fs::path(folder_.path()) / "data" / pf::LocalStore::fileNameFor(global::SAVE_NAME));
    }

    hdtest::RunFolder folder_{"hundred-deep-quit"};
};

// A floor where gold was gained and a chest opened since the hero arrived: the quit keeps both,
// and Continue after a relaunch shows that gold and those chests open.
TEST_F(QuitDuringQuest, AQuitOnAFloorKeepsItsGoldAndOpenedChests) {
    int floorSeen = -1, goldOnArrival = 0, goldAtQuit = 0, floorAtQuit = 0;
    std::vector<Cell> chestsAtQuit;
    ASSERT_TRUE(quitWhen([&] {
        if (!questShowing() || global::hero->descending() || global::titleScreen->fading()) return false;
        if (global::current_floor != floorSeen) {
            floorSeen = global::current_floor;
            goldOnArrival = global::gold;
            return false;
        }
        if (global::battle || global::gold == goldOnArrival || floorSeen < 2) return false;
        chestsAtQuit = openedChests();
        goldAtQuit = global::gold;
        floorAtQuit = global::current_floor;
        return !chestsAtQuit.empty();
    })) << "the bot never opened a chest and gained gold on a floor below the first";

    const Ptr<pf::LocalStore> saved = store();
    ASSERT_TRUE(saved->get("saved_game").asBool());
    EXPECT_EQ(saved->get("gold").asInt(), goldAtQuit);
    EXPECT_EQ(saved->get("current_floor").asInt(), floorAtQuit);

    const std::string bytes = storeBytes();
    hdtest::QuestGame game([&](pf::LocalStore& s) { hdtest::writeBytes(s.path(), bytes); });
    ASSERT_TRUE(game.title().continueButtonUp->visible);
    game.enter();
    ASSERT_TRUE(game.questRunning());
    EXPECT_EQ(global::gold, goldAtQuit);
    EXPECT_EQ(global::current_floor, floorAtQuit);
    for (const Cell& c : chestsAtQuit) {
        const auto* chest = dynamic_cast<const Treasure*>(global::floor_objects[c.column][c.row].get());
        ASSERT_NE(chest, nullptr);
        EXPECT_TRUE(chest->gone) << "the chest at column " << c.column << ", row " << c.row << " is closed again";
    }
}

// A quit in a fight not yet decided keeps the floor as it was when the fight began: the HP
// lost in it come back, the monster still stands, and Continue starts the same fight again.
TEST_F(QuitDuringQuest, AQuitInAFightSavesTheFloorAsTheFightBegan) {
    bool fighting = false;
    int hpAtStart = 0, mpAtStart = 0, goldAtStart = 0, column = 0, row = 0;
    ASSERT_TRUE(quitWhen([&] {
        if (!questShowing() || !global::battle || !global::battle_instance) {
            fighting = false;
            return false;
        }
        if (!fighting) {
            fighting = true;
            hpAtStart = global::hero->hp;
            mpAtStart = global::hero->mp;
            goldAtStart = global::gold;
            column = global::hero->grid_x - 1;
            row = global::hero->grid_y - 1;
            return false;
        }
        return global::current_floor >= 2 && !global::battle_instance->battle_over && global::hero->hp < hpAtStart;
    })) << "no fight below the first floor cost the bot HP";

    const Ptr<pf::LocalStore> saved = store();
    ASSERT_TRUE(saved->get("saved_game").asBool());
    EXPECT_EQ(saved->get("hp").asInt(), hpAtStart);
    EXPECT_EQ(saved->get("mp").asInt(), mpAtStart);
    EXPECT_EQ(saved->get("gold").asInt(), goldAtStart);
    EXPECT_EQ(saved->get("hero_grid_x").asInt(), column + 1);
    EXPECT_EQ(saved->get("hero_grid_y").asInt(), row + 1);
    EXPECT_FALSE(saved->get("floor_objects_status").at(column).at(row).asBool()) << "the monster is still there";

    const std::string bytes = storeBytes();
    hdtest::QuestGame game([&](pf::LocalStore& s) { hdtest::writeBytes(s.path(), bytes); });
    game.enter();
    game.finishFade();
    game.frames(2);
    EXPECT_TRUE(global::battle) << "the fight begins again";
}

// A fight already lost stays lost, and a descent under way arrives on the next floor, which
// is what is saved.
TEST_F(QuitDuringQuest, AGameOverStaysLostAndADescentArrives) {
    ASSERT_TRUE(quitWhen([&] {
        if (!questShowing() || global::current_floor < 2) return false;
        // Whatever the bot drinks, the hero falls to the next blow.
        if (global::battle && !global::game_over && global::hero->hp > 1) global::hero->hp = 1;
        return global::game_over;
    })) << "the weakened hero never fell";
    EXPECT_TRUE(store()->has("current_floor")) << "a descent had saved the quest before";
    EXPECT_FALSE(store()->get("saved_game").asBool()) << "the lost quest can be continued";

    int floorLeft = 0;
    ASSERT_TRUE(quitWhen([&] {
        if (!questShowing() || !global::hero->descending() || global::current_floor < 2) return false;
        floorLeft = global::current_floor;
        return global::hero->stair_timer < Hero::DESCENT_REBUILD_FRAME;
    })) << "the bot never went down the stairs below the first floor";
    const Ptr<pf::LocalStore> saved = store();
    EXPECT_TRUE(saved->get("saved_game").asBool());
    EXPECT_EQ(saved->get("current_floor").asInt(), floorLeft + 1);
}

}  // namespace
