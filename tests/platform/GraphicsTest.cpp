/*
 * Checks recorded vector drawing: each draw call stores a shape together with the fill and outline
 * in force at that moment, and bounds and hit tests are worked out from those stored commands.
 * Style calls therefore affect only what is drawn after them, and their order matters throughout.
 */
#include <gtest/gtest.h>

#include "platform/Graphics.h"

using namespace pf;

TEST(GraphicsTest, CommandsRecordTheStyleInForce) {
    Graphics g;
    g.beginFill(0x112233, 0.5);
    g.lineStyle(2, 0x445566);
    // A width of -4 from x 10 becomes x 6 with width 4, covering the same area.
    g.drawRect(10, 10, -4, 6);  // negative sizes are turned round
    g.endFill();
    g.lineStyle(0);
    g.beginGradientFill({{.rgb = 0, .alpha = 0.4, .ratio = 50}, {.rgb = 0, .alpha = 0, .ratio = 255}}, 1.5, {0, 0, 5, 5});
    g.drawRoundRect(0, 0, 20, 10, 6, 6);
    ASSERT_EQ(g.commands().size(), 2u);
    const auto& a = g.commands()[0];
    EXPECT_TRUE(a.filled);
    EXPECT_EQ(a.fillRgb, 0x112233u);
    EXPECT_EQ(a.fillAlpha, 0.5);
    EXPECT_EQ(a.lineThickness, 2);
    EXPECT_EQ(a.rect.x, 6);
    EXPECT_EQ(a.rect.width, 4);
    EXPECT_TRUE(a.gradient.empty());
    const auto& b = g.commands()[1];
    EXPECT_EQ(b.kind, Graphics::ShapeKind::RoundRect);
    EXPECT_EQ(b.lineThickness, 0);
    EXPECT_EQ(b.gradient.size(), 2u);
    EXPECT_EQ(b.gradientAngle, 1.5);

    const auto v = g.version();
    g.clear();
    EXPECT_TRUE(g.commands().empty());
    EXPECT_GT(g.version(), v);
    // The gradient fill was never ended, so an unfilled rectangle here shows that clear resets the
    // style as well as the list.
    g.drawRect(0, 0, 1, 1);  // after clear no fill is in force
    EXPECT_FALSE(g.commands()[0].filled);
}

TEST(GraphicsTest, BoundsAddHalfTheOutlineOnEachSide) {
    Graphics g;
    EXPECT_TRUE(g.bounds().isEmpty());
    g.beginFill(0);
    g.drawRect(10, 20, 30, 40);
    g.lineStyle(4);
    g.drawCircle(0, 0, 5);
    // The circle reaches 5 + 4 / 2 = 7 from its centre, which gives -7. The rectangle was drawn
    // before the line style was set, so it ends at exactly 40 and 60, not 42 and 62.
    const Rect r = g.bounds();
    EXPECT_DOUBLE_EQ(r.x, -7);
    EXPECT_DOUBLE_EQ(r.y, -7);
    EXPECT_DOUBLE_EQ(r.right(), 40);
    EXPECT_DOUBLE_EQ(r.bottom(), 60);
}

TEST(GraphicsTest, HitTestFollowsFillsAndOutlines) {
    Graphics g;
    g.beginFill(0, 0);  // invisible fill: still a touch area
    g.drawEllipse(0, 0, 40, 20);
    g.endFill();
    g.lineStyle(2);
    g.drawRect(100, 0, 20, 20);  // an outline only: its inside is empty
    g.lineStyle(0);
    g.beginFill(0);
    g.drawRoundRect(200, 0, 40, 40, 20, 20);

    struct Case {
        const char* where;
        Point p;
        bool hit;
    };
    // The point (1, 1) misses the ellipse because (19/20)² + (9/10)² is about 1.71, above 1. The
    // outline of thickness 2 at x 100 covers 99 to 101, so 100.5 hits and 98.5 misses.
    const Case cases[] = {
        {.where = "ellipse centre", .p = {20, 10}, .hit = true},
        {.where = "ellipse's bounding corner", .p = {1, 1}, .hit = false},
        {.where = "on the outline", .p = {100.5, 10}, .hit = true},
        {.where = "just outside the outline", .p = {98.5, 10}, .hit = false},
        {.where = "inside an unfilled outline", .p = {110, 10}, .hit = false},
        {.where = "round rect middle", .p = {220, 20}, .hit = true},
        {.where = "round rect cut corner", .p = {201, 1}, .hit = false},
        {.where = "round rect edge between corners", .p = {220, 0.5}, .hit = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(g.hitTest(c.p), c.hit);
    }
}
