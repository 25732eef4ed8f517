#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/SoundEffectTable.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/LocalStore.h"
#include "support/GameHarness.h"
#include "title/QuestLoop.h"
#include "windows/EquipmentWindow.h"
#include "windows/ItemWindow.h"
#include "windows/WindowClass.h"

namespace hdtest {

// The real game with the in-quest layer set up as a quest start does it: a dungeon view under
// the layer, the layer's origin at the screen's top-left corner, the displays refreshed and
// the stored zoom applied.
class QuestLayer : public GameHarness {
public:
    explicit QuestLayer(int deviceWidth = 550, int deviceHeight = 400) : GameHarness(deviceWidth, deviceHeight) {
        global::floorHolder = std::make_shared<FloorHolder>();
        global::game_stage->addChild(global::floorHolder);
        WindowClass& layer = windows();
        const double s = global::game_stage->scaleX;
        layer.x = -global::SCREEN_LEFT / s;
        layer.y = -global::game_stage->y / s;
        global::game_stage->addChild(global::windows);
        layer.initiate();
        QuestLoop::start(global::windows);
        layer.updateStatusWindow();
        layer.hud().updateGold();
        layer.hud().updateHud();
        layer.hud().updateFloor();
        if (!global::saveData->has("zoom")) global::saveData->set("zoom", 1.5);
        layer.hud().updateZoom();
        frames(10);  // let the first slides settle
        sound().clearPlays();
    }

    WindowClass& windows() { return *global::windows; }
    Hero& hero() { return *global::hero; }

    // Device pixels of a point in the layer's units.
    pf::Point onScreen(const pf::DisplayObject& object, double x, double y) const { return object.localToGlobal({x, y}); }
    void tapOn(const pf::DisplayObject& object, double x, double y) {
        pf::Point p = onScreen(object, x, y);
        tap(p.x, p.y);
    }
    // The middle of a toolkit button's art.
    void tapButton(const pf::DisplayObject& button) { tapOn(button, 20, 15); }

    int playsOf(int effect) const {
        const std::string name = findSoundEffect(effect)->sound;
        return static_cast<int>(std::count_if(plays().begin(), plays().end(), [&](const auto& p) { return p.name == name; }));
    }
};

}  // namespace hdtest
