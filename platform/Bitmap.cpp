/*
 * Keeps the picture by shared pointer and takes its size as the bounds, which are empty without a
 * picture.
 */
#include "platform/Bitmap.h"

namespace pf {

Bitmap::Bitmap(Ptr<BitmapData> data) : data_(std::move(data)) {}

void Bitmap::setBitmapData(Ptr<BitmapData> data) {
    data_ = std::move(data);
    markContentChanged();
}

Rect Bitmap::contentBounds() const {
    if (!data_) return {};
    return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

}  // namespace pf
