#include "windows/LayerCover.h"

#include "core/global.h"
#include "windows/WindowClass.h"

namespace layercover {

namespace {

// Where a raised cover stands: the layer's origin while the layer is on the logical stage.
pf::Point coverOrigin() {
    if (!global::windows || !global::game_stage || global::windows->parent() != global::game_stage.get()) return {0, 0};
    return {global::windows->x, global::windows->y};
}

}  // namespace

pf::Rect deviceOnStage() {
    // The logical stage is scaled and moved on the device, so the device's rectangle is
    // mapped back through that transform.
    double scaleX = 1, scaleY = 1, left = 0, top = 0;
    if (global::game_stage) {
        scaleX = global::game_stage->scaleX > 0 ? global::game_stage->scaleX : 1;
        scaleY = global::game_stage->scaleY > 0 ? global::game_stage->scaleY : 1;
        left = global::game_stage->x;
        top = global::game_stage->y;
    }
    return {-left / scaleX - 1, -top / scaleY - 1, global::SCREEN_WIDTH / scaleX + 2, global::SCREEN_HEIGHT / scaleY + 2};
}

pf::Rect deviceOnLayer() {
    // The layer was placed from the metrics of its quest's start; the device may have
    // changed shape since, so the offset is taken from where the layer really is.
    pf::Rect r = deviceOnStage();
    const pf::Point origin = coverOrigin();
    r.x -= origin.x;
    r.y -= origin.y;
    return r;
}

void raise(const Ptr<pf::DisplayObject>& cover) {
    if (!cover || !global::game_stage) return;
    pf::Container& stage = *global::game_stage;
    cover->removeFromParent();
    const pf::Point origin = coverOrigin();
    cover->x = origin.x;
    cover->y = origin.y;
    const int layerIndex = global::windows ? stage.getChildIndex(global::windows.get()) : -1;
    if (layerIndex < 0)
        stage.addChild(cover);
    else
        stage.addChildAt(cover, static_cast<std::size_t>(layerIndex) + 1);
}

}  // namespace layercover
