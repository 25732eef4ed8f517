/*
 * Copies pictures into a grid of equal cells on one bitmap, which is allocated whole and
 * transparent at construction.
 */
#include "assets/pixel/SheetBuilder.h"

#include <algorithm>

namespace assets::pixel {

SheetBuilder::SheetBuilder(int cellWidth, int cellHeight, int columns, int rows)
    : cellWidth_(cellWidth),
      cellHeight_(cellHeight),
      columns_(columns),
      rows_(rows),
      sheet_(std::make_shared<pf::BitmapData>(cellWidth * columns, cellHeight * rows, true, 0)) {}

pf::Rect SheetBuilder::cellRect(int column, int row) const {
    return {static_cast<double>(column * cellWidth_), static_cast<double>(row * cellHeight_), static_cast<double>(cellWidth_),
            static_cast<double>(cellHeight_)};
}

void SheetBuilder::place(int column, int row, const pf::BitmapData& picture) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return;
    // Limiting the source rectangle does the cutting: with 16 by 16 cells, a 20 by 10 picture
    // copies 16 by 10, and the cell's last 6 rows keep what they held.
    int w = std::min(picture.width(), cellWidth_), h = std::min(picture.height(), cellHeight_);
    pf::Rect cell = cellRect(column, row);
    sheet_->copyPixels(picture, {0, 0, static_cast<double>(w), static_cast<double>(h)}, {cell.x, cell.y});
}

}  // namespace assets::pixel
