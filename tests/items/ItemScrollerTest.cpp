/*
 * Drives a scrolling item list with simulated touches and stepped frames, then checks its offset,
 * arrows, selection frame, sounds and price labels. The fixture puts the list on the stage and
 * hands it two actions that append to selected and used, so a test reads the outcome of a tap from
 * those vectors. Touch points come from the list's present offset, so an entry can be tapped after
 * scrolling as long as it is in view. Coasting and arrow movement advance with game.frames(),
 * which is why tests count frames exactly. Many tests place the view directly by writing
 * scrollWindow.x and calling keepWithinBounds() after it.
 */
#include "windows/ItemScroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/SoundEffectTable.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/FrameDispatcher.h"
#include "platform/TextField.h"
#include "support/GameHarness.h"
#include "windows/ItemIcon.h"
#include "windows/ItemScrollIcon.h"

namespace {

// The origin lies away from the stage corner, so points left of the list still fall on the stage:
// the left arrow's x of -8 becomes 52.
constexpr double LIST_X = 60;
constexpr double LIST_Y = 100;

// A list on the real game's stage, 420 wide like the inventory's, with recording actions.
class ItemScrollerTest : public ::testing::Test {
protected:
    // Declared before the list, so it is destroyed after it: the list goes while the stage and its
    // dispatcher still exist.
    hdtest::GameHarness game;
    // Both vectors belong to the fixture, not to a list, so they keep their contents when make()
    // replaces the list. A test that counts taps on the new list has to clear them or allow for
    // earlier entries.
    std::vector<Ptr<Item>> selected;
    std::vector<Ptr<Item>> used;
    Ptr<ItemScroller> list;

    // Builds a list and puts it on the stage in place of the former one. The old list is removed
    // first because the stage would otherwise keep it at the same spot, under the new one. Without
    // withUse an empty Action is passed, which is how the list learns that there is no use action.
    void make(int width = 420, bool withUse = true, bool prices = false, bool sellPrices = false) {
        if (list) list->removeFromParent();
        list = std::make_shared<ItemScroller>(
            width, [this](const Ptr<Item>& item) { selected.push_back(item); },
            withUse ? ItemScroller::Action([this](const Ptr<Item>& item) { used.push_back(item); }) : ItemScroller::Action{},
            prices, sellPrices);
        list->x = LIST_X;
        list->y = LIST_Y;
        game.stage().addChild(list);
    }
    void SetUp() override { make(); }

    // Ids start at 1, so index i holds weapon i + 1, and weapons(2)[1] is the weapon shown by
    // entry 1. The catalogue's own pointers are returned, which lets tests compare items by
    // identity across separate calls.
    std::vector<Ptr<Item>> weapons(int count) const {
        std::vector<Ptr<Item>> out;
        for (int id = 1; id <= count; ++id) out.push_back(global::game_items->find(ITEM_WEAPON, id));
        return out;
    }
    // Device point of a point in the list's own units.
    pf::Point at(double x, double y) const { return {LIST_X + x, LIST_Y + y}; }
    // The middle of entry i's picture as it shows now.
    pf::Point entry(int i) const { return at(10 + 70 * i + 21 - list->offset(), 3 + 21); }
    // The point is worked out at the time of the call, so it follows any scrolling. The entry's
    // middle must be inside the view, as the list takes no taps outside it.
    void tapEntry(int i) {
        pf::Point p = entry(i);
        game.tap(p.x, p.y);
    }
    // Counts every play of the click sound that the harness has recorded, across all lists made in
    // the test. Nothing here resets the record, so expected values are running totals.
    int clicks() const {
        const std::string name = findSoundEffect(SE_BUTTON_CLICK)->sound;
        return static_cast<int>(
            std::count_if(game.plays().begin(), game.plays().end(), [&](const auto& p) { return p.name == name; }));
    }
    // Presses at entry 0, moves the finger by dx in steps of `step` a frame, and lets go.
    void drag(double dx, double step) {
        // One frame follows each move, so step is the finger's movement per frame. The distance is
        // rounded up to a whole number of steps, and a dx of 0 skips the loop, which leaves a
        // press and release on one point.
        pf::Point p = entry(0);
        game.press(p.x, p.y);
        double moved = 0;
        while (std::abs(moved) < std::abs(dx)) {
            moved += dx > 0 ? step : -step;
            game.moveTo(p.x + moved, p.y);
            game.frames(1);
        }
        game.release(p.x + moved, p.y);
    }
};

TEST_F(ItemScrollerTest, GeometryAndArrowsFollowTheLengthOfTheList) {
    // Six entries make 6 * 70 = 420, the view's width: a press already starts a drag, but there is
    // nowhere to go and no arrow shows. Seven make 490, which leaves 70 units of travel, so the
    // drag of 100 below ends at 70.
    const struct {
        int entries;
        bool arrowsShown;
        bool pressDrags;
    } cases[] = {
        {.entries = 0, .arrowsShown = false, .pressDrags = false},
        {.entries = 3, .arrowsShown = false, .pressDrags = false},
        {.entries = 6, .arrowsShown = false, .pressDrags = true},  // exactly as wide as the view
        {.entries = 7, .arrowsShown = true, .pressDrags = true},
    };
    for (const auto& c : cases) {
        list->setItems(weapons(c.entries));
        SCOPED_TRACE("entries " + std::to_string(c.entries));
        EXPECT_EQ(list->currentItems.size(), static_cast<std::size_t>(c.entries));
        EXPECT_EQ(list->scrollTotalWidth, 70 * c.entries);
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_DOUBLE_EQ(list->currentItems[i]->x, 10 + 70 * i);
            EXPECT_DOUBLE_EQ(list->currentItems[i]->y, 3);
        }
        EXPECT_FALSE(list->leftArrow->visible) << "at 0 the left arrow hides";
        EXPECT_EQ(list->rightArrow->visible, c.arrowsShown);
        // This x falls in the gap between entry 2, which ends at 192, and entry 3, which starts at
        // 220, so the press lands on no picture.
        pf::Point p = at(200, 50);
        game.press(p.x, p.y);
        EXPECT_EQ(list->dragging(), c.pressDrags);
        game.moveTo(p.x - 100, p.y);
        game.frames(2);
        game.release(p.x - 100, p.y);
        game.frames(40);
        EXPECT_DOUBLE_EQ(list->offset(), c.arrowsShown ? list->maxOffset() : 0) << "only a longer list can move";
        // The cases share one list, and a refill keeps the view where it can, so each case has to
        // hand the next one a view at 0.
        list->scrollWindow.x = 0;
        list->keepWithinBounds();
    }
}

TEST_F(ItemScrollerTest, RefillKeepsTheViewWhereTheNewLengthAllows) {
    list->setItems(weapons(20));
    // Writing scrollWindow.x moves the view without any check. keepWithinBounds() then holds it
    // within the ends and sets the arrows to match. Twenty entries end at 1400 - 420 = 980, so 900
    // stands.
    list->scrollWindow.x = 900;
    list->keepWithinBounds();
    ASSERT_DOUBLE_EQ(list->offset(), 900);
    list->setItems(weapons(20));
    EXPECT_DOUBLE_EQ(list->offset(), 900) << "the same entries keep the view";
    list->setItems(weapons(10));
    EXPECT_DOUBLE_EQ(list->offset(), 700 - 420) << "fewer entries pull it back to the new right end";
    EXPECT_TRUE(list->leftArrow->visible);
    EXPECT_FALSE(list->rightArrow->visible);
    // Two entries are only 140 wide. The right end is then 0, not 140 - 420 = -280, and both
    // arrows go.
    list->setItems(weapons(2));
    EXPECT_DOUBLE_EQ(list->offset(), 0);
    EXPECT_FALSE(list->leftArrow->visible);
    EXPECT_FALSE(list->rightArrow->visible);
}

TEST_F(ItemScrollerTest, RightArrowShowsWheneverMoreLiesToTheRight) {
    list->setItems(weapons(10));
    list->scrollWindow.x = list->maxOffset();
    list->keepWithinBounds();
    ASSERT_FALSE(list->rightArrow->visible);
    // A fling back that reaches 0 in one frame must not leave a long list without arrows.
    list->scrollSpeed = -2000;
    game.frames(1);
    ASSERT_DOUBLE_EQ(list->offset(), 0);
    EXPECT_FALSE(list->leftArrow->visible);
    EXPECT_TRUE(list->rightArrow->visible);
}

TEST_F(ItemScrollerTest, FirstTapSelectsAndSecondTapUses) {
    list->setItems(weapons(3));
    tapEntry(1);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], weapons(2)[1]);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(list->selItem, list->currentItems[1]);
    EXPECT_EQ(list->selectBox->parent(), list->currentItems[1].get());

    // The entry is already selected, so this tap goes to the use action alone: neither the click
    // count nor selected grows.
    tapEntry(1);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0], weapons(2)[1]);
    EXPECT_EQ(clicks(), 1) << "the use makes no sound of its own";
    EXPECT_EQ(selected.size(), 1u);

    tapEntry(2);
    EXPECT_EQ(list->selectBox->parent(), list->currentItems[2].get()) << "the frame moves to the new entry";
    EXPECT_EQ(list->currentItems[1]->getChildIndex(list->selectBox.get()), -1);

    // Without a use action the second tap clicks and selects again.
    make(420, false);
    list->setItems(weapons(3));
    // Taps on the first list are still in selected and would be counted with the new ones. The
    // vector used is left as it is, so its single entry shows that the new list added nothing.
    selected.clear();
    tapEntry(0);
    tapEntry(0);
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_EQ(used.size(), 1u) << "only the earlier list's use";
}

TEST_F(ItemScrollerTest, SpellEntryOnlyClicks) {
    // An entry carries either an item or a spell, and the field not named stays empty. The spell
    // is tapped twice because a second tap is what would count as a use if the first had selected
    // it.
    std::vector<ItemScroller::Entry> entries{{.item = weapons(1)[0]}, {.spell = global::game_spells->_spells[SPELL_HEAL]}};
    list->setItems(entries);
    tapEntry(1);
    tapEntry(1);
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(used.empty());
    EXPECT_FALSE(list->selItem);
}

TEST_F(ItemScrollerTest, RefillDropsTheSelectionAndKeepsTheFrame) {
    list->setItems(weapons(3));
    tapEntry(1);
    // Holds its own reference to the frame, so the checks after the refill can tell that the same
    // bitmap was taken off its old icon and put to use again.
    const Ptr<pf::Bitmap> frame = list->selectBox;
    list->setItems(weapons(3));
    EXPECT_FALSE(list->selItem) << "nothing points at an icon that is gone";
    EXPECT_EQ(frame->parent(), nullptr);
    EXPECT_EQ(list->selectBox, frame);
    tapEntry(1);
    EXPECT_TRUE(used.empty()) << "a tap after the refill is a first tap";
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_EQ(frame->parent(), list->currentItems[1].get());
}

TEST_F(ItemScrollerTest, DragBeyondTwoUnitsEatsTheTapAndSlowDriftDoesNot) {
    // The limit applies to the movement in one frame, not to the whole path. The slow drift covers
    // 8 units in four frames of 2 and still ends as a tap, while 10 units a frame scrolls the
    // list.
    const struct {
        const char* name;
        double dx;
        double step;
        bool taps;
    } cases[] = {
        {.name = "fast drag", .dx = -30, .step = 10, .taps = false},
        {.name = "slow drift", .dx = -8, .step = 2, .taps = true},
        {.name = "still", .dx = 0, .step = 1, .taps = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The refill also drops the selection. Without it the tap of the last case would be a
        // second tap on entry 0 and would land in used instead of selected.
        list->setItems(weapons(12));
        selected.clear();
        drag(c.dx, c.step);
        EXPECT_EQ(selected.size(), c.taps ? 1u : 0u);
        if (c.taps) {
            EXPECT_DOUBLE_EQ(list->offset(), 0) << "two units a frame or less move nothing";
        }
        game.frames(100);
        list->scrollWindow.x = 0;
        list->keepWithinBounds();
    }
}

TEST_F(ItemScrollerTest, FlingCoastsAndDampsByHalfAUnitAFrame) {
    // Forty entries end at 2800 - 420 = 2380. Starting from 500, no case comes near either end, so
    // the distances measured are the damping's alone.
    list->setItems(weapons(40));
    // A frame moves the view by the speed and then takes half a unit off it. A speed v thus lasts
    // 2v frames and covers v * (v + 0.5): for -4 that is 8 frames and 4 * 4.5 = 18 units to the
    // left.
    const struct {
        double speed;
        int frames;
        double distance;
    } cases[] = {
        {.speed = 10, .frames = 20, .distance = 105},  // 10 + 9.5 + ... + 0.5
        {.speed = 3, .frames = 6, .distance = 10.5},
        {.speed = -4, .frames = 8, .distance = -18},
    };
    for (const auto& c : cases) {
        list->scrollWindow.x = 500;
        list->keepWithinBounds();
        list->scrollSpeed = c.speed;
        game.frames(c.frames - 1);
        EXPECT_NE(list->scrollSpeed, 0) << "still coasting before frame " << c.frames;
        game.frames(1);
        EXPECT_EQ(list->scrollSpeed, 0);
        EXPECT_DOUBLE_EQ(list->offset(), 500 + c.distance) << "speed " << c.speed;
    }

    // A real fling: the finger's last movement is the speed.
    list->scrollWindow.x = 0;
    list->keepWithinBounds();
    pf::Point p = entry(2);
    game.press(p.x, p.y);
    game.moveTo(p.x - 12, p.y);
    game.frames(1);
    EXPECT_DOUBLE_EQ(list->offset(), 12);
    // No frame runs between this move and the release, so the view is still at 12 and the 8 units
    // since the last frame become the coasting speed.
    game.moveTo(p.x - 20, p.y);
    game.release(p.x - 20, p.y);
    EXPECT_DOUBLE_EQ(list->scrollSpeed, 8);
    EXPECT_FALSE(list->dragging());

    // A press on a coasting list stops it, and that press still taps.
    game.frames(2);
    // Two frames of 8 and 7.5 have taken the view from 12 to 27.5. The middle of entry 3 is then
    // at 60 + 10 + 210 + 21 - 27.5 = 273.5, a half unit that would read as a small movement of the
    // finger.
    const double stoppedAt = list->offset();
    selected.clear();
    pf::Point q = entry(3);
    q.x = std::floor(q.x);  // a whole unit: the finger's x is kept truncated
    game.press(q.x, q.y);
    EXPECT_EQ(list->scrollSpeed, 0);
    game.release(q.x, q.y);
    game.frames(3);
    EXPECT_DOUBLE_EQ(list->offset(), stoppedAt);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(ItemScrollerTest, HeldArrowAcceleratesToTwentyAndStopsAtTheEnd) {
    list->setItems(weapons(60));
    const pf::Point arrow = at(420 + 3 + 5, 30);
    game.press(arrow.x, arrow.y);
    EXPECT_TRUE(list->rightArrowIsDown);
    EXPECT_EQ(list->rightArrow->currentFrame(), 2);
    std::vector<double> steps;
    double before = list->offset();
    // Records how far each single frame moved the view. Frame n moves 4 + 0.5 * (n - 1) units
    // until the cap, so frame 33 is the first to reach 4 + 16 = 20.
    for (int frame = 1; frame <= 36; ++frame) {
        game.frames(1);
        steps.push_back(list->offset() - before);
        before = list->offset();
    }
    EXPECT_DOUBLE_EQ(steps[0], 4);
    EXPECT_DOUBLE_EQ(steps[1], 4.5);
    EXPECT_DOUBLE_EQ(steps[2], 5);
    EXPECT_DOUBLE_EQ(steps[31], 19.5);
    EXPECT_DOUBLE_EQ(steps[32], 20) << "full speed on the 33rd frame";
    EXPECT_DOUBLE_EQ(steps[35], 20);

    // The 36 frames so far covered 33 * 12 + 3 * 20 = 456 units. Another 200 at 20 would go 4000
    // further, well past the end at 4200 - 420 = 3780.
    game.frames(200);
    EXPECT_DOUBLE_EQ(list->offset(), list->maxOffset());
    EXPECT_FALSE(list->rightArrow->visible) << "hidden at the end while still held";
    // The finger is far from the arrow, and the arrow is hidden by now, so the release has to be
    // noticed without the arrow being touched.
    game.release(10, 10);  // anywhere
    EXPECT_FALSE(list->rightArrowIsDown);
    EXPECT_EQ(list->rightArrow->currentFrame(), 1);

    // The left arrow mirrors it, and letting go stops the list instead of letting it coast.
    const pf::Point left = at(-8, 30);
    game.press(left.x, left.y);
    // The speed starts again from 4 for a new press, whatever the other arrow had reached.
    game.frames(3);
    EXPECT_DOUBLE_EQ(list->maxOffset() - list->offset(), 4 + 4.5 + 5);
    game.release(left.x, left.y);
    const double stopped = list->offset();
    game.frames(5);
    EXPECT_DOUBLE_EQ(list->offset(), stopped);
}

TEST_F(ItemScrollerTest, EntriesOutOfViewTakeNoTaps) {
    list->setItems(weapons(12));
    list->scrollWindow.x = 140;  // entries 0 and 1 lie left of the view
    list->keepWithinBounds();
    // Where entry 0 would be drawn without the clip: under it is the left arrow's gap or
    // the view's left edge; entry 1 sits at content 80..122, now at -60..-18.
    pf::Point hidden = at(-40, 24);
    game.tap(hidden.x, hidden.y);
    EXPECT_TRUE(selected.empty());
    // Entry 2 now starts at 150 - 140 = 10, where entry 0 stood before the scroll, so the tap must
    // be matched against the scrolled position.
    tapEntry(2);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], weapons(3)[2]);
}

// A name is wider than its picture. Where the view's edge cuts an icon, its name is cut with it:
// none of it shows once the picture has slid out, and part of it while part of the picture
// shows. What a name adds to the screen is told by drawing with and without it.
TEST_F(ItemScrollerTest, NamesAreCutWithTheirIconsAtTheViewsEdges) {
    list->setItems(weapons(12));
    // Each offset is the icon's left side minus the place it should take in the view. Entry 7
    // starts at 500, so 500 - 421 = 79 puts it one unit past the edge at 420, and 500 - 399 = 101
    // leaves 21 of its 42 units showing.
    const struct {
        const char* what;
        int entry;
        double offset;
        bool nameShows;
    } cases[] = {
        {.what = "just past the right edge", .entry = 7, .offset = 10 + 70 * 7 - 421, .nameShows = false},
        {.what = "just past the left edge", .entry = 1, .offset = 10 + 70 * 1 + 42 + 1, .nameShows = false},
        {.what = "half cut at the right edge", .entry = 7, .offset = 10 + 70 * 7 - 399, .nameShows = true},
        {.what = "half cut at the left edge", .entry = 1, .offset = 10 + 70 * 1 + 21, .nameShows = true},
        {.what = "whole", .entry = 3, .offset = 70, .nameShows = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list->scrollWindow.x = c.offset;
        list->keepWithinBounds();
        // An offset held back at an end would cut the icon somewhere else and make the case
        // meaningless, so the test stops here.
        ASSERT_DOUBLE_EQ(list->offset(), c.offset);
        auto icon = std::dynamic_pointer_cast<ItemScrollIcon>(list->currentItems[c.entry]);
        ASSERT_TRUE(icon);
        // No frame runs between the two pictures, so the caption is the only thing that can change
        // a pixel.
        const pf::BitmapData withName = game.snapshot();
        icon->caption()->visible = false;
        const pf::BitmapData withoutName = game.snapshot();
        // Entries 1 and 7 each serve two cases, so the caption must show again.
        icon->caption()->visible = true;
        const bool differs =
            !std::equal(withName.pixels(), withName.pixels() + withName.width() * withName.height(), withoutName.pixels());
        EXPECT_EQ(differs, c.nameShows) << icon->caption()->text();
    }
}

TEST_F(ItemScrollerTest, FindAndSelectItemCentresAndClamps) {
    list->setItems(weapons(20));
    const auto all = weapons(20);
    // The target is 70 * index - 210 - 21, held between 0 and 980. Entry 1 gives -161 and stays at
    // 0; entry 19 gives 1330 - 231 = 1099 and stops at 980.
    const struct {
        int index;
        double offset;
    } cases[] = {
        {.index = 1, .offset = 0},  // 70 - 210 - 21 < 0
        {.index = 10, .offset = 700 - 210 - 21},
        {.index = 19, .offset = 1400 - 420},  // beyond the end
    };
    for (const auto& c : cases) {
        selected.clear();
        list->findAndSelectItem(all[c.index]);
        EXPECT_DOUBLE_EQ(list->offset(), c.offset) << "entry " << c.index;
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(selected[0], all[c.index]);
        EXPECT_EQ(list->selItem, list->currentItems[c.index]);
    }
    EXPECT_EQ(clicks(), 0) << "no sound";
    selected.clear();
    // The ring is not in this list. A search without a match runs no action and leaves both the
    // selection and the view from the last case.
    list->findAndSelectItem(global::game_items->find(ITEM_RING, 1));
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(list->selItem, list->currentItems[19]);
    EXPECT_DOUBLE_EQ(list->offset(), 980);
    list->deselectItem();
    EXPECT_FALSE(list->selItem);
    EXPECT_EQ(list->selectBox->parent(), nullptr);
}

TEST_F(ItemScrollerTest, PricesFollowTheModeAndTheCharm) {
    // A copy, because the price is changed on the next line and the catalogue's own item is
    // shared.
    Ptr<Item> cheap = std::make_shared<Item>(*global::game_items->find(ITEM_CONSUMABLE, 1));
    cheap->gold = 1;
    Ptr<Item> dear = global::game_items->find(ITEM_WEAPON, 5);
    const Ptr<Item> charisma = global::game_items->find(ITEM_CHARM, CHARM_PRICES_DOWN_20);
    // A price of 1 shows the rounding: 1 * 0.8 is cut to 0 and 1 / 2 is 0 in whole numbers. The
    // charm lowers buying prices only, so both sell rows expect the same.
    const struct {
        bool sell;
        bool charm;
        int cheapPrice;
        int dearPrice;
    } cases[] = {
        {.sell = false, .charm = false, .cheapPrice = 1, .dearPrice = dear->gold},
        {.sell = false, .charm = true, .cheapPrice = 0, .dearPrice = static_cast<int>(dear->gold * 0.8)},
        {.sell = true, .charm = false, .cheapPrice = 0, .dearPrice = dear->gold / 2},
        {.sell = true, .charm = true, .cheapPrice = 0, .dearPrice = dear->gold / 2},
    };
    for (const auto& c : cases) {
        // The charm goes on or off before the list is built and filled, so the labels are worked
        // out with it in place.
        global::hero->all_equipment[10] = c.charm ? charisma : nullptr;
        make(360, true, true, c.sell);
        list->setItems({cheap, dear});
        SCOPED_TRACE(std::string(c.sell ? "sell" : "buy") + (c.charm ? " with the charm" : ""));
        // With prices the view begins 16 units higher, which leaves room for the labels at y -12
        // above the pictures. The loop below tells price texts from other texts by that y.
        EXPECT_DOUBLE_EQ(list->scrollWindow.y, -16);
        std::vector<std::string> labels;
        for (const auto& child : list->holder->children())
            if (auto text = std::dynamic_pointer_cast<pf::TextField>(child); text && text->y == -12)
                labels.push_back(text->text());
        EXPECT_EQ(labels, (std::vector<std::string>{std::to_string(c.cheapPrice), std::to_string(c.dearPrice)}));
    }
    global::hero->all_equipment[10] = nullptr;
}

// The dearest item of the catalogue, bought or sold, shows its price and coin within the width
// of its own icon, clear of the neighbours on either side; so does a five-digit price.
TEST_F(ItemScrollerTest, TheDearestPriceAndItsCoinStayOverTheirIcon) {
    Ptr<Item> dearest;
    for (const auto& table : global::game_items->all_items)
        for (const Ptr<Item>& item : table)
            if (item && (!dearest || item->gold > dearest->gold)) dearest = item;
    // And a price of five digits, longer than any the catalogue asks today.
    auto fiveDigits = std::make_shared<Item>(*dearest);
    fiveDigits->gold = 88888;
    for (bool sell : {false, true}) {
        SCOPED_TRACE(sell ? "sell" : "buy");
        make(360, true, true, sell);
        // The five-digit price stands in the middle, with a neighbour on either side that it could
        // run into.
        list->setItems({dearest, fiveDigits, dearest});
        const double iconWidth = ItemIcon::SIZE * global::itemScale;
        int prices = 0;
        for (const auto& child : list->holder->children()) {
            auto text = std::dynamic_pointer_cast<pf::TextField>(child);
            if (!text || text->y != -12) continue;
            // Price texts come in the order of the entries, so counting them gives the icon each
            // one belongs to.
            const int index = prices++;
            const double iconLeft = 10 + 70.0 * index;
            // The coin is the picture added right after its price.
            const auto& all = list->holder->children();
            const auto at = std::find(all.begin(), all.end(), child);
            ASSERT_NE(at + 1, all.end());
            // The bounds are taken in the holder's units, the same ones that text->x uses, so coin
            // and number can be compared directly.
            const pf::Rect coin = (*(at + 1))->getBounds(list->holder.get());
            // Measures the drawn line, not the field around it, which may be wider than the
            // number.
            const double textLeft = text->x + text->lineX(0);
            const double textRight = textLeft + text->textWidth();
            EXPECT_GE(coin.x, iconLeft) << text->text();
            EXPECT_LE(coin.x + coin.width, textLeft) << "the coin stays before the number";
            EXPECT_LE(textRight, iconLeft + iconWidth) << text->text();
        }
        // Without this count the test would pass if the loop had matched no price text.
        EXPECT_EQ(prices, 3);
    }
}

TEST_F(ItemScrollerTest, DiscardedListLeavesNoFrameWork) {
    list->setItems(weapons(12));
    pf::Point p = entry(0);
    game.press(p.x, p.y);
    ASSERT_TRUE(list->dragging());
    // Serves only as a key for the dispatcher and is never dereferenced, since the list is gone by
    // then. Both the stage's and the fixture's references are given up before the check.
    const ItemScroller* raw = list.get();
    list->removeFromParent();
    list.reset();
    EXPECT_FALSE(pf::frames().has(raw));
    game.moveTo(p.x - 50, p.y);
    game.frames(2);
    game.release(p.x - 50, p.y);  // the drag's release listener must not reach the gone list
    game.frames(2);
}

}  // namespace
