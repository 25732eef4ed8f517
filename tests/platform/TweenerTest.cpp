/*
 * Checks the easing curves and the shared tweener by moving it a known number of frames and
 * comparing properties with values worked out by hand. Most tests call the tweener's step()
 * directly through the fixture; one goes through the frame dispatcher to pin the order of handlers
 * and tweens. Between them they fix the rules for finishing, taking over a property, cancelling,
 * chaining from a callback and shifting. Lifetimes are watched through weak pointers, since a
 * running tween holds its target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Container.h"
#include "platform/FrameDispatcher.h"
#include "platform/Tweener.h"

using namespace pf;

namespace {

class TweenerTest : public ::testing::Test {
protected:
    // A reference to the tweener that tweens() hands out; the fixture does not make one of its
    // own.
    Tweener& t = tweens();
    Ptr<Container> sprite = std::make_shared<Container>();

    void SetUp() override { frames().clear(); }
    void TearDown() override { frames().clear(); }
    // Moves the tweens without going through the dispatcher, so handlers added to frames() do not
    // run here.
    void step(int n) {
        for (int i = 0; i < n; ++i) t.step();
    }
};

}  // namespace

TEST(EaseTest, CurvesAndNames) {
    struct Case {
        const char* name;
        Ease ease;
        double t, value;
    };
    // The quadratic rows follow t² and 1 - (1 - t)²: at 0.1 they give 0.01 and 1 - 0.81 = 0.19.
    // The rows at 0 and 1 pin the ends.
    const Case cases[] = {
        {.name = "linear", .ease = Ease::Linear, .t = 0.25, .value = 0.25},
        {.name = "easeinquad", .ease = Ease::EaseInQuad, .t = 0.5, .value = 0.25},
        {.name = "easeinquad", .ease = Ease::EaseInQuad, .t = 0.1, .value = 0.01},
        {.name = "easeoutquad", .ease = Ease::EaseOutQuad, .t = 0.5, .value = 0.75},
        {.name = "easeoutquad", .ease = Ease::EaseOutQuad, .t = 0.1, .value = 0.19},
        {.name = "easeoutquad", .ease = Ease::EaseOutQuad, .t = 1, .value = 1},
        {.name = "easeinquad", .ease = Ease::EaseInQuad, .t = 0, .value = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.t);
        EXPECT_EQ(easeByName(c.name), c.ease);
        EXPECT_NEAR(easeValue(c.ease, c.t), c.value, 1e-12);
    }
    // An unknown name falls back to Linear and is not an error.
    EXPECT_EQ(easeByName("bounce"), Ease::Linear);
}

TEST_F(TweenerTest, ReachesTheTargetExactlyOnTheLastFrameThenCallsBackOnce) {
    sprite->x = 0.1;
    sprite->alpha = 1;
    int done = 0;
    t.to(sprite, 3, {{TweenProperty::X, 0.7}, {TweenProperty::Alpha, 0}}, Ease::EaseInQuad, [&] { ++done; });
    sprite->x = 50;  // the start was taken when the tween was made
    step(1);
    // One frame of three is a third of the time, and the curve makes that 1/9 of the span of 0.6.
    // Had the start been read late, x would be near 50.
    EXPECT_NEAR(sprite->x, 0.1 + 0.6 / 9, 1e-12);
    EXPECT_NEAR(sprite->alpha, 1 - 1.0 / 9, 1e-12);
    step(1);
    EXPECT_EQ(done, 0);
    step(1);
    // Compared exactly: the last frame has to land on the target itself, not a rounding error away
    // from it.
    EXPECT_EQ(sprite->x, 0.7);
    EXPECT_EQ(sprite->alpha, 0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.isTweening(sprite.get()));
    step(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sprite->x, 0.7);
}

TEST_F(TweenerTest, FramesDriveTheTweensAfterTheHandlers) {
    // Starts at a value y never takes, so a handler that did not run is told apart from one that
    // saw 0.
    double seenByHandler = -1;
    int key = 0;
    const FrameToken watching = frames().add(&key, [&] { seenByHandler = sprite->y; });
    t.to(sprite, 2, {{TweenProperty::Y, 10}});
    frames().dispatch();
    // The handler runs before the tweens move in the same dispatch, so it sees y one frame behind:
    // 0 while y becomes 5, then 5 while y becomes 10.
    EXPECT_EQ(seenByHandler, 0);
    EXPECT_EQ(sprite->y, 5);
    frames().dispatch();
    EXPECT_EQ(seenByHandler, 5);
    EXPECT_EQ(sprite->y, 10);
}

TEST_F(TweenerTest, ANewTweenTakesOverItsPropertiesFromTheOlder) {
    int olderDone = 0, newerDone = 0, slideDone = 0;
    t.to(sprite, 4, {{TweenProperty::X, 100}, {TweenProperty::Alpha, 0}}, Ease::Linear, [&] { ++olderDone; });
    step(2);  // x 50, alpha 0.5
    // Only X is taken over. The older tween has two frames left for alpha, so both tweens end on
    // the same step and both call back.
    t.to(sprite, 2, {{TweenProperty::X, -50}}, Ease::Linear, [&] { ++newerDone; });
    step(2);
    EXPECT_EQ(sprite->x, -50);    // the new tween from 50 to -50, undisturbed
    EXPECT_EQ(sprite->alpha, 0);  // the older kept its alpha and finished it
    EXPECT_EQ(olderDone, 1);
    EXPECT_EQ(newerDone, 1);

    // A tween whose every property is taken is dropped without its callback.
    t.to(sprite, 4, {{TweenProperty::Y, 40}}, Ease::Linear, [&] { ++slideDone; });
    step(1);
    // Y stands at 10 after one of four frames. This tween takes the older one's only property,
    // which leaves a single tween in the list.
    t.to(sprite, 2, {{TweenProperty::Y, 0}});
    EXPECT_EQ(t.size(), 1u);
    // Four steps outlast both tweens, so a surviving older one would have reached 40 and called
    // back.
    step(4);
    EXPECT_EQ(slideDone, 0);
    EXPECT_EQ(sprite->y, 0);

    // Other objects are not touched.
    auto other = std::make_shared<Container>();
    // Both objects tween the same property at once; a takeover must match the object as well as
    // the property.
    t.to(other, 2, {{TweenProperty::ScaleX, 3}});
    t.to(sprite, 2, {{TweenProperty::ScaleX, 2}});
    step(2);
    EXPECT_EQ(other->scaleX, 3);
    EXPECT_EQ(sprite->scaleX, 2);
}

TEST_F(TweenerTest, KillingCancelsWithoutCallbackAndReleasesTheTarget) {
    auto fading = std::make_shared<Container>();
    WeakPtr<Container> weak = fading;
    bool called = false;
    t.to(fading, 5, {{TweenProperty::Alpha, 0}, {TweenProperty::ScaleY, 2}}, Ease::EaseOutQuad, [&] { called = true; });
    fading.reset();
    EXPECT_FALSE(weak.expired());  // the tween keeps its target
    step(1);
    const double alphaAfterOne = weak.lock()->alpha;
    // A fifth of the time on the ease-out curve is 1 - 0.8² = 0.36, the same as 0.2 * 1.8, so
    // alpha is 0.64.
    EXPECT_NEAR(alphaAfterOne, 1 - 0.2 * 1.8, 1e-12);
    // The pointer from lock() lives to the end of this statement, so the target outlasts the call
    // and is released right after it.
    t.killTweensOf(weak.lock().get());
    EXPECT_TRUE(weak.expired());
    step(10);
    EXPECT_FALSE(called);

    // A finished tween lets its target go too.
    auto moving = std::make_shared<Container>();
    weak = moving;
    t.to(moving, 1, {{TweenProperty::X, 1}});
    moving.reset();
    step(1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(TweenerTest, ACallbackMayChainTheNextTween) {
    int legs = 0;
    std::function<void()> back = [&] {
        ++legs;
        // Runs inside the tweener's own step(), so adding a tween must work while that step is
        // still finishing the old one.
        t.to(sprite, 2, {{TweenProperty::X, 0}}, Ease::Linear, [&] { ++legs; });
    };
    t.to(sprite, 2, {{TweenProperty::X, 20}}, Ease::Linear, back);
    step(2);
    EXPECT_EQ(sprite->x, 20);  // the chained tween starts on the next step, from 20
    EXPECT_EQ(legs, 1);
    step(1);
    EXPECT_EQ(sprite->x, 10);
    step(1);
    EXPECT_EQ(sprite->x, 0);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(t.size(), 0u);

    // A callback that kills everything, its own tween's target included, is safe too.
    auto a = std::make_shared<Container>();
    t.to(sprite, 3, {{TweenProperty::Y, 9}});
    // Clears the tweener from within its step, while the tween on the sprite still has frames to
    // go.
    t.to(a, 1, {{TweenProperty::X, 5}}, Ease::Linear, [&] { t.clear(); });
    // From here only the tween holds this object, so clearing drops the target of the very tween
    // whose callback is running.
    a.reset();
    step(2);
    EXPECT_EQ(t.size(), 0u);
    // The first step moved y by a third of 9 before the callback cleared the list; the second step
    // finds nothing to move.
    EXPECT_EQ(sprite->y, 3);
}

// A shifted tween keeps its curve and its frames but runs between the moved ends; the other
// properties of the object, and tweens of other objects, keep theirs.
TEST_F(TweenerTest, AShiftMovesBothEndsOfThatPropertyOnly) {
    Ptr<Container> other = std::make_shared<Container>();
    t.to(sprite, 4, {{TweenProperty::X, 100}, {TweenProperty::Y, 40}}, Ease::Linear);
    t.to(other, 4, {{TweenProperty::X, 100}});
    step(2);
    EXPECT_EQ(sprite->x, 50);
    // Halfway through, the ends 0 and 100 become 30 and 130, while the frame count stays at two of
    // four.
    EXPECT_TRUE(t.shift(sprite.get(), TweenProperty::X, 30));
    // The running tween does not hold alpha, so there is nothing to shift and the call says so.
    EXPECT_FALSE(t.shift(sprite.get(), TweenProperty::Alpha, 30));
    step(1);
    EXPECT_EQ(sprite->x, 105);  // 30 + 75 % of the way from 30 to 130
    EXPECT_EQ(sprite->y, 30);
    // Still three quarters of the way from 0 to 100, though this tween moves the same property as
    // the shifted one.
    EXPECT_EQ(other->x, 75);
    step(1);
    EXPECT_EQ(sprite->x, 130);
    EXPECT_EQ(sprite->y, 40);
    EXPECT_FALSE(t.shift(sprite.get(), TweenProperty::X, 30)) << "a finished tween is not moved";
}
