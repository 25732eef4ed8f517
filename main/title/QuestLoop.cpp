#include "title/QuestLoop.h"

#include <optional>

#include "battle/Battle.h"
#include "core/global.h"
#include "dungeon/FloorHolder.h"
#include "dungeon/Hero.h"
#include "platform/FrameDispatcher.h"
#include "title/QuestExits.h"
#include "windows/StatusWindow.h"
#include "windows/WindowClass.h"

namespace {

// The escape's fade, each way; it starts as the wings lift off.
constexpr int ESCAPE_FADE_FRAMES = 30;

// The running fight's HP for this monster; only the fight with this very monster counts.
std::optional<int> foughtHp(const Monster& monster) {
    const Battle* fight = global::battle_instance.get();
    if (fight && fight->monster_obj.get() == &monster) return fight->enemy_hp;
    return std::nullopt;
}

}  // namespace

void QuestLoop::start(const Ptr<WindowClass>& layer) {
    if (!layer || pf::frames().has(layer.get())) return;
    QuestExits::connect(*layer);
    if (layer->statusWindow) layer->statusWindow->fightHp = foughtHp;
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
    if (layer.wait_for_exit_to_menu) QuestExits::waitForExitToMenu(layer);
    if (layer.wait_for_wings_exit) QuestExits::waitForWingsExit(layer);
    // The escape's fade starts as the wings lift off, through the layer's way to the title's fade.
    HeroEffects& effects = layer.effects();
    if (effects.update_wings_animation && effects.updateWingsAnimation() && layer.exitFade.start)
        layer.exitFade.start(ESCAPE_FADE_FRAMES);
}
