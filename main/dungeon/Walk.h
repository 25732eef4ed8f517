#pragma once
#include "dungeon/GridCell.h"

// The hero's walk along a found path, and the step under way. It alone holds the cells still to
// go, whether the path is being followed, whether a step is in progress, and that step's facing
// and frame; the hero and the dungeon view ask it and tell it, and it reports back to its
// listener (the hero) when a step is due, for each frame of a step, when a step ends and, on
// every frame it follows no path, that the hero stands and its cell's trigger may run.
//
// The frame order is the game's timing: the hero's frame (frame()) runs before the view's
// (nextStep()), so a step's last frame and the next step's start fall on the same frame, and
// the arrival cell's trigger runs the frame after the walk found its path used up.
class Walk {
public:
    static constexpr int NO_STEP = 0;      // stepFacing() between steps
    static constexpr int STEP_FRAMES = 6;  // frames a step moves the sprite; one more ends it

    class Listener {
    public:
        // A frame with no path being followed: the hero stands, and its cell may trigger.
        virtual void standing() = 0;
        // The path's next cell is due: the listener starts the step (beginStep) or refuses it
        // (refuseStep, or stop to end the walk there).
        virtual void stepDue(GridCell next) = 0;
        // Frame `frame` (0 to STEP_FRAMES - 1) of a step in `facing`.
        virtual void stepFrame(int facing, int frame) = 0;
        // The frame after a step's last: the hero stands on the cell it entered.
        virtual void stepEnded() = 0;

    protected:
        ~Listener() = default;
    };

    explicit Walk(Listener& listener) : listener_(listener) {}
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // ---- The path ----
    // Follows a found path; an empty one starts nothing.
    void follow(const GridPath& path);
    // Drops the cells still to go; a step in progress finishes on its own.
    void clearPath();
    // The view's frame: starts the next step unless one is in progress, and ends the walk once
    // the path is used up.
    void nextStep();

    // ---- The step ----
    // The listener starts the step it was asked for, turned to `facing`.
    void beginStep(int facing);
    // The cell ahead was refused: the walk goes on with the path's next cell.
    void refuseStep();
    // The walk ends where the hero stands (a treasure or the merchant in the way).
    void stop();
    // The hero's frame: standing, or one frame of the step in progress.
    void frame();
    // Forgets the path and any step under way, for a hero put down on a floor anew.
    void reset();

    bool following() const { return following_; }
    bool stepping() const { return stepping_; }
    int stepFacing() const { return stepFacing_; }
    int stepFrameIndex() const { return stepFrame_; }
    const GridPath& path() const { return path_; }

private:
    Listener& listener_;
    GridPath path_;           // the cells still to walk, the next one first
    bool following_ = false;  // a found path is being walked
    bool stepping_ = false;   // a step is in progress, or was asked for and not yet refused
    int stepFacing_ = NO_STEP;
    int stepFrame_ = 0;
};
