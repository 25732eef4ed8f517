/*
 * Turns a frame rate, taken as at least 1, into a period and steps one deadline by it for each
 * frame done.
 */
#include "app/FramePacer.h"

#include <algorithm>

namespace app {

FramePacer::FramePacer(int fps)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(fps, 1)))) {}

void FramePacer::start(TimePoint now) { deadline_ = now; }

FramePacer::TimePoint FramePacer::frameDone(TimePoint now) {
    deadline_ += period_;
    if (now - deadline_ > period_) {
        deadline_ = now;
        ++resyncs_;
    }
    return deadline_;
}

}  // namespace app
