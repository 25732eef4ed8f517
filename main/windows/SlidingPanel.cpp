/*
 * Holds the pickers' shared slide and the test of a toggle's tap; neither keeps state, so the
 * caller must flip its own showing flag after a tap that counts.
 */
#include "windows/SlidingPanel.h"

#include "core/Audio.h"
#include "core/SoundIds.h"
#include "core/global.h"
#include "windows/WindowClass.h"

void SlidingPanel::slide(const Ptr<pf::DisplayObject>& panel, pf::Clip& toggle, bool open) const {
    pf::tweens().to(panel, WindowClass::SLIDE_FRAMES, {{axis, open ? openAt : closedAt}}, pf::Ease::EaseOutQuad);
    toggle.gotoAndStop(open ? 2 : 1);
}

bool SlidingPanel::toggleTapCounts() {
    if (global::windows && global::windows->uiDisabled) return false;
    if (global::audio) global::audio->play_se(SE_SHOW_WINDOW);
    return true;
}
