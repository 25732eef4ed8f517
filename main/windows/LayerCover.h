#pragma once
#include "platform/DisplayObject.h"
#include "platform/Geometry.h"
#include "platform/Ptr.h"

namespace pf {
class Shape;
}

// Shades meant to cover the whole screen. The in-quest layer is cut to its own 400 units, so
// on a screen relatively taller than the stage a shade laid on the layer leaves the rest of
// the screen (the floor and its monsters) showing. A cover instead goes on the logical stage
// right above the layer, at the layer's origin, where the layer's cut does not reach it.
namespace layercover {

// The device screen in the logical stage's units, a unit over on every side so rounding
// leaves no hairline at an edge.
pf::Rect deviceOnStage();

// The same rectangle in the units of a cover raised over the in-quest layer.
pf::Rect deviceOnLayer();

// Puts `cover` at the in-quest layer's origin, just above the layer (on top of the logical
// stage when the layer is not on it).
void raise(const Ptr<pf::DisplayObject>& cover);

// The units a shade is drawn in: the logical stage's, a cover's over the in-quest layer, or
// the device's own (for shades on the stage itself).
enum class ShadeUnits { Stage, Layer, Device };

// Fills `shade` black over the whole device in `units`, and keeps it so: a resize while it
// is shown redraws it to the new device, mid-fade too.
void paint(const Ptr<pf::Shape>& shade, ShadeUnits units);

// Redraws every painted shade now showing to the device as it now is; the resize handler calls it.
void refit();

}  // namespace layercover
