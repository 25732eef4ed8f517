/*
 * Checks that a nesting count kept by a scope object is undone when an exception unwinds the
 * stack, first on a bare int and then inside the dispatcher and the tweener. The latter two tests
 * throw from a callback, then remove entries and look at whether these are really gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/Container.h"
#include "platform/FrameDispatcher.h"
#include "platform/NestingDepth.h"
#include "platform/Tweener.h"

namespace {

TEST(NestingDepthTest, CountsDownWhenTheWalkThrows) {
    int depth = 0;
    try {
        const pf::NestingDepth outer(depth);
        const pf::NestingDepth inner(depth);
        // Both guards count on the same int, so it reads 2 here and unwinding must bring it back
        // to 0.
        EXPECT_EQ(depth, 2);
        throw std::runtime_error("handler failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(depth, 0);
}

// A throwing handler must not leave the dispatcher thinking a frame is still running: later
// removals would never be compacted, and whatever the handlers hold would stay alive.
TEST(NestingDepthTest, ADispatcherStillCompactsAfterAHandlerThrew) {
    pf::FrameDispatcher dispatcher;
    int keys[2] = {};
    auto held = std::make_shared<int>(7);
    const pf::FrameToken throwing = dispatcher.add(&keys[0], [] { throw std::runtime_error("handler failed"); });
    // The captured copy keeps the use count above 1 for as long as the dispatcher holds the
    // handler.
    const pf::FrameToken holding = dispatcher.add(&keys[1], [held] {});
    EXPECT_THROW(dispatcher.dispatch(), std::runtime_error);

    dispatcher.remove(&keys[1]);
    EXPECT_EQ(held.use_count(), 1) << "the removed handler was never dropped";
    dispatcher.clear();
}

TEST(NestingDepthTest, ATweenerStillCompactsAfterAnEndCallbackThrew) {
    pf::Tweener tweener;
    auto target = std::make_shared<pf::Container>();
    tweener.to(target, 1, {{pf::TweenProperty::X, 10}}, pf::Ease::Linear, [] { throw std::runtime_error("callback failed"); });
    EXPECT_THROW(tweener.step(), std::runtime_error);
    // The tween's only step has set its end value before the callback throws.
    EXPECT_DOUBLE_EQ(target->x, 10);

    tweener.clear();
    EXPECT_EQ(tweener.size(), 0u) << "the finished tween was never dropped";
}

}  // namespace
