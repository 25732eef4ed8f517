#pragma once

// The view's zoom: five levels from 0.75 to 1.75 in steps of 0.25, which the zoom buttons step
// through and the store keeps under "zoom". Plain values, no store or view: the window
// manager reads and writes the store and shows the outcome.
class ZoomLevels {
public:
    static constexpr double MIN = 0.75;
    static constexpr double MAX = 1.75;
    static constexpr double STEP = 0.25;
    static constexpr double FIRST = 1.5;  // before the player ever zoomed

    // The level a stored value stands for: a damaged value (not finite) is the first level, one
    // outside the range the nearest end, one between levels the nearest level.
    static double fromStored(double stored);
    // One level in or out; at the end the level stays.
    static double zoomedIn(double level) { return level >= MAX ? level : level + STEP; }
    static double zoomedOut(double level) { return level <= MIN ? level : level - STEP; }
};
