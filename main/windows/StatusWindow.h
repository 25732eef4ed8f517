#pragma once
#include "platform/Container.h"
#include "platform/TextField.h"

// Stand-in for the status panel: its frame and name line; the values come with the map objects.
class StatusWindow : public pf::Container {
public:
    static constexpr int SPACING = 40;
    static constexpr int WIDTH = 164;
    static constexpr int HEIGHT = 80;

    StatusWindow();
    // Refills the panel from the registry's statusObject.
    void update();

    Ptr<pf::TextField> nameTF;
};
