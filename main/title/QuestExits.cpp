#include "title/QuestExits.h"

#include <algorithm>

#include "battle/Battle.h"
#include "core/Audio.h"
#include "core/GameConstants.h"
#include "core/GameItems.h"
#include "core/GameSpells.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/LocalStore.h"
#include "save/BankedProgress.h"
#include "save/MedalBook.h"
#include "save/SaveData.h"
#include "save/StoreKeys.h"
#include "title/QuestStart.h"
#include "title/TitleScreen.h"
#include "windows/MenuWindow.h"
#include "windows/WindowClass.h"

namespace keys = StoreKeys;
using pf::StoreValue;

namespace {

constexpr int LAST_FLOOR = 100;

// A stored list to add to: kept when it is one, else started empty.
StoreValue storedList(const pf::LocalStore& store, const char* key) {
    StoreValue list = store.get(key);
    return list.isArray() ? list : StoreValue::array();
}

void bankArtifacts(pf::LocalStore& store) {
    const bool stored = store.get(keys::ARTIFACT_AMOUNTS).isArray();
    StoreValue types = stored ? storedList(store, keys::ARTIFACT_TYPES) : StoreValue::array();
    StoreValue ids = stored ? storedList(store, keys::ARTIFACT_IDS) : StoreValue::array();
    StoreValue amounts = stored ? storedList(store, keys::ARTIFACT_AMOUNTS) : StoreValue::array();
    global::artifacts_found.clear();
    StoreValue equipped = StoreValue::array();
    for (std::size_t slot = 0; slot < Hero::SLOT_COUNT; ++slot) equipped.set(slot, 0);

    const std::vector<Ptr<Item>> order = BankedProgress::artifactOrder(*global::game_items);
    const auto& worn = global::hero->all_equipment;
    for (std::size_t k = 0; k < order.size(); ++k) {
        Item& artifact = *order[k];
        types.set(k, artifact._type);
        ids.set(k, artifact._id);
        // A worn copy is not counted in the pack; a ring worn twice counts twice.
        for (std::size_t slot = 0; slot < worn.size(); ++slot) {
            if (worn[slot].get() != &artifact) continue;
            ++artifact.amount;
            equipped.set(slot, artifact._id);
        }
        amounts.set(k, artifact.amount);
        if (artifact.amount > 0 && artifact.found > 0) {
            global::artifacts_found.push_back(order[k]);
            artifact.found = 0;
        }
    }
    store.set(keys::ARTIFACT_TYPES, types);
    store.set(keys::ARTIFACT_IDS, ids);
    store.set(keys::ARTIFACT_AMOUNTS, amounts);
    store.set(keys::EQUIPPED_ARTIFACTS, equipped);
}

void bankSpells(pf::LocalStore& store) {
    StoreValue kept = storedList(store, keys::SPELLS);
    global::spells_found.clear();
    const auto& spells = global::game_spells->_spells;
    for (std::size_t id = 1; id < spells.size(); ++id) {
        if (!spells[id]) continue;
        if (spells[id]->found) global::spells_found.push_back(spells[id]);
        if (spells[id]->amount == 1) kept.set(id, true);
    }
    store.set(keys::SPELLS, kept);
}

void bankProgress(pf::LocalStore& store) {
    const StoreValue deepest = store.get(keys::DEEPEST_FLOOR);
    const int before = deepest.isNumber() ? static_cast<int>(std::clamp<std::int64_t>(deepest.asInt(), 0, LAST_FLOOR)) : 0;
    store.set(keys::DEEPEST_FLOOR, std::max(before, global::current_floor));

    // Banked gains are outside input too: a damaged entry adds from 0, never below it.
    StoreValue bonuses = storedList(store, keys::STAT_BONUSES);
    for (std::size_t n = 0; n < global::stat_bonuses.size(); ++n) {
        const std::int64_t banked = std::clamp<std::int64_t>(bonuses.at(n).asInt(0), 0, BankedProgress::MAX_VALUE);
        bonuses.set(n, static_cast<int>(std::min<std::int64_t>(banked + global::stat_bonuses[n], BankedProgress::MAX_VALUE)));
    }
    store.set(keys::STAT_BONUSES, bonuses);
    store.set(keys::SAVED_GOLD, global::gold);
    store.set(keys::SE_VOLUME, global::audio->storedSeVolume());
    store.set(keys::BGM_VOLUME, global::audio->storedBgmVolume());

    StoreValue counts = storedList(store, keys::STAT_GEMS_FOUND);
    for (const auto& [floor, count] : global::statgemsfound)
        if (floor >= 1 && floor <= LAST_FLOOR) counts.set(static_cast<std::size_t>(floor), count);
    store.set(keys::STAT_GEMS_FOUND, counts);
}

}  // namespace

void QuestExits::connect(WindowClass& layer) {
    layer.exitFade.running = [] { return global::titleScreen && global::titleScreen->fading(); };
    layer.exitFade.start = [](int frames) { return global::titleScreen && global::titleScreen->fadeTransition(frames); };
}

void QuestExits::waitForExitToMenu(WindowClass& layer) {
    if (!global::takeFadeMidPoint()) return;
    global::audio->play_bgm(BGM_TITLE_THEME);
    layer.wait_for_exit_to_menu = false;
    layer.menu_open = false;
    if (layer.confirmation().AYSwindow) layer.confirmation().AYSwindow->visible = false;
    if (layer.menu_window) layer.menu_window->visible = false;
    QuestStart::takeQuestLayersOff();
    if (global::endingQuest) {
        // Nothing found in the quest survives it.
        global::saveData->set(keys::SAVED_GAME, false);
        global::saveClass->flush("the end of the quest");
        global::endingQuest = false;
    } else {
        global::saveClass->temporarySave();
    }
    // The layer is replaced by the reset; it stays alive until the frame loop's call returns.
    const Ptr<pf::DisplayObject> keep = layer.shared_from_this();
    global::saveClass->resetEverything();
    global::titleScreen->returnToTitleScreen();
}

void QuestExits::bankEscape() {
    pf::LocalStore& store = *global::saveData;
    bankArtifacts(store);
    bankSpells(store);
    bankProgress(store);
    store.set(keys::SAVED_GAME, false);
    global::saveClass->flush("the escape");
}

void QuestExits::waitForWingsExit(WindowClass& layer) {
    if (!global::takeFadeMidPoint()) return;
    bankEscape();

    layer.wait_for_wings_exit = false;
    layer.menu_open = false;
    if (layer.confirmation().AYSwindow) layer.confirmation().AYSwindow->visible = false;
    QuestStart::takeQuestLayersOff();
    // Before the reset, which drops the counts and the boss flag they read.
    layer.medals().checkEscapeMedals();
    const Ptr<pf::DisplayObject> keep = layer.shared_from_this();
    global::saveClass->resetEverything();
    global::audio->play_bgm(BGM_TITLE_THEME);
    global::titleScreen->callFoundArtifactsWindow();
}

void QuestExits::keepQuestForQuit(WindowClass& layer) {
    // The title's layer, or a quest's before its start or after its end: nothing to keep.
    if (!layer.initiated() || !global::saveData || !global::saveClass || !global::hero) return;
    MerchantDialogue& dialogue = layer.dialogue();
    if (layer.wait_for_wings_exit || dialogue.finalWordsUnderWay()) {
        // The wings are spread, or the final boss fell: the escape the player has earned. His
        // gift comes with words the player may not have read yet.
        if (dialogue.finalWordsUnderWay() && !layer.medals().grant_boss_medal && !MedalBook::earned(MEDAL_CAVE_CHAMPION))
            dialogue.giveBossReward();
        bankEscape();
        layer.medals().checkEscapeMedals();
        return;
    }
    if (layer.wait_for_exit_to_menu) {
        if (!global::endingQuest) {
            global::saveClass->temporarySave();
            return;
        }
        global::saveData->set(keys::SAVED_GAME, false);
        global::saveClass->flush("the end of the quest");
        return;
    }
    if (global::game_over) {
        // A lost fight stays lost: the floor saved at the last descent may not be continued.
        global::saveData->set(keys::SAVED_GAME, false);
        global::saveClass->flush("the game over");
        return;
    }
    if (global::hero->descending()) {
        global::hero->finishDescent();  // which saves the floor arrived on
        return;
    }
    // A fight not yet decided is saved as the floor stood when it began: the hero on the
    // monster's cell, which starts the same fight again once the quest is continued.
    const bool undecided = global::battle && global::battle_instance && !global::battle_instance->battle_over;
    if (undecided) layer.fightStart().restore();
    global::saveClass->temporarySave();
}
