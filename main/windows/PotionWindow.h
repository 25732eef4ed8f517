#pragma once
#include <array>

#include "platform/Clip.h"
#include "platform/Container.h"
#include "windows/SlidingPanel.h"

struct Item;

// The potion bar: six fixed slots for the six consumables, each always showing its potion
// faded, with the potions held drawn over them at full strength. One tap drinks, on the map
// and in a fight alike. The bar slides up from the bottom edge on its toggle.
class PotionWindow : public pf::Container {
public:
    static constexpr int SPACING = 55;
    static constexpr int PANEL_HEIGHT = 70;
    static constexpr int SLOTS = 6;
    static constexpr double PLACEHOLDER_ALPHA = 0.3;

    PotionWindow();

    int wid = 388;  // the bar's width, panel and toggle
    Ptr<pf::Container> potions;  // the panel, closed just below the screen's edge
    bool potionsShowing = false;
    std::array<Ptr<pf::Container>, SLOTS + 1> holders{};  // by consumable id; entry 0 empty
    Ptr<pf::Clip> button;  // frame 1 closed, frame 2 open

    void show();
    void hide();
    // Lays the potions held over their placeholders again.
    void update();

private:
    static constexpr SlidingPanel SLIDE{pf::TweenProperty::Y, 0, PANEL_HEIGHT};

    void buttonTap();
    void itemTap(const Ptr<Item>& item);
};
