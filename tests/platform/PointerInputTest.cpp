#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

using namespace pf;

namespace {

Ptr<Shape> box(double x, double y, double w, double h, double alpha = 1.0) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0x00FF00, alpha);
    s->graphics.drawRect(x, y, w, h);
    return s;
}

// A stage with a log of every pointer event heard by the objects that were wired to it.
class PointerInputTest : public ::testing::Test {
protected:
    Stage stage{550, 400};
    std::vector<std::string> log;

    void listen(DisplayObject& o, const std::string& who) {
        for (auto [type, word] : {std::pair{PointerEventType::Press, "press"}, std::pair{PointerEventType::Release, "release"},
                                  std::pair{PointerEventType::Click, "click"}}) {
            std::string entry = word + std::string(" ") + who;
            o.addEventListener(type, [this, entry](PointerEvent&) { log.push_back(entry); });
        }
    }
    void tap(double x, double y) {
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
    }
};

}  // namespace

TEST_F(PointerInputTest, TopmostVisibleObjectIsTheTarget) {
    auto below = box(0, 0, 100, 100);
    auto above = box(50, 50, 100, 100);
    auto hidden = box(0, 0, 200, 200);
    hidden->visible = false;
    stage.addChild(below);
    stage.addChild(above);
    stage.addChild(hidden);

    EXPECT_EQ(stage.hitTarget(75, 75), above.get());
    EXPECT_EQ(stage.hitTarget(25, 25), below.get());
    EXPECT_EQ(stage.hitTarget(180, 180), &stage);  // only the invisible one lies there

    // An invisible container hides its whole subtree, however visible the children.
    auto group = std::make_shared<Container>();
    group->addChild(box(0, 0, 300, 300));
    group->visible = false;
    stage.addChild(group);
    EXPECT_EQ(stage.hitTarget(25, 25), below.get());
}

TEST_F(PointerInputTest, ShapesAndBitmapsAreHitByTheirGeometry) {
    auto ring = std::make_shared<Shape>();
    ring->graphics.beginFill(0, 0);  // a transparent touch area still catches taps
    ring->graphics.drawEllipse(0, 0, 100, 100);
    auto picture = std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 10));
    picture->x = 200;
    picture->scaleX = 2;
    stage.addChild(ring);
    stage.addChild(picture);

    struct Case {
        double x, y;
        DisplayObject* target;
    };
    const Case cases[] = {
        {.x = 50, .y = 50, .target = ring.get()},
        {.x = 5, .y = 5, .target = &stage},  // inside the bounds, outside the ellipse
        {.x = 239, .y = 9, .target = picture.get()},
        {.x = 241, .y = 5, .target = &stage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(stage.hitTarget(c.x, c.y), c.target);
    }
}

TEST_F(PointerInputTest, HitAreaDecidesWhereAButtonIsHit) {
    // The toolkit's button: pictures and label transparent to taps, a larger invisible
    // touch rectangle as the hit area.
    auto button = std::make_shared<Container>();
    button->x = 100;
    button->y = 100;
    auto art = box(0, 0, 60, 30);
    art->mouseEnabled = false;
    auto touch = box(-15, -15, 90, 60, 0.0);
    touch->visible = false;
    button->addChild(art);
    button->addChild(touch);
    button->hitArea = touch;
    stage.addChild(button);

    EXPECT_EQ(stage.hitTarget(130, 115), button.get());
    EXPECT_EQ(stage.hitTarget(88, 88), button.get());  // on the margin, outside the art
    EXPECT_EQ(stage.hitTarget(84, 115), &stage);
    EXPECT_DOUBLE_EQ(button->width(), 90);  // the touch rectangle counts in the size

    // A hit area off the display is placed as if it were the object's child.
    auto catcher = std::make_shared<Container>();
    catcher->x = 300;
    catcher->hitArea = box(0, 0, 50, 50);
    stage.addChild(catcher);
    EXPECT_EQ(stage.hitTarget(320, 20), catcher.get());
    EXPECT_EQ(stage.hitTarget(360, 20), &stage);

    // Content outside the hit area does not count.
    auto leaf = box(0, 0, 100, 100);
    leaf->y = 300;
    leaf->hitArea = box(0, 0, 10, 10);
    stage.addChild(leaf);
    EXPECT_EQ(stage.hitTarget(5, 305), leaf.get());
    EXPECT_EQ(stage.hitTarget(50, 350), &stage);
}

TEST_F(PointerInputTest, ScrollRectCutsHitsOutsideTheView) {
    auto list = std::make_shared<Container>();
    list->x = 100;
    list->scrollRect = Rect{70, 0, 140, 100};
    auto first = box(10, 3, 42, 42);    // scrolled out to the left
    auto second = box(80, 3, 42, 42);   // shows at 10..52
    auto fourth = box(220, 3, 42, 42);  // shows at 150.., beyond the view's 140
    list->addChild(first);
    list->addChild(second);
    list->addChild(fourth);
    stage.addChild(list);

    EXPECT_EQ(stage.hitTarget(100 + 20, 20), second.get());
    EXPECT_EQ(stage.hitTarget(100 + 150, 20), &stage);
    EXPECT_EQ(stage.hitTarget(100 - 40, 20), &stage);
    EXPECT_FALSE(list->hitTestLocal({150, 20}));
}

TEST_F(PointerInputTest, MouseEnabledAndMouseChildrenSwitches) {
    auto ground = box(0, 0, 550, 400);  // the map below every layer
    auto layer = std::make_shared<Container>();
    layer->mouseEnabled = false;  // the layer itself lets taps through
    auto bar = box(0, 0, 550, 40);
    bar->mouseEnabled = false;
    auto window = std::make_shared<Container>();
    window->y = 100;
    auto frame = box(0, 0, 200, 100);
    frame->mouseEnabled = false;
    auto inner = box(10, 10, 20, 20);
    window->addChild(frame);
    window->addChild(inner);
    layer->addChild(bar);
    layer->addChild(window);
    stage.addChild(ground);
    stage.addChild(layer);

    struct Case {
        const char* where;
        double x, y;
        DisplayObject* target;
    };
    const Case cases[] = {
        {.where = "through the bar to the map", .x = 10, .y = 10, .target = ground.get()},
        {.where = "between windows to the map", .x = 300, .y = 300, .target = ground.get()},
        {.where = "a disabled child gives the hit to its parent", .x = 100, .y = 150, .target = window.get()},
        {.where = "an enabled child takes it", .x = 15, .y = 115, .target = inner.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(stage.hitTarget(c.x, c.y), c.target);
    }

    window->mouseChildren = false;  // the window takes hits of any descendant
    EXPECT_EQ(stage.hitTarget(15, 115), window.get());
    window->mouseEnabled = false;  // and now nothing in it is a target
    EXPECT_EQ(stage.hitTarget(15, 115), ground.get());
}

TEST_F(PointerInputTest, EventsBubbleWithLocalCoordinatesUntilStopped) {
    auto outer = std::make_shared<Container>();
    outer->x = 100;
    outer->scaleX = outer->scaleY = 2;
    auto inner = box(0, 0, 50, 50);
    inner->x = 10;
    outer->addChild(inner);
    stage.addChild(outer);

    std::vector<std::string> seen;
    auto record = [&seen](const std::string& who) {
        return [&seen, who](PointerEvent& e) {
            seen.push_back(who + " " + std::to_string(static_cast<int>(e.localX)) + "," +
                           std::to_string(static_cast<int>(e.localY)));
            EXPECT_EQ(e.currentTarget->name, who);
        };
    };
    inner->name = "inner";
    outer->name = "outer";
    stage.name = "stage";
    inner->addEventListener(PointerEventType::Press, record("inner"));
    outer->addEventListener(PointerEventType::Press, record("outer"));
    stage.addEventListener(PointerEventType::Press, record("stage"));

    stage.pointerDown(140, 20);
    stage.pointerUp(140, 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"inner 10,10", "outer 20,10", "stage 140,20"}));

    seen.clear();
    outer->addEventListener(PointerEventType::Press, [](PointerEvent& e) { e.stopPropagation(); });
    stage.pointerDown(140, 20);
    EXPECT_EQ(seen, (std::vector<std::string>{"inner 10,10", "outer 20,10"}));
}

TEST_F(PointerInputTest, ReleaseReachesTheStageBeforeItsClick) {
    auto button = box(0, 0, 50, 50);
    stage.addChild(button);
    listen(*button, "button");
    listen(stage, "stage");
    tap(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"press button", "press stage", "release button", "release stage", "click button",
                                             "click stage"}));
}

TEST_F(PointerInputTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
    auto a = box(0, 0, 50, 50);
    auto b = box(100, 0, 50, 50);
    stage.addChild(a);
    stage.addChild(b);
    int clicksA = 0;
    int releases = 0;
    a->addEventListener(PointerEventType::Click, [&](PointerEvent&) { ++clicksA; });
    stage.addEventListener(PointerEventType::Release, [&](PointerEvent&) { ++releases; });

    stage.pointerDown(10, 10);  // press on a, drag off, lift on b
    stage.pointerMove(120, 10);
    stage.pointerUp(120, 10);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(releases, 1);  // the stage-wide release still comes

    stage.pointerDown(120, 10);  // press on b, lift on a
    stage.pointerUp(10, 10);
    EXPECT_EQ(clicksA, 0);

    stage.pointerUp(10, 10);  // a release with no press before it
    EXPECT_EQ(clicksA, 0);

    tap(10, 10);
    EXPECT_EQ(clicksA, 1);

    // The pressed object is gone by the release: nothing to click, and no dangling target.
    auto c = box(200, 0, 50, 50);
    bool clickedC = false;
    c->addEventListener(PointerEventType::Click, [&](PointerEvent&) { clickedC = true; });
    stage.addChild(c);
    stage.pointerDown(210, 10);
    stage.removeChild(c.get());
    c.reset();
    stage.pointerUp(210, 10);
    EXPECT_FALSE(clickedC);
}

TEST_F(PointerInputTest, HandlersMayRemoveListenersAndObjects) {
    auto window = std::make_shared<Container>();
    auto ok = box(0, 0, 50, 50);
    window->addChild(ok);
    stage.addChild(window);
    WeakPtr<Shape> weakOk = ok;

    // The stage-wide release listener removes itself, as a button's release does.
    ListenerId once = 0;
    int releases = 0;
    once = stage.addEventListener(PointerEventType::Release, [&](PointerEvent&) {
        ++releases;
        stage.removeEventListener(once);
    });
    // The OK button's click takes its own window off the display and drops it.
    bool bubbledToStage = false;
    ok->addEventListener(PointerEventType::Click, [&](PointerEvent&) {
        stage.removeChild(window.get());
        window.reset();
    });
    stage.addEventListener(PointerEventType::Click, [&](PointerEvent&) { bubbledToStage = true; });
    ok.reset();

    tap(10, 10);
    tap(10, 10);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(bubbledToStage);  // the path was fixed before the handlers ran
    EXPECT_TRUE(weakOk.expired());
}

TEST_F(PointerInputTest, ListenerKeysMakeRegistrationsUnique) {
    auto button = box(0, 0, 50, 50);
    stage.addChild(button);
    int yes = 0;
    const int keyA = 0, keyB = 0;
    const ListenerId first = button->addEventListener(
        PointerEventType::Click, [&](PointerEvent&) { ++yes; }, &keyA);
    EXPECT_EQ(button->addEventListener(
                  PointerEventType::Click, [&](PointerEvent&) { ++yes; }, &keyA),
              first);
    button->addEventListener(
        PointerEventType::Press, [](PointerEvent&) {}, &keyA);  // other type: its own
    button->addEventListener(
        PointerEventType::Click, [&](PointerEvent&) { yes += 10; }, &keyB);
    tap(10, 10);
    EXPECT_EQ(yes, 11);

    button->removeEventListenerByKey(PointerEventType::Click, &keyA);
    tap(10, 10);
    EXPECT_EQ(yes, 21);
    EXPECT_TRUE(button->hasEventListener(PointerEventType::Press));
    button->removeEventListenerByKey(PointerEventType::Press, &keyA);
    EXPECT_FALSE(button->hasEventListener(PointerEventType::Press));
}

TEST_F(PointerInputTest, StageNotificationsAndKeyFocus) {
    std::vector<std::string> heard;
    stage.addResizeListener([&] { heard.push_back("resize " + std::to_string(stage.stageWidth())); });
    stage.addActivateListener([&] { heard.push_back("activate"); });
    stage.addDeactivateListener([&] { heard.push_back("deactivate"); });
    ListenerId keys = stage.addKeyListener([&](KeyEvent& k) { heard.push_back("key " + std::to_string(k.keyCode)); });

    stage.resize(800, 600);
    stage.deactivate();
    stage.activate();
    stage.keyDown(KeyCode::M);
    auto field = box(0, 0, 1, 1);
    stage.setFocus(field.get());
    stage.keyDown(KeyCode::M);  // a focused object keeps keys from the stage
    stage.setFocus(&stage);
    stage.keyDown(KeyCode::BACK);
    stage.removeListener(keys);
    stage.keyDown(KeyCode::M);
    EXPECT_EQ(heard, (std::vector<std::string>{"resize 800", "deactivate", "activate", "key 77", "key 16777238"}));
    EXPECT_EQ(stage.stageHeight(), 600);
}
