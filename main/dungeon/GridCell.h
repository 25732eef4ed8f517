#pragma once
#include <vector>

// A cell of a floor's layout: x the column, y the row, both 0..10.
struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

// Cells in walking order, the next one first.
using GridPath = std::vector<GridCell>;
