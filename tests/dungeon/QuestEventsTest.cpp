#include "dungeon/QuestEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameItems.h"
#include "core/Item.h"
#include "dungeon/ChestContent.h"
#include "dungeon/Monster.h"
#include "dungeon/WalkingFixture.h"
#include "title/QuestFlow.h"

namespace {

using hdtest::Cell;

constexpr int ROOM = 1;
constexpr Cell START{1, 9};

// Stands in for the quest above the map: it writes down what the map reports and, for the
// stairs, starts the hero's descent as the quest does, so the later reports come.
class Recorder final : public QuestEvents {
public:
    std::vector<std::string> told;
    std::vector<Ptr<Monster>> fights;
    bool runDescent = true;
    // What the hero showed when each descent report came.
    bool curtainUpAtFloorDue = false;
    bool descendingAtArrival = true;

    void mapPressed() override { told.push_back("pressed"); }
    void walkTapped() override { told.push_back("tapped"); }
    void statusObjectChanged() override { told.push_back("status"); }
    void goldGained() override { told.push_back("gold"); }
    void mpGained() override { told.push_back("mp"); }
    bool messageShown() const override { return false; }
    void merchantReached() override { told.push_back("merchant"); }
    void fightDue(const Ptr<Monster>& monster) override {
        told.push_back("fight");
        fights.push_back(monster);
    }
    void stairsReached() override {
        told.push_back("stairs");
        if (runDescent) global::hero->startDescent();
    }
    void floorDue() override {
        told.push_back("floor");
        curtainUpAtFloorDue = global::hero->black_rect->parent() != nullptr;
    }
    void floorReached() override {
        told.push_back("arrived");
        descendingAtArrival = global::hero->descending();
    }
    Ptr<pf::Container> findIcon(const ChestContent&) override { return std::make_shared<pf::Container>(); }
    void findGranted(const ChestContent&) override { told.push_back("find"); }
    void gemTaken(bool) override { told.push_back("gem"); }
};

class QuestEventsTest : public hdtest::WalkingFixture {
protected:
    Recorder recorder;

    void SetUp() override { QuestEvents::set(&recorder); }
    // The game's own flow back, for whatever the harness still runs on its way down.
    void TearDown() override { QuestFlow::install(); }

    // An open room with `code` (a legend character) on `cell`, the quest's frames running.
    void enterRoom(char code, Cell cell) {
        static std::string rows[TilesetData::SIZE];
        const hdtest::Rows room = {"###########", "#.........#", "#.........#", "#.........#", "#.........#", "#.........#",
                                   "#.........#", "#.........#", "#.........#", "#@........#", "###########"};
        hdtest::Rows drawn = room;
        for (int row = 0; row < TilesetData::SIZE; ++row) {
            rows[row] = room[row];
            if (row == cell.y) rows[row][cell.x] = code;
            drawn[row] = rows[row].c_str();
        }
        drawLayout(ROOM, drawn);
        loadLayout(ROOM);
        openQuestLayer();
        ASSERT_EQ(heroCell(), START);
    }

    int count(const std::string& what) const {
        int n = 0;
        for (const std::string& told : recorder.told) n += told == what;
        return n;
    }
};

// The map says a fight is due and which monster; it starts none itself, and says it again on
// each frame the hero stands there with nobody answering.
TEST_F(QuestEventsTest, AFightDueIsReportedWithTheMonsterAndNotStartedByTheMap) {
    const Cell monster{1, 8};
    enterRoom('m', monster);
    putHeroOn(monster);
    game.frames(3);
    ASSERT_EQ(recorder.fights.size(), 3u);
    EXPECT_EQ(recorder.fights.front(), global::floor_objects[monster.x][monster.y]);
    EXPECT_FALSE(global::battle_instance);
    EXPECT_FALSE(global::battle);
    EXPECT_EQ(count("stairs"), 0);

    // A defeated monster's cell reports nothing.
    recorder.fights.front()->gone = true;
    game.frames(2);
    EXPECT_EQ(recorder.fights.size(), 3u);
}

// The stairs are reported; the descent is the quest's to start. Once started, the hero reports
// the floor due under the full curtain at frame 22 and the arrival at frame 40, after the
// curtain went and the descent's hold ended, and nothing else meanwhile.
TEST_F(QuestEventsTest, TheStairsAreReportedAndTheDescentReportsItsTwoFrames) {
    const Cell stairs{1, 8};
    enterRoom('>', stairs);

    recorder.runDescent = false;
    putHeroOn(stairs);
    game.frames(2);
    EXPECT_EQ(count("stairs"), 2);
    EXPECT_FALSE(hero().descending()) << "the map started the descent by itself";

    recorder.runDescent = true;
    recorder.told.clear();
    game.frames(1);  // the descent's frame 0
    ASSERT_TRUE(hero().descending());
    game.frames(Hero::DESCENT_REBUILD_FRAME - 1);
    EXPECT_EQ(recorder.told, std::vector<std::string>{"stairs"});
    game.frames(1);
    EXPECT_EQ(recorder.told, (std::vector<std::string>{"stairs", "floor"}));
    EXPECT_TRUE(recorder.curtainUpAtFloorDue);
    EXPECT_FALSE(hero().freeze_movement);
    game.frames(Hero::DESCENT_FRAMES - Hero::DESCENT_REBUILD_FRAME - 1);
    EXPECT_EQ(count("arrived"), 0);
    game.frames(1);
    EXPECT_EQ(recorder.told, (std::vector<std::string>{"stairs", "floor", "arrived"}));
    EXPECT_FALSE(recorder.descendingAtArrival);
    EXPECT_FALSE(global::stop_movement);
    EXPECT_EQ(hero().black_rect->parent(), nullptr);
}

// With nobody listening (a bare map), the stairs and the monsters start nothing.
TEST_F(QuestEventsTest, WithNoListenerTheMapStartsNothing) {
    const Cell monster{1, 8};
    enterRoom('m', monster);
    QuestEvents::set(nullptr);
    putHeroOn(monster);
    game.frames(2);
    EXPECT_FALSE(global::battle_instance);
    EXPECT_FALSE(hero().descending());
}

// The game's own flow starts a fight as one operation: the options menu and a "You found:"
// pop-up still showing are closed, and the fight runs.
TEST_F(QuestEventsTest, TheFlowStartsAFightWithTheMenuAndTheFoundPopUpClosed) {
    const Cell monster{1, 8};
    enterRoom('m', monster);
    QuestFlow::install();
    WindowClass& windows = *global::windows;
    ChestContent found;
    found.item = global::game_items->find(ITEM_WEAPON, 2);
    windows.showTreasureWindow(found);
    // The options button, tapped as the player would.
    const pf::Point button = windows.hud().optionsButton()->localToGlobal({10, 10});
    game.tap(button.x, button.y);
    ASSERT_TRUE(windows.menu_open);
    ASSERT_GT(windows.treasureTimeLeft(), 0);

    QuestEvents::current()->fightDue(std::dynamic_pointer_cast<Monster>(global::floor_objects[monster.x][monster.y]));
    ASSERT_TRUE(global::battle_instance);
    EXPECT_TRUE(global::battle);
    EXPECT_FALSE(windows.menu_open);
    EXPECT_EQ(windows.treasureTimeLeft(), 0);
}

}  // namespace
