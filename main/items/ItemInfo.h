#pragma once
#include "platform/Container.h"

// Stand-in for the item details panel, holding only what start-up needs.
class ItemInfo : public pf::Container {
public:
    ItemInfo();
};
