#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Monkey.h"
#include "app/Options.h"
#include "app/Session.h"
#include "battle/Battle.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "dungeon/Tileset.h"
#include "platform/Container.h"
#include "platform/FrameDispatcher.h"
#include "platform/NullSoundSystem.h"
#include "platform/SoundSystem.h"
#include "support/RunFolder.h"

namespace {

// An object that loses its parent while its container still lists it: what a removal that
// forgot the container's list would leave behind.
class Forgetful : public pf::DisplayObject {
public:
    void forgetParent() { parent_ = nullptr; }
};

// The check that the monkey and the bot run after every frame, on a real quest with one
// fault planted at a time: it passes the sound game and catches each fault, however deep in
// the tree, and once it has learnt the kinds of what the stage holds.
class InvariantCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::setSoundSystem(std::make_unique<pf::NullSoundSystem>(30));
        app::Options o = run_.quietRun(5);
        o.newQuest = true;
        session_ = std::make_unique<app::Session>(o, 550, 400);
        while (session_->framesRun() < 40) session_->frame();
        ASSERT_TRUE(global::hero);
        ASSERT_TRUE(global::floorHolder);
        ASSERT_EQ(global::floorHolder->stage(), &session_->stage());
        // A sound frame first, so the kinds of everything on the stage are known already.
        check_.afterFrame(*session_);
        ASSERT_EQ(check_.broken(), 0);
    }
    void TearDown() override {
        session_.reset();
        pf::setSoundSystem(nullptr);
    }

    // Breaks one invariant, checks a frame, mends it, and checks that the next frame is sound.
    long brokenBy(const std::function<void()>& fault, const std::function<void()>& mend) {
        const long before = check_.broken();
        fault();
        check_.afterFrame(*session_);
        const long broken = check_.broken() - before;
        mend();
        check_.afterFrame(*session_);
        EXPECT_EQ(check_.broken() - before, broken) << "the mended game still breaks the check";
        return broken;
    }

    hdtest::RunFolder run_{"hundred-deep-invariants"};
    std::unique_ptr<app::Session> session_;
    app::InvariantCheck check_;
};

TEST_F(InvariantCheckTest, ValuesOutsideTheirBoundsAreCaught) {
    Hero& hero = *global::hero;
    const int hp = hero.hp, mp = hero.mp;
    const int gold = global::gold;
    struct Case {
        const char* what;
        std::function<void()> fault;
    };
    const Case cases[] = {
        {.what = "hp above its maximum", .fault = [&] { hero.hp = hero.maxHP + 1; }},
        {.what = "hp below 0", .fault = [&] { hero.hp = -1; }},
        {.what = "mp above its maximum", .fault = [&] { hero.mp = hero.maxMP + 1; }},
        {.what = "mp below 0", .fault = [&] { hero.mp = -1; }},
        {.what = "gold below 0", .fault = [&] { global::gold = -1; }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(brokenBy(c.fault,
                           [&] {
                               hero.hp = hp;
                               hero.mp = mp;
                               global::gold = gold;
                           }),
                  1)
            << c.what;
    }
}

TEST_F(InvariantCheckTest, ARemovedObjectLeftInTheTreeIsCaught) {
    // Deep inside the dungeon view, under a container of its own.
    auto box = std::make_shared<pf::Container>();
    auto leftover = std::make_shared<Forgetful>();
    box->addChild(leftover);
    global::floorHolder->addChild(box);
    EXPECT_EQ(brokenBy([&] { leftover->forgetParent(); }, [&] { box->removeFromParent(); }), 1);
}

TEST_F(InvariantCheckTest, AnEndedQuestsDungeonViewLeftOnTheStageIsCaught) {
    Ptr<FloorHolder> view = global::floorHolder;
    EXPECT_EQ(brokenBy([&] { global::floorHolder = nullptr; }, [&] { global::floorHolder = view; }), 1);
}

TEST_F(InvariantCheckTest, AHandlerOfAnEndedQuestIsCaught) {
    const int key = 0;
    pf::FrameToken stale;
    EXPECT_EQ(brokenBy([&] { stale = pf::frames().addToGroup(pf::frames().newGroup(), &key, [] {}); }, [&] { stale.reset(); }),
              1);
}

// A fight whose foe is at the cell, kept in the registry as the game keeps the newest.
Ptr<Battle> startFight(int column, int row) {
    auto monster = std::make_shared<Monster>(column, row);
    global::new_floor_objects->addChild(monster);
    global::floor_objects[column][row] = monster;
    global::battle_instance = Battle::start(monster);
    return global::battle_instance;
}

// An older fight lives on by its own frame handler once a newer one takes the registry: it may
// finish its end there, but never go on taking turns.
TEST_F(InvariantCheckTest, ASecondFightRunningItsTurnsIsCaught) {
    const Ptr<Battle> first = startFight(4, 5);
    check_.afterFrame(*session_);
    EXPECT_EQ(check_.broken(), 0);
    const std::weak_ptr<Battle> older = first;
    first->battle_over = true;  // decided: it only plays out its end now
    startFight(5, 5);
    check_.afterFrame(*session_);
    EXPECT_EQ(check_.broken(), 0);
    older.lock()->battle_over = false;
    check_.afterFrame(*session_);
    EXPECT_EQ(check_.broken(), 1);
}

}  // namespace
