#pragma once
#include <memory>
#include <optional>

#include "platform/ColorTransform.h"
#include "platform/Geometry.h"
#include "render/ColorLut.h"
#include "render/PixelRect.h"

namespace render {

// What the tree hands down to a node being drawn: where its content units sit on the
// device, the alpha and colour transform multiplied down so far, and the clip so far.
struct DrawState {
    pf::Matrix matrix;
    double alpha = 1;
    std::optional<pf::ColorTransform> colorTransform;  // unset: identity
    std::shared_ptr<const ColorLut> lut;               // the same transform as tables
    PixelRect clip;
};

}  // namespace render
