#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Container.h"
#include "platform/FrameDispatcher.h"
#include "platform/Tweener.h"

using namespace pf;

namespace {

class FrameDispatcherTest : public ::testing::Test {
protected:
    FrameDispatcher& d = frames();
    std::vector<std::string> ran;
    // Distinct addresses to serve as keys.
    int keys[8] = {};

    void SetUp() override {
        d.clear();
        d.setCurrentGroup(RUN_GROUP);
    }
    void TearDown() override {
        d.clear();
        d.setCurrentGroup(RUN_GROUP);
    }
    // The tokens of the handlers registered without an owner, held for the whole test.
    std::vector<FrameToken> held;
    void keep(FrameToken token) { held.push_back(std::move(token)); }
    std::function<void()> note(const std::string& who) {
        return [this, who] { ran.push_back(who); };
    }
};

}  // namespace

TEST_F(FrameDispatcherTest, RunsInRegistrationOrder) {
    keep(d.add(&keys[2], note("c")));
    keep(d.add(&keys[0], note("a")));
    keep(d.add(&keys[1], note("b")));
    EXPECT_EQ(d.size(), 3u);
    const auto before = d.frameNumber();
    d.dispatch();
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"c", "a", "b", "c", "a", "b"}));
    EXPECT_EQ(d.frameNumber(), before + 2);

    d.remove(&keys[0]);
    d.remove(&keys[7]);  // never registered
    EXPECT_FALSE(d.has(&keys[0]));
    ran.clear();
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"c", "b"}));
}

// A second registration under a key would never run: a debug build stops on it, a release
// build logs it and keeps the first.
TEST_F(FrameDispatcherTest, ADuplicateKeyIsACallersMistake) {
    keep(d.add(&keys[0], note("a")));
    EXPECT_DEBUG_DEATH(keep(d.add(&keys[0], note("a again"))), "added twice under one key");
    EXPECT_DEBUG_DEATH(d.add(&keys[0], note("owned"), std::make_shared<int>(0)), "added twice under one key");
    EXPECT_EQ(d.size(), 1u);
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
}

TEST_F(FrameDispatcherTest, ATokenRemovesItsHandlerWhenItGoes) {
    FrameToken first = d.add(&keys[0], note("a"));
    {
        FrameToken scoped = d.add(&keys[1], note("b"));
        EXPECT_TRUE(scoped.active());
        first = std::move(scoped);  // the old registration of `first` goes, b's moves over
    }
    EXPECT_FALSE(d.has(&keys[0]));
    EXPECT_TRUE(first.active());
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));

    // Removed by its key or its group first: the token then removes nothing, not even a new
    // registration under the same key.
    d.remove(&keys[1]);
    EXPECT_FALSE(first.active());
    keep(d.add(&keys[1], note("b anew")));
    first.reset();
    EXPECT_TRUE(d.has(&keys[1]));

    // A handler that drops its own token during the frame finishes its call and never runs again.
    FrameToken self;
    self = d.add(&keys[2], [this, &self] {
        self.reset();
        ran.push_back("once");
    });
    ran.clear();
    d.dispatch();
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"b anew", "once", "b anew"}));
}

TEST_F(FrameDispatcherTest, RemovingDuringAFrameIsSafe) {
    // a removes itself (and finishes its call), b removes the later c; d stays.
    keep(d.add(&keys[0], [this] {
        d.remove(&keys[0]);
        ran.push_back("a");
    }));
    keep(d.add(&keys[1], [this] {
        ran.push_back("b");
        d.remove(&keys[2]);
    }));
    keep(d.add(&keys[2], note("c")));
    keep(d.add(&keys[3], note("d")));
    d.dispatch();
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "d", "b", "d"}));
    EXPECT_EQ(d.size(), 2u);
}

TEST_F(FrameDispatcherTest, AddedDuringAFrameFirstRunsOnTheNext) {
    keep(d.add(&keys[0], [this] {
        ran.push_back("a");
        if (!d.has(&keys[1])) keep(d.add(&keys[1], note("b")));
    }));
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "a", "b"}));

    // Removed and added again within one frame: the new registration waits too.
    ran.clear();
    keep(d.add(&keys[2], [this] {
        d.remove(&keys[1]);
        keep(d.add(&keys[1], note("b anew")));
        d.remove(&keys[2]);
    }));
    d.dispatch();
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a", "b anew"}));
}

TEST_F(FrameDispatcherTest, KeepsTheOwnerAliveWhileRegistered) {
    auto owner = std::make_shared<Container>();
    WeakPtr<Container> weak = owner;
    d.add(owner.get(), note("owner"), owner);
    owner.reset();
    EXPECT_FALSE(weak.expired());
    d.dispatch();
    d.remove(weak.lock().get());
    EXPECT_TRUE(weak.expired());

    // Removed from inside its own call: the owner lives until the call returns.
    auto self = std::make_shared<Container>();
    weak = self;
    bool aliveToTheEnd = false;
    d.add(
        self.get(),
        [this, &weak, &aliveToTheEnd] {
            d.remove(weak.lock().get());
            aliveToTheEnd = !weak.expired();
        },
        self);
    self.reset();
    d.dispatch();
    EXPECT_TRUE(aliveToTheEnd);
    EXPECT_TRUE(weak.expired());
}

TEST_F(FrameDispatcherTest, CancellingAGroupDropsOnlyItsHandlersAndTweens) {
    auto sprite = std::make_shared<Container>();
    auto other = std::make_shared<Container>();
    keep(d.add(&keys[0], note("run")));
    const HandlerGroup quest = d.newGroup();
    EXPECT_NE(quest, RUN_GROUP);
    EXPECT_NE(d.newGroup(), quest);
    d.setCurrentGroup(quest);
    keep(d.add(&keys[1], note("quest")));
    tweens().to(sprite, 10, {{TweenProperty::X, 100}});
    keep(d.addToGroup(RUN_GROUP, &keys[2], note("medal")));
    d.setCurrentGroup(RUN_GROUP);
    tweens().to(other, 10, {{TweenProperty::X, 100}});

    d.cancelGroup(quest);
    EXPECT_FALSE(tweens().isTweening(sprite.get()));
    EXPECT_TRUE(tweens().isTweening(other.get()));
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"run", "medal"}));
    EXPECT_DOUBLE_EQ(other->x, 10);  // a frame also steps the remaining tweens
    EXPECT_DOUBLE_EQ(sprite->x, 0);
}

// A second boot in one process: what registers after a clear belongs to the run, so cancelling
// the old quest's group cannot take the new game's handlers with it.
TEST_F(FrameDispatcherTest, AClearPutsRegistrationsBackInTheRunGroup) {
    const HandlerGroup quest = d.newGroup();
    d.setCurrentGroup(quest);
    d.clear();
    EXPECT_EQ(d.currentGroup(), RUN_GROUP);
    keep(d.add(&keys[0], note("game")));
    d.cancelGroup(quest);
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"game"}));
}

TEST_F(FrameDispatcherTest, AGroupCancelledFromInsideAFrame) {
    // The reset after a quest runs inside a handler of the group it cancels.
    const HandlerGroup quest = d.newGroup();
    auto manager = std::make_shared<Container>();
    WeakPtr<Container> weak = manager;
    bool managerValid = false;
    d.addToGroup(
        quest, &keys[0],
        [this, quest, &weak, &managerValid] {
            ran.push_back("reset");
            d.cancelGroup(quest);
            managerValid = !weak.expired();
        },
        manager);
    keep(d.addToGroup(quest, &keys[1], note("later in the quest")));
    keep(d.add(&keys[2], note("run")));
    manager.reset();
    d.dispatch();
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"reset", "run", "run"}));
    EXPECT_TRUE(managerValid);
    EXPECT_TRUE(weak.expired());
}

namespace {

// Unregisters other handlers when it dies, as a map object released with its last
// registration does; optionally registers new ones too.
struct Unregisters {
    std::vector<const void*> drops;
    std::vector<const void*> adds;
    std::vector<std::string>* ran = nullptr;
    ~Unregisters() {
        for (const void* key : drops) frames().remove(key);
        for (const void* key : adds)
            frames().addToGroup(
                RUN_GROUP, key, [r = ran] { r->push_back("added"); }, std::make_shared<int>(0));
    }
};

}  // namespace

TEST_F(FrameDispatcherTest, AnOwnerOrHandlerReleasedByARemovalMayUnregisterOthers) {
    // The owner of b drops a (before it) and c (after it); the handler of d holds an object
    // that drops f when the handler itself is destroyed.
    keep(d.add(&keys[0], note("a")));
    auto owner = std::make_shared<Unregisters>();
    owner->drops = {&keys[0], &keys[2]};
    d.add(&keys[1], note("b"), owner);
    keep(d.add(&keys[2], note("c")));
    auto held = std::make_shared<Unregisters>();
    held->drops = {&keys[5]};
    keep(d.add(&keys[3], [held] {}));
    keep(d.add(&keys[4], note("e")));
    keep(d.add(&keys[5], note("f")));
    owner.reset();
    held.reset();

    d.remove(&keys[1]);
    EXPECT_FALSE(d.has(&keys[0]));
    EXPECT_FALSE(d.has(&keys[2]));
    d.remove(&keys[3]);
    EXPECT_FALSE(d.has(&keys[5]));
    EXPECT_EQ(d.size(), 1u);
    d.dispatch();
    EXPECT_EQ(ran, (std::vector<std::string>{"e"}));
}

TEST_F(FrameDispatcherTest, OwnersReleasedByACancelledGroupMayUnregisterAndRegister) {
    // Every owner of the quest drops its neighbour and registers two run-wide handlers, so
    // the list grows well past its size while the cancellation walks it.
    constexpr int OWNERS = 6;
    int added[2 * OWNERS] = {};
    const HandlerGroup quest = d.newGroup();
    for (int i = 0; i < OWNERS; ++i) {
        auto owner = std::make_shared<Unregisters>();
        owner->drops = {&keys[(i + 1) % OWNERS]};
        owner->adds = {&added[2 * i], &added[2 * i + 1]};
        owner->ran = &ran;
        d.addToGroup(quest, &keys[i], note("quest"), owner);
    }
    keep(d.add(&keys[7], note("run")));
    d.cancelGroup(quest);
    for (int i = 0; i < OWNERS; ++i) EXPECT_FALSE(d.has(&keys[i])) << i;
    d.dispatch();
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.front(), "run");
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "quest"), 0);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "added"), 2 * OWNERS);

    // Clearing drops every handler, even one a dying owner registers meanwhile.
    ran.clear();
    auto last = std::make_shared<Unregisters>();
    last->adds = {&keys[6]};
    last->ran = &ran;
    d.add(&keys[0], note("gone"), last);
    last.reset();
    d.clear();
    EXPECT_EQ(d.size(), 0u);
    d.dispatch();
    EXPECT_TRUE(ran.empty());
}
