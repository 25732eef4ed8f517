// The end of a fight: the foe's explosion and the pay, or the hero's death, the game-over
// screen, the tap and the way back.
#include "assets/AssetLibrary.h"
#include "battle/Battle.h"
#include "battle/BattleKit.h"
#include "battle/BattleRules.h"
#include "battle/QuestEnd.h"
#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "dungeon/Monster.h"
#include "dungeon/TilesetData.h"
#include "platform/FrameDispatcher.h"
#include "platform/LocalStore.h"
#include "platform/Services.h"
#include "platform/Shape.h"
#include "save/SaveData.h"
#include "save/StoreKeys.h"
#include "windows/LayerCover.h"
#include "windows/QuestLayer.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

namespace {

using namespace battlekit;

constexpr int EXPLOSION_CELL = assets::battle::EXPLOSION_CELL;
constexpr double LOW_HEALTH_SHARE = 0.2;
constexpr int FADE_FRAMES = 30;
constexpr int GAME_OVER_TEXT_SIZE = 30;
constexpr std::uint32_t GAME_OVER_TEXT_COLOUR = 0xFFFFFF;

}  // namespace

void Battle::updateEnd() {
    if (exploding) {
        updateEnemyExplosion();
    } else if (hero_defeated) {
        if (exiting)
            updateExit();
        else if (showingGameOver && !waitingForTap)
            updateGameOverScreen();
        else if (!showingGameOver)
            updateDeath();
    }
}

// ---------------------------------------------------------------------------------------
// Victory

void Battle::enemyDefeated() {
    if (enemy_ref->enemy_id == ENEMY_MERCHANT)
        if (WindowClass* layer = questLayer()) layer->dialogue().defeatedFinalBoss();
    battle_over = true;
    playSe(SE_ENEMY_EXPLOSION);

    // The explosion covers the foe where it stands, mid-lunge if it was attacking.
    const pf::Point offset = heroObjectOffset();
    enemy_explosion->mouseEnabled = false;
    enemy_explosion->x = offset.x + enemy->x + (enemy_ref->cellWidth() - EXPLOSION_CELL) / 2.0;
    enemy_explosion->y = offset.y + enemy->y;
    enemy_explosion->scrollRect = cellRect(0, EXPLOSION_CELL, EXPLOSION_CELL);
    addToView(enemy_explosion);
    enemy->removeFromParent();
    exploding = true;

    monster_obj->gone = true;
    Hero& hero = *global::hero;
    hero.gainGold(BattleRules::victoryGold(enemy_ref->gold, charm(), pf::random().next()));
    hero.gainMP(1);
    if (WindowClass* layer = questLayer()) {
        layer->hud().updateHud();
        layer->hud().updateGold();
    }
    dropCast();
    if (global::statusObject == monster_obj) {
        global::statusObject = nullptr;
        if (WindowClass* layer = questLayer()) layer->updateStatusWindow();
    }
}

void Battle::updateEnemyExplosion() {
    ++explosion_frame;
    if (explosion_frame < EXPLOSION_CELLS)
        enemy_explosion->scrollRect = cellRect(explosion_frame, EXPLOSION_CELL, EXPLOSION_CELL);

    ++hero_frame;
    if (hero_frame <= HAND_BACK_FRAME) {
        // The hero follows through: the rest of the swing's cells, drifting after the blow.
        showHeroCell(hero_frame - 1);
        const bool vertical = facing_ == TilesetData::FACING_DOWN || facing_ == TilesetData::FACING_UP;
        battle_hero->x += 5.0 / 8;
        if (vertical) battle_hero->y += 6.0 / 8;
    }
    if (hero_frame == HAND_BACK_FRAME) {
        global::battle = false;
        global::casting = false;
        battle_hero->removeFromParent();
        Hero& hero = *global::hero;
        hero.hero->visible = true;
        if (!global::helpHealth && hero.hp < LOW_HEALTH_SHARE * hero.maxHP)
            if (WindowClass* layer = questLayer()) layer->showHelpLowHealth();
    }
    // Cells 0 to 19 are shown; the frame that would ask for a 21st ends the fight instead.
    if (explosion_frame >= EXPLOSION_CELLS) {
        enemy_explosion->removeFromParent();
        removeHandler();
    }
}

// ---------------------------------------------------------------------------------------
// Defeat

void Battle::gameOver() {
    playBgm(BGM_GAME_OVER);
    global::game_over = true;
    battle_over = true;
    for (const auto& sheet : {battle_hero_norm, battle_hero_air, battle_hero_earth, battle_hero_fire, battle_hero_water})
        sheet->visible = false;
    dead_hero->visible = true;
    showDeathCell(0);
    dropCast();
}

void Battle::updateDeath() {
    showDeathCell(death_timer);
    if (frame_timer >= DEATH_CELL_FRAMES) {
        ++death_timer;
        frame_timer = 0;
    }
    ++frame_timer;
    if (death_timer < DEATH_CELLS) return;

    global::battle_instance = nullptr;
    // The whole device goes dark, not just the layer's 400 units: a taller screen would
    // otherwise keep showing the floor below, and the words sit in the device's middle.
    const pf::Rect screen = layercover::deviceOnLayer();
    auto black = std::make_shared<pf::Shape>();
    layercover::paint(black, layercover::ShadeUnits::Layer);
    black_shade->addChild(black);
    game_over_text = windowkit::averiaTextField("Game Over", GAME_OVER_TEXT_SIZE, GAME_OVER_TEXT_COLOUR);
    pf::TextFormat format = game_over_text->format();
    format.align = pf::TextAlign::Center;
    game_over_text->setFormat(format);
    game_over_text->x = screen.x + 1;
    game_over_text->setWidth(screen.width - 2);
    game_over_text->setHeight(game_over_text->textHeight() + 4);
    game_over_text->y = screen.y + screen.height / 2 - GAME_OVER_TEXT_ABOVE_MIDDLE;
    game_over_text->mouseEnabled = false;
    black_shade->addChild(game_over_text);
    black_shade->alpha = 0;
    // Over the HUD and the pickers, taking their taps.
    layercover::raise(black_shade);
    showingGameOver = true;
}

void Battle::updateGameOverScreen() {
    black_shade->alpha = static_cast<double>(game_over_timer) / SHADE_FRAMES;
    if (game_over_timer >= SHADE_FRAMES && !waitingForTap) {
        waitingForTap = true;
        if (global::STAGE) {
            std::weak_ptr<Battle> self = weak_from_this();
            tapListener_ = global::STAGE->addEventListener(pf::PointerEventType::Click, [self](pf::PointerEvent&) {
                if (auto fight = self.lock()) fight->stageClick();
            });
            listening_ = true;
        }
    }
    ++game_over_timer;
}

void Battle::stageClick() {
    if (!listening_) return;
    // Only the first tap counts.
    if (global::STAGE) global::STAGE->removeEventListener(tapListener_);
    listening_ = false;
    exiting = true;
    startExitFade();
}

void Battle::startExitFade() {
    QuestEnd* end = QuestEnd::current();
    exitFade_ = end && end->startFade(FADE_FRAMES);
}

// The quest is torn down only in the middle of this fight's own fade, under full black. A fade
// already running refuses ours, and its middle belongs to its own waiter: the shade keeps the
// screen black until that fade is over, and then ours starts.
void Battle::updateExit() {
    QuestEnd* end = QuestEnd::current();
    if (!end || !end->canFade()) {
        // Nothing could ever fade: the quest ends at once, under the shade, and no middle frame
        // left raised may reach the next quest.
        global::takeFadeMidPoint();
    } else if (!exitFade_ || !end->fading()) {
        startExitFade();
        return;
    } else if (!global::takeFadeMidPoint()) {
        return;
    }
    playBgm(BGM_TITLE_THEME);
    black_shade->removeFromParent();
    removeHandler();
    exiting = false;
    leaveQuest();
}

void Battle::leaveQuest() {
    // The reset takes the quest's layers off the stage before it drops them.
    if (global::saveClass) global::saveClass->resetEverything();
    global::game_over = false;
    global::stop_movement = false;
    if (global::hero) global::hero->freeze_movement.releaseAll();
    global::battle = false;
    global::battle_instance = nullptr;
    global::casting = false;
    // Nothing of the lost quest is banked; only the snapshot of its last descent is dropped.
    if (global::saveData) global::saveData->set(StoreKeys::SAVED_GAME, false);
    if (global::saveClass) global::saveClass->flush("the game over");
    if (QuestEnd* end = QuestEnd::current()) end->questLeft();
}
