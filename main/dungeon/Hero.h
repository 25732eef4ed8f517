#pragma once
#include "platform/Container.h"

// Stand-in for the hero: values, equipment, grid position and stepping, holding only what start-up needs.
class Hero : public pf::Container {
public:
    Hero();
};
