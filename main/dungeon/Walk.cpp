/*
 * Keeps the path and step state of a walk and tells the listener, from two per-frame calls, when
 * to start, move and end each step.
 */
#include "dungeon/Walk.h"

void Walk::follow(const GridPath& path) {
    path_ = path;
    if (!path_.empty()) following_ = true;
}

void Walk::clearPath() { path_.clear(); }

void Walk::nextStep() {
    if (!following_ || stepping_) return;
    if (path_.empty()) {
        following_ = false;
        return;
    }
    // Set before the call, because the listener may answer with refuseStep or stop, which clear it
    // again.
    stepping_ = true;
    const GridCell next = path_.front();
    path_.erase(path_.begin());
    listener_.stepDue(next);
}

void Walk::beginStep(int facing) {
    stepFrame_ = 0;
    stepFacing_ = facing;
}

void Walk::refuseStep() { stepping_ = false; }

void Walk::stop() {
    stepping_ = false;
    following_ = false;
}

void Walk::frame() {
    if (!following_) listener_.standing();
    if (stepFacing_ == NO_STEP) return;
    if (stepFrame_ < STEP_FRAMES) {
        listener_.stepFrame(stepFacing_, stepFrame_);
        ++stepFrame_;
        return;
    }
    // Frames 0 to 5 move the sprite; the seventh call gets here.
    stepFacing_ = NO_STEP;
    listener_.stepEnded();
    stepping_ = false;
}

void Walk::reset() {
    path_.clear();
    following_ = false;
    stepping_ = false;
    stepFacing_ = NO_STEP;
    stepFrame_ = 0;
}
