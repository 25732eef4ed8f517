#pragma once
#include "platform/Bitmap.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "render/DrawState.h"

namespace render {

// Draws the leaves of a display tree; SceneWalker calls it once per visible leaf with the
// leaf's accumulated state. One implementation per output (software bitmap, SDL renderer).
class Painter {
public:
    virtual ~Painter() = default;
    virtual void paintBitmap(const pf::Bitmap& bitmap, const DrawState& state) = 0;
    virtual void paintShape(const pf::Shape& shape, const DrawState& state) = 0;
    virtual void paintText(const pf::TextField& field, const DrawState& state) = 0;
};

}  // namespace render
