#include "title/QuestLoop.h"

#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/FrameDispatcher.h"
#include "title/TitleScreen.h"
#include "windows/WindowClass.h"

void QuestLoop::start(const Ptr<WindowClass>& layer) {
    if (!layer || pf::frames().has(layer.get())) return;
    WindowClass* stepped = layer.get();
    pf::frames().add(
        stepped, [stepped] { masterUpdate(*stepped); }, layer);
}

void QuestLoop::masterUpdate(WindowClass& layer) {
    if (global::paused) return;
    ++global::frameCount;
    layer.hud().blinkHp();
    if (layer.effects().update_item_animation) layer.effects().updateItemAnimation();
    if (layer.effects().update_NEMP) layer.effects().updateNEMP();
    if (global::battle) return;
    // Kept alive through the call: an exit below may reset the quest and replace this layer.
    const Ptr<pf::DisplayObject> keep = layer.shared_from_this();
    if (global::hero) global::hero->updateHero();
    if (global::floorHolder) global::floorHolder->update();
    layer.countDownTreasureWindow();
    if (layer.wait_for_exit_to_menu) layer.waitForExitToMenu();
    if (layer.wait_for_wings_exit) layer.waitForWingsExit();
    // The escape's fade starts as the wings lift off.
    HeroEffects& effects = layer.effects();
    if (effects.update_wings_animation && effects.updateWingsAnimation() && global::titleScreen)
        global::titleScreen->fadeTransition(30);
}
