#pragma once

// How the 550 by 400 logical stage sits on a device screen of W by H pixels: scaled uniformly
// by the smaller of W / 550 and H / 400, centred, with the window layer spanning the whole
// width. Whole-pixel values are worked out in integers, so no rounding error of the scale can
// push them a unit short (1109 pixels wide must give 550 units, not 549).
struct ScreenMetrics {
    static constexpr int STAGE_WIDTH = 550;
    static constexpr int STAGE_HEIGHT = 400;

    int screenWidth = STAGE_WIDTH;
    int screenHeight = STAGE_HEIGHT;
    double scale = 1.0;
    int left = 0;                    // the stage's left edge on the device, in pixels
    int top = 0;                     // the stage's top edge on the device, in pixels
    int windowsWidth = STAGE_WIDTH;  // the device's width in stage units, cut toward zero
    int windowsHeight = STAGE_HEIGHT;

    // A size below one pixel (a minimised window may report 0) counts as one pixel, so the
    // scale never becomes 0 and nothing divides by it.
    static ScreenMetrics forDevice(int width, int height);
};
