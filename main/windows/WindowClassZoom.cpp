// The zoom buttons and the zoom the store keeps.
#include <algorithm>
#include <cmath>

#include "dungeon/FloorHolder.h"
#include "platform/LocalStore.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

double WindowClass::storedZoom() {
    const double zoom = global::saveData ? global::saveData->get("zoom").asReal(ZOOM_FIRST) : ZOOM_FIRST;
    // A damaged store must not blow the view up or shrink it to nothing.
    if (!std::isfinite(zoom)) return ZOOM_FIRST;
    // Only the five levels the buttons step through; anything between snaps to the nearest.
    const double steps = std::round((std::clamp(zoom, ZOOM_MIN, ZOOM_MAX) - ZOOM_MIN) / ZOOM_STEP);
    return ZOOM_MIN + steps * ZOOM_STEP;
}

void WindowClass::storeZoom(double zoom) {
    // Reaches the device with the store's next flush.
    if (global::saveData) global::saveData->set("zoom", zoom);
}

void WindowClass::zoomInDown(pf::PointerEvent&) {
    if (storedZoom() >= ZOOM_MAX) return;
    pressQuickButton(zIn);
}

void WindowClass::zoomInClick() {
    const double zoom = storedZoom();
    if (zoom >= ZOOM_MAX) return;
    storeZoom(zoom + ZOOM_STEP);
    updateZoom();
}

void WindowClass::zoomOutDown(pf::PointerEvent&) {
    if (storedZoom() <= ZOOM_MIN) return;
    pressQuickButton(zOut);
}

void WindowClass::zoomOutClick() {
    const double zoom = storedZoom();
    if (zoom <= ZOOM_MIN) return;
    storeZoom(zoom - ZOOM_STEP);
    updateZoom();
}

void WindowClass::updateZoom() {
    const double zoom = storedZoom();
    if (global::floorHolder) {
        global::floorHolder->scaleX = global::floorHolder->scaleY = zoom;
        global::floorHolder->updatePosition();
    }
    zIn->gotoAndStop(1);
    zOut->gotoAndStop(1);
    if (zoom >= ZOOM_MAX)
        zIn->gotoAndStop(3);
    else if (zoom <= ZOOM_MIN)
        zOut->gotoAndStop(3);
}
