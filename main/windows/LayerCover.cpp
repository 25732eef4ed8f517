#include "windows/LayerCover.h"

#include <vector>

#include "core/global.h"
#include "platform/Shape.h"
#include "windows/WindowClass.h"

namespace layercover {

namespace {

// Where a raised cover stands: the layer's origin while the layer is on the logical stage.
pf::Point coverOrigin() {
    if (!global::windows || !global::game_stage || global::windows->parent() != global::game_stage.get()) return {0, 0};
    return {global::windows->x, global::windows->y};
}

struct Painted {
    std::weak_ptr<pf::Shape> shade;
    ShadeUnits units;
};

// The painted shades; a shade gone is forgotten at the next paint or refit.
std::vector<Painted>& painted() {
    static std::vector<Painted> shades;
    return shades;
}

pf::Rect deviceIn(const pf::Shape& shade, ShadeUnits units) {
    switch (units) {
        case ShadeUnits::Stage: return deviceOnStage();
        case ShadeUnits::Layer: {
            // A raised cover keeps the place it was raised at, so the shade is drawn from there.
            const pf::Container* cover = shade.parent();
            if (!cover || !global::game_stage || cover->parent() != global::game_stage.get()) return deviceOnLayer();
            pf::Rect r = deviceOnStage();
            r.x -= cover->x;
            r.y -= cover->y;
            return r;
        }
        case ShadeUnits::Device: break;
    }
    return {0, 0, static_cast<double>(global::SCREEN_WIDTH), static_cast<double>(global::SCREEN_HEIGHT)};
}

void fill(pf::Shape& shade, ShadeUnits units) {
    const pf::Rect r = deviceIn(shade, units);
    pf::Graphics& g = shade.graphics;
    g.clear();
    g.beginFill(0x000000, 1);
    g.drawRect(r.x, r.y, r.width, r.height);
    g.endFill();
}

void forgetGone() {
    std::erase_if(painted(), [](const Painted& entry) { return entry.shade.expired(); });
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

void paint(const Ptr<pf::Shape>& shade, ShadeUnits units) {
    if (!shade) return;
    fill(*shade, units);
    forgetGone();
    for (Painted& entry : painted())
        if (entry.shade.lock() == shade) {
            entry.units = units;
            return;
        }
    painted().push_back({shade, units});
}

void refit() {
    forgetGone();
    for (const Painted& entry : painted())
        // One put away is drawn afresh when it is next shown.
        if (const Ptr<pf::Shape> shade = entry.shade.lock(); shade && shade->parent()) fill(*shade, entry.units);
}

}  // namespace layercover
