/*
 * Forwards bounds and hit tests to the command list, so no geometry is kept here.
 */
#include "platform/Shape.h"

namespace pf {

Shape::Shape() = default;

Rect Shape::contentBounds() const { return graphics.bounds(); }

bool Shape::hitTestContent(Point content) const { return graphics.hitTest(content); }

}  // namespace pf
