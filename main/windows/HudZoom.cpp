// The zoom buttons and the zoom the store keeps.
#include "dungeon/FloorHolder.h"
#include "platform/LocalStore.h"
#include "windows/Hud.h"
#include "windows/WindowKit.h"
#include "windows/ZoomLevels.h"

double Hud::storedZoom() {
    using Z = ZoomLevels;
    // Without a store, or without a saved number in it, the level is FIRST.
    return Z::fromStored(global::saveData ? global::saveData->get("zoom").asReal(Z::FIRST) : Z::FIRST);
}

void Hud::storeZoom(double zoom) {
    // Reaches the device with the store's next flush.
    if (global::saveData) global::saveData->set("zoom", zoom);
}

void Hud::zoomInDown(pf::PointerEvent&) {
    // At the limit the button keeps its frame 3; a press would switch it to frame 2 and the
    // release to frame 1.
    if (storedZoom() >= ZoomLevels::MAX) return;
    pressQuickButton(zIn);
}

void Hud::zoomInClick() {
    const double zoom = storedZoom();
    // Checked again because the press handler only withholds the pressed look and does not stop
    // the click.
    if (zoom >= ZoomLevels::MAX) return;
    storeZoom(ZoomLevels::zoomedIn(zoom));
    // Must follow the store, since updateZoom reads the level back from there.
    updateZoom();
}

void Hud::zoomOutDown(pf::PointerEvent&) {
    if (storedZoom() <= ZoomLevels::MIN) return;
    pressQuickButton(zOut);
}

void Hud::zoomOutClick() {
    const double zoom = storedZoom();
    if (zoom <= ZoomLevels::MIN) return;
    storeZoom(ZoomLevels::zoomedOut(zoom));
    updateZoom();
}

void Hud::updateZoom() {
    const double zoom = storedZoom();
    if (global::floorHolder) {
        global::floorHolder->scaleX = global::floorHolder->scaleY = zoom;
        global::floorHolder->updatePosition();
    }
    // Both go back to frame 1 first, so a button that was at its limit loses frame 3 once the zoom
    // moves away from it.
    zIn->gotoAndStop(1);
    zOut->gotoAndStop(1);
    if (zoom >= ZoomLevels::MAX)
        zIn->gotoAndStop(3);
    else if (zoom <= ZoomLevels::MIN)
        zOut->gotoAndStop(3);
}
