#pragma once
#include "platform/Container.h"

// Stand-in for the dungeon view with its taps, path search and camera, holding only what
// start-up and the in-quest layer need.
class FloorHolder : public pf::Container {
public:
    FloorHolder();

    // One frame of the view (path search, camera); the stand-in has nothing to advance.
    void update() {}
    // Re-centres the camera on the hero after a zoom; the stand-in has no camera.
    void updatePosition() {}
};
