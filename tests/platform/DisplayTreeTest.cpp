/*
 * Exercises the display tree through its public calls: child lists and parent links, bounds, size
 * and coordinate conversion, pointer position, and frame-based clips. Objects are held by shared
 * pointers in the tests, so an object taken out of its parent can still be inspected. The tree
 * tests build small parent chains and compare positions in local, parent and global units. The
 * clip tests also go through the shared frame dispatcher: playing registers a clip there, each
 * dispatch moves it one frame, and stopping or destroying it removes the registration.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Bitmap.h"
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/FrameDispatcher.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

using namespace pf;

namespace {

// The rectangle is placed inside the shape's own content, while the shape's x, y and scale keep
// their defaults for a test to change. The fill has to come before drawRect, because a drawing
// command takes the style in force when it is issued.
Ptr<Shape> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0xFF0000);
    s->graphics.drawRect(x, y, w, h);
    return s;
}

Ptr<Container> named(const std::string& name) {
    auto c = std::make_shared<Container>();
    c->name = name;
    return c;
}

// The checks are non-fatal, so one call reports every wrong component. A failure points at these
// lines rather than at the caller.
void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.width, w);
    EXPECT_DOUBLE_EQ(r.height, h);
}

}  // namespace

TEST(ContainerTest, ReAddingMovesOnTopAndAcrossParents) {
    auto a = std::make_shared<Container>();
    auto b = std::make_shared<Container>();
    auto one = named("one"), two = named("two"), three = named("three");
    a->addChild(one);
    a->addChild(two);
    a->addChild(three);

    a->addChild(one);  // already here: goes on top, not twice
    ASSERT_EQ(a->numChildren(), 3u);
    // The order goes from one, two, three to two, three, one, so two is now at index 0.
    EXPECT_EQ(a->getChildAt(2), one);
    EXPECT_EQ(a->getChildIndex(two.get()), 0);

    b->addChild(two);  // from another parent: leaves the old one
    EXPECT_EQ(a->numChildren(), 2u);
    EXPECT_EQ(two->parent(), b.get());
    EXPECT_EQ(a->getChildIndex(two.get()), -1);

    // Handing over the parent's own stored pointer must survive its removal from that list.
    b->addChild(a->children()[0]);
    // With two gone, a held three and one, so its element 0 was three. It lands behind two, at
    // index 1 of b.
    EXPECT_EQ(b->getChildAt(1), three);
    EXPECT_EQ(three->parent(), b.get());
}

TEST(ContainerTest, AddChildAtAndSetChildIndexClampAndMove) {
    auto c = std::make_shared<Container>();
    auto p = named("p"), q = named("q"), r = named("r");
    c->addChildAt(p, 5);  // clamped to the end
    c->addChildAt(q, 0);
    c->addChildAt(r, 1);
    // The list grows as p, then q p, then q r p: an insertion pushes later children up and
    // replaces none.
    EXPECT_EQ(c->getChildAt(0), q);
    EXPECT_EQ(c->getChildAt(1), r);
    EXPECT_EQ(c->getChildAt(2), p);

    c->addChildAt(p, 0);  // present: moves to that index
    EXPECT_EQ(c->getChildAt(0), p);
    EXPECT_EQ(c->numChildren(), 3u);

    // An index past the end means the last place, which turns p q r into q r p.
    c->setChildIndex(p.get(), 99);
    EXPECT_EQ(c->getChildAt(2), p);
    // The temporary container lives until the end of the full statement, so the raw pointer is
    // valid for the whole call.
    c->setChildIndex(named("stranger").get(), 0);  // not a child: nothing
    EXPECT_EQ(c->getChildAt(0), q);
}

TEST(ContainerTest, RemovalIgnoresStrangersAndClearsParents) {
    auto c = std::make_shared<Container>();
    auto other = std::make_shared<Container>();
    // The vector keeps its own reference to each child, so parent() can still be read after the
    // container has let go.
    auto kids = std::vector{named("0"), named("1"), named("2"), named("3"), named("4")};
    for (auto& k : kids) c->addChild(k);
    auto foreign = named("foreign");
    other->addChild(foreign);

    c->removeChild(foreign.get());
    c->removeChild(nullptr);
    c->removeChildAt(17);
    EXPECT_EQ(c->numChildren(), 5u);
    EXPECT_EQ(foreign->parent(), other.get());

    // The end index is exclusive: 1 and 2 leave, and 3 slides down to index 1.
    c->removeChildren(1, 3);
    ASSERT_EQ(c->numChildren(), 3u);
    EXPECT_EQ(c->getChildAt(1)->name, "3");
    EXPECT_EQ(kids[1]->parent(), nullptr);
    EXPECT_EQ(kids[2]->parent(), nullptr);

    // Children 0, 3 and 4 are left at this point, so only 4 goes.
    c->removeChildren(2);  // from an index to the end
    EXPECT_EQ(c->numChildren(), 2u);
    kids[0]->removeFromParent();
    EXPECT_EQ(c->getChildAt(0)->name, "3");
    EXPECT_EQ(kids[0]->parent(), nullptr);

    c.reset();  // a dying parent lets go of its children
    EXPECT_EQ(kids[3]->parent(), nullptr);
}

TEST(ContainerTest, ContainsNamesAndLoops) {
    auto root = named("root");
    auto mid = named("mid");
    auto leaf = named("leaf");
    root->addChild(mid);
    mid->addChild(leaf);
    mid->addChild(named("leaf"));  // a second of that name: the first wins

    // An object contains itself and its descendants at any depth, but not its ancestors.
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_TRUE(root->contains(leaf.get()));
    EXPECT_FALSE(mid->contains(root.get()));
    EXPECT_EQ(mid->getChildByName("leaf"), leaf);
    EXPECT_EQ(root->getChildByName("leaf"), nullptr);  // direct children only

    // An ancestor can't become a descendant, and nothing is its own child.
    leaf->addChild(root);
    mid->addChild(mid);
    // Both refused calls must leave the existing links alone: mid is still under root, not
    // detached by the attempt to add it to itself.
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(mid->parent(), root.get());
    EXPECT_EQ(leaf->numChildren(), 0u);
}

TEST(DisplayObjectTest, StageIsFoundOnlyUnderAStage) {
    Stage stage(100, 100);
    auto c = named("c");
    auto leaf = box(0, 0, 1, 1);
    c->addChild(leaf);
    // The leaf has a parent here, but the top of its chain is a plain container, so there is no
    // stage to find.
    EXPECT_EQ(leaf->stage(), nullptr);
    stage.addChild(c);
    EXPECT_EQ(leaf->stage(), &stage);
    EXPECT_EQ(stage.stage(), &stage);
}

TEST(DisplayObjectTest, BoundsIncludeInvisibleChildrenAndScale) {
    auto c = std::make_shared<Container>();
    auto seen = box(10, 10, 20, 10);
    auto hidden = box(0, 0, 5, 5);
    hidden->visible = false;
    hidden->x = -20;
    hidden->scaleX = 2;
    c->addChild(seen);
    c->addChild(hidden);
    c->addChild(std::make_shared<Container>());  // empty: adds nothing, not even its origin

    // The first box covers x 10 to 30 and y 10 to 20. The hidden one covers x -20 to -10, its
    // width of 5 doubled by the scale, and y 0 to 5. The union is x -20 to 30 and y 0 to 20. The
    // container's own scale is left out here and enters only through width() and height(): 50 *
    // 0.5 = 25 and 20 * 2 = 40.
    expectRect(c->contentBounds(), -20, 0, 50, 20);
    c->scaleX = 0.5;
    c->scaleY = 2;
    EXPECT_DOUBLE_EQ(c->width(), 25);
    EXPECT_DOUBLE_EQ(c->height(), 40);

    // A mirrored child still has a positive size.
    auto mirrored = box(0, 0, 10, 4);
    mirrored->scaleX = -1;
    EXPECT_DOUBLE_EQ(mirrored->width(), 10);
    expectRect(mirrored->localMatrix().apply(mirrored->localBounds()), -10, 0, 10, 4);
}

TEST(DisplayObjectTest, SettingSizeScalesTheContent) {
    // One row holds the size drawn, the size asked for and the scales expected from it. A contentW
    // of 0 means nothing is drawn.
    struct Case {
        const char* what;
        double contentW, contentH;
        double setW, setH;
        double scaleX, scaleY;
    };
    const Case cases[] = {
        {.what = "stretch", .contentW = 20, .contentH = 10, .setW = 60, .setH = 5, .scaleX = 3, .scaleY = 0.5},
        {.what = "zero size", .contentW = 20, .contentH = 10, .setW = 0, .setH = 0, .scaleX = 0, .scaleY = 0},
        {.what = "no content", .contentW = 0, .contentH = 0, .setW = 60, .setH = 5, .scaleX = 1, .scaleY = 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = std::make_shared<Shape>();
        if (c.contentW > 0) {
            s->graphics.beginFill(0);
            // The offset of 5 shows that size is the extent of the content, not its distance from
            // the origin: a width of 60 over 20 gives scale 3, where measuring up to the right
            // edge at 25 would give 2.4.
            s->graphics.drawRect(5, 5, c.contentW, c.contentH);
        }
        s->setWidth(c.setW);
        s->setHeight(c.setH);
        EXPECT_DOUBLE_EQ(s->scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(s->scaleY, c.scaleY);
        // Empty content has no extent to divide by, so its scale stays at 1 and the requested
        // width is not expected back.
        if (c.contentW > 0) {
            EXPECT_DOUBLE_EQ(s->width(), c.setW);
        }
    }

    // A container's width is the scaled union of its children, invisible ones included.
    auto c = std::make_shared<Container>();
    auto hidden = box(0, 0, 40, 30);
    hidden->visible = false;
    c->addChild(hidden);
    c->setWidth(20);
    EXPECT_DOUBLE_EQ(c->scaleX, 0.5);
}

TEST(DisplayObjectTest, ScrollRectShiftsContentAndBounds) {
    Stage stage(200, 200);
    auto holder = std::make_shared<Container>();
    holder->x = 50;
    holder->y = 40;
    // The scroll rectangle's corner is the content point shown at the holder's origin, so content
    // moves by (-30, +16), and its size replaces the children's extent as the holder's bounds.
    holder->scrollRect = Rect{30, -16, 100, 60};
    auto icon = box(0, 0, 10, 10);
    icon->x = 40;
    holder->addChild(icon);
    stage.addChild(holder);

    expectRect(holder->localBounds(), 0, 0, 100, 60);
    EXPECT_DOUBLE_EQ(holder->width(), 100);
    expectRect(holder->getBounds(nullptr), 50, 40, 100, 60);
    // The icon at content x 40 shows 10 units into the view, 16 lower.
    expectRect(icon->getBounds(nullptr), 60, 56, 10, 10);
    // In the holder's units the icon is at 40 - 30 = 10 and 0 + 16 = 16. Adding the holder's
    // position (50, 40) gives the global (60, 56).
    expectRect(icon->getBounds(holder.get()), 10, 16, 10, 10);
    // The way back undoes the same steps: 65 - 50 + 30 - 40 = 5 across and 61 - 40 - 16 - 0 = 5
    // down.
    const Point back = icon->globalToLocal({65, 61});
    EXPECT_DOUBLE_EQ(back.x, 5);
    EXPECT_DOUBLE_EQ(back.y, 5);
}

TEST(DisplayObjectTest, MouseIsReadInTheObjectsUnits) {
    Stage stage(400, 300);
    auto view = std::make_shared<Container>();
    view->x = 100;
    view->scaleX = view->scaleY = 2;
    stage.addChild(view);
    stage.pointerMove(140, 60);
    // The view's offset is removed before its scale: (140 - 100) / 2 = 20 and (60 - 0) / 2 = 30.
    EXPECT_DOUBLE_EQ(view->mouseX(), 20);
    EXPECT_DOUBLE_EQ(view->mouseY(), 30);
    stage.pointerMove(100, 0);  // every move is seen, no press needed
    EXPECT_DOUBLE_EQ(view->mouseX(), 0);
    view->x = 80;  // and the object's own moves too
    // The pointer still rests at 100, so the position is worked out from the current transform on
    // reading: (100 - 80) / 2 = 10.
    EXPECT_DOUBLE_EQ(view->mouseX(), 10);
}

TEST(DisplayObjectTest, BitmapBoundsFollowItsData) {
    auto data = std::make_shared<BitmapData>(12, 7);
    Bitmap bitmap(data);
    expectRect(bitmap.contentBounds(), 0, 0, 12, 7);
    // The bitmap shares this data object, so disposing of it empties the bounds without any call
    // on the bitmap.
    data->dispose();
    expectRect(bitmap.contentBounds(), 0, 0, 0, 0);
    Bitmap none;
    EXPECT_DOUBLE_EQ(none.width(), 0);
}

class ClipTest : public ::testing::Test {
protected:
    // The dispatcher outlives each test, so it is emptied before and after. A clip left registered
    // would otherwise advance in another test's dispatch and upset the count of registrations.
    void SetUp() override { frames().clear(); }
    void TearDown() override { frames().clear(); }
};

TEST_F(ClipTest, FramesShowTheirObjectsAndKeepSharedOnes) {
    auto clip = std::make_shared<Clip>();
    auto shared = named("label");
    auto a = named("a"), b = named("b");
    // Frames are numbered from 1, and 0 means there are none yet. The first frame added becomes
    // current and shows its objects at once.
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->addFrame({a, shared});
    clip->addFrame({shared, b});
    clip->addFrame({});
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->getChildAt(0), a);

    auto extra = named("added by code");
    clip->addChild(extra);
    // The changed x shows that the object common to both frames is carried over as it is, not
    // reset or rebuilt.
    shared->x = 7;
    clip->gotoAndStop(2);
    ASSERT_EQ(clip->numChildren(), 3u);
    EXPECT_EQ(clip->getChildAt(0), shared);
    EXPECT_EQ(clip->getChildAt(1), b);
    EXPECT_EQ(clip->getChildAt(2), extra);  // stays above the frame's objects
    EXPECT_EQ(clip->getChildByName("label")->x, 7);
    EXPECT_EQ(a->parent(), nullptr);

    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 3);
    // Frame 3 has no objects, so only the child added by code is left.
    EXPECT_EQ(clip->numChildren(), 1u);
    clip->gotoAndStop(-4);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->nextFrame();
    clip->nextFrame();
    clip->nextFrame();  // stops at the last
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(ClipTest, PlayingAdvancesPerFrameWrapsAndStops) {
    auto clip = std::make_shared<Clip>();
    for (int i = 0; i < 3; ++i) clip->addFrame({named(std::to_string(i))});
    // Going to frame 2 shows it at once and registers the clip. The first dispatch then moves on
    // to 3, and the next wraps to 1.
    clip->gotoAndPlay(2);
    EXPECT_TRUE(frames().has(clip.get()));
    int seen[4] = {};
    for (int& s : seen) {
        frames().dispatch();
        s = clip->currentFrame();
    }
    EXPECT_EQ(seen[0], 3);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], 2);
    EXPECT_EQ(seen[3], 3);

    clip->play();  // playing already: still one registration
    EXPECT_EQ(frames().size(), 1u);
    clip->gotoAndStop(1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(frames().has(clip.get()));
    frames().dispatch();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(ClipTest, APlayingClipIsFreedAndUnregistersWhenDropped) {
    auto clip = std::make_shared<Clip>();
    clip->addFrame({});
    clip->addFrame({});
    clip->play();
    // The address is kept only as a key to look up and is never dereferenced, as the clip is gone
    // by then.
    const void* key = clip.get();
    WeakPtr<Clip> weak = clip;
    clip.reset();
    EXPECT_TRUE(weak.expired());  // its own registration does not keep it alive
    EXPECT_FALSE(frames().has(key));
    // A dispatch after the clip's death must not call into the freed object.
    frames().dispatch();
}
