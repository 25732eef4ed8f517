#pragma once
#include "dungeon/ChestContent.h"
#include "platform/Container.h"
#include "platform/TextField.h"

// The "You found:" pop-up: the icon and name of what a chest just gave, centred as a pair.
// The layer parks it above the screen and slides it in (WindowClass::showTreasureWindow); a
// tap shows the find where it now lives and sends the pop-up back up.
class TreasureWindow : public pf::Container {
public:
    static constexpr int WIDTH = 180;
    static constexpr int HEIGHT = 100;
    static constexpr double NAME_X = 46;  // just right of a 42-unit icon
    static constexpr double NAME_WIDTH = 120;
    static constexpr double NAME_LINE = 17;  // from one line of a long name to the next

    Ptr<pf::TextField> nameTF;
    ChestContent item;
    Ptr<pf::Container> icon;
    Ptr<pf::Container> iconAndNameHolder;

    TreasureWindow();

    void setItem(const ChestContent& found);
    void onTap();
};
