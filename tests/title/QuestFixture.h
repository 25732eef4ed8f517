#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/global.h"
#include "platform/LocalStore.h"
#include "support/GameHarness.h"
#include "title/SaveData.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

namespace hdtest {

// The real game at its title, with the taps and waits of a player going in and out of quests.
class QuestGame : public GameHarness {
public:
    static constexpr int MIDDLE = 15;  // the middle frame of every 30-frame fade

    explicit QuestGame(const StoreSeed& seed = {}) : GameHarness(550, 400, seed) { frames(2); }

    TitleScreen& title() { return *global::titleScreen; }
    pf::LocalStore& store() { return *global::saveData; }

    void tapCentre(const pf::DisplayObject& object) {
        const pf::Rect box = object.getBounds(&stage());
        tap(box.x + box.width / 2, box.y + box.height / 2);
    }
    bool questRunning() const {
        return global::windows && global::game_stage->contains(global::windows.get()) && global::floorHolder;
    }
    // Enter (or Continue) on the title, then through the fade to the quest's first frame.
    void enter() {
        tapCentre(title().enterButtonUp->visible ? *title().enterButtonUp : *title().continueButtonUp);
        frames(MIDDLE);
    }
    // Runs out a fade already at or past its middle.
    void finishFade() {
        for (int i = 0; i < 40 && title().fading(); ++i) frames(1);
    }
    bool played(const std::string& name) const {
        return std::any_of(plays().begin(), plays().end(), [&](const auto& p) { return p.name == name; });
    }
    bool logged(const std::string& part) const {
        return std::any_of(log().begin(), log().end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

}  // namespace hdtest
