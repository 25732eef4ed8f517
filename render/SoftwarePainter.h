#pragma once
#include "render/Canvas.h"
#include "render/Painter.h"

namespace render {

// Paints leaves straight into a bitmap through a Canvas.
class SoftwarePainter : public Painter {
public:
    explicit SoftwarePainter(pf::BitmapData& target) : canvas_(target) {}

    Canvas& canvas() { return canvas_; }
    void paintBitmap(const pf::Bitmap& bitmap, const DrawState& state) override;
    void paintShape(const pf::Shape& shape, const DrawState& state) override;
    void paintText(const pf::TextField& field, const DrawState& state) override;

    // Alpha 0..1 as the canvas's 0..255.
    static unsigned alphaByte(double alpha);

private:
    Canvas canvas_;
};

}  // namespace render
