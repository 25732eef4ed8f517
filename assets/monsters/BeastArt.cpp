#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/monsters/Effects.h"
#include "assets/monsters/Figure.h"
#include "assets/monsters/Kinds.h"
#include "assets/monsters/Parts.h"
#include "assets/monsters/Texture.h"

namespace assets::monsters {

namespace {

using pixel::Canvas;
using pixel::Palette;

// Jaws on a snout pointing forward from (x, y): an upper and a lower stroke that part by
// `open`, the mouth and teeth between them.
void jaws(Figure& f, double x, double y, double length, double open, char skin) {
    if (open > 0.25) {
        f.polygon({{x + 1, y}, {x - length, y - 1 - 2.5 * open}, {x - length, y + 2 + 2.5 * open}}, 'm');
        teeth(f, static_cast<int>(x - length + 1), static_cast<int>(x - 1), static_cast<int>(y - 2 * open), 't');
    }
    f.limb(x + 1, y - 1, x - length, y - 1.5 - 2.5 * open, 2.6, skin);
    f.limb(x + 1, y + 1.5, x - length + 1, y + 1.5 + 2.5 * open, 2.0, skin);
}

// A burst of fire breath from the mouth forward: hot yellow at the mouth fading through
// orange to red smoke at its reach.
void fireBreath(Canvas& canvas, double x, double y, double reach) {
    for (int px = static_cast<int>(x - reach); px <= static_cast<int>(x); ++px) {
        double t = (x - px) / std::max(1.0, reach);  // 0 at the mouth, 1 at the far end
        double spread = 1.5 + t * 6.0;
        pixel::Argb color = t < 0.3 ? 0xFFFFF0A0 : t < 0.65 ? 0xFFFFB040 : 0xFFF06020;
        std::uint32_t alpha = static_cast<std::uint32_t>(255 - 120 * t);
        for (int py = static_cast<int>(y - spread); py <= static_cast<int>(y + spread); ++py) {
            double edge = std::abs(py + 0.5 - y) / spread;
            if (edge > 1.0) continue;
            canvas.blend(px, py, pixel::withAlpha(edge > 0.7 ? 0xF06020 : color, edge > 0.7 ? alpha / 2 : alpha));
        }
    }
}

}  // namespace

// A lizard that stands up for itself: the body carried high on sprawling legs, the neck
// raised with the head up and watching, a crest down the back and a tail that curls.
Canvas drawGreenLizard(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double wind = pose.windup(), hit = pose.strike();
    double ground = height - 3.0;
    double bx = width / 2.0 + 3 + 2 * wind - 4 * hit, by = ground - 9 + pose.bob() * 0.5;
    // The tail: thick at the hip, tapering, its tip curling up (further in a narrow cell).
    double room = width - 1.5 - bx;
    double flick = pose.sway ? -2 : 0;
    Point mid{bx + std::min(12.0, room - 2), by + 4};
    Point tip{std::min(width - 1.5, bx + 17), by - 1 + flick - 2 * wind};
    f.limb(bx + 5, by + 1, mid.x, mid.y, 4, 'a');
    f.limb(mid.x, mid.y, tip.x, tip.y, 2.2, 'a');
    f.limb(tip.x, tip.y, tip.x - 1, tip.y - 2, 1.4, 'a');
    // Far legs, in shadow: elbow out, foot forward.
    f.limb(bx - 5, by + 2, bx - 7, by + 5, 2.4, 'b');
    f.limb(bx - 7, by + 5, bx - 8 + hit, ground - 0.5, 2.0, 'b');
    f.limb(bx + 5, by + 2, bx + 8, by + 5, 2.4, 'b');
    f.limb(bx + 8, by + 5, bx + 7, ground - 0.5, 2.0, 'b');
    // The body, its pale belly and dark bands across the back.
    f.ellipse(bx, by, 8.5, 5.5, 'a');
    f.ellipse(bx - 1, by + 3, 6.5, 2, 'c');
    for (int i = 0; i < 3; ++i) f.rect(static_cast<int>(bx) - 4 + i * 4, static_cast<int>(by) - 4, 2, 3, 's');
    for (int i = 0; i < 4; ++i)
        f.polygon({{bx - 5 + i * 3.5, by - 5}, {bx - 3.5 + i * 3.5, by - 8}, {bx - 2.5 + i * 3.5, by - 5}}, 'b');
    // Near legs, elbow and knee bent out, toes splayed.
    for (double lx : {bx - 4, bx + 5}) {
        const bool front = lx < bx;
        Point knee{lx - 2, by + 5};
        double foot = lx - 4 - (front ? 2 * hit : 0);
        f.limb(lx, by + 2, knee.x, knee.y, 2.8, 'a');
        f.limb(knee.x, knee.y, foot, ground - 1, 2.2, 'a');
        f.line(foot - 2, ground - 0.5, foot + 1.5, ground - 0.5, 'a');
    }
    // Neck and head: raised high, drawn back to wind up, thrown forward and down to bite.
    double hx = bx - 10 - 4 * hit + 2 * wind, hy = by - 8 - 2 * wind + 5 * hit;
    f.limb(bx - 5, by - 1, hx + 2, hy + 1.5, 5, 'a');
    f.polygon({{bx - 5, by - 5}, {bx - 7, by - 8}, {hx + 3, hy - 3}, {hx + 4, hy - 1}}, 'b');  // crest up the neck
    f.ellipse(hx, hy, 4.5, 3.3, 'a');
    f.ellipse(hx + 1, hy + 2.5, 3, 1.5, 'c');  // throat
    double open = pose.act > 0 ? hit : 0.35 * wind;
    jaws(f, hx - 2.5, hy + 0.5, 5, open, 'a');
    f.rect(static_cast<int>(hx - 1), static_cast<int>(hy - 2), 2, 2, 'e');
    f.set(static_cast<int>(hx - 1), static_cast<int>(hy - 2), 'k');
    f.line(hx - 2, hy - 3, hx + 1, hy - 3, 's');                                                     // the brow
    if (pose.sway && pose.act == 0) f.set(static_cast<int>(hx - 6), static_cast<int>(hy + 2), 'm');  // tongue flick
    Palette palette;
    palette.shaded('a', pixel::opaque(0x5AA03C))
        .shaded('b', pixel::opaque(0x3A7030))
        .shaded('c', pixel::opaque(0xD0C868))
        .flat('s', pixel::opaque(0x3A7A2C))
        .flat('e', pixel::opaque(0xF8E040))
        .flat('k', pixel::opaque(0x1A1A10))
        .flat('m', pixel::opaque(0xC83A40))
        .flat('t', pixel::opaque(0xF8F0E0));
    Canvas canvas = f.render(palette);
    if (pose.peak) impactStar(canvas, static_cast<int>(hx - 8), static_cast<int>(hy + 1), 4, pixel::opaque(0xFFF8D0));
    return canvas;
}

Canvas drawGiantFrog(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double wind = pose.windup(), hit = pose.strike();
    double ground = height - 3.0;
    // It crouches to wind up, then hops at the hero and lands squashed as the tongue flies.
    double bx = width / 2.0 + 2 + wind - 6 * hit, squash = 2 * wind + 1.5 * hit + (pose.rise ? -1 : 0);
    double by = ground - 9 + squash;
    // Hind leg folded at the back, foot flat on the ground.
    f.ellipse(bx + 7, ground - 4, 5, 4 - wind * 0.5, 'a');
    f.limb(bx + 4, ground - 1, bx + 12, ground - 1, 2.5, 'a');
    f.ellipse(bx, by, 11 + wind + hit, 8 - wind - hit, 'a');
    f.ellipse(bx - 3, by + 3, 7, 4.5, 'c');
    // Throat sac swells while it winds up.
    if (wind > 0.3) f.ellipse(bx - 6, by + 4, 3 * wind + 1, 2.5 * wind + 1, 'c');
    for (auto [sx, sy] : {std::pair{3.0, -4.0}, {7.0, -1.0}, {5.0, 3.0}, {-1.0, -6.0}})
        f.ellipse(bx + sx, by + sy, 1.5, 1.2, 'b');
    // Front arm.
    f.limb(bx - 6, by + 3, bx - 8 - hit, ground - 1, 2.5, 'a');
    f.line(bx - 11 - hit, ground - 0.5, bx - 6 - hit, ground - 0.5, 'a');
    // Bulging eyes on top of the head.
    for (double ex : {bx - 7.0, bx - 1.0}) {
        f.ellipse(ex, by - 7, 3, 3, 'a');
        f.rect(static_cast<int>(ex - 1.5), static_cast<int>(by - 8), 3, 2, 'e');
        f.rect(static_cast<int>(ex - 1.5), static_cast<int>(by - 7.5), 2, 1, pose.sway && pose.act == 0 ? 'a' : 'k');
    }
    // The wide mouth; the tongue shoots out across the cell.
    double mx = bx - 10, my = by - 1;
    if (hit > 0.2) {
        f.polygon({{mx - 1, my - 1}, {bx - 2, my}, {mx - 1, my + 1 + 2 * hit}}, 'm');
        double tip = std::max(1.0, mx - 15 * hit);
        f.limb(mx, my + 0.5, tip, my + 1 + hit, 2, 'r');
        f.ellipse(tip, my + 1 + hit, 2, 1.6, 'r');
    } else {
        f.line(mx, my, bx - 2, my + 1, 'k');
    }
    Palette palette;
    palette.shaded('a', pixel::opaque(0x6A8E3A))
        .shaded('b', pixel::opaque(0x44622A))
        .shaded('c', pixel::opaque(0xD8D488))
        .shaded('r', pixel::opaque(0xE0607A))
        .flat('e', pixel::opaque(0xF0D040))
        .flat('k', pixel::opaque(0x141408))
        .flat('m', pixel::opaque(0x5A1420));
    Canvas canvas = f.render(palette);
    if (pose.peak)
        impactStar(canvas, static_cast<int>(std::max(1.0, mx - 15)), static_cast<int>(my + 2), 3, pixel::opaque(0xFFE8F0));
    return canvas;
}

// The tortoise's bite is all in the wind-up: the head draws right into the shell and the
// shell rocks back onto its hind legs, front feet lifting, then it drops forward and the head
// snaps out far, jaws wide.
Canvas drawTortoise(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double wind = pose.windup(), hit = pose.strike();
    double ground = height - 3.0;
    double bx = width / 2.0 + 3 + 2 * wind - 6 * hit, by = ground - 4 + pose.bob() * 0.5 - wind + hit;
    // The rock: the whole shell turns about its back foot, front up as it winds.
    const double tilt = (10.0 * wind - 4.0 * hit) * 3.14159265358979 / 180.0;
    const Point pivot{bx + 9, ground - 2};
    auto turn = [&](Point p) {
        const double dx = p.x - pivot.x, dy = p.y - pivot.y;
        return Point{pivot.x + dx * std::cos(tilt) - dy * std::sin(tilt), pivot.y + dx * std::sin(tilt) + dy * std::cos(tilt)};
    };
    // Neck and head: drawn before the shell, so pulled in it vanishes under the rim.
    double reach = 2 + 5 * hit - 9 * wind + (pose.sway ? 1 : 0);
    Point neck = turn({bx - 10, by});
    double hx = neck.x - 1 - reach, hy = neck.y - 4 + 2 * hit + wind;
    f.limb(neck.x, neck.y, hx + 2, hy, 3.5, 'a');
    f.ellipse(hx, hy, 4, 3.5, 'a');
    double open = pose.act > 0 ? hit : 0;
    if (open > 0.25) {
        f.polygon({{hx - 1, hy + 0.5}, {hx - 6, hy - 1 - 2.5 * open}, {hx - 6, hy + 2 + 2.5 * open}}, 'm');
        f.limb(hx - 1, hy + 2, hx - 5, hy + 2.5 + 2.5 * open, 1.6, 'a');
    }
    if (reach > -2) {
        f.rect(static_cast<int>(hx - 1), static_cast<int>(hy - 1.5), 1, 1, 'k');
        // A hooked beak over the mouth, and scales on the crown.
        if (open <= 0.25) f.line(hx - 2.5, hy + 1, hx - 0.5, hy + 1.5, 'k');
        f.set(static_cast<int>(hx + 1), static_cast<int>(hy - 2), 'A');
        f.set(static_cast<int>(hx + 2), static_cast<int>(hy), 'A');
    }
    // Stubby legs under the shell: the front ones lift clear of the ground as it rocks back.
    Point front = turn({bx - 7, ground - 2});
    // Scaly legs on pale claws.
    for (Point leg : {Point{front.x, std::min(ground - 2, front.y)}, Point{bx + 7, ground - 2}}) {
        f.ellipse(leg.x, leg.y, 2.5, 2.5, 'a');
        f.set(static_cast<int>(leg.x), static_cast<int>(leg.y - 1), 'A');
        f.set(static_cast<int>(leg.x - 2), static_cast<int>(leg.y + 2), 'h');
        f.set(static_cast<int>(leg.x), static_cast<int>(leg.y + 2), 'h');
    }
    Point tail = turn({bx + 11, by - 1});
    f.limb(tail.x, tail.y, tail.x + 2, tail.y + 2, 2, 'a');
    // The high domed shell with its plates and a pale rim, all turned with the rock.
    std::vector<Point> dome;
    for (int i = 0; i <= 16; ++i) {
        const double t = 3.14159265358979 * i / 16;
        // The dome flattens a little as the shell lands.
        dome.push_back(turn({bx + (12 + hit) * std::cos(t), by - (12 - 2 * hit) * std::sin(t)}));
    }
    f.polygon(dome, 'b');
    f.polygon({turn({bx - 12, by - 1}), turn({bx + 13, by - 1}), turn({bx + 13, by + 2}), turn({bx - 12, by + 2})}, 'r');
    // The rim cut into marginal scutes.
    for (double mx = -9; mx <= 11; mx += 4) {
        Point top = turn({bx + mx, by - 0.5}), bottom = turn({bx + mx, by + 1.5});
        f.line(top.x, top.y, bottom.x, bottom.y, 'R');
    }
    // Each scute ringed with its growth lines: a plate, a darker ring inside it, the centre.
    for (int i = -1; i <= 1; ++i) {
        double px = bx + i * 6.5, py = by - 5 - (i == 0 ? 2 : 0);
        auto scute = [&](double scale, char key) {
            std::vector<Point> plate;
            for (Point p : {Point{-2.5, -2}, Point{2.5, -2}, Point{3.5, 1}, Point{1.5, 3.5}, Point{-1.5, 3.5}, Point{-3.5, 1}})
                plate.push_back(turn({px + p.x * scale, py + 0.75 + (p.y - 0.75) * scale}));
            f.polygon(plate, key);
        };
        scute(1.0, 'c');
        scute(0.62, 'C');
        scute(0.36, 'c');
    }
    shadeAway(f, 'b', 'B', 2, "bBcC");
    Palette palette;
    // Pale leathery skin and amber plates ringed in dark brown, so it stands off the swamp's
    // olive mud and reeds.
    palette.shaded('a', pixel::opaque(0xB0AC90))
        .flat('A', pixel::opaque(0x807C64))
        .shaded('b', softRamp(0x5A3E1C))
        .flat('B', softRamp(0x5A3E1C).dark)
        .shaded('c', pixel::opaque(0xC89440))
        .flat('C', pixel::opaque(0x5A3A18))
        .shaded('r', pixel::opaque(0xC8B070))
        .flat('R', pixel::opaque(0x9A8650))
        .flat('h', pixel::opaque(0xE0D8C0))
        .flat('k', pixel::opaque(0x141408))
        .flat('m', pixel::opaque(0x5A1A20));
    Canvas canvas = f.render(palette);
    if (pose.peak) {
        impactStar(canvas, static_cast<int>(hx - 7), static_cast<int>(hy + 1), 3, pixel::opaque(0xFFF8D8));
        specks(canvas, front.x, ground, 3, 4, pixel::opaque(0xB8A888), pose.cell);  // dust as it lands
    }
    return canvas;
}

// The deepest beast, and the most worked: a scaled red hide shading to the belly's banded
// plates, a row of dark spikes from the nape down the back to the spade of the tail, wings of
// veined membrane on finger bones with a thumb claw, swept ringed horns and a cheek spike, a
// slit-pupilled eye under a brow ridge, claws on every foot. Smoke curls from the nostril as it
// waits; winding up, it rears with its wings high and the fire shows in its throat, then it
// lunges and breathes.
Canvas drawBabyDragon(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double wind = pose.windup(), hit = pose.strike();
    double ground = height - 3.0;
    double bx = width / 2.0 + 3 + 2 * wind - 3 * hit, by = ground - 9 + pose.bob();
    // Tail with a spade at its tip, curling up in a narrow cell, spiked along its top.
    double tailEnd = std::min(width - 2.5, bx + 16);
    double flick = pose.sway ? -1.5 : 0;
    Point tailMid{bx + 11, by + 6}, tailTip{tailEnd, by + 1 + flick};
    f.limb(bx + 5, by + 3, tailMid.x, tailMid.y, 3.5, 'a');
    f.limb(tailMid.x, tailMid.y, tailTip.x, tailTip.y, 2, 'a');
    for (double t : {0.3, 0.7}) {
        Point at{lerp(tailMid.x, tailTip.x, t), lerp(tailMid.y, tailTip.y, t) - 1};
        f.polygon({{at.x - 1, at.y + 0.5}, {at.x + 0.5, at.y - 2}, {at.x + 1, at.y + 0.5}}, 'p');
    }
    f.polygon({{tailEnd - 1, by + 1 + flick}, {tailEnd + 2, by - 3 + flick}, {tailEnd + 2.5, by + 1.5 + flick}}, 'd');
    // Far wing, raised behind the back.
    double lift = 6 * wind + (pose.rise ? 1 : 0);
    batWing(f, {bx + 2, by - 4}, 1, wind > 0.4 ? 0 : (pose.rise ? 3 : 1), 12 + lift * 0.5, 'w', 'g');
    // Hind legs and the far arm; a thick thigh over a clawed foot.
    f.limb(bx - 3, by + 3, bx - 4, ground - 1, 3, 'b');
    f.limb(bx + 3, by + 3, bx + 5, ground - 1, 4, 'a');
    f.ellipse(bx + 3, by + 3, 3.5, 3, 'a');
    f.line(bx + 6, ground - 0.5, bx + 2, ground - 0.5, 'a');
    for (int claw = 0; claw < 3; ++claw) f.set(static_cast<int>(bx + 1) + 2 * claw - 1, static_cast<int>(ground), 'h');
    f.set(static_cast<int>(bx - 6), static_cast<int>(ground), 'h');
    // The body: a scaled back over the banded plates of the belly.
    f.ellipse(bx, by, 7, 7, 'a');
    f.ellipse(bx - 2, by + 2, 4, 5, 'c');
    for (int i = 0; i < 4; ++i) f.line(bx - 5, by - 1.5 + i * 2, bx + 0.5, by - 1.5 + i * 2, 'q');
    // A spike on the rump behind the wings.
    {
        Point at = along({bx, by}, -30, 6.5), tip = along({bx, by}, -25, 9.5);
        f.polygon({along(at, -120, 1.4), tip, along(at, 60, 1.4)}, 'p');
    }
    // Near wing, folded up on the back: veined membrane on its finger bones, a claw at the
    // wrist.
    Point wrist{bx + 2, by - 13 - lift};
    f.polygon({{bx, by - 5}, wrist, {bx + 5, by - 10 - lift}, {bx + 8, by - 9 - lift * 0.5}, {bx + 6, by - 6}, {bx + 4, by - 3}},
              'd');
    f.line(bx, by - 5, wrist.x, wrist.y, 'g');
    f.line(wrist.x, wrist.y, bx + 8, by - 9 - lift * 0.5, 'g');
    f.line(wrist.x, wrist.y, bx + 5, by - 5, 'v');
    f.set(static_cast<int>(wrist.x) - 1, static_cast<int>(wrist.y) - 1, 'h');
    // Neck and head: head thrown back and chest puffed to wind up, then forward to breathe.
    double hx = bx - 6 - 4 * hit + 3 * wind, hy = by - 8 - 2 * wind + 2 * hit;
    // Spikes up the back of the neck, then the neck itself.
    for (double t : {0.15, 0.55}) {
        Point at{lerp(bx + 1, hx + 3, t), lerp(by - 5, hy, t)};
        f.polygon({{at.x - 1.5, at.y}, {at.x + 2, at.y - 2.5}, {at.x + 1, at.y + 1}}, 'p');
    }
    f.limb(bx - 2, by - 3, hx + 1, hy + 1, 4.5, 'a');
    f.line(bx - 4, by - 3, hx - 0.5, hy + 3, 'c');  // the throat's plates run up the neck
    f.ellipse(hx, hy, 4, 3.5, 'a');
    // Swept horns ringed near the base, and a spike at the back of the cheek.
    f.polygon({{hx + 1, hy - 2}, {hx + 6, hy - 6}, {hx + 3, hy - 1}}, 'h');
    f.polygon({{hx - 1, hy - 3}, {hx + 2, hy - 7}, {hx + 1, hy - 2}}, 'h');
    f.set(static_cast<int>(hx + 3), static_cast<int>(hy - 3), 'H');
    f.set(static_cast<int>(hx + 1), static_cast<int>(hy - 4), 'H');
    f.polygon({{hx + 2.5, hy + 0.5}, {hx + 6, hy + 1.5}, {hx + 3, hy + 2}}, 'd');
    double open = pose.act > 0 ? hit : 0;
    jaws(f, hx - 2, hy + 1, 4, open, 'a');
    if (open <= 0.25) f.set(static_cast<int>(hx - 4), static_cast<int>(hy + 2), 't');  // a fang over the lip
    f.set(static_cast<int>(hx - 5), static_cast<int>(hy - 0.5), 'k');                  // the nostril
    // The brow ridge over a gold eye with a slit pupil.
    f.line(hx - 2, hy - 2.5, hx + 1, hy - 2.5, 'b');
    f.rect(static_cast<int>(hx - 1), static_cast<int>(hy - 1.5), 2, 2, 'e');
    f.rect(static_cast<int>(hx - 1), static_cast<int>(hy - 1.5), 1, 2, 'k');
    // Arm with claws.
    Point hand{bx - 7 - 2 * hit, by + 3 - wind};
    f.limb(bx - 3, by + 1, hand.x, hand.y, 2.2, 'a');
    f.set(static_cast<int>(hand.x) - 1, static_cast<int>(hand.y) + 1, 'h');
    f.set(static_cast<int>(hand.x) + 1, static_cast<int>(hand.y) + 1, 'h');
    // Scales over the hide, then the shade: the hide, the belly and the membranes darken in a
    // band away from the light.
    scales(f, 0, static_cast<int>(by - 10), width, 10, 'a', 'S', 4);
    shadeAway(f, 'a', 'A', 2, "aASqekmt");
    shadeAway(f, 'c', 'C', 1, "cCq");
    shadeAway(f, 'd', 'D', 1, "dDgv");
    shadeAway(f, 'w', 'W', 1, "wWg");
    // Winding up, the fire gathers in the throat and glows through the belly's plates.
    if (wind > 0.5) {
        f.recolor(0, 0, width, height, 'C', 'G');
        f.recolor(0, 0, width, height, 'q', 'G');
    }
    pixel::Ramp hide = softRamp(0xC8402A), belly = softRamp(0xF0C878), membrane = softRamp(0x8A2A3A), far = softRamp(0x6A2030);
    Palette palette;
    palette.shaded('a', hide)
        .flat('A', hide.dark)
        .flat('S', pixel::opaque(0x8A2A1E))
        .shaded('b', pixel::opaque(0x8A2A1C))
        .shaded('c', belly)
        .flat('C', belly.dark)
        .shaded('d', membrane)
        .flat('D', membrane.dark)
        .shaded('w', far)
        .flat('W', far.dark)
        .flat('v', pixel::opaque(0xA84450))
        .shaded('h', pixel::opaque(0xE8E0C8))
        .shaded('p', pixel::opaque(0x9A2C3A))
        .flat('H', pixel::opaque(0x9A8A6A))
        .flat('q', pixel::opaque(0xC89858))
        .flat('g', pixel::opaque(0x4A141E))
        .flat('G', pixel::opaque(0xFFB040))
        .flat('e', pixel::opaque(0xFFE040))
        .flat('k', pixel::opaque(0x201008))
        .flat('m', pixel::opaque(0x601010))
        .flat('t', pixel::opaque(0xF8F0E0));
    Canvas canvas = f.render(palette);
    // A wisp of smoke from the nostril while it waits.
    if (pose.act == 0 && pose.sway) {
        canvas.blend(static_cast<int>(hx - 7), static_cast<int>(hy - 2), pixel::withAlpha(0x908080, 170));
        canvas.blend(static_cast<int>(hx - 8), static_cast<int>(hy - 3 - (pose.rise ? 1 : 0)), pixel::withAlpha(0x908080, 110));
    }
    // The breath comes as the jaws open and burns on a moment past the peak.
    if (hit > 0.45) fireBreath(canvas, hx - 5, hy + 1.5, (pose.peak ? 1.0 : hit * 0.8) * (hx - 5) + 2);
    if (wind > 0.6) specks(canvas, hx - 3, hy + 1, 2, 2, 0xFFB040, pose.cell);
    return canvas;
}

}  // namespace assets::monsters
