/*
 * Runs a picker's slots, its slide and its taps. Each slot is built once with its placeholder at
 * the bottom, and update lays the held icon over that, so a use ends with an update. Both show and
 * hide go through slide, which moves the panel and sets the toggle's frame together. It reads
 * panel_ and button, so the picker must have set both before the first slide.
 */
#include "windows/SlidingBar.h"

#include "assets/AssetLibrary.h"
#include "core/Audio.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "windows/WindowClass.h"
#include "windows/WindowKit.h"

// One entry more than the slots, so an id indexes the vector directly: 8 slots give entries 0 to
// 8.
SlidingBar::SlidingBar(pf::TweenProperty axis, double closedAt, int slots)
    : holders(static_cast<std::size_t>(slots) + 1), axis_(axis), closedAt_(closedAt) {}

void SlidingBar::buildSlots(pf::Container& row) {
    for (std::size_t id = 1; id < holders.size(); ++id) {
        auto slot = std::make_shared<pf::Container>();
        placeSlot(*slot, static_cast<int>(id));
        if (const Ptr<pf::DisplayObject> placeholder = placeholderIcon(static_cast<int>(id))) {
            placeholder->alpha = PLACEHOLDER_ALPHA;
            placeholder->mouseEnabled = false;
            slot->addChild(placeholder);
        }
        holders[id] = slot;
        row.addChild(slot);
    }
}

Ptr<pf::Clip> SlidingBar::makeToggle(const std::string& clip) {
    auto toggle = assets::AssetLibrary::instance().clip(clip);
    toggle->gotoAndStop(1);
    toggle->mouseChildren = false;
    // The listener keeps a bare pointer to the picker, so the toggle must not take taps once the
    // picker is destroyed.
    toggle->addEventListener(pf::PointerEventType::Click, [this](pf::PointerEvent&) { toggleTap(); });
    return toggle;
}

void SlidingBar::show() {
    slide(true);
    showing_ = true;
}

void SlidingBar::hide() {
    slide(false);
    showing_ = false;
}

void SlidingBar::slide(bool open) {
    pf::tweens().to(panel_, windowkit::SLIDE_FRAMES, {{axis_, open ? 0.0 : closedAt_}}, pf::Ease::EaseOutQuad);
    button->gotoAndStop(open ? 2 : 1);
}

void SlidingBar::update() {
    for (std::size_t id = 1; id < holders.size(); ++id) {
        pf::Container& slot = *holders[id];
        // Index 0 is the placeholder, so removal starts at 1 and takes off just the icon laid by
        // the last update.
        if (slot.numChildren() > 1) slot.removeChildren(1);
        if (const Ptr<pf::DisplayObject> icon = heldIcon(static_cast<int>(id))) slot.addChild(icon);
    }
}

// Under an open window the buttons are away, and the toggle neither moves nor sounds.
void SlidingBar::toggleTap() {
    if (global::windows && global::windows->hud().uiDisabled) return;
    if (global::audio) global::audio->play_se(SE_SHOW_WINDOW);
    if (showing_)
        hide();
    else
        show();
}

void SlidingBar::slotTap(bool usable, const std::function<void(WindowClass&)>& use) {
    WindowClass* layer = global::windows.get();
    if (layer == nullptr || layer->hud().uiDisabled || !usable) return;
    if (global::audio) global::audio->play_se(SE_ARROW_CLICK);
    // The use comes before the update, so the slots show what is left after it.
    use(*layer);
    update();
}
