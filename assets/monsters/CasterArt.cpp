#include <cmath>

#include "assets/monsters/Effects.h"
#include "assets/monsters/Figure.h"
#include "assets/monsters/Kinds.h"
#include "assets/monsters/Parts.h"
#include "assets/monsters/Texture.h"

namespace assets::monsters {

namespace {

using pixel::Canvas;
using pixel::Palette;

// A caster lifts the staff or hand high to gather the spell, then thrusts it at the hero.
constexpr double CAST_REST = 95;
constexpr double CAST_RAISED = -75;
constexpr double CAST_THRUST = -180;

// A long robe from the shoulders to the ground, flaring at the hem.
void robe(Figure& f, const Body& b, double ground, double hem, const Pose& pose, char cloth, double shoulders = 4) {
    double flare = pose.strike() * 2;
    f.polygon({{b.shoulder.x - shoulders, b.shoulder.y - 1},
               {b.shoulder.x + shoulders, b.shoulder.y - 1},
               {b.hip.x + hem, ground},
               {b.hip.x - hem - flare, ground}},
              cloth);
}

// A hood over a shadowed face with two eyes glowing out of it.
void hood(Figure& f, Point head, double r, char cloth, char eyes, bool pointed) {
    if (pointed) f.polygon({{head.x - 1, head.y - r + 1}, {head.x + r + 4, head.y - r - 5}, {head.x + r, head.y}}, cloth);
    f.ellipse(head.x, head.y, r, r, cloth);
    f.ellipse(head.x - r * 0.4, head.y + 0.5, r * 0.6, r * 0.65, 'k');
    f.set(static_cast<int>(head.x - r * 0.7), static_cast<int>(head.y), eyes);
    f.set(static_cast<int>(head.x - r * 0.7) + 2, static_cast<int>(head.y), eyes);
}

// The spell gathering at a point as the caster winds up and flying forward from it on the
// strike: an orb that grows, then a bolt toward the hero.
void spell(Canvas& canvas, Point at, const Pose& pose, pixel::Argb color) {
    if (pose.windup() > 0.3) glowOrb(canvas, at.x, at.y, 1 + 2 * pose.windup(), color);
    if (pose.striking || pose.peak) {
        double t = (pose.act + 1) / 2;
        double x = lerp(at.x, 3, t);
        glowOrb(canvas, x, at.y + 1, pose.peak ? 4 : 2.5, color);
        if (pose.peak) impactStar(canvas, static_cast<int>(x), static_cast<int>(at.y + 1), 6, pixel::opaque(color));
    }
}

// A leaf from its stalk at `at`, pointing along `degrees`: a small pointed oval.
void leaf(Figure& f, Point at, double degrees, double length, char key) {
    const Point tip = along(at, degrees, length), middle = along(at, degrees, length * 0.45);
    f.polygon({at, along(middle, degrees + 90, length * 0.35), tip, along(middle, degrees - 90, length * 0.35)}, key);
}

// An antler rising from the head and leaning out to one side (-1 forward, +1 back), a tine
// branching outward at each bend.
void antler(Figure& f, Point base, int side, double spread) {
    const Point low{base.x + side * (1.5 + spread * 0.5), base.y - 2};
    const Point middle{base.x + side * (3 + spread), base.y - 3};
    const Point top{base.x + side * (4 + spread), base.y - 4.5};
    f.limb(base.x, base.y, low.x, low.y, 1.6, 'h');
    f.line(low.x, low.y, middle.x, middle.y, 'h');
    f.line(middle.x, middle.y, top.x, top.y, 'h');
    f.line(low.x, low.y, low.x + side * 2.5, low.y - 0.5, 'h');
    f.line(middle.x, middle.y, middle.x + side * 2, middle.y, 'h');
    f.line(middle.x, middle.y, middle.x - side, middle.y - 1.5, 'h');
}

}  // namespace

Canvas drawBlizzardMage(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double ground = height - 3.0;
    Body b = stance(width / 2.0 + 2, ground, 10, 9, 5, pose, 2);
    // The staff: gripped in the near hand out before him (clear of the robe, so it shows on
    // the map), raised to the sky, then thrust forward.
    double angle = swingAngle(pose, CAST_REST + 30, CAST_RAISED, CAST_THRUST);
    Point shoulder{b.shoulder.x - 2, b.shoulder.y + 1};
    Point hand = along(shoulder, angle, 6);
    // Held upright beside the body at rest, tilting with the arm.
    double staffAngle = lerp(-90, -150, pose.strike()) + 20 * pose.windup();
    Point top = along(hand, staffAngle, 12), foot = along(hand, staffAngle + 180, 9);
    f.limb(b.shoulder.x + 4, b.shoulder.y + 1, b.shoulder.x + 5, b.shoulder.y + 7, 2.4, 'B');
    // A robe flaring out to a hem that trails on the ground, ragged with frost: a straight
    // band at the foot would stand him on a plinth.
    robe(f, b, ground, 8, pose, 'b');
    for (double x = b.hip.x - 8 - 2 * pose.strike(); x <= b.hip.x + 8; x += 1) {
        const int i = static_cast<int>(x - b.hip.x + 20);
        f.set(static_cast<int>(x), static_cast<int>(ground) - (i % 3 == 0 ? 1 : 0), 'B');
        if (i % 4 == 1) f.set(static_cast<int>(x), static_cast<int>(ground) - 1, 'c');
    }
    f.line(b.shoulder.x - 1, b.shoulder.y, b.hip.x - 3, ground - 2, 'c');
    hood(f, b.head, 4.5, 'b', 'i', true);
    // A white beard below the hood.
    f.polygon({{b.head.x - 4, b.head.y + 2}, {b.head.x + 0, b.head.y + 2}, {b.head.x - 2, b.head.y + 8 + (pose.sway ? 1 : 0)}},
              'c');
    f.limb(foot.x, foot.y, top.x, top.y, 1.6, 'w');
    f.polygon({{top.x, top.y - 4}, {top.x + 2, top.y}, {top.x, top.y + 3}, {top.x - 2, top.y}}, 'i');
    f.limb(shoulder.x, shoulder.y, hand.x, hand.y, 2.4, 'b');
    f.ellipse(hand.x, hand.y, 1.5, 1.5, 'a');
    Palette palette;
    palette.shaded('b', pixel::opaque(0x4A7AC8))
        .shaded('B', pixel::opaque(0x345A98))
        .shaded('c', pixel::opaque(0xE8F0F8))
        .shaded('w', pixel::opaque(0x7A5A3A))
        .shaded('i', pixel::opaque(0xA0E8FF))
        .shaded('a', pixel::opaque(0xE0B898))
        .flat('k', pixel::opaque(0x141828));
    palette.flat('i', pixel::opaque(0xA0E8FF));
    Canvas canvas = f.render(palette);
    if (pose.sway || pose.windup() > 0.3) specks(canvas, top.x, top.y, 4, 3, 0xE0F8FF, pose.cell + 1);
    spell(canvas, {top.x - 2, top.y}, pose, 0xFF80D8FF);
    if (pose.peak) specks(canvas, 6, top.y + 2, 6, 10, 0xFFFFFF, 4);
    return canvas;
}

Canvas drawDruid(int width, int height, const Pose& pose) {
    Figure f(width, height);
    const double ground = height - 3.0, wind = pose.windup(), hit = pose.strike();
    Body b = stance(width / 2.0 + 2, ground, 9.5, 8.5, 4.5, pose, 2);
    const double angle = swingAngle(pose, CAST_REST, CAST_RAISED, CAST_THRUST);
    const Point shoulder{b.shoulder.x - 2, b.shoulder.y + 1};
    const Point hand = along(shoulder, angle, 7);
    // A gnarled staff planted at the far side, knotted along its shaft, its head a cradle of
    // roots round an amber seed and sprouting leaves.
    const Point staffFoot{b.shoulder.x + 7, ground - 1}, staffTop{b.shoulder.x + 6 - hit, b.head.y - 3};
    f.limb(staffFoot.x, staffFoot.y, staffTop.x, staffTop.y, 1.8, 'w');
    for (double t : {0.3, 0.65}) f.ellipse(lerp(staffFoot.x, staffTop.x, t), lerp(staffFoot.y, staffTop.y, t), 1.4, 1.1, 'w');
    f.limb(staffTop.x, staffTop.y, staffTop.x - 2, staffTop.y - 3, 1.3, 'w');
    f.limb(staffTop.x, staffTop.y, staffTop.x + 2, staffTop.y - 3, 1.3, 'w');
    f.rect(static_cast<int>(staffTop.x - 1), static_cast<int>(staffTop.y - 3), 2, 2, 'o');
    leaf(f, {staffTop.x + 2, staffTop.y - 3}, -35, 3.5, 'g');
    leaf(f, {staffTop.x - 2, staffTop.y - 3}, -145, 3.5, 'G');
    leaf(f, {staffTop.x + 1, staffTop.y + 1}, pose.sway ? 10 : 30, 3.2, 'g');
    // Ivy climbing the shaft.
    for (int i = 0; i < 3; ++i) {
        const double t = 0.2 + 0.25 * i;
        f.set(static_cast<int>(lerp(staffFoot.x, staffTop.x, t)) + (i % 2 ? 1 : -1),
              static_cast<int>(lerp(staffFoot.y, staffTop.y, t)), 'v');
    }
    f.limb(b.shoulder.x + 4, b.shoulder.y + 1, staffTop.x - 1, staffTop.y + 8, 2.4, 'B');
    robe(f, b, ground, 8, pose, 'b');
    // The robe falls in a deep fold at the front and a shallow one behind, and moss has
    // crept up its hem.
    f.line(b.hip.x - 1, b.hip.y + 1, b.hip.x - 3 - hit, ground - 1, 'B');
    f.line(b.hip.x + 3, b.hip.y + 3, b.hip.x + 5, ground - 2, 'F');
    for (int y = static_cast<int>(ground - 4); y < static_cast<int>(ground); ++y)
        for (int x = 0; x < width; ++x)
            if (f.at(x, y) == 'b' && (x + y) % 2 == 0 && (y >= ground - 2 || x % 4 == 1)) f.set(x, y, 'm');
    for (int i = 0; i < 6; ++i) leaf(f, {b.hip.x - 8 + 3 * i, ground - 2.5 - (i % 2)}, 95 - 12 * (i % 3), 3, i % 2 ? 'G' : 'g');
    // A rope belt, knotted, with a pouch hanging from it.
    f.line(b.hip.x - 5, b.hip.y, b.hip.x + 5, b.hip.y, 'c');
    f.line(b.hip.x - 2, b.hip.y, b.hip.x - 3, b.hip.y + 3, 'c');
    f.ellipse(b.hip.x + 4, b.hip.y + 2.5, 1.6, 2, 'p');
    // A mantle of overlapping leaves over the shoulders, dark under light.
    f.ellipse(b.shoulder.x, b.shoulder.y + 1, 5.5, 3, 'G');
    for (int i = 0; i < 5; ++i) leaf(f, {b.shoulder.x - 4.5 + 2.2 * i, b.shoulder.y + (i % 2)}, 100, 3.4, i % 2 ? 'G' : 'g');
    for (int i = 0; i < 4; ++i) leaf(f, {b.shoulder.x - 3.5 + 2.2 * i, b.shoulder.y - 1.5}, 95, 3, 'g');
    hood(f, b.head, 4.5, 'b', 'y', false);
    // A beard of grey moss spilling from the hood.
    const double beard = pose.sway ? 1 : 0;
    f.polygon({{b.head.x - 4, b.head.y + 2},
               {b.head.x, b.head.y + 2},
               {b.head.x - 0.5, b.head.y + 5},
               {b.head.x - 1.5, b.head.y + 4},
               {b.head.x - 2, b.head.y + 7 + beard},
               {b.head.x - 3, b.head.y + 4.5},
               {b.head.x - 4, b.head.y + 6}},
              'M');
    // Antlers growing from the hood, tined, with ivy and red berries caught in them.
    const double spread = pose.sway ? 1 : 0;
    antler(f, {b.head.x + 1, b.head.y - 3}, 1, spread);
    antler(f, {b.head.x - 2, b.head.y - 3}, -1, spread);
    leaf(f, {b.head.x + 2.5, b.head.y - 6}, 60, 2.6, 'g');
    f.set(static_cast<int>(b.head.x - 4 - spread), static_cast<int>(b.head.y - 6), 'r');
    f.set(static_cast<int>(b.head.x - 5 - spread), static_cast<int>(b.head.y - 5), 'r');
    // The casting arm, its sleeve cuffed in leaves.
    f.limb(shoulder.x, shoulder.y, hand.x, hand.y, 2.4, 'b');
    const Point cuff = along(shoulder, angle, 5);
    f.ellipse(cuff.x, cuff.y, 1.5, 1.5, 'g');
    f.ellipse(hand.x, hand.y, 1.5, 1.5, 'a');
    // As the spell lands, thorned roots burst out of the ground under the hero and sink
    // again as the druid settles.
    const double roots = pose.peak ? 1.0 : (!pose.striking && hit > 0.3 ? hit : 0.0);
    if (roots > 0) {
        constexpr double BASE[3] = {3, 7.5, 12}, SIZE[3] = {0.8, 1.3, 0.6};
        constexpr double BEND[4] = {-75, -100, -135, -165}, LENGTH[4] = {3, 2.6, 2.2, 1.8}, THICKNESS[4] = {2.6, 1.9, 1.3, 1.0};
        for (int i = 0; i < 3; ++i) {
            // Each root rises, tapering, and hooks over toward the hero, thorns at its joints.
            const double size = SIZE[i] * (0.4 + 0.6 * roots);
            Point p{BASE[i], ground};
            for (int segment = 0; segment < 4; ++segment) {
                const Point next = along(p, BEND[segment], LENGTH[segment] * size * 1.4);
                f.limb(p.x, p.y, next.x, next.y, THICKNESS[segment], 'w');
                if (segment > 0) {
                    const Point thorn = along(p, BEND[segment] + (segment % 2 ? 75 : -75), 1.6);
                    f.line(p.x, p.y, thorn.x, thorn.y, 'W');
                }
                if (i == 1 && segment == 1) leaf(f, next, -10, 2.8, 'g');
                p = next;
            }
        }
    }
    // The cloth turns away from the light in a deeper band along its far edges.
    shadeAway(f, 'b', 'D', 2, "bDFmckyMgGpc");
    Palette palette;
    palette.shaded('b', softRamp(0x6A5A38))
        .flat('D', softRamp(0x6A5A38).dark)
        .shaded('B', pixel::opaque(0x4A3E28))
        .shaded('g', pixel::opaque(0x5A9A3A))
        .shaded('G', pixel::opaque(0x3E7A30))
        .shaded('w', pixel::opaque(0x5A3A20))
        .shaded('h', pixel::opaque(0xD8C8A0))
        .shaded('a', pixel::opaque(0xC89870))
        .shaded('M', pixel::opaque(0x74805C))
        .shaded('p', pixel::opaque(0x7A5030))
        .flat('F', pixel::opaque(0x50422A))
        .flat('m', pixel::opaque(0x4E7030))
        .flat('W', pixel::opaque(0x3A2414))
        .flat('v', pixel::opaque(0x3E7A30))
        .flat('o', pixel::opaque(0xF0A030))
        .flat('r', pixel::opaque(0xD83030))
        .flat('c', pixel::opaque(0xB09450))
        .flat('y', pixel::opaque(0xB0F060))
        .flat('k', pixel::opaque(0x1A1A10));
    Canvas canvas = f.render(palette);
    // The seed in the staff glows, brightest as the druid draws power through it.
    const auto seedGlow = static_cast<std::uint32_t>(0x40 + 0x70 * wind);
    for (int dy = -2; dy <= 1; ++dy)
        for (int dx = -2; dx <= 1; ++dx)
            canvas.blend(static_cast<int>(staffTop.x) + dx, static_cast<int>(staffTop.y - 2) + dy,
                         pixel::withAlpha(0xFFC040, seedGlow));
    // Fire and earth: an ember orb, leaves whirling round it.
    spell(canvas, {hand.x - 2, hand.y - 1}, pose, 0xFFF0A030);
    if (wind > 0.3 || pose.peak) specks(canvas, hand.x - 2, hand.y, 6, 5, 0x70C040, pose.cell + 2);
    return canvas;
}

Canvas drawVampire(int width, int height, const Pose& pose) {
    Figure f(width, height);
    const double ground = height - 3.0, wind = pose.windup(), hit = pose.strike();
    Body b = stance(width / 2.0 + 2, ground, 10, 10, 5, pose, 3);
    // The cape: hanging to the heels at rest, thrown wide like wings to wind up, and
    // swept forward around the hero as it bites. Its hem is cut in scallops like a bat's.
    const double spread = std::max(wind, hit * 0.6);
    const Point cl{b.shoulder.x - 3, b.shoulder.y}, cr{b.shoulder.x + 4, b.shoulder.y};
    const double flutter = pose.sway ? 6 : 0;
    const Point farTip = along(cr, lerp(80 - flutter, -30, spread), lerp(19, 14, spread));
    const Point nearTip = along(cl, lerp(100, 200, spread), lerp(18, 13, spread));
    auto scallop = [](Point from, Point a, Point c) {
        return Point{lerp((a.x + c.x) / 2, from.x, 0.18), lerp((a.y + c.y) / 2, from.y, 0.18)};
    };
    const Point farHem{lerp(b.hip.x + 6, farTip.x, 0.5), ground - 1}, farRoot{b.hip.x, ground - 1};
    f.polygon({cr, farTip, scallop(cr, farTip, farHem), farHem, scallop(cr, farHem, farRoot), farRoot}, 'r');
    // Folds fall through the red lining from the shoulder.
    for (double t : {0.35, 0.7}) {
        const Point end{lerp(farTip.x, farRoot.x, t), lerp(farTip.y, farRoot.y, t)};
        f.line(cr.x + 1, cr.y + 3, lerp(cr.x, end.x, 0.85), lerp(cr.y, end.y, 0.85), 'R');
    }
    legs(f, b.hip, ground, pose, 2, 2.2, 'd', 'D');
    f.recolor(0, static_cast<int>(ground - 1), width, 1, 'd', 'p');  // polished shoes
    f.recolor(0, static_cast<int>(ground - 1), width, 1, 'D', 'p');
    // The tailcoat, a wine-dark waistcoat with gold buttons, and a ruffled white jabot
    // pinned at the throat with a blood-red stone.
    f.polygon({{b.shoulder.x - 3, b.shoulder.y - 1},
               {b.shoulder.x + 3, b.shoulder.y - 1},
               {b.hip.x + 3, b.hip.y + 1},
               {b.hip.x - 3, b.hip.y + 1}},
              'd');
    f.polygon({{b.shoulder.x - 1.5, b.shoulder.y},
               {b.shoulder.x + 1.5, b.shoulder.y},
               {b.hip.x + 1.5, b.hip.y},
               {b.hip.x - 1.5, b.hip.y}},
              'w');
    f.polygon({{b.shoulder.x - 1.5, b.shoulder.y - 1}, {b.shoulder.x + 1.5, b.shoulder.y - 1}, {b.shoulder.x, b.shoulder.y + 4}},
              'c');
    for (int i = 0; i < 2; ++i) f.set(static_cast<int>(b.shoulder.x - 1 + i), static_cast<int>(b.shoulder.y + 1 + i), 'C');
    f.set(static_cast<int>(b.shoulder.x), static_cast<int>(b.shoulder.y - 1), 'g');
    for (int i = 0; i < 2; ++i)
        f.set(static_cast<int>(lerp(b.shoulder.x, b.hip.x, 0.55 + 0.25 * i)),
              static_cast<int>(lerp(b.shoulder.y, b.hip.y, 0.55 + 0.25 * i)), 'y');
    // The near half of the cape, black outside with a sheen along its folds.
    const Point nearHem{lerp(b.hip.x - 5, nearTip.x, 0.5), ground - 1 - 3 * spread}, nearRoot{b.hip.x - 2, b.hip.y};
    f.polygon({cl, nearTip, scallop(cl, nearTip, nearHem), nearHem, nearRoot}, 'b');
    f.line(cl.x, cl.y + 2, lerp(cl.x, nearTip.x, 0.75), lerp(cl.y, nearTip.y, 0.75), 'B');
    // A high collar, a pale face, pointed ears, slick hair to a widow's peak.
    const Point head = b.head;
    f.polygon({{head.x + 1, head.y + 1}, {head.x + 6, head.y - 4}, {head.x + 5, head.y + 5}}, 'b');
    f.polygon({{head.x + 2, head.y - 1}, {head.x + 5.5, head.y - 3.5}, {head.x + 3.5, head.y + 1.5}}, 'a');  // the ear
    f.ellipse(head.x, head.y, 4, 4.5, 'a');
    f.ellipse(head.x + 1, head.y - 2.5, 4, 2.5, 'h');
    f.set(static_cast<int>(head.x - 2), static_cast<int>(head.y - 1), 'h');
    f.line(head.x - 1, head.y - 4, head.x + 2, head.y - 4, 'H');  // the shine on the hair
    const int ey = static_cast<int>(head.y);
    f.set(static_cast<int>(head.x - 2), ey, 'e');
    f.set(static_cast<int>(head.x), ey, 'e');
    f.set(static_cast<int>(head.x - 1), ey + 1, 'z');  // a hollow cheek
    f.set(static_cast<int>(head.x + 1), ey + 1, 'z');
    if (hit > 0.3) {
        f.rect(static_cast<int>(head.x - 3), ey + 2, 3, 2, 'm');
        f.set(static_cast<int>(head.x - 3), ey + 2, 't');
        f.set(static_cast<int>(head.x - 1), ey + 2, 't');
    } else {
        f.line(head.x - 3, ey + 2, head.x - 1, ey + 2, 'm');
        f.set(static_cast<int>(head.x - 2), ey + 3, 't');
    }
    // A clawed hand reaching out from under the cape.
    const Point hand = along(cl, lerp(120, 190, hit) - 60 * wind, 7);
    const double reach = lerp(120, 190, hit) - 60 * wind;
    f.limb(cl.x, cl.y + 1, hand.x, hand.y, 2, 'd');
    f.set(static_cast<int>(along(cl, reach, 5).x), static_cast<int>(along(cl, reach, 5).y), 'c');  // a white cuff
    f.ellipse(hand.x, hand.y, 1.4, 1.4, 'a');
    for (int claw : {-35, 0, 35}) {
        const Point tip = along(hand, reach + claw, 2.2);
        f.line(hand.x, hand.y, tip.x, tip.y, 'n');
    }
    // On the wind-up bats stream out of the cape, and dive at the hero with the bite.
    if (wind > 0.5 || pose.striking) {
        const double dive = pose.striking ? (pose.act + 1) / 2 : 0;
        const Point flock[3] = {{head.x - 11, head.y - 5}, {head.x - 8, head.y - 8}, {head.x - 15, head.y - 1}};
        for (int i = 0; i < 3; ++i) {
            const int bx = std::max(0, static_cast<int>(flock[i].x - 7 * dive)),
                      by = std::max(0, static_cast<int>(flock[i].y + 5 * dive));
            const bool up = (pose.cell + i) % 2 == 0;
            for (int dx = 1; dx <= 3; ++dx) f.set(bx + dx, by + 1, 'u');
            f.set(bx + 2, by + 2, 'u');
            f.set(bx, by + (up ? 0 : 2), 'u');
            f.set(bx + 4, by + (up ? 0 : 2), 'u');
        }
    }
    // The lining falls into shadow toward its far edge.
    shadeAway(f, 'r', 'Q', 2, "rRQ");
    Palette palette;
    palette.shaded('b', pixel::opaque(0x2A2030))
        .shaded('r', softRamp(0xA02030))
        .flat('Q', softRamp(0xA02030).dark)
        .shaded('d', pixel::opaque(0x3A3044))
        .shaded('D', pixel::opaque(0x2E2638))
        .shaded('w', pixel::opaque(0x5A1A2A))
        .shaded('c', pixel::opaque(0xE8E4F0))
        .shaded('a', pixel::opaque(0xE4DCE8))
        .shaded('h', pixel::opaque(0x201828))
        .shaded('p', pixel::opaque(0x1E1822))
        .shaded('u', pixel::opaque(0x4A3A5A))
        .flat('B', pixel::opaque(0x4E3E62))
        .flat('R', pixel::opaque(0x701424))
        .flat('C', pixel::opaque(0xB0A8C4))
        .flat('g', pixel::opaque(0xFF3040))
        .flat('y', pixel::opaque(0xE8C040))
        .flat('z', pixel::opaque(0xB8A8C4))
        .flat('H', pixel::opaque(0x5A4A72))
        .flat('e', pixel::opaque(0xFF2830))
        .flat('m', pixel::opaque(0x600818))
        .flat('t', pixel::opaque(0xFFFFFF))
        .flat('n', pixel::opaque(0xF0E8D0));
    Canvas canvas = f.render(palette);
    // The eyes smoulder, burning brighter as it gathers itself to strike.
    if (spread > 0.2) {
        const auto glare = static_cast<std::uint32_t>(0x90 * spread);
        for (int ex : {static_cast<int>(head.x - 3), static_cast<int>(head.x - 1)})
            canvas.blend(ex, ey, pixel::withAlpha(0xFF5050, glare));
    }
    if (pose.peak) {
        impactStar(canvas, static_cast<int>(head.x - 6), ey + 3, 4, pixel::opaque(0xFF6070));
        specks(canvas, head.x - 6, ey + 5, 4, 5, 0xC01028, pose.cell + 7);
    }
    return canvas;
}

Canvas drawMerchant(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double ground = height - 3.0;
    double wind = pose.windup(), hit = pose.strike();
    Body b = stance(width / 2.0 + 2, ground, 10, 8, 5, pose, 2);
    // His staff of office, planted before him in the far hand: a tall gold-capped rod that
    // rises over his hood, so even small he stands out from every robed thing below.
    const double staffX = b.hip.x - 10 - hit, staffTop = b.head.y - 5;
    f.limb(staffX + 1, ground, staffX, staffTop + 2, 1.6, 'c');
    f.ellipse(staffX, staffTop, 2.6, 2.6, 'g');
    f.set(static_cast<int>(staffX), static_cast<int>(staffTop), 'k');
    // The sack on his back, round and tied at the neck, a rolled rug across it and a blade
    // hilt poking out: a hump on his outline rather than a box.
    double px = b.shoulder.x + 7, py = b.shoulder.y + 1;
    f.ellipse(px, py, 4.5, 5.5, 'p');
    f.ellipse(px - 0.5, py - 5.5, 2, 1.2, 'p');
    f.limb(px - 5, py - 1, px + 4.5, py - 3, 2.2, 'q');
    f.line(px + 2, py - 10, px + 1, py - 6, 's');
    f.line(px - 4, py + 2, px + 4, py + 1, 'k');
    // A heavy cloak trimmed in gold, narrow at the shoulders and sweeping out wide to the ground.
    robe(f, b, ground, 11, pose, 'b', 4);
    f.ellipse(b.shoulder.x, b.shoulder.y + 1, 5, 3, 'b');  // hunched shoulders
    f.polygon(
        {{b.hip.x - 11, ground - 2}, {b.hip.x + 11, ground - 2}, {b.hip.x + 11.5, ground}, {b.hip.x - 11.5 - 2 * hit, ground}},
        'g');
    f.line(b.shoulder.x - 1, b.shoulder.y + 1, b.hip.x - 3, ground - 2, 'g');
    // The far hand on the staff.
    f.ellipse(staffX + 0.5, b.shoulder.y + 5, 1.6, 1.6, 'a');
    // Chains of coins across the chest and a fat purse at the belt.
    for (int i = 0; i < 4; ++i) f.set(static_cast<int>(b.shoulder.x - 3 + i * 2), static_cast<int>(b.shoulder.y + 3 + i), 'g');
    f.ellipse(b.hip.x - 3, b.hip.y + 2, 2.5, 2.5, 'c');
    f.set(static_cast<int>(b.hip.x - 3), static_cast<int>(b.hip.y), 'g');
    // The hood, peaked and drooping back, hides all but a wide grin and two gold eyes.
    Point head = b.head;
    f.polygon({{head.x - 2, head.y - 4}, {head.x + 3, head.y - 7 + (pose.sway ? 1 : 0)}, {head.x + 5, head.y - 2}}, 'b');
    f.ellipse(head.x, head.y, 5, 5, 'b');
    f.ellipse(head.x - 2, head.y + 0.5, 3, 3.5, 'k');
    f.rect(static_cast<int>(head.x - 4), static_cast<int>(head.y - 1), 2, 1, 'y');
    f.rect(static_cast<int>(head.x - 1), static_cast<int>(head.y - 1), 2, 1, 'y');
    int grinY = static_cast<int>(head.y + 2);
    f.line(head.x - 4, grinY, head.x, grinY + (hit > 0.3 ? 1 : 0), 't');
    f.set(static_cast<int>(head.x - 5), grinY - 1, 't');
    f.set(static_cast<int>(head.x + 1), grinY - 1, 't');
    // The casting hand, heavy with rings.
    double angle = swingAngle(pose, 110, CAST_RAISED, CAST_THRUST);
    Point shoulder{b.shoulder.x - 2, b.shoulder.y + 1};
    Point hand = along(shoulder, angle, 8);
    f.limb(shoulder.x, shoulder.y, hand.x, hand.y, 2.8, 'b');
    f.ellipse(hand.x, hand.y, 1.8, 1.8, 'a');
    f.set(static_cast<int>(hand.x), static_cast<int>(hand.y), 'g');
    Palette palette;
    palette.shaded('b', pixel::opaque(0x4A2A5E))
        .shaded('p', pixel::opaque(0x7A5A3A))
        .shaded('q', pixel::opaque(0xA03A3A))
        .shaded('s', pixel::opaque(0xC8CCD8))
        .shaded('g', pixel::opaque(0xE8C040))
        .shaded('c', pixel::opaque(0x8A6A30))
        .shaded('a', pixel::opaque(0xA8A0B0))
        .flat('y', pixel::opaque(0xFFE040))
        .flat('t', pixel::opaque(0xF0E8D0))
        .flat('k', pixel::opaque(0x100810));
    palette.flat('g', pixel::opaque(0xE8C040));
    Canvas canvas = f.render(palette);
    // A dark haze hangs about him, thickening as he gathers the spell.
    canvas.glow(pixel::withAlpha(0x8030C0, static_cast<std::uint32_t>(0x50 + 0x60 * std::max(wind, hit))), 2);
    for (int ex : {static_cast<int>(head.x - 4), static_cast<int>(head.x - 1)})
        for (auto [dx, dy] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {1, -1}, {0, 1}, {1, 1}})
            canvas.blend(ex + dx, static_cast<int>(head.y - 1) + dy, pixel::withAlpha(0xFFE040, 0x70));
    // Gold dust always hangs about him; the spell is a purple orb ringed with coins.
    specks(canvas, hand.x, hand.y, 4 + 3 * wind, 2 + static_cast<int>(4 * wind), 0xFFE060, pose.cell + 40);
    spell(canvas, {hand.x - 2, hand.y - 1}, pose, 0xFFC060F0);
    if (pose.peak) specks(canvas, 6, hand.y, 7, 12, 0xFFE060, 13);
    return canvas;
}

}  // namespace assets::monsters
