#pragma once
#include "platform/Container.h"

// Stand-in for the window manager: toolkit, in-quest layer and HUD, holding only what start-up needs.
class WindowClass : public pf::Container {
public:
    WindowClass();
};
