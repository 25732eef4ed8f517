#include <gtest/gtest.h>

#include "core/GameItems.h"
#include "dungeon/ChestContent.h"
#include "dungeon/MapObject.h"
#include "dungeon/WalkingFixture.h"
#include "platform/Tweener.h"
#include "windows/TreasureWindow.h"

namespace {

using hdtest::Cell;

// Layout 1: the hero starts at (5, 8) facing up, a monster on his left at (4, 8), the stairs
// at (2, 6), a wall at (3, 6), chests at (1, 6) and (8, 8).
constexpr int LAYOUT = 1;
constexpr Cell START{5, 8};
constexpr Cell MONSTER{4, 8};
constexpr Cell STAIRS{2, 6};
constexpr Cell OPEN{6, 8};
constexpr Cell BELOW{6, 9};

class DungeonView : public hdtest::WalkingFixture {
protected:
    void SetUp() override {
        loadLayout(LAYOUT);
        openQuestLayer();
    }

    // A press straight on the catcher, at a point given in view units.
    void pressAt(double x, double y) {
        pf::PointerEvent event{.type = pf::PointerEventType::Press, .localX = x, .localY = y};
        view().touchDown(event);
    }

    pf::Point spriteCornerOnLogicalStage() { return global::game_stage->globalToLocal(hero().hero->localToGlobal({0, 0})); }

    // A window over the view: presses and releases there never reach the catcher.
    Ptr<pf::Shape> coverWithWindow() {
        auto window = std::make_shared<pf::Shape>();
        window->graphics.beginFill(0x886644, 1);
        window->graphics.drawRect(0, 0, 120, 80);
        window->graphics.endFill();
        global::windows->addChild(window);
        return window;
    }
};

TEST_F(DungeonView, HoldsItsSevenChildrenInOrderUnderPassingEffects) {
    const Ptr<pf::DisplayObject> expected[] = {global::new_floor,        view().flashHolder, global::new_floor_objects,
                                               view().flashHolderStairs, global::hero,       global::new_floor_tops,
                                               view().touchGrabber};
    ASSERT_EQ(view().numChildren(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(view().getChildAt(i), expected[i]) << "child " << i;
    EXPECT_FALSE(view().flashHolder->visible);
    EXPECT_FALSE(view().flashHolderStairs->visible);

    // A descent swaps the layers; an effect showing on the view stays above them.
    auto effect = std::make_shared<pf::Container>();
    view().addChild(effect);
    view().removeOldStuff();
    EXPECT_EQ(view().numChildren(), 1u);
    global::new_floor = std::make_shared<Tileset>();
    global::new_floor_objects = std::make_shared<Tileset>();
    global::new_floor_tops = std::make_shared<Tileset>();
    view().addNewStuff();
    ASSERT_EQ(view().numChildren(), 8u);
    EXPECT_EQ(view().getChildAt(0), global::new_floor);
    EXPECT_EQ(view().getChildAt(2), global::new_floor_objects);
    EXPECT_EQ(view().getChildAt(5), global::new_floor_tops);
    EXPECT_EQ(view().getChildAt(6), view().touchGrabber);
    EXPECT_EQ(view().getChildAt(7), effect);
}

TEST_F(DungeonView, TheCameraKeepsTheHerosSpriteCornerInPlaceAtEveryZoom) {
    for (const Cell cell : {START, Cell{1, 1}, Cell{9, 9}}) {
        hero().correctPosition(cell.x + 1, cell.y + 1);
        for (double zoom = 0.75; zoom <= 1.75; zoom += 0.25) {
            view().scaleX = view().scaleY = zoom;
            view().updatePosition();
            const pf::Point corner = spriteCornerOnLogicalStage();
            EXPECT_NEAR(corner.x, 257.5, 1e-9) << "zoom " << zoom;
            EXPECT_NEAR(corner.y, 182.5, 1e-9) << "zoom " << zoom;
        }
    }
}

TEST_F(DungeonView, APressLightsAnOpenCellAndRefusesEverythingElse) {
    struct Case {
        const char* what;
        double x, y;  // view units
        bool accepted;
        bool stairs;
    };
    const Case cases[] = {
        {.what = "open floor", .x = 35 * 6 + 1, .y = 35 * 8 + 26 + 34, .accepted = true, .stairs = false},
        {.what = "a monster", .x = 35 * 4 + 17, .y = 35 * 8 + 26 + 17, .accepted = true, .stairs = false},
        {.what = "the stairs", .x = 35 * 2 + 17, .y = 35 * 6 + 26 + 17, .accepted = true, .stairs = true},
        {.what = "a wall", .x = 35 * 3 + 17, .y = 35 * 6 + 26 + 17, .accepted = false, .stairs = false},
        {.what = "the border column", .x = 17, .y = 35 * 4 + 26 + 17, .accepted = false, .stairs = false},
        {.what = "above the first row", .x = 35 * 4 + 17, .y = 10, .accepted = false, .stairs = false},
        // Right of the grid: column 12 of row 5 would read as row 6's open column 1.
        {.what = "right of the grid", .x = 35 * 12 + 17, .y = 35 * 5 + 26 + 17, .accepted = false, .stairs = false},
        {.what = "far right", .x = 549, .y = 35 * 4 + 26 + 17, .accepted = false, .stairs = false},
    };
    for (const Case& c : cases) {
        view().touching = false;
        view().flashHolder->visible = view().flashHolderStairs->visible = false;
        pressAt(c.x, c.y);
        EXPECT_EQ(view().touching, c.accepted) << c.what;
        EXPECT_EQ(view().flashHolderStairs->visible, c.accepted && c.stairs) << c.what;
        EXPECT_EQ(view().flashHolder->visible, c.accepted && !c.stairs) << c.what;
        if (!c.accepted) continue;
        const auto& light = c.stairs ? view().flashHolderStairs : view().flashHolder;
        EXPECT_EQ(light->x, 35 * view().target.x) << c.what;
        EXPECT_EQ(light->y, 35 * view().target.y + 26) << c.what;
        EXPECT_EQ(light->alpha, 1) << c.what;
    }
}

TEST_F(DungeonView, PressesAreRefusedWhileTheHeroIsHeldOrAFightRuns) {
    hero().freeze_movement.take(this);
    pressCell(OPEN);
    EXPECT_FALSE(view().touching);
    hero().freeze_movement.release(this);
    global::battle = true;
    pressCell(OPEN);
    EXPECT_FALSE(view().touching);
    global::battle = false;
    pressCell(OPEN);
    EXPECT_TRUE(view().touching);
}

TEST_F(DungeonView, ATapSearchesOnTheNextFrameAndWalksTheFoundPath) {
    tapCell(OPEN);
    EXPECT_TRUE(view().findingPath);
    EXPECT_EQ(view().flashHolder->alpha, 1);
    game.frames(1);
    EXPECT_FALSE(view().findingPath);
    EXPECT_TRUE(hero().walk.following());
    EXPECT_EQ(view().path, (FloorHolder::Path{OPEN}));
    // The highlight fades out over six frames once released.
    game.frames(5);
    EXPECT_EQ(view().flashHolder->alpha, 0);
}

TEST_F(DungeonView, ATapWalksToThePressedCellWhereverTheFingerIsReleased) {
    pressCell(OPEN);
    releaseCell(BELOW);
    game.frames(1);
    ASSERT_FALSE(view().path.empty());
    EXPECT_EQ(view().path.back(), OPEN);
}

TEST_F(DungeonView, HeldNineteenFramesWalksTwentyLooksAtTheCell) {
    const pf::Point monster = cellOnStage(MONSTER);
    game.hold(monster.x, monster.y, FloorHolder::HOLD_TIME - 1);
    EXPECT_TRUE(view().findingPath);
    EXPECT_FALSE(global::statusObject);

    view().findingPath = false;
    game.hold(monster.x, monster.y, FloorHolder::HOLD_TIME);
    EXPECT_TRUE(view().infoActivated);
    EXPECT_EQ(global::statusObject, global::floor_objects[MONSTER.x][MONSTER.y]);
    EXPECT_FALSE(view().findingPath);

    // Nothing to look at on an empty cell or the stairs: the panel's object is cleared.
    for (const Cell cell : {OPEN, STAIRS}) {
        const pf::Point p = cellOnStage(cell);
        game.hold(p.x, p.y, FloorHolder::HOLD_TIME);
        EXPECT_FALSE(global::statusObject);
    }
}

TEST_F(DungeonView, APressReleasedOverAWindowEndsThere) {
    const auto window = coverWithWindow();
    const pf::Point over = window->localToGlobal({60, 40});
    pressCell(OPEN);
    game.release(over.x, over.y);
    EXPECT_FALSE(view().touching);
    // The press is over, so its highlight goes as after a tap.
    game.frames(FloorHolder::FADE_FRAMES);
    EXPECT_EQ(view().flashHolder->alpha, 0);
    // It never becomes a look-up ...
    game.frames(FloorHolder::HOLD_TIME + 5);
    EXPECT_FALSE(view().infoActivated);
    // ... and a refused press released on the view soon after walks nowhere.
    tapCell({3, 6});
    game.frames(2);
    EXPECT_FALSE(view().findingPath);
    EXPECT_TRUE(view().path.empty());
    EXPECT_EQ(heroCell(), START);
}

TEST_F(DungeonView, ATapOnTheHerosCellEmptiesThePathAndSearchesNothing) {
    hero().walk.follow({OPEN, BELOW});
    tapCell(START);
    EXPECT_FALSE(view().findingPath);
    EXPECT_TRUE(hero().walk.path().empty());
    EXPECT_TRUE(pf::tweens().isTweening(view().flashHolder.get()));
}

// A find must be seen: the map tap right after an opening walks on but leaves the "You found:"
// pop-up to slide in; once it could be read, a map tap closes it.
TEST_F(DungeonView, AMapTapClosesTheFoundPopUpOnlyOnceItCouldBeRead) {
    global::helpWings = true;
    WindowClass& layer = *global::windows;
    layer.showTreasureWindow({.item = global::game_items->find(ITEM_WEAPON, 2)});
    game.frames(1);
    tapCell(OPEN);
    game.frames(12);
    EXPECT_TRUE(hero().walk.following() || heroCell() == OPEN);
    EXPECT_DOUBLE_EQ(layer.treasureWindow->y, 5);
    EXPECT_GT(layer.treasureTimeLeft(), 0);
    game.frames(WindowClass::TREASURE_READ_TIME);
    tapCell(START);
    EXPECT_EQ(layer.treasureTimeLeft(), 0);
    game.frames(10);
    EXPECT_DOUBLE_EQ(layer.treasureWindow->y, -200);
}

}  // namespace
