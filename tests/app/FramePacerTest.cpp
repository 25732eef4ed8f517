#include <gtest/gtest.h>

#include "app/FramePacer.h"

namespace {

using app::FramePacer;
using namespace std::chrono_literals;

// A pacer at thirty frames a second, started at the clock's zero.
class FramePacerTest : public ::testing::Test {
protected:
    FramePacerTest() { pacer.start(t0); }
    FramePacer pacer{30};
    const FramePacer::TimePoint t0{};
    const FramePacer::Clock::duration period = pacer.period();
};

TEST_F(FramePacerTest, DeadlinesKeepAFixedRateFromTheStart) {
    EXPECT_NEAR(std::chrono::duration<double>(period).count(), 1.0 / 30, 1e-9);

    // Work of any length under a period does not shift the schedule.
    EXPECT_EQ(pacer.frameDone(t0 + 5ms), t0 + period);
    EXPECT_EQ(pacer.frameDone(t0 + period + 30ms), t0 + 2 * period);
    // Thirty frames later the deadline is one second after the start, not drifting.
    FramePacer::TimePoint next{};
    for (int frame = 3; frame <= 30; ++frame) next = pacer.frameDone(t0 + (frame - 1) * period + 1ms);
    EXPECT_NEAR(std::chrono::duration<double>(next - t0).count(), 1.0, 1e-6);
    EXPECT_EQ(pacer.resyncs(), 0);
}

TEST_F(FramePacerTest, ALateFrameWithinOnePeriodIsCaughtUp) {
    // Done half a period after its successor was due: the next frame goes at once, and the
    // one after keeps the old schedule.
    const auto late = t0 + period + period / 2;
    EXPECT_LT(pacer.frameDone(late), late);
    EXPECT_EQ(pacer.frameDone(late + 1ms), t0 + 2 * period);
    EXPECT_EQ(pacer.resyncs(), 0);
}

TEST_F(FramePacerTest, AStallRestartsTheScheduleInsteadOfBursting) {
    const auto stall = t0 + 2s;
    // One frame at once, then the normal rate from there: no burst of sixty frames.
    EXPECT_EQ(pacer.frameDone(stall), stall);
    EXPECT_EQ(pacer.frameDone(stall + 1ms), stall + period);
    EXPECT_EQ(pacer.frameDone(stall + period + 1ms), stall + 2 * period);
    EXPECT_EQ(pacer.resyncs(), 1);
}

TEST_F(FramePacerTest, RateFollowsTheOption) {
    EXPECT_EQ(FramePacer(60).period(), std::chrono::duration_cast<FramePacer::Clock::duration>(1s) / 60);
    EXPECT_EQ(FramePacer(1).period(), std::chrono::duration_cast<FramePacer::Clock::duration>(1s));
}

}  // namespace
