#pragma once
#include "platform/Container.h"

// Stand-in for the dungeon view with its taps, path search and camera, holding only what start-up needs.
class FloorHolder : public pf::Container {
public:
    FloorHolder();
};
