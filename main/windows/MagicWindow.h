#pragma once
#include "platform/Clip.h"
#include "platform/Container.h"
#include "windows/SlidingPanel.h"

// Stand-in for the spell list: the sliding panel and its toggle, without the spell slots yet.
class MagicWindow : public pf::Container {
public:
    static constexpr int SPACING = 55;
    static constexpr int HEAL_SPACING = 65;
    static constexpr int PANEL_WIDTH = 105;

    MagicWindow();

    int hei = 260;  // the list's height, panel and toggle
    Ptr<pf::Container> magics;  // the panel, closed just past the screen's right edge
    bool magicsShowing = false;
    Ptr<pf::Clip> button;  // frame 1 closed, frame 2 open

    void show();
    void hide();

private:
    static constexpr SlidingPanel SLIDE{pf::TweenProperty::X, 0, PANEL_WIDTH};

    void buttonTap();
};
