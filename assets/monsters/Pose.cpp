#include "assets/monsters/Pose.h"

#include <algorithm>
#include <cmath>

namespace assets::monsters {

namespace {

constexpr int WING_CELLS = 4;
constexpr int MOST_STRIKE_CELLS = 3;
constexpr double PI = 3.14159265358979323846;

double easeInOut(double t) { return 0.5 - 0.5 * std::cos(PI * std::clamp(t, 0.0, 1.0)); }

}  // namespace

Pose idlePose(int cell, bool flying) {
    int step = ((cell % WING_CELLS) + WING_CELLS) % WING_CELLS;
    Pose pose;
    pose.cell = cell;
    pose.wing = flying ? step : 0;
    pose.rise = step >= 2;
    pose.sway = step == 1 || step == 2;
    return pose;
}

Pose attackPose(int cell, int attackFrames, int damageFrame, bool flying) {
    Pose pose;
    pose.cell = cell;
    int first = flying ? WING_CELLS : 0;
    if (flying) pose.wing = cell % WING_CELLS;
    if (cell < first) return pose;
    int last = std::max(first, attackFrames - 1);
    int hit = std::clamp(damageFrame - 1, first, last);
    // The strike itself is quick, a third of the run-up at most; the rest is the wind-up.
    int strikeCells = std::clamp((hit - first) / 3, 1, MOST_STRIKE_CELLS);
    int windEnd = std::max(first, hit - strikeCells);
    if (cell <= windEnd) {
        pose.act = windEnd > first ? -easeInOut(static_cast<double>(cell - first) / (windEnd - first)) : 0.0;
    } else if (cell <= hit) {
        pose.act = -1.0 + 2.0 * (cell - windEnd) / (hit - windEnd);
        pose.striking = true;
    } else {
        // Recovery: hold the reach a moment, then settle back to rest by the last cell.
        double t = static_cast<double>(cell - hit) / std::max(1, last - hit);
        pose.act = 1.0 - easeInOut(t);
    }
    pose.peak = cell == hit;
    return pose;
}

}  // namespace assets::monsters
