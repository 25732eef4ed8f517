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

constexpr pixel::Argb SLASH = 0xFFF8F8FF;
constexpr pixel::Argb THUD = 0xFFFFF0C0;

// A skull facing forward: dome, dark sockets with a spark in each, teeth along the jaw.
void skull(Figure& f, Point head, double r, bool jawDrop) {
    f.ellipse(head.x, head.y, r, r * 0.9, 'a');
    f.rect(static_cast<int>(head.x - r * 0.7), static_cast<int>(head.y + r * 0.5), static_cast<int>(r * 1.2),
           static_cast<int>(jawDrop ? 3 : 2), 'a');
    int sy = static_cast<int>(head.y - 1);
    f.rect(static_cast<int>(head.x - r * 0.8), sy, 2, 2, 'k');
    f.rect(static_cast<int>(head.x - r * 0.8) + 3, sy, 2, 2, 'k');
    f.set(static_cast<int>(head.x - r * 0.8), sy, 'e');
    f.set(static_cast<int>(head.x - r * 0.8) + 3, sy, 'e');
    int jawY = static_cast<int>(head.y + r * 0.5) + (jawDrop ? 1 : 0);
    for (int x = static_cast<int>(head.x - r * 0.7); x < static_cast<int>(head.x + r * 0.4); x += 2) f.set(x, jawY, 'k');
}

// A horn curling from its root: short segments, each turned further and thinner than the
// last, in alternating bands so the ridges read.
void curledHorn(Figure& f, Point root, double degrees, double turn, int segments, double length, double thickness) {
    Point p = root;
    for (int i = 0; i < segments; ++i) {
        Point next = along(p, degrees + turn * i, length);
        f.limb(p.x, p.y, next.x, next.y, lerp(thickness, 1.2, static_cast<double>(i) / segments), i % 2 ? 'H' : 'h');
        p = next;
    }
}

// The blood skeleton's head: a cracked skull under two ridged horns, a heavy brow over
// burning sockets, and a row of fangs that parts when it bites down on the swing.
void bloodSkull(Figure& f, Point head, double r, bool jawDrop) {
    curledHorn(f, {head.x + r * 0.45, head.y - r * 0.5}, -35, -38, 3, 1.9, 3.2);
    curledHorn(f, {head.x - r * 0.45, head.y - r * 0.55}, -145, 38, 3, 1.9, 3.2);
    f.ellipse(head.x, head.y, r, r * 0.9, 'a');
    const int jawX = static_cast<int>(head.x - r * 0.75), jawW = static_cast<int>(r * 1.3);
    const int jawTop = static_cast<int>(head.y + r * 0.45);
    f.rect(jawX, jawTop, jawW, jawDrop ? 4 : 3, 'a');
    f.rect(jawX + 1, jawTop + (jawDrop ? 3 : 2), jawW - 1, 1, 'b');  // the jaw bone, a step darker
    // The brow juts over the sockets.
    f.line(head.x - r, head.y - 2, head.x + 1, head.y - 2, 'b');
    const int sx = static_cast<int>(head.x - r * 0.8), sy = static_cast<int>(head.y - 1);
    for (int ox : {0, 3}) {
        f.rect(sx + ox, sy, 2, 2, 'k');
        f.set(sx + ox, sy, 'e');
    }
    f.set(sx + 2, sy + 2, 'k');  // the nose hole
    // Teeth: pale fangs over the dark of the mouth, wider apart when it bites.
    const int mouth = jawTop + 1;
    f.rect(jawX, mouth, jawW - 1, jawDrop ? 2 : 1, 'k');
    for (int x = jawX; x < jawX + jawW - 1; x += 2) f.set(x, mouth, 'o');
    if (jawDrop)
        for (int x = jawX + 1; x < jawX + jawW - 1; x += 2) f.set(x, mouth + 1, 'o');
    // A crack running back over the dome.
    f.line(head.x + 0.5, head.y - r * 0.85, head.x + 1.5, head.y - r * 0.45, 'q');
    f.line(head.x + 1.5, head.y - r * 0.45, head.x + 3, head.y - r * 0.3, 'q');
}

}  // namespace

Canvas drawSkeleton(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double ground = height - 5.0;
    Body b = stance(width / 2.0 + 1, ground, 13, 11, 6, pose, 3);
    const double limbWidth = 1.6;
    legs(f, b.hip, ground, pose, 3, limbWidth, 'a', 'b');
    // The far arm hangs, fingers spread.
    f.limb(b.shoulder.x + 4, b.shoulder.y + 1, b.shoulder.x + 5 + pose.windup() + (pose.sway ? 1.5 : 0), b.shoulder.y + 10,
           limbWidth, 'b');
    f.rect(static_cast<int>(b.hip.x - 4), static_cast<int>(b.hip.y - 1), 8, 3, 'a');  // pelvis
    f.limb(b.hip.x, b.hip.y, b.shoulder.x, b.shoulder.y, 2, 'a');                     // spine
    for (int i = 0; i < 4; ++i) {
        double t = 0.25 + i * 0.17, y = lerp(b.shoulder.y, b.hip.y, t);
        double half = 4.5 - i * 0.5;
        f.limb(b.shoulder.x - half + t * 2, y, b.shoulder.x + half + t * 2, y, 1.4, 'a');
    }
    // A rag of a loincloth.
    f.polygon({{b.hip.x - 4, b.hip.y + 1},
               {b.hip.x + 4, b.hip.y + 1},
               {b.hip.x + 2, b.hip.y + 6},
               {b.hip.x - 1, b.hip.y + 4},
               {b.hip.x - 3, b.hip.y + 6}},
              'c');
    skull(f, b.head, 4.5, pose.strike() > 0.5);
    Point shoulder{b.shoulder.x - 3, b.shoulder.y + 1};
    double angle = swingAngle(pose, 105, -70, -205);
    Point hand = along(shoulder, angle, 7);
    sword(f, hand, angle, 12, 's', 'c');
    f.limb(shoulder.x, shoulder.y, hand.x, hand.y, limbWidth, 'a');
    Palette palette;
    palette.shaded('a', pixel::opaque(0xE8E0C8))
        .shaded('b', pixel::darker(pixel::opaque(0xE8E0C8)))
        .shaded('c', pixel::opaque(0x6A5A48))
        .shaded('s', pixel::opaque(0x9A8070))
        .flat('k', pixel::opaque(0x181010))
        .flat('e', pixel::opaque(0x60C0FF));
    Canvas canvas = f.render(palette);
    if (pose.peak) slashArc(canvas, shoulder.x, shoulder.y, 17, -100, -205, SLASH);
    return canvas;
}

Canvas drawBloodBones(int width, int height, const Pose& pose) {
    Figure f(width, height);
    const double ground = height - 5.0, wind = pose.windup(), hit = pose.strike();
    Body b = stance(width / 2.0 + 1, ground, 14, 10.5, 5.5, pose, 3);
    // A scorched cloak hangs behind, its hem burnt into tatters; it billows back on the wind-up.
    const double billow = (pose.sway ? 1.5 : 0) + 4 * wind - 2 * hit, hem = b.hip.y + 8;
    f.polygon({{b.shoulder.x - 2, b.shoulder.y - 1},
               {b.shoulder.x + 5, b.shoulder.y - 1},
               {b.hip.x + 8 + billow, hem - 1},
               {b.hip.x + 6 + billow, hem - 3},
               {b.hip.x + 4.5 + billow * 0.7, hem + 1},
               {b.hip.x + 2.5 + billow * 0.5, hem - 2},
               {b.hip.x + 1 + billow * 0.3, hem},
               {b.hip.x - 1, hem - 4}},
              'c');
    legs(f, b.hip, ground, pose, 3, 2.2, 'a', 'b');
    // Knee joints and iron greaves over the shins.
    const double kneeY = lerp(b.hip.y, ground, 0.5);
    const double front = b.hip.x - 3 - 3 * hit, back = b.hip.x + 3 + 1.5 * wind;
    f.ellipse(back + 0.5, kneeY, 1.5, 1.5, 'b');
    f.limb(front - 1, kneeY + 2, front, ground - 3, 2.8, 's');
    f.ellipse(front - 1, kneeY, 1.6, 1.6, 'a');
    f.set(static_cast<int>(front - 1), static_cast<int>(kneeY + 3), 'r');
    // The far arm hangs, its claws spread.
    const Point farShoulder{b.shoulder.x + 4, b.shoulder.y + 1};
    const Point farElbow{farShoulder.x + 1 + wind, farShoulder.y + 6};
    const Point farHand{farElbow.x + (pose.sway ? 1.5 : 0.5), farElbow.y + 5.5};
    f.limb(farShoulder.x, farShoulder.y, farElbow.x, farElbow.y, 2, 'b');
    f.limb(farElbow.x, farElbow.y, farHand.x, farHand.y, 2, 'b');
    for (int i = -1; i <= 1; ++i) f.line(farHand.x, farHand.y, farHand.x + i, farHand.y + 2, 'b');
    // The ribcage over a dark hollow where an ember of a heart beats.
    const Point chest{lerp(b.shoulder.x, b.hip.x, 0.38), lerp(b.shoulder.y, b.hip.y, 0.4)};
    f.ellipse(chest.x + 0.5, chest.y, 3.8, 4.4, 'v');
    const int heartX = static_cast<int>(chest.x - 1.5), heartY = static_cast<int>(chest.y);
    f.rect(heartX, heartY, 2, 2, 'l');
    if (pose.sway || wind > 0.4) f.set(heartX - 1, heartY, 'l');
    f.set(heartX, heartY, 'y');
    f.limb(b.hip.x, b.hip.y, b.shoulder.x, b.shoulder.y, 2, 'a');  // spine
    for (int i = 0; i < 4; ++i) {
        const double t = 0.22 + i * 0.16, y = lerp(b.shoulder.y, b.hip.y, t), x = lerp(b.shoulder.x, b.hip.x, t);
        const double half = 5 - i * 0.6;
        // Each rib bows down from the spine to either side.
        f.limb(x, y, x - half, y + 1.2, 1.6, 'a');
        f.limb(x, y, x + half, y + 1.2, 1.6, 'b');
    }
    for (int i = 0; i < 4; ++i) {
        const double t = 0.3 + i * 0.18;
        f.set(static_cast<int>(lerp(b.shoulder.x, b.hip.x, t)), static_cast<int>(lerp(b.shoulder.y, b.hip.y, t)), 'q');
    }
    // Pelvis under an iron war belt: a skull for a buckle and plates hanging from it.
    f.rect(static_cast<int>(b.hip.x - 4), static_cast<int>(b.hip.y - 1), 8, 3, 'a');
    for (int i = 0; i < 3; ++i) {
        const double x = b.hip.x - 4.5 + i * 3.2, y = b.hip.y + 1, drop = i == 1 ? 3.5 : 4.5;
        f.polygon({{x, y}, {x + 3, y}, {x + 2.6, y + drop}, {x + 0.4, y + drop}}, i == 1 ? 'S' : 's');
        f.set(static_cast<int>(x + 1.5), static_cast<int>(y + 2), 'r');
    }
    f.rect(static_cast<int>(b.hip.x - 5), static_cast<int>(b.hip.y - 1), 10, 2, 's');
    f.rect(static_cast<int>(b.hip.x - 2), static_cast<int>(b.hip.y - 2), 3, 3, 'o');
    f.set(static_cast<int>(b.hip.x - 2), static_cast<int>(b.hip.y - 1), 'k');
    f.set(static_cast<int>(b.hip.x), static_cast<int>(b.hip.y - 1), 'k');
    // Pauldrons: a riveted plate on the far shoulder; two spiked plates on the near one.
    f.ellipse(b.shoulder.x + 4, b.shoulder.y, 3.5, 2.5, 'S');
    f.set(static_cast<int>(b.shoulder.x + 4), static_cast<int>(b.shoulder.y), 'r');
    bloodSkull(f, b.head, 5.2, hit > 0.5);
    const Point shoulder{b.shoulder.x - 3, b.shoulder.y + 1};
    f.polygon({{shoulder.x - 2, shoulder.y - 2}, {shoulder.x - 2.5, shoulder.y - 7}, {shoulder.x + 0.5, shoulder.y - 2}}, 'h');
    f.polygon({{shoulder.x + 1, shoulder.y - 2}, {shoulder.x + 2.5, shoulder.y - 6}, {shoulder.x + 3, shoulder.y - 1.5}}, 'H');
    f.ellipse(shoulder.x, shoulder.y - 0.5, 3.8, 2.6, 's');
    f.ellipse(shoulder.x - 0.5, shoulder.y + 1.8, 3.2, 1.6, 'S');
    f.set(static_cast<int>(shoulder.x - 2), static_cast<int>(shoulder.y - 1), 'r');
    f.set(static_cast<int>(shoulder.x + 1), static_cast<int>(shoulder.y - 1), 'r');
    // The sword arm and a long jagged blade with a vein of fire down its middle.
    const double angle = swingAngle(pose, 105, -70, -205);
    const Point hand = along(shoulder, angle, 8);
    const Point tip = along(hand, angle, 17);
    f.limb(hand.x, hand.y, tip.x, tip.y, 3.2, 's');
    for (int i = 1; i <= 4; ++i) {
        const Point tooth = along(hand, angle, 3.2 * i + 1.5);
        const Point out = along(tooth, angle - 55, 2.8);
        f.limb(tooth.x, tooth.y, out.x, out.y, 1.2, 's');
    }
    const Point hook = along(tip, angle + 120, 2.5);
    f.limb(tip.x, tip.y, hook.x, hook.y, 1.4, 's');
    const Point veinFrom = along(hand, angle, 2), veinTo = along(hand, angle, 14);
    f.line(veinFrom.x, veinFrom.y, veinTo.x, veinTo.y, 'l');
    const Point guardA = along(hand, angle + 90, 3.2), guardB = along(hand, angle - 90, 3.2);
    f.limb(guardA.x, guardA.y, guardB.x, guardB.y, 1.8, 'h');
    const Point pommel = along(hand, angle + 180, 3);
    f.limb(hand.x, hand.y, pommel.x, pommel.y, 1.4, 'H');
    f.set(static_cast<int>(pommel.x), static_cast<int>(pommel.y), 'l');
    const Point elbow = along(shoulder, angle, 3.8), wrist = along(shoulder, angle, 7);
    f.limb(shoulder.x, shoulder.y, hand.x, hand.y, 2.2, 'a');
    f.limb(elbow.x, elbow.y, wrist.x, wrist.y, 3, 's');
    f.ellipse(hand.x, hand.y, 1.5, 1.5, 'a');
    Palette palette;
    palette.shaded('a', pixel::opaque(0xC8403A))
        .shaded('b', pixel::opaque(0x983028))
        .shaded('c', pixel::opaque(0x3A1C24))
        .shaded('v', pixel::opaque(0x381418))
        .shaded('s', pixel::opaque(0x443C48))
        .shaded('S', pixel::opaque(0x302A34))
        .shaded('h', pixel::opaque(0x4A3A38))
        .shaded('H', pixel::opaque(0x6A5448))
        .flat('l', pixel::opaque(0xFF7030))
        .flat('y', pixel::opaque(0xFFD878))
        .flat('o', pixel::opaque(0xF0E0C0))
        .flat('r', pixel::opaque(0xB89050))
        .flat('q', pixel::opaque(0x6A1C1C))
        .flat('k', pixel::opaque(0x181010))
        .flat('e', pixel::opaque(0xFFD040));
    Canvas canvas = f.render(palette);
    // Heat: embers rising off the horns, the sockets and the heart glowing, the cloak's hem
    // still smouldering, and the whole body flaring as it winds up.
    specks(canvas, b.head.x, b.head.y - 4, 7, 3, 0xFFB040, pose.cell + 20);
    const int eyeX = static_cast<int>(b.head.x - 5.2 * 0.8), eyeY = static_cast<int>(b.head.y - 1);
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        canvas.blend(eyeX + dx, eyeY + dy, pixel::withAlpha(0xFFC040, 0x60));
        canvas.blend(eyeX + 3 + dx, eyeY + dy, pixel::withAlpha(0xFFC040, 0x60));
    }
    const std::uint32_t heartGlow = pose.sway || wind > 0.4 ? 0x70 : 0x40;
    for (int dy = -1; dy <= 2; ++dy)
        for (int dx = -1; dx <= 2; ++dx) canvas.blend(heartX + dx, heartY + dy, pixel::withAlpha(0xFF6020, heartGlow));
    for (int i = 0; i < 3; ++i)
        canvas.set(static_cast<int>(b.hip.x + 1.5 + i * 2 + billow * 0.5), static_cast<int>(hem - 1 - (i % 2)),
                   pixel::opaque(0xFF8030));
    if (wind > 0.4) canvas.glow(pixel::withAlpha(0xF04020, 0x50), 1);
    if (pose.peak) slashArc(canvas, shoulder.x, shoulder.y, 14, -100, -205, 0xFFFFB060);
    return canvas;
}

Canvas drawZombie(int width, int height, const Pose& pose) {
    Figure f(width, height);
    const double ground = height - 3.0, wind = pose.windup(), hit = pose.strike();
    Body b = stance(width / 2.0 + 2, ground, 10, 9, 4, pose, 3);
    b.shoulder.x -= 2;  // the hunch
    b.head.x -= 3 + (pose.sway ? 0.5 : 0);
    b.head.y += 1;
    legs(f, b.hip, ground, pose, 2.5, 2.6, 'd', 'n');
    // A knee through torn trousers, and one shoe lost: the far foot goes bare.
    const double front = b.hip.x - 2.5 - 3 * hit, back = b.hip.x + 2.5 + 1.5 * wind, kneeY = lerp(b.hip.y, ground, 0.5);
    f.rect(static_cast<int>(front - 1.5), static_cast<int>(kneeY), 2, 2, 'a');
    f.recolor(static_cast<int>(back - 1), static_cast<int>(ground - 2), 5, 2, 'n', 'A');
    f.recolor(0, static_cast<int>(ground - 1), width, 1, 'd', 'p');
    // Both fists go up by way of the front and come down on the hero. Each arm is a torn
    // sleeve to the elbow, bare and bandaged below.
    const double angle = swingAngle(pose, 170, 265, 150);
    auto arm = [&](Point shoulder, double degrees, char sleeve, char skin) {
        const Point elbow = along(shoulder, degrees, 4.5), hand = along(shoulder, degrees, 8.5);
        f.limb(elbow.x, elbow.y, hand.x, hand.y, 2.4, skin);
        f.limb(shoulder.x, shoulder.y, elbow.x, elbow.y, 3, sleeve);
        f.ellipse(hand.x, hand.y, 1.7, 1.7, skin);
        return hand;
    };
    const Point farShoulder{b.shoulder.x + 3, b.shoulder.y};
    arm(farShoulder, angle + 8 + (pose.sway ? 4 : 0), 'B', 'A');
    // A work shirt, hanging torn at the hem, ripped open on a bruised belly; a belt with a buckle.
    torso(f, b.shoulder, b.hip, 4.5, 4, 4.5, 'b');
    f.polygon({{b.hip.x - 4.5, b.hip.y - 1},
               {b.hip.x + 4.5, b.hip.y - 1},
               {b.hip.x + 4, b.hip.y + 2},
               {b.hip.x + 2, b.hip.y + 0.5},
               {b.hip.x + 0.5, b.hip.y + 3},
               {b.hip.x - 1.5, b.hip.y + 0.5},
               {b.hip.x - 3.5, b.hip.y + 2.5}},
              'b');
    f.rect(static_cast<int>(b.hip.x - 4), static_cast<int>(b.hip.y + 1), 8, 1, 'l');
    f.set(static_cast<int>(b.hip.x - 2), static_cast<int>(b.hip.y + 1), 'y');
    const Point belly{lerp(b.hip.x, b.shoulder.x, 0.35) - 1, lerp(b.hip.y, b.shoulder.y, 0.4)};
    f.polygon({{belly.x - 2, belly.y - 2},
               {belly.x + 1.5, belly.y - 1},
               {belly.x + 2, belly.y + 2.5},
               {belly.x - 0.5, belly.y + 1.5},
               {belly.x - 2.5, belly.y + 2.5}},
              'a');
    f.set(static_cast<int>(belly.x), static_cast<int>(belly.y), 'z');
    f.set(static_cast<int>(belly.x + 1), static_cast<int>(belly.y + 1), 'z');
    f.set(static_cast<int>(belly.x - 1), static_cast<int>(belly.y + 1), 'r');  // an open sore
    // Collar points and buttons down the placket.
    f.polygon({{b.shoulder.x - 2.5, b.shoulder.y - 1},
               {b.shoulder.x - 0.5, b.shoulder.y - 1},
               {b.shoulder.x - 1.5, b.shoulder.y + 1.5}},
              'c');
    f.polygon({{b.shoulder.x + 0.5, b.shoulder.y - 1},
               {b.shoulder.x + 2.5, b.shoulder.y - 1},
               {b.shoulder.x + 1.5, b.shoulder.y + 1.5}},
              'c');
    for (int i = 0; i < 2; ++i)
        f.set(static_cast<int>(lerp(b.shoulder.x, b.hip.x, 0.3 + 0.2 * i) + 1),
              static_cast<int>(lerp(b.shoulder.y, b.hip.y, 0.3 + 0.2 * i)), 'y');
    // The lolling head: one eye bulging, the other sunk in its socket, a stitched scalp with
    // lank tufts, an ear, and a slack jaw that gapes as it moans and bites.
    const Point head = b.head;
    f.ellipse(head.x + 3.5, head.y + 0.5, 1.3, 1.8, 'A');
    f.ellipse(head.x, head.y, 4.5, 4.5, 'a');
    const double gape = std::max(wind, hit);
    const int jawY = static_cast<int>(head.y + 2);
    f.rect(static_cast<int>(head.x - 4), jawY, 5, gape > 0.5 ? 4 : 3, 'A');
    f.rect(static_cast<int>(head.x - 4), jawY, 4, gape > 0.5 ? 2 : 1, 'k');
    f.set(static_cast<int>(head.x - 4), jawY, 't');
    f.set(static_cast<int>(head.x - 2), jawY, 't');
    if (gape > 0.5) f.set(static_cast<int>(head.x - 3), jawY + 1, 't');
    f.rect(static_cast<int>(head.x - 3.5), static_cast<int>(head.y - 2), 2, 2, 'e');
    f.set(static_cast<int>(head.x - 3.5), static_cast<int>(head.y - 1), 'k');
    f.set(static_cast<int>(head.x - 0.5), static_cast<int>(head.y - 1.5), 'k');
    f.set(static_cast<int>(head.x + 0.5), static_cast<int>(head.y - 1.5), 'z');
    f.line(head.x + 0.5, head.y - 3.5, head.x + 2.5, head.y - 0.5, 'x');
    for (int i = 0; i < 2; ++i) {
        const int sx = static_cast<int>(head.x + 1 + i), sy = static_cast<int>(head.y - 2.5 + 1.5 * i);
        f.set(sx - 1, sy + 1, 'x');
        f.set(sx + 1, sy - 1, 'x');
    }
    f.line(head.x + 3, head.y - 3, head.x + 5, head.y, 'h');
    f.line(head.x + 4, head.y - 2, head.x + 5, head.y + 1, 'h');
    const Point shoulder{b.shoulder.x - 1, b.shoulder.y + 1};
    const Point hand = arm(shoulder, angle, 'b', 'a');
    for (double d : {5.5, 6.8}) {
        const Point wrap = along(shoulder, angle, d);
        f.set(static_cast<int>(wrap.x), static_cast<int>(wrap.y), 'w');
        f.set(static_cast<int>(wrap.x + 1), static_cast<int>(wrap.y), 'w');
    }
    const Point sore = along(shoulder, angle, 4.8);
    f.set(static_cast<int>(sore.x), static_cast<int>(sore.y + 1), 'r');
    // The shirt turns away from the light in a deeper band along its far edges.
    shadeAway(f, 'b', 'K', 2, "bKyzrx");
    Palette palette;
    palette.shaded('a', pixel::opaque(0x8AA070))
        .shaded('A', pixel::opaque(0x6E8458))
        .shaded('b', softRamp(0x4A5A7A))
        .flat('K', softRamp(0x4A5A7A).dark)
        .shaded('B', pixel::opaque(0x3A4864))
        .shaded('c', pixel::opaque(0x6A7C9E))
        .shaded('d', pixel::opaque(0x4A4440))
        .shaded('n', pixel::opaque(0x32302E))
        .shaded('p', pixel::opaque(0x2A2420))
        .shaded('l', pixel::opaque(0x5A3A24))
        .flat('y', pixel::opaque(0xD8D0B0))
        .flat('w', pixel::opaque(0xC8C0A0))
        .flat('z', pixel::opaque(0x6A5A70))
        .flat('r', pixel::opaque(0x7A2420))
        .flat('x', pixel::opaque(0x2A2018))
        .flat('h', pixel::opaque(0x3A3428))
        .flat('k', pixel::opaque(0x1A1010))
        .flat('e', pixel::opaque(0xE8E8B0))
        .flat('t', pixel::opaque(0xD8CC90));
    Canvas canvas = f.render(palette);
    if (pose.peak) {
        impactStar(canvas, static_cast<int>(hand.x), static_cast<int>(hand.y), 4, THUD);
        specks(canvas, hand.x, hand.y + 1, 4, 5, 0x6A8A40, pose.cell + 3);
    }
    return canvas;
}

Canvas drawRottingCorpse(int width, int height, const Pose& pose) {
    const pixel::Argb flesh = pixel::opaque(0x9AA860);
    Figure f(width, height);
    double ground = height - 3.0;
    Body b = stance(width / 2.0 + 2, ground, 10, 9, 4, pose, 3);
    b.shoulder.x -= 2;  // the hunch
    b.head.x -= 3;
    b.head.y += 1;
    legs(f, b.hip, ground, pose, 2.5, 2.6, 'd', 'n');
    // The far arm reaches forward too, a step behind the near one; the club goes back over
    // the shoulder and comes down on the hero.
    double angle = swingAngle(pose, 110, -80, -215);
    Point farShoulder{b.shoulder.x + 3, b.shoulder.y};
    Point farHand = along(farShoulder, angle - 60 + (pose.sway ? 4 : 0), 9);
    f.limb(farShoulder.x, farShoulder.y, farHand.x, farHand.y, 2.2, 'A');
    Point belly{lerp(b.hip.x, b.shoulder.x, 0.4), lerp(b.hip.y, b.shoulder.y, 0.45)};
    // A gaunt trunk in rags: the shirt hangs in strips, and where it has rotted away the ribs
    // show over a dark hollow.
    torso(f, b.shoulder, b.hip, 4.5, 3.5, 4, 'a');
    const double hem = b.hip.y + 2;
    f.polygon({{b.shoulder.x - 4.5, b.shoulder.y - 1},
               {b.shoulder.x + 4.5, b.shoulder.y - 1},
               {b.hip.x + 5, hem},
               {b.hip.x + 3, hem - 2},
               {b.hip.x + 1.5, hem + 1},
               {b.hip.x - 0.5, hem - 3},
               {b.hip.x - 2.5, hem + 2},
               {b.hip.x - 4.5, hem - 1}},
              'b');
    f.limb(b.hip.x + 3.5, hem - 1, b.hip.x + 4 + (pose.sway ? 1 : 0), hem + 4, 1.2, 'b');  // a strip swinging loose
    const double cx = belly.x - 1.5, cy = belly.y - 1.5;
    f.ellipse(cx, cy, 3.2, 3.6, 'v');
    for (int i = 0; i < 3; ++i) f.line(cx - 3, cy - 2.5 + i * 2, cx + 2, cy - 1.5 + i * 2, 'o');
    f.line(cx + 2, cy - 3, cx + 2, cy + 2, 'o');                           // the breastbone's stub
    f.set(static_cast<int>(b.hip.x - 1), static_cast<int>(hem - 5), 'a');  // holes in the rag
    f.set(static_cast<int>(b.hip.x + 2), static_cast<int>(hem - 3), 'a');
    // Lolling head, one eye dull and one staring.
    Point head = b.head;
    f.ellipse(head.x, head.y, 4.5, 4.5, 'a');
    f.rect(static_cast<int>(head.x - 3), static_cast<int>(head.y - 1), 2, 2, 'e');
    f.set(static_cast<int>(head.x - 3), static_cast<int>(head.y), 'k');
    f.set(static_cast<int>(head.x), static_cast<int>(head.y - 1), 'k');
    f.rect(static_cast<int>(head.x - 3), static_cast<int>(head.y + 2), 3, pose.strike() > 0.3 ? 2 : 1, 'k');
    f.line(head.x - 1, head.y - 4, head.x + 3, head.y - 3, 'h');  // lank hair
    f.line(head.x + 2, head.y - 4, head.x + 4, head.y - 1, 'h');
    // Rot: a sunken patch on the skull, the cheek gone to the teeth.
    f.rect(static_cast<int>(head.x + 1), static_cast<int>(head.y - 2), 2, 2, 'r');
    f.set(static_cast<int>(head.x + 2), static_cast<int>(head.y + 1), 'r');
    f.rect(static_cast<int>(head.x - 3), static_cast<int>(head.y + 2), 3, 1, 'o');
    Point shoulder{b.shoulder.x - 1, b.shoulder.y + 1};
    Point hand = along(shoulder, angle, 8);
    // A thigh bone for a club.
    Point end = along(hand, angle, 11);
    f.limb(hand.x, hand.y, end.x, end.y, 2, 'o');
    f.ellipse(end.x, end.y, 2.5, 2.5, 'o');
    f.limb(shoulder.x, shoulder.y, hand.x, hand.y, 2.6, 'a');
    f.ellipse(hand.x, hand.y, 1.6, 1.6, 'a');
    const Point sore = along(shoulder, angle, 4);
    f.set(static_cast<int>(sore.x), static_cast<int>(sore.y), 'r');
    Palette palette;
    palette.shaded('a', flesh)
        .shaded('A', pixel::darker(flesh))
        .shaded('b', pixel::opaque(0x6A5E48))
        .shaded('d', pixel::opaque(0x4A4440))
        .shaded('n', pixel::opaque(0x32302E))
        .shaded('o', pixel::opaque(0xE8E0C8))
        .flat('h', pixel::opaque(0x3A3428))
        .flat('k', pixel::opaque(0x1A1010))
        .flat('e', pixel::opaque(0xE8E8B0))
        .flat('r', pixel::opaque(0x4E5A26))
        .flat('v', pixel::opaque(0x2A1A18));
    Canvas canvas = f.render(palette);
    specks(canvas, head.x + 2, head.y - 6, 4, 3, 0x202020, pose.cell);  // flies
    if (pose.peak) {
        Point at = along(hand, angle, 11);
        impactStar(canvas, static_cast<int>(at.x), static_cast<int>(at.y), 4, THUD);
    }
    return canvas;
}

}  // namespace assets::monsters
