#pragma once
#include "core/ScreenMetrics.h"
#include "platform/Bitmap.h"
#include "platform/Container.h"

// The small sign that tells the player the M key has muted the game: the options menu's
// speaker with its mute mark, drawn small (`mutesign`), on a panel of the game's own frame.
// It stands at the screen's left edge between the status panel and the zoom buttons, the one
// place no HUD part, picker, pop-up or window reaches (the spell picker takes the right edge,
// the medal pop-ups the top, the windows keep a margin at the sides), and sits above every
// screen, the title included. It only shows; taps go through it.
class MuteSign : public pf::Container {
public:
    static constexpr int SIZE = 20;         // the panel, in stage units
    static constexpr int SYMBOL_INSET = 2;  // the 16-unit sign inside it
    // Where the panel stands, in stage units from the device's top-left corner.
    static constexpr double LEFT = 2;
    static constexpr double TOP = 150;

    MuteSign();

    // Scales and places the sign for a device screen as the logical stage is fitted to it.
    void fit(const ScreenMetrics& metrics);

    Ptr<pf::Bitmap> panel;
    Ptr<pf::Bitmap> symbol;
};
