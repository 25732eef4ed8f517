#pragma once
#include <string>

#include "platform/Bitmap.h"
#include "platform/Container.h"
#include "save/MedalRecords.h"

// One medal's icon as the title's grid shows it: a 35-unit cell that takes taps over its
// whole square, the medal's picture centred in it, in full colour once earned and as a dark
// silhouette until then. The look is fixed when the icon is made. A tap enlarges it and
// makes it the title's selected medal. The medal pop-up borrows `mc` and the name.
class Medal : public pf::Container {
public:
    static constexpr int CELL = 35;
    static constexpr double GROWTH = 6;  // how much a selected icon grows, width and height
    static constexpr std::uint32_t SILHOUETTE_RGB = 0x220000;

    explicit Medal(int id);

    // Fills the name, description and picture from the medal table.
    void determineMedal(int id);
    // A tap: grows the icon about its centre and hands the selection to the title screen.
    void clickEvent();
    // Back to the cell's size.
    void deselect();

    std::string medal_name;
    std::string medal_desc;
    Ptr<pf::Bitmap> mc;
    int _id = 0;
};
