#pragma once
#include "platform/BitmapData.h"
#include "platform/Geometry.h"

namespace assets::pixel {

// Assembles equal cells into one sheet, row by row, the way the game cuts them out again.
class SheetBuilder {
public:
    SheetBuilder(int cellWidth, int cellHeight, int columns, int rows);

    // Copies a picture into a cell, its top-left at the cell's; whatever is larger than the
    // cell is cut so it never spills into a neighbour. A cell outside the sheet is ignored.
    void place(int column, int row, const pf::BitmapData& picture);
    pf::Rect cellRect(int column, int row) const;
    const Ptr<pf::BitmapData>& sheet() const { return sheet_; }

private:
    int cellWidth_;
    int cellHeight_;
    int columns_;
    int rows_;
    Ptr<pf::BitmapData> sheet_;
};

}  // namespace assets::pixel
