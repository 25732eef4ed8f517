#pragma once
#include <chrono>

namespace app {

// Keeps frames on a fixed rate against a steady clock. Deadlines advance by one period per
// frame, so short hiccups are caught up; when a frame ends more than a whole period past its
// deadline (a stall, a debugger), the schedule restarts from now instead of running a burst
// of frames to catch up. The pacer only computes times; the caller sleeps.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    explicit FramePacer(int fps);

    // The first frame is due at once.
    void start(TimePoint now);
    // Call when a frame is done; returns when the next one is due (a time already past
    // means at once).
    TimePoint frameDone(TimePoint now);
    Clock::duration period() const { return period_; }
    // How many times the schedule was restarted after a stall.
    int resyncs() const { return resyncs_; }

private:
    Clock::duration period_;
    TimePoint deadline_{};
    int resyncs_ = 0;
};

}  // namespace app
