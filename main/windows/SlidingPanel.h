#pragma once
#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/Tweener.h"

// The slide that the potion bar and the spell list share: a panel that moves along one axis
// between its open and its closed offset, and the clip that toggles it (frame 1 closed, frame 2
// open). The pickers keep their own panel, toggle and showing flag and build their slots on top.
struct SlidingPanel {
    pf::TweenProperty axis;
    double openAt;
    double closedAt;

    // Slides `panel` open or closed in the layer's slide time and shows the toggle's frame for it.
    void slide(const Ptr<pf::DisplayObject>& panel, pf::Clip& toggle, bool open) const;

    // Whether a tap on a toggle counts: under an open window the buttons are away, and the toggle
    // neither moves nor sounds. A tap that counts plays the window sound.
    static bool toggleTapCounts();
};
