// The black fade between the title and a quest, and the waiters of Enter and Continue.
#include <algorithm>

#include "core/global.h"
#include "platform/FrameDispatcher.h"
#include "platform/Services.h"
#include "save/SaveData.h"
#include "title/QuestStart.h"
#include "title/TitleScreen.h"
#include "windows/LayerCover.h"

bool TitleScreen::fading() const { return fadeStep_.active(); }

bool TitleScreen::fadeTransition(int frames) {
    // One transition at a time: a second would leave two waiters for one middle frame.
    if (fading()) return false;
    fade_frames = std::clamp(frames - frames % 2, MIN_FADE, MAX_FADE);
    global::stop_movement = true;
    showBlackness(true);
    fade_timer = 0;
    fadeHold_ = 0;
    // The fade belongs to the run, not to the quest it may end: the reset at its middle
    // frame must not stop it.
    fadeStep_ = pf::frames().addToGroup(pf::RUN_GROUP, &fade_timer, [this] { updateFade(); });
    return true;
}

void TitleScreen::showBlackness(bool shown) {
    pf::Shape& black = *global::blackness;
    if (!shown) {
        black.removeFromParent();
        black.alpha = 0;
        return;
    }
    // Over the whole device screen as it is now, and deaf to nothing: every tap ends here.
    layercover::paint(global::blackness, layercover::ShadeUnits::Device);
    black.alpha = 0;
    black.mouseEnabled = true;
    global::transition_fade->addChild(global::blackness);
}

void TitleScreen::updateFade() {
    const int half = fade_frames / 2;
    const double ramp = half - 2;
    // Black until the pending waiter has built or torn down the quest under it.
    if (fade_timer == half && global::fade_mid_point) {
        if (!global::paused && ++fadeHold_ > MAX_HOLD) {
            pf::logMessage("hundred-deep: nothing took the fade's middle frame; the fade goes on");
            global::fade_mid_point = false;
        }
        return;
    }
    const int t = ++fade_timer;
    pf::Shape& black = *global::blackness;
    if (t <= half - 2)
        black.alpha = t / ramp;
    else if (t <= half + 2)
        black.alpha = 1;
    else
        black.alpha = std::max(0.0, 1 - (t - (half + 2)) / ramp);
    if (t == half) global::fade_mid_point = true;
    if (t >= fade_frames) {
        fadeStep_.reset();
        showBlackness(false);
        global::stop_movement = false;
        fade_timer = 0;
    }
}

void TitleScreen::fadeInto(void (TitleScreen::*waiter)()) {
    if (!fadeTransition(DEFAULT_FADE)) return;
    // Registered after the fade's step, so it acts in the middle frame itself.
    fadeWaiter_ = pf::frames().addToGroup(pf::RUN_GROUP, &fadeWaiter_, [this, waiter] { (this->*waiter)(); });
}

void TitleScreen::newFade() {
    if (!global::takeFadeMidPoint()) return;
    fadeWaiter_.reset();
    QuestStart::startNewQuest();
}

void TitleScreen::loadFade() {
    if (!global::takeFadeMidPoint()) return;
    fadeWaiter_.reset();
    // Checked again as it loads: the store may have changed since Continue was offered.
    std::string why;
    if (!global::saveClass->validateSnapshot(&why)) {
        pf::logMessage("hundred-deep: the saved quest cannot be continued: " + why + "; the file is kept as it is");
        setEnterContinueButton();
        enableButtons();
        return;
    }
    QuestStart::continueQuest();
}
