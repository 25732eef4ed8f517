#pragma once
#include "platform/DisplayObject.h"
#include "platform/Graphics.h"

namespace pf {

// A display object drawn from a vector command list. Hit where its shapes are.
class Shape : public DisplayObject {
public:
    Shape();
    Graphics graphics;

    Rect contentBounds() const override;

protected:
    bool hitTestContent(Point content) const override;
};

}  // namespace pf
