#pragma once
#include "platform/Container.h"
#include "platform/TextField.h"

// Stand-in for the "You found:" pop-up: its frame and texts; the found thing comes with the chests.
class TreasureWindow : public pf::Container {
public:
    static constexpr int WIDTH = 180;
    static constexpr int HEIGHT = 100;

    TreasureWindow();

    Ptr<pf::TextField> nameTF;
    Ptr<pf::Container> iconAndNameHolder;
};
