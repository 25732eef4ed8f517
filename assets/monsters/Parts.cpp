/*
 * Provides the geometry and drawing steps from which monster figures are assembled. A Pose enters
 * through stance, which turns it into hip, shoulder and head points, and through swingAngle, which
 * turns it into an arm angle; legs, torso and the arm and weapon routines take such points and
 * angles. Shapes go into the caller's Figure as palette keys, so colours are settled later, when
 * it is rendered. Call order matters, because later shapes cover earlier ones.
 */
#include "assets/monsters/Parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets::monsters {

namespace {

constexpr double DEGREES = 3.14159265358979323846 / 180.0;
// Tip angles above the shoulder line per wing beat; the two level beats differ a little so
// that the down and up strokes read as motion.
constexpr double WING_TIP[4] = {-55.0, -12.0, 30.0, -4.0};

}  // namespace

Point along(Point from, double degrees, double length) {
    return {from.x + std::cos(degrees * DEGREES) * length, from.y + std::sin(degrees * DEGREES) * length};
}

// t is not clamped, so values outside 0 to 1 extrapolate beyond a or b.
double lerp(double a, double b, double t) { return a + (b - a) * t; }

void eye(Figure& figure, int x, int y, char white, char pupil, bool closed, int size) {
    if (closed) {
        // The lid lies on the bottom row of the eye's square, so a blink closes downward without
        // moving the eye.
        figure.line(x, y + size - 1, x + size - 1, y + size - 1, pupil);
        return;
    }
    figure.rect(x, y, size, size, white);
    // A size 3 eye gets a 2 by 2 pupil in its lower left corner, leaving white above and behind
    // it; a size 2 eye gets a single pixel.
    int pupilSize = size > 2 ? 2 : 1;
    figure.rect(x, y + size - pupilSize, pupilSize, pupilSize, pupil);
}

void batWing(Figure& figure, Point shoulder, int side, int beat, double span, char membrane, char bone) {
    // The mask wraps any beat into the four table entries, so a running cell number is also a
    // valid index.
    double tip = WING_TIP[beat & 3];
    // Angles measured from the side the wing spreads to.
    auto outward = [&](double degrees) { return side < 0 ? 180.0 - degrees : degrees; };
    // The wrist takes only 0.7 of the tip's angle, so the wing bends there instead of swinging as
    // a stiff board. The two lengths, 0.45 and 0.55, add up to the full span.
    Point wrist = along(shoulder, outward(tip * 0.7), span * 0.45);
    Point tipPoint = along(wrist, outward(tip), span * 0.55);
    Point finger1 = along(wrist, outward(tip + 45.0), span * 0.5);
    Point finger2 = along(wrist, outward(tip + 80.0), span * 0.42);
    Point root = {shoulder.x, shoulder.y + span * 0.35};
    // Scallops: the trailing edge pulls in between the finger ends.
    auto between = [&](Point a, Point b) {
        Point mid = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        // Each notch is the midpoint of two finger ends, pulled 30 percent of the way to the
        // wrist.
        return Point{lerp(mid.x, wrist.x, 0.3), lerp(mid.y, wrist.y, 0.3)};
    };
    figure.polygon({shoulder, wrist, tipPoint, between(tipPoint, finger1), finger1, between(finger1, finger2), finger2,
                    between(finger2, root), root},
                   membrane);
    figure.line(shoulder.x, shoulder.y, wrist.x, wrist.y, bone);
    for (Point end : {tipPoint, finger1, finger2}) figure.line(wrist.x, wrist.y, end.x, end.y, bone);
}

double swingAngle(const Pose& pose, double rest, double raised, double struck) {
    // Tested first because act is still negative in the first half of a strike and would otherwise
    // be taken for wind-up. It maps act from -1 to 1 onto 0 to 1.
    if (pose.striking) return lerp(raised, struck, (pose.act + 1.0) / 2.0);
    if (pose.act < 0) return lerp(rest, raised, -pose.act);
    // Back from the strike the short way round.
    double near = struck;
    while (near - rest > 180.0) near -= 360.0;
    while (rest - near > 180.0) near += 360.0;
    // With rest 60 and struck -200, near becomes 160, the same direction, so the arm returns
    // through 100 degrees instead of 260.
    return lerp(rest, near, pose.act);
}

Body stance(double x, double ground, double hipHeight, double torso, double neck, const Pose& pose, double lean) {
    double wind = pose.windup(), hit = pose.strike();
    // At most one of wind and hit is nonzero. With lean 3, a full strike puts the hip 2 units
    // forward and the shoulder 5.9, while breathing lifts only the shoulder and head.
    Point hip{x + wind - 2 * hit, ground - hipHeight + 0.6 * hit};
    Point shoulder{hip.x + lean * wind - lean * 1.3 * hit, hip.y - torso + pose.bob()};
    Point head{shoulder.x - 1 - 0.5 * hit, shoulder.y - neck};
    return {hip, shoulder, head};
}

void legs(Figure& figure, Point hip, double ground, const Pose& pose, double spread, double thickness, char nearKey,
          char farKey) {
    double front = hip.x - spread - 3 * pose.strike(), back = hip.x + spread + 1.5 * pose.windup();
    double kneeY = lerp(hip.y, ground, 0.5);
    // The far leg goes in first so that the near leg overlaps it.
    figure.limb(hip.x + 1, hip.y, back + 0.5, kneeY, thickness, farKey);
    figure.limb(back + 0.5, kneeY, back, ground - 1, thickness, farKey);
    figure.rect(static_cast<int>(back - 1), static_cast<int>(ground - 1), static_cast<int>(thickness) + 1, 1, farKey);
    figure.limb(hip.x - 1, hip.y, front - 1, kneeY, thickness, nearKey);
    figure.limb(front - 1, kneeY, front, ground - 1, thickness, nearKey);
    figure.rect(static_cast<int>(front - 2), static_cast<int>(ground - 1), static_cast<int>(thickness) + 1, 1, nearKey);
}

void torso(Figure& figure, Point shoulder, Point hip, double shoulders, double waist, double hips, char key) {
    Point middle{lerp(shoulder.x, hip.x, 0.68), lerp(shoulder.y, hip.y, 0.68)};
    figure.polygon({{shoulder.x - shoulders + 1, shoulder.y - 1},
                    {shoulder.x + shoulders - 1, shoulder.y - 1},
                    {shoulder.x + shoulders, shoulder.y + 1},
                    {middle.x + waist, middle.y},
                    {hip.x + hips, hip.y},
                    {hip.x - hips, hip.y},
                    {middle.x - waist, middle.y},
                    {shoulder.x - shoulders, shoulder.y + 1}},
                   key);
    // These discs reach 0.6 units past the polygon's sides, rounding off its corners.
    for (int side : {-1, 1}) figure.ellipse(shoulder.x + side * (shoulders - 1.2), shoulder.y + 0.8, 1.8, 1.8, key);
}

void kilt(Figure& figure, Point waist, double top, double hem, double length, int tatters, char key) {
    std::vector<Point> outline = {{waist.x + top, waist.y}, {waist.x - top, waist.y}};
    // At least one point is kept, which also avoids dividing by zero below.
    int points = std::max(1, tatters);
    for (int i = 0; i <= 2 * points; ++i) {
        double x = waist.x - hem + 2 * hem * i / (2.0 * points);
        // Odd steps hang the full length and even ones stop 1.5 short, so 3 tatters give seven hem
        // points, three of them low. Running left to right after the top left corner keeps the
        // outline from crossing itself.
        outline.push_back({x, waist.y + length - (i % 2 ? 0 : 1.5)});
    }
    figure.polygon(outline, key);
}

Point hangingArm(Figure& figure, Point shoulder, double length, double reach, double thickness, char key) {
    Point elbow{shoulder.x + 1 + reach * 0.3, shoulder.y + length * 0.5};
    Point fist{shoulder.x + reach, shoulder.y + length};
    figure.limb(shoulder.x, shoulder.y, elbow.x, elbow.y, thickness, key);
    figure.limb(elbow.x, elbow.y, fist.x, fist.y, thickness * 0.85, key);
    figure.ellipse(fist.x, fist.y, thickness * 0.65, thickness * 0.65, key);
    // Returning the fist lets the caller put a weapon exactly in the hand.
    return fist;
}

void sword(Figure& figure, Point hand, double degrees, double length, char blade, char hilt) {
    Point tip = along(hand, degrees, length);
    // The guard is set at right angles to the blade, so it stays a cross at any angle.
    Point guardA = along(hand, degrees + 90, 2), guardB = along(hand, degrees - 90, 2);
    Point pommel = along(hand, degrees + 180, 2);
    figure.limb(hand.x, hand.y, tip.x, tip.y, 2, blade);
    figure.line(pommel.x, pommel.y, hand.x, hand.y, hilt);
    figure.line(guardA.x, guardA.y, guardB.x, guardB.y, hilt);
}

void club(Figure& figure, Point hand, double degrees, double length, double head, char key) {
    // The grip starts 2 units behind the hand, making the whole club length + 2 long.
    Point grip = along(hand, degrees + 180, 2), mid = along(hand, degrees, length * 0.5), end = along(hand, degrees, length);
    figure.limb(grip.x, grip.y, mid.x, mid.y, 2.2, key);
    figure.limb(mid.x, mid.y, end.x, end.y, head, key);
}

void teeth(Figure& figure, int x0, int x1, int y, char key, bool up) {
    for (int x = x0; x <= x1; x += 2) {
        figure.set(x, y, key);
        // A tooth on the last column stays one pixel long: from 3 to 7, those at 3 and 5 get a
        // second pixel and 7 does not.
        if (x + 1 <= x1) figure.set(x, up ? y - 1 : y + 1, key);
    }
}

}  // namespace assets::monsters
