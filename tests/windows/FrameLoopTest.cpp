#include <gtest/gtest.h>

#include <vector>

#include "QuestLayer.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "dungeon/ChestContent.h"
#include "platform/Tweener.h"
#include "title/TitleScreen.h"
#include "windows/HeroEffects.h"

namespace {

using hdtest::QuestLayer;

// Steps until the loop's next frame is a multiple of ten, so the blink starts on it.
void toBlinkFrame(QuestLayer& game) {
    while ((global::frameCount + 1) % 10 != 0) game.frames(1);
}

TEST(HpBlink, StartsEveryTenthFrameAtOrBelowAFifthOfMaxHp) {
    struct Case {
        int hp;
        int maxHP;
        bool blinks;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {.hp = 100, .maxHP = 500, .blinks = true},   // exactly 20 %
        {.hp = 201, .maxHP = 1000, .blinks = false},  // 20.1 %
        {.hp = 0, .maxHP = 500, .blinks = true},
        {.hp = 500, .maxHP = 500, .blinks = false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHP);
        QuestLayer game;
        game.hero().hp = c.hp;
        game.hero().maxHP = c.maxHP;
        toBlinkFrame(game);
        game.frames(1);
        const auto& white = *game.windows().hud().hpBlinkOverlay();
        if (!c.blinks) {
            EXPECT_EQ(white.alpha, 0);
            continue;
        }
        // Set opaque, then the tween's first step of ten on the ease-in curve.
        EXPECT_NEAR(white.alpha, 0.99, 1e-9);
        game.frames(8);
        EXPECT_GT(white.alpha, 0);
        game.frames(1);  // the tenth step: faded out within the ten frames
        EXPECT_EQ(white.alpha, 0);
        game.frames(1);  // and the next tenth frame blinks again
        EXPECT_NEAR(white.alpha, 0.99, 1e-9);
    }
}

TEST(HpBlink, HealingAboveTheThresholdStopsABlinkMidFade) {
    QuestLayer game;
    game.hero().hp = 50;
    toBlinkFrame(game);
    game.frames(3);
    const auto& white = game.windows().hud().hpBlinkOverlay();
    ASSERT_GT(white->alpha, 0);
    game.hero().hp = 400;
    game.frames(1);
    EXPECT_EQ(white->alpha, 0);
    EXPECT_FALSE(pf::tweens().isTweening(white.get()));
    game.frames(10);
    EXPECT_EQ(white->alpha, 0);
}

TEST(FrameLoop, PauseStopsEverythingIncludingTheFrameCount) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    layer.effects().notEnoughMP();
    layer.effects().startHealAnimation();
    game.frames(5);
    const int count = global::frameCount;
    const double textY = layer.effects().NEMP->y;
    const int healCell = layer.effects().item_animation_frame;
    global::paused = true;
    game.frames(20);
    EXPECT_EQ(global::frameCount, count);
    EXPECT_EQ(layer.effects().NEMP->y, textY);
    EXPECT_EQ(layer.effects().item_animation_frame, healCell);
    global::paused = false;
    game.frames(1);
    EXPECT_EQ(global::frameCount, count + 1);
    EXPECT_EQ(layer.effects().NEMP->y, textY - 1);
    EXPECT_EQ(layer.effects().item_animation_frame, healCell + 1);
}

TEST(FrameLoop, ABattleHaltsTheMapSideButNotTheHudEffects) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    game.hero().hp = 10;  // low enough to blink
    toBlinkFrame(game);
    global::helpWings = true;
    layer.showTreasureWindow({.item = global::game_items->find(ITEM_WEAPON, 2)});
    layer.effects().notEnoughMP();
    layer.effects().startHealAnimation();
    layer.effects().startWingsAnimation();
    global::battle = true;
    game.frames(1);
    // The blink, the heal and the rising text go on in a fight...
    EXPECT_NEAR(layer.hud().hpBlinkOverlay()->alpha, 0.99, 1e-9);
    game.frames(4);
    EXPECT_EQ(layer.effects().NEMP_timer, 5);
    EXPECT_EQ(layer.effects().item_animation_frame, 5);
    // ...while the pop-up's countdown and the wings wait for the map to take over again.
    const int countdown = layer.treasureTimeLeft();
    EXPECT_EQ(layer.effects().wings_animation_frame, 0);
    game.frames(20);
    EXPECT_EQ(layer.treasureTimeLeft(), countdown);
    global::battle = false;
    game.frames(1);
    EXPECT_EQ(layer.effects().wings_animation_frame, 1);
    EXPECT_EQ(layer.treasureTimeLeft(), countdown - 1);
}

TEST(NotEnoughMp, RisesFortyOneUnitsWhileFadingAndLeavesOnTheFortyFirstStep) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    game.hero().grid_x = 3;
    game.hero().grid_y = 4;
    layer.effects().notEnoughMP();
    const auto& text = *layer.effects().NEMP;
    EXPECT_EQ(text.parent(), global::floorHolder.get());
    EXPECT_DOUBLE_EQ(text.x + text.width() / 2, 35 * 2 + 17);
    EXPECT_EQ(text.y, 35 * 3 - 10);
    game.frames(20);
    EXPECT_EQ(text.y, 95 - 20);
    EXPECT_DOUBLE_EQ(text.alpha, 21 / 40.0);
    // A second one moves it back over the hero at full strength and starts over.
    layer.effects().notEnoughMP();
    EXPECT_EQ(text.y, 95);
    EXPECT_EQ(text.alpha, 1);
    game.frames(40);
    EXPECT_EQ(text.parent(), global::floorHolder.get());
    game.frames(1);
    EXPECT_EQ(text.parent(), nullptr);
    EXPECT_EQ(text.y, 95 - 41);
    EXPECT_FALSE(layer.effects().update_NEMP);
}

TEST(HealAnimation, ShowsFortyOneCellsAndRestartsOnASecondHeal) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    layer.effects().startHealAnimation();
    EXPECT_EQ(game.playsOf(SE_HEAL), 1);
    auto first = layer.effects().item_animation;
    EXPECT_EQ(first->x, 35 * 4 - 5);
    EXPECT_EQ(first->y, 35 * 7 + 10);
    game.frames(7);  // cells 0 to 6 shown; cell k sits at (45 (k mod 5), 45 int(k / 5))
    EXPECT_EQ(first->scrollRect->x, 45);
    EXPECT_EQ(first->scrollRect->y, 45);

    game.hero().grid_x = 2;
    layer.effects().startHealAnimation();
    EXPECT_EQ(first->parent(), nullptr);
    auto second = layer.effects().item_animation;
    EXPECT_EQ(second->x, 30);
    EXPECT_EQ(second->scrollRect->x, 0);
    EXPECT_EQ(second->scrollRect->y, 0);
    game.frames(41);
    EXPECT_EQ(second->scrollRect->y, 45 * 8);  // cell 40, alone on the last row
    EXPECT_EQ(second->parent(), global::floorHolder.get());
    game.frames(1);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_FALSE(layer.effects().update_item_animation);
}

TEST(WingsAnimation, ShowsThirtyCellsThenLeaves) {
    QuestLayer game;
    WindowClass& layer = game.windows();
    layer.effects().startWingsAnimation();
    auto sheet = layer.effects().wings_animation;
    game.frames(30);
    EXPECT_EQ(sheet->scrollRect->x, 45 * 4);
    EXPECT_EQ(sheet->scrollRect->y, 45 * 5);
    game.frames(1);
    EXPECT_EQ(sheet->parent(), nullptr);
    EXPECT_FALSE(layer.effects().update_wings_animation);
}

// The wings say they lift off once, as the twelfth cell shows, and never again while they
// finish or after they have gone.
TEST(WingsAnimation, LiftsOffOnceOnTheTwelfthStep) {
    QuestLayer game;
    HeroEffects& effects = game.windows().effects();
    effects.startWingsAnimation();
    std::vector<int> liftOffs;
    for (int step = 1; step <= 40; ++step)
        if (effects.updateWingsAnimation()) liftOffs.push_back(step);
    EXPECT_EQ(liftOffs, std::vector<int>{12});
}

// The quest's frame loop starts the title's fade on that step, through the layer's way to it.
TEST(WingsAnimation, TheFrameLoopStartsTheEscapesFadeAsTheWingsLiftOff) {
    QuestLayer game;
    ASSERT_TRUE(global::titleScreen);
    game.windows().effects().startWingsAnimation();
    for (int frame = 1; frame <= 11; ++frame) {
        game.frames(1);
        ASSERT_FALSE(global::titleScreen->fading()) << "frame " << frame;
    }
    game.frames(1);
    EXPECT_TRUE(global::titleScreen->fading());
}

}  // namespace
