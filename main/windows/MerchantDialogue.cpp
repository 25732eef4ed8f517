// The merchant's words: his greeting before every visit to his shop, and the final boss's
// chain on floor 100 (arrival, challenge, and after his defeat the reward and the way home).
#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/Hero.h"
#include "platform/LocalStore.h"
#include "platform/Stage.h"
#include "title/Medal.h"
#include "windows/DialogueLines.h"
#include "windows/WindowClass.h"

namespace {

void giveFocusBack() {
    if (global::STAGE) global::STAGE->setFocus(global::STAGE.get());
}

bool championEarned() { return Medal::earned(MEDAL_CAVE_CHAMPION); }

}  // namespace

void WindowClass::callShop() {
    if (global::hero) global::hero->freeze_movement.take(&merchant_hold_);
    determineMsgWindow();
}

void WindowClass::determineMsgWindow() {
    messages_.newMessageWindow(DialogueLines::merchantLine(global::current_floor));
    messages_.msgCloseFunction = [this] { openShopWindow(); };
    hideUIButtons();
}

void WindowClass::callFinalBoss() {
    messages_.newMessageWindow(DialogueLines::FINAL_BOSS_ARRIVAL);
    messages_.msgCloseFunction = [this] { FBTwo(); };
}

void WindowClass::FBTwo() {
    messages_.newMessageWindow(DialogueLines::FINAL_BOSS_CHALLENGE);
    giveFocusBack();
}

void WindowClass::defeatedFinalBoss() {
    messages_.newMessageWindow(DialogueLines::FINAL_BOSS_DEFEAT);
    // From here to the escape nothing may be opened: a save now would keep a floor 100 with
    // neither boss nor stairs.
    if (global::hero) global::hero->freeze_movement.take(&final_hold_);
    hideUIButtons();
    if (championEarned())
        messages_.msgCloseFunction = [this] { FBFive(); };
    else
        messages_.msgCloseFunction = [this] { FBFour(); };
}

void WindowClass::giveBossReward() {
    if (global::game_items) {
        if (const Ptr<Item> blade = global::game_items->find(ITEM_WEAPON, WEAPON_BLADE_OF_THE_CHOSEN)) {
            ++blade->amount;
            ++blade->found;
        }
    }
    medals_.grant_boss_medal = true;
}

bool WindowClass::finalWordsUnderWay() const { return global::hero && global::hero->freeze_movement.heldBy(&final_hold_); }

void WindowClass::FBFour() {
    playSe(SE_ARTIFACT_JINGLE);
    giveBossReward();
    updateItemWindow();
    messages_.newMessageWindow(DialogueLines::FINAL_BOSS_REWARD);
    messages_.msgCloseFunction = [this] { FBFive(); };
}

void WindowClass::FBFive() {
    messages_.newMessageWindow(DialogueLines::FINAL_BOSS_FAREWELL);
    messages_.msgCloseFunction = [this] { FBSix(); };
}

void WindowClass::FBSix() {
    if (global::hero) global::hero->freeze_movement.release(&final_hold_);
    giveFocusBack();
    playSe(SE_WINGS);
    wait_for_wings_exit = true;
    startWingsAnimation();
}
