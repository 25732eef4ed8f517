#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Clip.h"
#include "platform/Container.h"
#include "platform/Tweener.h"

class WindowClass;

// A picker that slides in from a screen edge on its toggle: the potion bar and the spell list.
// It holds fixed slots by id, each always showing its thing faded, with what is held drawn over
// it; one tap on that uses it, on the map and in a fight alike. A picker names its panel, says
// where its slots lie and which icons they show, and makes the use.
class SlidingBar : public pf::Container {
public:
    static constexpr double PLACEHOLDER_ALPHA = 0.3;

    std::vector<Ptr<pf::Container>> holders;  // by id; entry 0 empty
    Ptr<pf::Clip> button;                     // the toggle: frame 1 closed, frame 2 open

    void show();
    void hide();
    // Lays what is held over the placeholders again.
    void update();

protected:
    // `closedAt` is the panel's offset along `axis` while closed; open, it lies at 0.
    SlidingBar(pf::TweenProperty axis, double closedAt, int slots);

    // Adds slots 1 to N to `row`, each placed by placeSlot and holding its faded placeholder.
    void buildSlots(pf::Container& row);
    // The toggle from the clip named `clip`; the picker places and adds it.
    Ptr<pf::Clip> makeToggle(const std::string& clip);
    // A tap on a held thing: used unless the layer has taken the buttons away (sliding away
    // under a window that opened, the picker takes no more taps) or `usable` is false.
    void slotTap(bool usable, const std::function<void(WindowClass&)>& use);

    virtual void placeSlot(pf::Container& slot, int id) const = 0;
    virtual Ptr<pf::DisplayObject> placeholderIcon(int id) const = 0;
    // The icon of what is held in slot `id`, taking its taps, or nullptr for none.
    virtual Ptr<pf::DisplayObject> heldIcon(int id) = 0;

    Ptr<pf::Container> panel_;
    bool showing_ = false;

private:
    void slide(bool open);
    void toggleTap();

    pf::TweenProperty axis_;
    double closedAt_;
};
