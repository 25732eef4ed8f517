#pragma once
#include <array>

#include "platform/Clip.h"
#include "platform/Container.h"
#include "windows/SlidingPanel.h"

struct Spell;

// The spell list: seven fixed slots, the four strikes on the right and the three heals on the
// left, each always showing its spell faded, with the spells owned drawn over them with their
// cost. One tap casts, on the map and in a fight alike. The list slides in from the right edge
// on its toggle.
class MagicWindow : public pf::Container {
public:
    static constexpr int SPACING = 55;
    static constexpr int HEAL_SPACING = 65;
    static constexpr int PANEL_WIDTH = 105;
    static constexpr int SLOTS = 7;
    static constexpr double PLACEHOLDER_ALPHA = 0.3;

    MagicWindow();

    int hei = 260;  // the list's height, panel and toggle
    Ptr<pf::Container> magics;  // the panel, closed just past the screen's right edge
    bool magicsShowing = false;
    std::array<Ptr<pf::Container>, SLOTS + 1> holders{};  // by spell id; entry 0 empty
    Ptr<pf::Clip> button;  // frame 1 closed, frame 2 open

    void show();
    void hide();
    // Lays the spells owned over their placeholders again.
    void update();

private:
    static constexpr SlidingPanel SLIDE{pf::TweenProperty::X, 0, PANEL_WIDTH};

    void buttonTap();
    void spellTap(const Ptr<Spell>& spell);
};
