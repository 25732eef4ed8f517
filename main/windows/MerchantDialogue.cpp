// The merchant's words: his greeting before every visit to his shop, and the final boss's
// chain on floor 100 (arrival, challenge, and after his defeat the reward and the way home).
#include "windows/MerchantDialogue.h"
#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "save/MedalBook.h"
#include "windows/DialogueLines.h"
#include "windows/WindowClass.h"

namespace {

void giveFocusBack() {
    if (global::STAGE) global::STAGE->setFocus(global::STAGE.get());
}

bool championEarned() { return MedalBook::earned(MEDAL_CAVE_CHAMPION); }

}  // namespace

void MerchantDialogue::determineMsgWindow() {
    layer_.messages().newMessageWindow(DialogueLines::merchantLine(global::current_floor));
    layer_.messages().msgCloseFunction = [this] { layer_.openShopWindow(); };
    layer_.hud().hideUIButtons();
}

void MerchantDialogue::callFinalBoss() {
    layer_.messages().newMessageWindow(DialogueLines::FINAL_BOSS_ARRIVAL);
    layer_.messages().msgCloseFunction = [this] { FBTwo(); };
}

void MerchantDialogue::FBTwo() {
    layer_.messages().newMessageWindow(DialogueLines::FINAL_BOSS_CHALLENGE);
    giveFocusBack();
}

void MerchantDialogue::defeatedFinalBoss() {
    layer_.messages().newMessageWindow(DialogueLines::FINAL_BOSS_DEFEAT);
    // From here to the escape nothing may be opened: a save now would keep a floor 100 with
    // neither boss nor stairs.
    if (global::hero) global::hero->freeze_movement.take(&finalHold_);
    layer_.hud().hideUIButtons();
    if (championEarned())
        layer_.messages().msgCloseFunction = [this] { FBFive(); };
    else
        layer_.messages().msgCloseFunction = [this] { FBFour(); };
}

void MerchantDialogue::giveBossReward() {
    if (global::game_items) {
        if (const Ptr<Item> blade = global::game_items->find(ITEM_WEAPON, WEAPON_BLADE_OF_THE_CHOSEN)) {
            ++blade->amount;
            ++blade->found;
        }
    }
    layer_.medals().grant_boss_medal = true;
}

bool MerchantDialogue::finalWordsUnderWay() const { return global::hero && global::hero->freeze_movement.heldBy(&finalHold_); }

void MerchantDialogue::FBFour() {
    playSe(SE_ARTIFACT_JINGLE);
    giveBossReward();
    layer_.updateItemWindow();
    layer_.messages().newMessageWindow(DialogueLines::FINAL_BOSS_REWARD);
    layer_.messages().msgCloseFunction = [this] { FBFive(); };
}

void MerchantDialogue::FBFive() {
    layer_.messages().newMessageWindow(DialogueLines::FINAL_BOSS_FAREWELL);
    layer_.messages().msgCloseFunction = [this] { FBSix(); };
}

void MerchantDialogue::FBSix() {
    if (global::hero) global::hero->freeze_movement.release(&finalHold_);
    giveFocusBack();
    playSe(SE_WINGS);
    layer_.wait_for_wings_exit = true;
    layer_.effects().startWingsAnimation();
}
