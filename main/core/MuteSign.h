#pragma once
#include "core/ScreenMetrics.h"
#include "platform/Bitmap.h"
#include "platform/Container.h"

// The small sign that tells the player the M key has muted the game: the options menu's
// speaker with its mute mark, on a panel of the game's own frame. It stands near the top of
// the screen just right of where the HP and MP panel ends, clear of the HUD, the floor's
// name and the title's buttons, and sits above every screen, the title included. It only
// shows; taps go through it.
class MuteSign : public pf::Container {
public:
    static constexpr int SIZE = 28;         // the panel, in stage units
    static constexpr int SYMBOL_INSET = 2;  // the 24-unit speaker inside it
    // Where the panel stands, in stage units from the device's top-left corner.
    static constexpr double LEFT = 150;
    static constexpr double TOP = 4;

    MuteSign();

    // Scales and places the sign for a device screen as the logical stage is fitted to it.
    void fit(const ScreenMetrics& metrics);

    Ptr<pf::Bitmap> panel;
    Ptr<pf::Bitmap> speaker;
    Ptr<pf::Bitmap> mark;
};
