#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/global.h"
#include "platform/LocalStore.h"
#include "platform/TextField.h"
#include "save/SaveData.h"
#include "support/GameHarness.h"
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
    // The "OK" of the window of finds that an escape opens over the title.
    void closeFoundArtifacts() {
        const Ptr<pf::Container>& window = title().artifactsWindow;
        if (!window || !window->visible) return;
        for (const auto& child : window->children()) {
            const auto* button = dynamic_cast<const pf::Container*>(child.get());
            if (button == nullptr) continue;
            for (const auto& part : button->children())
                if (const auto* label = dynamic_cast<const pf::TextField*>(part.get()); label && label->text() == "OK") {
                    tapCentre(*button);
                    ASSERT_FALSE(window->visible);
                    return;
                }
        }
        FAIL() << "no OK on the window of finds";
    }
    bool played(const std::string& name) const {
        return std::any_of(plays().begin(), plays().end(), [&](const auto& p) { return p.name == name; });
    }
    bool logged(const std::string& part) const {
        return std::any_of(log().begin(), log().end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

}  // namespace hdtest
