#pragma once
#include "windows/SlidingBar.h"

struct Spell;

// The spell list: seven fixed slots, the four strikes on the right and the three heals on the
// left, each always showing its spell faded, with the spells owned drawn over them with their
// cost. One tap casts, on the map and in a fight alike. The list slides in from the right edge
// on its toggle.
class MagicWindow : public SlidingBar {
public:
    static constexpr int SPACING = 55;
    static constexpr int HEAL_SPACING = 65;
    static constexpr int PANEL_WIDTH = 105;
    static constexpr int SLOTS = 7;

    MagicWindow();

    int hei = 260;                        // the list's height, panel and toggle
    Ptr<pf::Container>& magics = panel_;  // the panel, closed just past the screen's right edge
    bool& magicsShowing = showing_;

private:
    void placeSlot(pf::Container& slot, int id) const override;
    Ptr<pf::DisplayObject> placeholderIcon(int id) const override;
    Ptr<pf::DisplayObject> heldIcon(int id) override;
};
