#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "battle/QuestEnd.h"
#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/SoundEffectTable.h"
#include "core/SoundIds.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/BitmapData.h"
#include "platform/LocalStore.h"
#include "title/QuestFlow.h"
#include "title/TitleScreen.h"

namespace {

using hdtest::BattleFixture;
using hdtest::Cell;

constexpr Cell RIGHT_OF_HERO{6, 5};
constexpr Cell FURTHER_RIGHT{7, 5};

void frail(Enemy& kind) { kind.hp = 5; }
void tough(Enemy& kind) { kind.hp = 1000; }

class BattleEnd : public BattleFixture {
protected:
    int playsOf(int effect) const {
        const std::string name = findSoundEffect(effect)->sound;
        int count = 0;
        for (const auto& play : game.plays()) count += play.name == name;
        return count;
    }
    // The explosion's shown cell, as (column, row) of its sheet of 5 by 4.
    std::pair<int, int> explosionCell() {
        const pf::Rect& r = *fight().enemy_explosion->scrollRect;
        return {static_cast<int>(r.x / 35), static_cast<int>(r.y / 35)};
    }
};

TEST_F(BattleEnd, VictoryPaysBlowsUpAndHandsTheMapBackEightFramesAfterTheBlow) {
    enterRoom(kind(1, frail), {RIGHT_OF_HERO});
    hero().mp = 20;
    const int gold = global::gold;
    const Ptr<Monster> monster = monsterAt(RIGHT_OF_HERO);
    walkIntoFight(RIGHT_OF_HERO);
    toFightFrame(13);  // the blow
    EXPECT_TRUE(fight().exploding);
    EXPECT_TRUE(monster->gone);
    EXPECT_EQ(global::gold, gold + 2);
    EXPECT_EQ(hero().mp, 21);
    EXPECT_EQ(playsOf(SE_ENEMY_EXPLOSION), 1);
    EXPECT_FALSE(fight().enemy->parent());
    EXPECT_EQ(fight().enemy_explosion->parent(), global::floorHolder.get());
    EXPECT_FALSE(global::statusObject);
    EXPECT_EQ(fight().enemy_hp, 0);
    toFightFrame(20);
    EXPECT_TRUE(global::battle);
    EXPECT_FALSE(hero().hero->visible);
    step();  // the 8th frame after the blow
    EXPECT_FALSE(global::battle);
    EXPECT_TRUE(hero().hero->visible);
    EXPECT_FALSE(fight().battle_hero->parent());
    // The explosion runs on to its last cell, 19, and the fight then ends.
    for (int after = 9; after <= 20; ++after) {
        step();
        const auto [column, row] = explosionCell();
        EXPECT_LT(row * 5 + column, 20) << "frame " << after << " after the blow";
    }
    EXPECT_FALSE(fight().enemy_explosion->parent());
    EXPECT_FALSE(fight().running());
    EXPECT_EQ(global::battle_instance, fight_);  // the finished fight stays in the registry
}

// A heal that completes just before the killing blow is still playing when the explosion ends
// the fight; it goes with the fight rather than standing frozen over the map for the rest of
// the quest.
TEST_F(BattleEnd, AHealStillPlayingWhenTheFightEndsLeavesTheMap) {
    enterRoom(kind(1, frail), {RIGHT_OF_HERO});
    hero().hp = 300;
    hero().mp = 30;
    walkIntoFight(RIGHT_OF_HERO);
    layer().itemUse().useSpell(spell(SPELL_HEAL));  // the hero swings only once the cast is done
    int frames = 0;
    while (fight().running() && frames < 300) {
        step();
        ++frames;
    }
    ASSERT_FALSE(fight().running());
    ASSERT_TRUE(fight().item_animation) << "the heal was cast";
    EXPECT_FALSE(fight().item_anim_in_progress);
    EXPECT_FALSE(fight().item_animation->parent());
    for (const auto& child : global::floorHolder->children()) EXPECT_NE(child, fight().item_animation);
}

TEST_F(BattleEnd, AtFullMpAVictoryGivesNoMp) {
    enterRoom(kind(1, frail), {RIGHT_OF_HERO});
    walkIntoFight(RIGHT_OF_HERO);
    toFightFrame(13);
    EXPECT_EQ(hero().mp, 30);
    EXPECT_FALSE(hero().mp_gained->parent());
}

TEST_F(BattleEnd, LowHealthHelpShowsBelowAFifthOfMaxHpAfterAVictory) {
    struct Case {
        int hp;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{.hp = 99, .shown = true}, {.hp = 100, .shown = false}}) {
        SCOPED_TRACE(c.hp);
        global::helpHealth = false;
        enterRoom(kind(1, frail), {RIGHT_OF_HERO});
        layer().helpWinLowHealth->visible = false;
        hero().hp = c.hp;
        walkIntoFight(RIGHT_OF_HERO);
        toFightFrame(21);
        EXPECT_FALSE(global::battle);
        EXPECT_EQ(layer().helpWinLowHealth->visible, c.shown);
        EXPECT_EQ(global::helpHealth, c.shown);
        layer().helpWinLowHealth->visible = false;
        hero().freeze_movement.releaseAll();
    }
}

TEST_F(BattleEnd, APendingCastIsDroppedUnpaidAtTheBlow) {
    enterRoom(kind(1, frail), {RIGHT_OF_HERO});
    walkIntoFight(RIGHT_OF_HERO);
    toFightFrame(5);
    layer().itemUse().useSpell(spell(SPELL_FIRE_STRIKE));
    toFightFrame(13);
    EXPECT_FALSE(global::casting);
    EXPECT_FALSE(fight().castmeter->parent());
    EXPECT_EQ(hero().mp, 30);
}

// The map comes back while the explosion still runs; a step onto a neighbour of the same
// kind starts the next fight on the kind's shared sheet. The first fight must leave that
// sheet to the second and still finish its own explosion.
TEST_F(BattleEnd, ASecondFightDuringTheFirstExplosionRunsOnUndisturbed) {
    auto bat = kind(2, frail);
    enterRoom(bat, {RIGHT_OF_HERO, FURTHER_RIGHT});
    walkIntoFight(RIGHT_OF_HERO);
    const Ptr<Battle> first = fight_;
    toFightFrame(17);  // the hero's first hit kills
    ASSERT_TRUE(first->exploding);
    const int firstWingFrame = first->enemy_frame;
    toFightFrame(25);
    ASSERT_FALSE(global::battle);
    walkIntoFight(FURTHER_RIGHT);
    const Ptr<Battle> second = fight_;
    ASSERT_NE(first, second);
    EXPECT_TRUE(first->running());
    EXPECT_EQ(second->enemy, first->enemy);  // one sheet for the kind
    EXPECT_EQ(second->enemy->parent(), global::hero.get());
    // Until the first fight ends, its wing beat no longer touches the sheet.
    std::vector<double> cellsShown;
    while (first->running()) {
        step();
        EXPECT_EQ(first->enemy_frame, firstWingFrame);
        EXPECT_EQ(second->enemy->parent(), global::hero.get());
    }
    toFightFrame(0);
    EXPECT_NEAR(second->enemy_origin.x, 35 * FURTHER_RIGHT.x + 10, 1e-9);
    EXPECT_TRUE(second->running());
    EXPECT_EQ(global::battle_instance, second);
}

// ---------------------------------------------------------------------------------------
// Defeat and game over

class GameOver : public BattleEnd {
protected:
    // The Goo's first hit, at fight frame 21, takes the hero's last 2 HP.
    void loseTheFight() {
        enterRoom(kind(1, tough), {RIGHT_OF_HERO});
        hero().hp = 2;
        walkIntoFight(RIGHT_OF_HERO);
        weak_ = fight_;
        toFightFrame(DEFEAT);
        fight_.reset();  // from here the fight holds itself
    }
    Battle& fallen() { return *weak_.lock(); }
    void afterDefeat(int frames) {
        for (int i = 0; i < frames; ++i) step();
    }
    static constexpr int DEFEAT = 21;
    std::weak_ptr<Battle> weak_;
};

TEST_F(GameOver, TheHeroFallsTheShadeComesAndOnlyATapAfterItLeads) {
    loseTheFight();
    EXPECT_EQ(hero().hp, 0);
    EXPECT_TRUE(global::game_over);
    EXPECT_TRUE(fallen().battle_over);
    EXPECT_EQ(global::audio->bgm_id, BGM_GAME_OVER);
    EXPECT_TRUE(fallen().dead_hero->visible);
    EXPECT_FALSE(fallen().battle_hero_norm->visible);
    // Nothing heals or casts under "Game Over".
    const Ptr<Item> potion = item(ITEM_CONSUMABLE, 1);
    potion->amount = 1;
    layer().itemUse().usePotion(potion);
    layer().itemUse().useSpell(spell(SPELL_MINOR_HEAL));
    EXPECT_EQ(hero().hp, 0);
    EXPECT_FALSE(global::casting);

    afterDefeat(34);
    EXPECT_EQ(fallen().dead_hero->scrollRect->x, 56 * 3);  // cell 8, the body left lying
    EXPECT_EQ(fallen().dead_hero->scrollRect->y, 35);
    afterDefeat(2);
    EXPECT_FALSE(fallen().showingGameOver);
    EXPECT_TRUE(global::battle_instance);
    afterDefeat(1);  // frame 37
    EXPECT_TRUE(fallen().showingGameOver);
    EXPECT_FALSE(global::battle_instance);
    // Right above the in-quest layer, out of reach of the layer's cut.
    EXPECT_EQ(fallen().black_shade->parent(), global::game_stage.get());
    EXPECT_EQ(global::game_stage->getChildIndex(fallen().black_shade.get()),
              global::game_stage->getChildIndex(global::windows.get()) + 1);
    EXPECT_EQ(fallen().game_over_text->text(), "Game Over");
    EXPECT_EQ(fallen().black_shade->alpha, 0);

    afterDefeat(50);  // frame 87: the shade is not complete, a tap does nothing
    EXPECT_LT(fallen().black_shade->alpha, 1);
    game.tap(275, 200);
    EXPECT_FALSE(fallen().exiting);
    afterDefeat(1);  // frame 88
    EXPECT_EQ(fallen().black_shade->alpha, 1);
    EXPECT_TRUE(fallen().waitingForTap);
    EXPECT_FALSE(fallen().exiting);
    game.tap(100, 50);  // on the HUD's place: the shade takes it
    EXPECT_TRUE(fallen().exiting);
}

// Whatever the screen's shape, the full shade leaves no pixel of the floor showing, and
// "Game Over" stands in the middle of the device, not of the layer's top 400 units.
class GameOverOnScreen : public GameOver, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(GameOverOnScreen, TheShadeBlacksOutTheWholeDevice) {
    const auto [width, height] = GetParam();
    game.stage().resize(width, height);
    loseTheFight();
    afterDefeat(88);
    ASSERT_EQ(fallen().black_shade->alpha, 1);

    const pf::Rect words = fallen().game_over_text->getBounds(&game.stage());
    EXPECT_NEAR(words.y + words.height / 2, height / 2.0, 0.06 * height);
    EXPECT_NEAR(words.x + words.width / 2, width / 2.0, 1);
    const pf::BitmapData shot = game.snapshot();
    int lit = 0, litWords = 0;
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 7) {
            const bool onWords = words.contains({static_cast<double>(x), static_cast<double>(y)});
            const bool isLit = (shot.getPixel32(x, y) & 0xFFFFFF) != 0;
            lit += isLit && !onWords;
            litWords += isLit && onWords;
        }
    EXPECT_EQ(lit, 0);
    EXPECT_GT(litWords, 0);  // and the words are drawn
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameOverOnScreen,
                         ::testing::Values(std::pair{550, 400}, std::pair{600, 1000}, std::pair{1920, 1080},
                                           std::pair{1100, 800}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// A screen turned or resized while the shade darkens: the shade covers the new device at once,
// not only from the next game over, and the words follow the device's middle.
TEST_F(GameOver, TheShadeRefitsToAResizeMidFade) {
    game.stage().resize(550, 400);
    loseTheFight();
    afterDefeat(50);
    ASSERT_GT(fallen().black_shade->alpha, 0);
    ASSERT_LT(fallen().black_shade->alpha, 1);
    game.stage().resize(600, 1000);
    const pf::Rect r = fallen().black_shade->getChildAt(0)->getBounds(&game.stage());
    EXPECT_LE(r.x, 0);
    EXPECT_LE(r.y, 0);
    EXPECT_GE(r.x + r.width, 600);
    EXPECT_GE(r.y + r.height, 1000);
    // "Game Over" stands in the new device's middle, through the fade and once the shade is
    // full and waits for the tap.
    for (int frames : {1, 60}) {
        afterDefeat(frames);
        const pf::Rect words = fallen().game_over_text->getBounds(&game.stage());
        EXPECT_NEAR(words.y + words.height / 2, 500, 60);
        EXPECT_NEAR(words.x + words.width / 2, 300, 1);
    }
    EXPECT_EQ(fallen().black_shade->alpha, 1);
}

TEST_F(GameOver, TheTapFadesBackToTheTitleAndTheFallenFightLetsGo) {
    loseTheFight();
    const Ptr<Hero> fallenHero = global::hero;
    global::saveData->set("saved_game", true);  // saved at the last descent
    afterDefeat(88);
    game.tap(275, 200);
    EXPECT_TRUE(global::titleScreen->fading());
    game.tap(275, 200);  // a later tap does nothing more
    for (int i = 0; i < 40 && !weak_.expired(); ++i) step();
    EXPECT_TRUE(weak_.expired());
    EXPECT_FALSE(global::game_over);
    EXPECT_FALSE(global::battle);
    EXPECT_FALSE(global::battle_instance);
    EXPECT_FALSE(global::stop_movement);
    EXPECT_FALSE(global::casting);
    EXPECT_FALSE(global::fade_mid_point);
    EXPECT_NE(global::hero, fallenHero);
    EXPECT_EQ(global::audio->bgm_id, BGM_TITLE_THEME);
    // The title is back with Enter, not Continue, and the lost quest's layers are gone.
    EXPECT_EQ(global::titleScreen->parent(), global::game_stage.get());
    EXPECT_FALSE(global::windows->parent());
    EXPECT_FALSE(global::saveData->get("saved_game").asBool(true));
    EXPECT_TRUE(global::titleScreen->enterButtonUp->visible);
    EXPECT_FALSE(global::titleScreen->continueButtonUp->visible);
}

// A fade already under way when the player taps refuses the fight's own; its middle is not
// the fight's to take. The quest still ends under full black: once that fade is over, the
// fight's own fade runs, and the title comes back in its middle.
TEST_F(GameOver, ARefusedFadeIsWaitedOutAndTheQuestEndsUnderBlack) {
    loseTheFight();
    const Ptr<Hero> fallenHero = global::hero;
    afterDefeat(88);
    ASSERT_TRUE(global::titleScreen->fadeTransition(60));
    while (!global::fade_mid_point) step();
    global::fade_mid_point = false;  // what that fade's own waiter does in its middle
    game.tap(275, 200);
    ASSERT_TRUE(fallen().exiting);
    int frames = 0;
    for (; frames < 120 && global::hero == fallenHero; ++frames) {
        step();
        if (global::hero != fallenHero) {
            EXPECT_EQ(global::blackness->parent(), global::transition_fade.get()) << "frame " << frames;
            EXPECT_EQ(global::blackness->alpha, 1) << "frame " << frames;
        }
    }
    EXPECT_NE(global::hero, fallenHero) << "the quest never ended";
    for (int i = 0; i < 40 && global::titleScreen->fading(); ++i) step();
    EXPECT_FALSE(global::titleScreen->fading());
    EXPECT_TRUE(weak_.expired());
    EXPECT_FALSE(global::fade_mid_point);
    EXPECT_EQ(global::titleScreen->parent(), global::game_stage.get());
}

// With no way back to a title told (nothing can fade), the tap ends the lost quest on the
// fight's next frame, still under its shade, and no fade is asked for.
TEST_F(GameOver, WithNoWayOutToldTheQuestEndsAtOnceUnderTheShade) {
    loseTheFight();
    const Ptr<Hero> fallenHero = global::hero;
    afterDefeat(88);
    QuestEnd::set(nullptr);
    game.tap(275, 200);
    ASSERT_TRUE(fallen().exiting);
    step();
    const bool ended = global::hero != fallenHero;
    QuestFlow::install();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(global::titleScreen->fading());
    EXPECT_FALSE(global::game_over);
    EXPECT_FALSE(global::battle_instance);
}

TEST_F(GameOver, APendingCastIsDroppedWhenTheHeroFalls) {
    enterRoom(kind(1, tough), {RIGHT_OF_HERO});
    hero().hp = 2;
    walkIntoFight(RIGHT_OF_HERO);
    hero().maxMP = hero().mp = 50;
    toFightFrame(3);
    layer().itemUse().useSpell(spell(SPELL_MEGA_HEAL));
    toFightFrame(21);
    EXPECT_TRUE(global::game_over);
    EXPECT_FALSE(global::casting);
    EXPECT_FALSE(fight().castmeter->parent());
    EXPECT_EQ(hero().mp, 50);
}

}  // namespace
