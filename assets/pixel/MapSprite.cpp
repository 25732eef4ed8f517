#include "assets/pixel/MapSprite.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace assets::pixel {

namespace {

// The solid columns of the figure and its lowest solid row; false when the cell is empty.
bool footprint(const Canvas& cell, int& left, int& right, int& bottom) {
    left = cell.width();
    right = -1;
    bottom = -1;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (cell.solid(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right >= 0;
}

}  // namespace

void finishForMap(Canvas& cell, bool airborne) {
    int left = 0, right = 0, bottom = 0;
    if (!footprint(cell, left, right, bottom)) return;
    // The rim goes on whatever the figure leaves less than solid beside it: a haze or a glow
    // about it must not leave a gap in the edge.
    std::vector<std::pair<int, int>> rim;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (!cell.solid(x, y) &&
                (cell.solid(x - 1, y) || cell.solid(x + 1, y) || cell.solid(x, y - 1) || cell.solid(x, y + 1)))
                rim.emplace_back(x, y);
    for (auto [x, y] : rim) cell.set(x, y, MAP_RIM);
    // A flat ellipse a little narrower than the figure, centred under it; it only darkens
    // ground the figure and its rim leave clear, so it never dims the figure itself.
    const int width = std::max(6, (right - left + 1) * 3 / 4);
    const int height = std::max(3, width / 4);
    const int x = (left + right + 1 - width) / 2;
    const int y = airborne ? cell.height() - height : std::min(bottom + 2, cell.height()) - height + 1;
    Canvas shadow(cell.width(), cell.height());
    shadow.fillEllipse(x, y, width, height, CONTACT_SHADOW);
    for (int sy = 0; sy < cell.height(); ++sy)
        for (int sx = 0; sx < cell.width(); ++sx)
            if (cell.clear(sx, sy) && !shadow.clear(sx, sy)) cell.set(sx, sy, CONTACT_SHADOW);
}

}  // namespace assets::pixel
