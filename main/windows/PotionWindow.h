#pragma once
#include "platform/Clip.h"
#include "platform/Container.h"
#include "windows/SlidingPanel.h"

// Stand-in for the potion bar: the sliding panel and its toggle, without the potion slots yet.
class PotionWindow : public pf::Container {
public:
    static constexpr int SPACING = 55;
    static constexpr int PANEL_HEIGHT = 70;

    PotionWindow();

    int wid = 388;  // the bar's width, panel and toggle
    Ptr<pf::Container> potions;  // the panel, closed just below the screen's edge
    bool potionsShowing = false;
    Ptr<pf::Clip> button;  // frame 1 closed, frame 2 open

    void show();
    void hide();

private:
    static constexpr SlidingPanel SLIDE{pf::TweenProperty::Y, 0, PANEL_HEIGHT};

    void buttonTap();
};
