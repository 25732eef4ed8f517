#pragma once
#include "platform/Container.h"

// Stand-in for one of a floor's three drawn layers, holding only what start-up needs.
class Tileset : public pf::Container {
public:
    Tileset();
};
