#pragma once
#include "assets/monsters/Figure.h"
#include "assets/monsters/Pose.h"

namespace assets::monsters {

// Body parts shared by several kinds, drawn into a figure. Kinds face left, so "forward"
// is toward smaller x.

// The point `length` units from `from` at an angle in degrees (0 right, 90 down).
Point along(Point from, double degrees, double length);
// Linear blend of two numbers.
double lerp(double a, double b, double t);
// An eye looking forward, `size` units square: white with the pupil at its front; closed, a
// lid line.
void eye(Figure& figure, int x, int y, char white, char pupil, bool closed = false, int size = 2);
// A bat's wing from the shoulder out to one side (side -1 left, +1 right), its tip raised or
// lowered by the beat (0 up, 1 and 3 level, 2 down), the trailing edge scalloped between the
// finger bones, drawn in `bone`.
void batWing(Figure& figure, Point shoulder, int side, int beat, double span, char membrane, char bone);
// The angle of a swinging arm in a pose: from `rest` up to `raised` as it winds up, over the
// top to `struck` as it strikes (give `struck` unwrapped in the direction of the sweep, e.g.
// -200 for forward and down after a raise to -60), and back down to rest as it recovers.
double swingAngle(const Pose& pose, double rest, double raised, double struck);
// Where a standing figure's hip, shoulders and head centre are in a pose: it leans back to
// wind up, forward into the strike, and its chest rises as it breathes.
struct Body {
    Point hip;
    Point shoulder;
    Point head;
};
Body stance(double x, double ground, double hipHeight, double torso, double neck, const Pose& pose, double lean = 3.0);
// Two legs from the hip to the ground: the front foot steps forward as the body lunges and
// the back one pushes off as it winds up; knees bend a little forward.
void legs(Figure& figure, Point hip, double ground, const Pose& pose, double spread, double thickness, char nearKey, char farKey);
// A chest that reads as a body rather than a box: rounded shoulders `shoulders` units either
// side of the shoulder point, drawn in to `waist` two thirds of the way down, out again to
// `hips` at the hip.
void torso(Figure& figure, Point shoulder, Point hip, double shoulders, double waist, double hips, char key);
// A short skirt or loincloth hanging from the waist, wider at its hem, the hem cut into
// `tatters` points.
void kilt(Figure& figure, Point waist, double top, double hem, double length, int tatters, char key);
// An arm hanging from the shoulder with the elbow bent back a little and a fist at its end,
// `reach` moving the fist forward (negative) or back.
Point hangingArm(Figure& figure, Point shoulder, double length, double reach, double thickness, char key);
// A sword held at `hand` pointing along `degrees`: blade, cross-guard and pommel.
void sword(Figure& figure, Point hand, double degrees, double length, char blade, char hilt);
// A club thickening toward its head.
void club(Figure& figure, Point hand, double degrees, double length, double head, char key);
// A row of sharp teeth along a mouth's edge, pointing down (or up).
void teeth(Figure& figure, int x0, int x1, int y, char key, bool up = false);

}  // namespace assets::monsters
