/*
 * Turns a device size in pixels into the stage's scale, its margins and the window layer's width,
 * using 64-bit products so that large sizes do not overflow.
 */
#include "core/ScreenMetrics.h"

#include <algorithm>

ScreenMetrics ScreenMetrics::forDevice(int width, int height) {
    const long long w = std::max(width, 1);
    const long long h = std::max(height, 1);
    ScreenMetrics m;
    m.screenWidth = static_cast<int>(w);
    m.screenHeight = static_cast<int>(h);
    m.windowsHeight = STAGE_HEIGHT;
    // W / 550 against H / 400, cross-multiplied.
    const long long byWidth = w * STAGE_HEIGHT;
    const long long byHeight = h * STAGE_WIDTH;
    if (byWidth < byHeight) {
        // Relatively taller than the stage: the width decides and the stage is centred vertically.
        m.scale = static_cast<double>(w) / STAGE_WIDTH;
        m.left = 0;
        // Half the spare height: for 1100 by 1000, (550000 - 440000) / 1100 gives 100.
        m.top = static_cast<int>((byHeight - byWidth) / (2LL * STAGE_WIDTH));
        m.windowsWidth = STAGE_WIDTH;
    } else {
        m.scale = static_cast<double>(h) / STAGE_HEIGHT;
        m.left = static_cast<int>((byWidth - byHeight) / (2LL * STAGE_HEIGHT));
        m.top = 0;
        // For 1109 by 800 this is 443600 / 800, cut to 554.
        m.windowsWidth = static_cast<int>(byWidth / h);
    }
    return m;
}
