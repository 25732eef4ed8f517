/*
 * Checks the hero's state outside of walking: the sprite's position after initialize_hero, the
 * labels that rise when gold or MP is gained, the stats an item adds and takes away, and the
 * curtain shown at the stairs. The fixture makes a floor holder by hand and puts the hero in it,
 * because the gain labels become children of that holder and are driven by timers registered with
 * the frame dispatcher. Tests advance time with game.frames() and compare positions and alpha with
 * values taken at the gain. The curtain test stands apart, since it needs a harness of a different
 * screen size for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Item.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/QuestEvents.h"
#include "platform/FrameDispatcher.h"
#include "support/GameHarness.h"
#include "title/QuestLoop.h"
#include "windows/WindowClass.h"

namespace {

class HeroTest : public ::testing::Test {
protected:
    hdtest::GameHarness game;
    // Members are built in declaration order, so the harness must stay above this line: it has to
    // exist before global::hero is dereferenced.
    Hero& hero = *global::hero;

    void SetUp() override {
        global::floorHolder = std::make_shared<FloorHolder>();
        hero.initialize_hero();
        global::floorHolder->addChild(global::hero);
    }
    // Runs before the fixture's members are destroyed, so the global lets go of the view while the
    // harness still exists.
    void TearDown() override { global::floorHolder.reset(); }

    // A label that was taken off has another parent or none, so the comparison also covers labels
    // never shown.
    bool showing(const Ptr<pf::Container>& label) const { return label->parent() == global::floorHolder.get(); }
    // Counts over the harness's whole log of plays, so the number adds up over a test and is not
    // the count since the last gain.
    int goldSounds() const {
        return static_cast<int>(
            std::count_if(game.plays().begin(), game.plays().end(), [](const auto& play) { return play.name == "gaingoldmp3"; }));
    }
};

TEST_F(HeroTest, ReadiedHeroStandsOnItsCellWithEverySlotEmpty) {
    EXPECT_EQ(hero.tileset_data, global::game_tilesets);
    for (const auto& slot : hero.all_equipment) EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(hero.hero->parent(), &hero);
    EXPECT_EQ(hero.frames->parent(), hero.hero.get());
    // That is 5 * 35 - 29 = 146 across and 8 * 35 - 15 = 265 down, with cells of 35 units.
    EXPECT_EQ(hero.hero->x, 5 * 35 - 29);
    EXPECT_EQ(hero.hero->y, 8 * 35 - 15);
    // Facing up: the standing picture of the sheet's bottom row, seen through a 21 by 34 window.
    ASSERT_TRUE(hero.hero->scrollRect);
    EXPECT_EQ(hero.hero->scrollRect->x, 0);
    // Rows of the sheet are 34 units high, so 102 = 3 * 34 is the fourth row.
    EXPECT_EQ(hero.hero->scrollRect->y, 102);
    EXPECT_EQ(hero.hero->scrollRect->width, 21);
    EXPECT_EQ(hero.hero->scrollRect->height, 34);
}

TEST_F(HeroTest, AnMPGainBeyondTheMaximumDoesNothing) {
    // The maximum is 30 here, so the first gain just fits and the second would make 31.
    hero.mp = 29;
    hero.gainMP(1);
    EXPECT_EQ(hero.mp, 30);
    EXPECT_TRUE(showing(hero.mp_gained));
    EXPECT_EQ(hero.mp_text->text(), "MP+1");

    // Clears the label and timer of the first gain, so that the checks below can only see what the
    // second gain does.
    hero.mp_gained->removeFromParent();
    pf::frames().remove(&hero.gainmp_timer);
    hero.gainMP(1);
    EXPECT_EQ(hero.mp, 30);
    EXPECT_FALSE(showing(hero.mp_gained));
    EXPECT_FALSE(pf::frames().has(&hero.gainmp_timer));
}

// The total grows by both gains, 12 + 7 = 19, while the label shows only the latest amount.
TEST_F(HeroTest, ASecondGoldGainRestartsTheOneLabelWithItsOwnAmount) {
    int gold = global::gold;
    hero.gainGold(12);
    double startY = hero.gold_gained->y;
    game.frames(10);
    EXPECT_LT(hero.gold_gained->y, startY);
    hero.gainGold(7);
    EXPECT_EQ(global::gold, gold + 19);
    EXPECT_EQ(hero.gold_text->text(), "7");
    EXPECT_EQ(hero.gold_gained->y, startY);
    EXPECT_EQ(hero.gold_gained->alpha, 1);
    // The label was still in the view at the second gain; it must be moved or kept, not listed
    // twice.
    EXPECT_EQ(std::count(global::floorHolder->children().begin(), global::floorHolder->children().end(), hero.gold_gained), 1);
    EXPECT_EQ(goldSounds(), 2);
    // The restarted label runs its full course from the second gain.
    game.frames(40);
    // Fifty frames have passed since the first gain, more than the 41 a label lasts, so a label
    // still showing proves that the count was restarted.
    EXPECT_TRUE(showing(hero.gold_gained));
    game.frames(1);
    EXPECT_FALSE(showing(hero.gold_gained));
}

TEST_F(HeroTest, ALabelRisesAndFadesForFortyOneFramesWhateverElseRuns) {
    hero.gainMP(0);  // with MP at its maximum, a gain of 0 still fits
    double startY = hero.mp_gained->y;
    // Neither a fight nor the pause holds the labels.
    global::battle = true;
    global::paused = true;
    struct Step {
        int frames;  // since the gain
        double rise;
        double alpha;
    };
    // The samples fit a rise of 1 unit a frame for ten frames, then 0.75, 0.5 and 0.25 for ten
    // each: 10, 17.5, 22.5, 25. Alpha is (41 - frame) / 40, so frame 10 gives 31 / 40.
    const Step steps[] = {
        {.frames = 1, .rise = 1, .alpha = 1},
        {.frames = 10, .rise = 10, .alpha = 31.0 / 40},
        {.frames = 20, .rise = 17.5, .alpha = 21.0 / 40},
        {.frames = 30, .rise = 22.5, .alpha = 11.0 / 40},
        {.frames = 40, .rise = 25, .alpha = 1.0 / 40},
    };
    int done = 0;
    for (const Step& s : steps) {
        // The table counts frames from the gain, so only the difference to the step before is run:
        // 1, 9, 10, 10, 10.
        game.frames(s.frames - done);
        done = s.frames;
        SCOPED_TRACE(s.frames);
        EXPECT_DOUBLE_EQ(startY - hero.mp_gained->y, s.rise);
        EXPECT_DOUBLE_EQ(hero.mp_gained->alpha, s.alpha);
        EXPECT_TRUE(showing(hero.mp_gained));
    }
    // Frame 41 still moves the label by 0.25 and brings alpha to 0, then removes both the label
    // and its timer.
    game.frames(1);
    EXPECT_DOUBLE_EQ(startY - hero.mp_gained->y, 25.25);
    EXPECT_EQ(hero.mp_gained->alpha, 0);
    EXPECT_FALSE(showing(hero.mp_gained));
    EXPECT_FALSE(pf::frames().has(&hero.gainmp_timer));
    // These flags are globals that outlive the fixture, so they are put back for the tests that
    // follow.
    global::battle = false;
    global::paused = false;
}

TEST_F(HeroTest, AVictoryShowsTheGoldLabelTenUnitsAboveTheMPLabel) {
    // Leaves room below the maximum of 30; at full MP the gain would be refused and no label
    // shown.
    hero.mp = 10;
    hero.gainGold(25);
    hero.gainMP(1);
    EXPECT_TRUE(showing(hero.gold_gained));
    EXPECT_TRUE(showing(hero.mp_gained));
    EXPECT_EQ(hero.mp_gained->y - hero.gold_gained->y, 10);
    EXPECT_EQ(hero.gold_gained->y, hero.hero->y - 9);
    // Both centred over the sprite, by their whole widths.
    EXPECT_EQ(hero.gold_gained->x, hero.hero->x + 17 - int(hero.gold_gained->width() / 2));
    // The half width is cut to a whole number: a label 37 wide is moved left by 18.
    EXPECT_EQ(hero.mp_gained->x, hero.hero->x + 16 - int(hero.mp_gained->width() / 2));
    // Both sized alike: the text field 4 units wider than its text, the label 12 wider again.
    for (const auto& [label, text] : {std::pair{hero.gold_gained, hero.gold_text}, std::pair{hero.mp_gained, hero.mp_text}}) {
        EXPECT_DOUBLE_EQ(label->width(), text->width() + 12);
        EXPECT_DOUBLE_EQ(text->width(), text->textWidth() + 4);
    }
    // Labels are topmost in the view, over the map and the hero.
    EXPECT_EQ(global::floorHolder->getChildAt(global::floorHolder->numChildren() - 1), hero.mp_gained);
}

TEST_F(HeroTest, GainsRefreshTheTopBarAndTheHud) {
    global::helpShop = true;
    global::windows->initiate();
    QuestLoop::start(global::windows);
    hero.gainGold(40);
    // The bars show the new totals, unlike the labels, which show the amount gained.
    EXPECT_EQ(global::windows->hud().gold_text->text(), std::to_string(global::gold));
    hero.mp = 10;
    hero.gainMP(1);
    EXPECT_EQ(global::windows->hud().hero_mp_text->text(), "11/30");
}

// The twelve fixed values all differ, 3 to 14, so mixing up two of those stats shows as a wrong
// difference.
Item itemWith(int maxHP, int maxMP) {
    Item item;
    item.att = 3;
    item.def = 4;
    item.agi = 5;
    item.intel = 6;
    item.maxHP = maxHP;
    item.maxMP = maxMP;
    item.elemAtt.fire = 7;
    item.elemAtt.water = 8;
    item.elemAtt.air = 9;
    item.elemAtt.earth = 10;
    item.elemDef.fire = 11;
    item.elemDef.water = 12;
    item.elemDef.air = 13;
    item.elemDef.earth = 14;
    return item;
}

// The fourteen values an item adds, in one list to compare.
std::vector<int> values(const Hero& h) {
    // The order must match the added array in the test below, which compares index by index.
    return {h.att,           h.def,         h.agi,           h.intel,        h.maxHP,         h.maxMP,       h.elemAtt.fire,
            h.elemAtt.water, h.elemAtt.air, h.elemAtt.earth, h.elemDef.fire, h.elemDef.water, h.elemDef.air, h.elemDef.earth};
}

TEST_F(HeroTest, ItemStatsAddAndSubtractAllFourteenValues) {
    std::vector<int> before = values(hero);
    Item item = itemWith(50, 10);
    hero.addItemStats(item);
    std::vector<int> after = values(hero);
    const int added[] = {3, 4, 5, 6, 50, 10, 7, 8, 9, 10, 11, 12, 13, 14};
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i] - before[i], added[i]) << "value " << i;
    // The maxima are now 550 and 40, yet HP and MP stay at 500 and 30.
    EXPECT_EQ(hero.hp, 500) << "putting an item on never heals";
    EXPECT_EQ(hero.mp, 30);
    hero.removeItemStats(item);
    EXPECT_EQ(values(hero), before);
}

TEST_F(HeroTest, TakingOffClampsMPAlwaysAndHPOnlyWhenAsked) {
    struct Case {
        bool lowerHp;
        int hp, mp;  // after taking the item off
    };
    for (Case c : {Case{.lowerHp = true, .hp = 500, .mp = 30}, Case{.lowerHp = false, .hp = 550, .mp = 30}}) {
        SCOPED_TRACE(c.lowerHp);
        Item item = itemWith(50, 10);
        hero.addItemStats(item);
        hero.hp = hero.maxHP;
        // Both are filled to the raised maxima, 550 and 40, so taking the item off leaves them
        // above the base of 500 and 30.
        hero.mp = hero.maxMP;
        // With lowerHp false HP may stay above its maximum, here 550 over 500, until the next
        // addItemStats brings it down. MP is cut to 30 either way.
        hero.removeItemStats(item, c.lowerHp);
        EXPECT_EQ(hero.hp, c.hp);
        EXPECT_EQ(hero.mp, c.mp);
        // The item put on in its place clamps what the removal left.
        hero.addItemStats(Item{});
        EXPECT_EQ(hero.hp, 500);
        hero.hp = 500;
    }
}

TEST(HeroCurtainTest, TheStairsCurtainCoversTheWholeDeviceAtAnyScale) {
    struct Size {
        int width, height;
    };
    // Scales below and above 1, letterboxed on either side.
    for (Size s : {Size{275, 200}, Size{320, 480}, Size{1100, 800}, Size{1280, 500}, Size{301, 997}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // Built anew for each size and destroyed at the end of the pass, which is why global::hero
        // is looked up again below it.
        hdtest::GameHarness game(s.width, s.height);
        Hero& hero = *global::hero;
        hero.initialize_hero();
        // The stairs, as the quest answers them: the curtain painted and shown.
        QuestEvents::current()->stairsReached();
        ASSERT_EQ(hero.black_rect->parent(), global::game_stage.get());
        // The bounds are compared with the device's own size, so they must include the stage's
        // scaling and offset. Reaching past an edge is fine, falling short is not.
        pf::Rect covered = hero.black_rect->getBounds(nullptr);
        EXPECT_LE(covered.left(), 0);
        EXPECT_LE(covered.top(), 0);
        EXPECT_GE(covered.right(), s.width);
        EXPECT_GE(covered.bottom(), s.height);
        // Redrawn when the screen changes under it, it covers the new one.
        game.stage().resize(s.height, s.width);
        // The resize swaps the sides, 320x480 becoming 480x320, so a curtain kept at its old shape
        // would leave a strip open. The bounds are read again because covered holds the old
        // rectangle.
        covered = hero.black_rect->getBounds(nullptr);
        EXPECT_LE(covered.left(), 0);
        EXPECT_LE(covered.top(), 0);
        EXPECT_GE(covered.right(), s.height);
        EXPECT_GE(covered.bottom(), s.width);
    }
}

}  // namespace
