/*
 * Adapts the painter calls to the canvas: images and text runs go through drawImage, shapes
 * through ShapeRasterizer.
 */
#include "render/SoftwarePainter.h"

#include <algorithm>
#include <cmath>

#include "render/ShapeRasterizer.h"
#include "render/TextRunCache.h"

namespace render {

unsigned SoftwarePainter::alphaByte(double alpha) {
    // Clamped because alphas are multiplied down the tree without a limit; 0.5 gives 128.
    return static_cast<unsigned>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

void SoftwarePainter::paintBitmap(const pf::Bitmap& bitmap, const DrawState& state) {
    const Ptr<pf::BitmapData> data = bitmap.bitmapData();
    if (!data) return;
    canvas_.drawImage(*data, state.matrix, alphaByte(state.alpha), state.lut, bitmap.smoothing, state.clip);
}

void SoftwarePainter::paintShape(const pf::Shape& shape, const DrawState& state) {
    ShapeRasterizer::draw(canvas_, shape.graphics, state);
}

void SoftwarePainter::paintText(const pf::TextField& field, const DrawState& state) {
    // The cache is given only the field and matrix; alpha and colour table are applied as each run
    // is drawn, with the run's own matrix.
    for (const PlacedRun& run : TextRunCache::shared().place(field, state.matrix)) {
        canvas_.drawImage(*run.image, run.matrix, alphaByte(state.alpha), state.lut, true, state.clip);
    }
}

}  // namespace render
