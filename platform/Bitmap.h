#pragma once
#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"

namespace pf {

// Shows a BitmapData at its origin, one unit per pixel before scaling. Pixel art is drawn
// with nearest-neighbour sampling unless smoothing is asked for. Hit by its rectangle.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ptr<BitmapData> data = nullptr);

    Ptr<BitmapData> bitmapData() const { return data_; }
    void setBitmapData(Ptr<BitmapData> data);
    bool smoothing = false;

    // Hit by this rectangle (the default content test).
    Rect contentBounds() const override;

private:
    Ptr<BitmapData> data_;
};

}  // namespace pf
