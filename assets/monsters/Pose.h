#pragma once

namespace assets::monsters {

// What one cell of a monster's animation shows, in terms every kind's drawing understands.
// Idle cells breathe with two small motions in a loop (rest, sway, rise and sway, rise), so
// each of the four differs from the others and every step changes one thing. An attack winds
// up, strikes on the frame the hit lands and recovers into the standing pose.
struct Pose {
    int cell = 0;           // the cell drawn, for flickers (flames, sparks) that vary per cell
    int wing = 0;           // wing beat: 0 up, 1 level going down, 2 down, 3 level going up
    bool rise = false;      // breathing in: the body one unit up
    bool sway = false;      // the kind's second idle motion: a tail, an arm, a blink, a flame
    double act = 0;         // -1 fully drawn back, 0 at rest, +1 the strike at full reach
    bool peak = false;      // the cell on which the hit lands
    bool striking = false;  // between the top of the wind-up and the hit: a swing sweeps over

    double windup() const { return act < 0 ? -act : 0.0; }
    double strike() const { return act > 0 ? act : 0.0; }
    int bob() const { return rise ? -1 : 0; }
};

// The four cells of the map picture; flying kinds beat their wings through them.
Pose idlePose(int cell, bool flying);

// A cell of the battle sheet. Walking kinds stand in cell 0 and attack from it; flying kinds
// beat their wings in cells 0 to 3 and attack from cell 4. The hit lands in cell
// damageFrame - 1, and the last attack cell is back at rest so the sheet returns to cell 0
// without a jump.
Pose attackPose(int cell, int attackFrames, int damageFrame, bool flying);

}  // namespace assets::monsters
