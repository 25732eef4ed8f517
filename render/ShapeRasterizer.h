#pragma once
#include "platform/Graphics.h"
#include "render/Canvas.h"
#include "render/DrawState.h"

namespace render {

// Fills and outlines a Graphics command list on a canvas, in device space. A pixel belongs
// to a shape when its centre does; outlines straddle the path, scaled with the object.
class ShapeRasterizer {
public:
    static void draw(Canvas& canvas, const pf::Graphics& graphics, const DrawState& state);

private:
    static void fill(Canvas& canvas, const pf::Graphics::Command& command, const DrawState& state);
    static void outline(Canvas& canvas, const pf::Graphics::Command& command, const DrawState& state);
};

}  // namespace render
