// The zoom buttons and the zoom the store keeps.
#include "dungeon/FloorHolder.h"
#include "platform/LocalStore.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"
#include "windows/ZoomLevels.h"

// Without a store the zoom is worked out from FIRST, and both paths go through fromStored.
double WindowClass::storedZoom() {
    using Z = ZoomLevels;
    return Z::fromStored(global::saveData ? global::saveData->get("zoom").asReal(Z::FIRST) : Z::FIRST);
}

void WindowClass::storeZoom(double zoom) {
    // Reaches the device with the store's next flush.
    if (global::saveData) global::saveData->set("zoom", zoom);
}

void WindowClass::zoomInDown(pf::PointerEvent&) {
    // At the limit the press is ignored: the release would put the button back to frame 1, and
    // zoomInClick returns too early for updateZoom to restore frame 3.
    if (storedZoom() >= ZoomLevels::MAX) return;
    pressQuickButton(zIn);
}

void WindowClass::zoomInClick() {
    const double zoom = storedZoom();
    if (zoom >= ZoomLevels::MAX) return;
    storeZoom(ZoomLevels::zoomedIn(zoom));
    updateZoom();
}

void WindowClass::zoomOutDown(pf::PointerEvent&) {
    if (storedZoom() <= ZoomLevels::MIN) return;
    pressQuickButton(zOut);
}

void WindowClass::zoomOutClick() {
    const double zoom = storedZoom();
    if (zoom <= ZoomLevels::MIN) return;
    storeZoom(ZoomLevels::zoomedOut(zoom));
    updateZoom();
}

void WindowClass::updateZoom() {
    const double zoom = storedZoom();
    if (global::floorHolder) {
        // Scaled first, so that updatePosition runs with the new zoom in place.
        global::floorHolder->scaleX = global::floorHolder->scaleY = zoom;
        global::floorHolder->updatePosition();
    }
    // Both are reset before the limits are tested, so a step down from MAX frees zIn from frame 3.
    zIn->gotoAndStop(1);
    zOut->gotoAndStop(1);
    if (zoom >= ZoomLevels::MAX)
        zIn->gotoAndStop(3);
    else if (zoom <= ZoomLevels::MIN)
        zOut->gotoAndStop(3);
}
