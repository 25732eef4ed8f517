#include "dungeon/Walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int FACING = 8;  // any facing will do: the walk only carries it

// Stands in for the hero: records what the walk reports, frame by frame, and answers a due
// step the way it is told (enter, refuse the cell, or stop the walk there).
class Recorder : public Walk::Listener {
public:
    enum class Answer { Enter, Refuse, Stop };

    Walk walk{*this};
    std::vector<Answer> answers;  // one per due step, in order; Enter once they run out
    std::string log;

    // One frame of the game: the hero's part, then the view's.
    void gameFrame() {
        log += '|';
        walk.frame();
        walk.nextStep();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) gameFrame();
    }

    void standing() override { log += 's'; }
    void stepDue(GridCell next) override {
        log += "d" + std::to_string(next.x);
        const Answer answer = due_ < answers.size() ? answers[due_] : Answer::Enter;
        ++due_;
        if (answer == Answer::Enter) walk.beginStep(FACING);
        if (answer == Answer::Refuse) walk.refuseStep();
        if (answer == Answer::Stop) walk.stop();
    }
    void stepFrame(int facing, int frame) override {
        EXPECT_EQ(facing, FACING);
        log += std::to_string(frame);
    }
    void stepEnded() override { log += 'e'; }

private:
    std::size_t due_ = 0;
};

// The timing the game's fights and descents are counted in: six frames a step, the next step
// starting on the frame the last one ends, and the arrival standing one frame after that.
TEST(Walk, StepsFollowEachOtherOnTheFrameTheLastEndsAndTheArrivalStandsAFrameLater) {
    Recorder r;
    r.walk.follow({{1, 0}, {2, 0}});
    EXPECT_TRUE(r.walk.following());
    r.frames(16);
    EXPECT_EQ(r.log, "|d1|0|1|2|3|4|5|ed2|0|1|2|3|4|5|e|s");
    EXPECT_FALSE(r.walk.following());
    EXPECT_FALSE(r.walk.stepping());
    EXPECT_EQ(r.walk.stepFacing(), Walk::NO_STEP);
}

TEST(Walk, ARefusedCellIsSkippedAStopEndsTheWalkAndAnEmptyPathStartsNothing) {
    struct Case {
        const char* what;
        std::vector<Recorder::Answer> answers;
        const char* log;
        bool following;
    };
    using A = Recorder::Answer;
    const Case cases[] = {
        {.what = "refused, then entered", .answers = {A::Refuse}, .log = "|d1|d2|0|1", .following = true},
        {.what = "stopped", .answers = {A::Stop}, .log = "|d1|s|s|s", .following = false},
        {.what = "both refused", .answers = {A::Refuse, A::Refuse}, .log = "|d1|d2||s", .following = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder r;
        r.answers = c.answers;
        r.walk.follow({{1, 0}, {2, 0}});
        r.frames(4);
        EXPECT_EQ(r.log, c.log);
        EXPECT_EQ(r.walk.following(), c.following);
    }

    Recorder idle;
    idle.walk.follow({});
    idle.frames(2);
    EXPECT_EQ(idle.log, "|s|s");
}

// A new tap drops the cells still to go at once; the step under way is never cut short.
TEST(Walk, ClearingThePathLetsTheStepInProgressFinish) {
    Recorder r;
    r.walk.follow({{1, 0}, {2, 0}});
    r.frames(3);
    r.walk.clearPath();
    EXPECT_TRUE(r.walk.stepping());
    r.frames(7);
    EXPECT_EQ(r.log, "|d1|0|1|2|3|4|5|e|s|s");
    EXPECT_TRUE(r.walk.path().empty());
}

}  // namespace
