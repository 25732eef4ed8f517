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

constexpr pixel::Argb SLASH = 0xFFF8F8FF;
constexpr pixel::Argb THUD = 0xFFFFF0C0;

// The arm most fighters swing with: over the shoulder, then forward and down.
constexpr double ARM_REST = 100;
constexpr double ARM_RAISED = -60;
constexpr double ARM_STRUCK = -200;

// Skin and kit inks every fighter shares: 'e' eyes, 'k' dark details, 't' teeth.
Palette fighterPalette() {
    Palette palette;
    palette.flat('k', pixel::opaque(0x1E1410)).flat('t', pixel::opaque(0xF4ECD8)).flat('e', pixel::opaque(0xF8F4E0));
    return palette;
}

// A goblin head, three-quarters toward the hero: ears swept far out to either side, a big
// hooked nose between two narrowed eyes under a scowl, a wide jaw with a tusk over the lip.
void goblinHead(Figure& f, Point head, const Pose& pose, char skin, char farSkin) {
    double flick = pose.sway ? -1 : 0;
    f.polygon(
        {{head.x + 2, head.y - 2}, {head.x + 11, head.y - 6 + flick}, {head.x + 9, head.y - 4 + flick}, {head.x + 3, head.y + 2}},
        farSkin);
    f.polygon(
        {{head.x - 2, head.y - 2}, {head.x - 11, head.y - 5 + flick}, {head.x - 9, head.y - 3 + flick}, {head.x - 3, head.y + 1}},
        skin);
    f.line(head.x - 4, head.y - 2, head.x - 8, head.y - 3 + flick, 'p');
    f.line(head.x + 4, head.y - 2, head.x + 8, head.y - 4 + flick, 'p');
    // A low skull over a jaw that juts forward.
    f.ellipse(head.x + 0.5, head.y - 0.5, 4.5, 4, skin);
    f.ellipse(head.x - 1, head.y + 2.5, 4, 2.5, skin);
    f.polygon({{head.x - 2, head.y}, {head.x - 6.5, head.y + 2.5}, {head.x - 2, head.y + 2}}, skin);
    int ex = static_cast<int>(head.x - 3), ey = static_cast<int>(head.y - 1);
    f.rect(ex, ey, 2, 1, 'e');
    f.set(ex, ey, 'k');
    f.rect(ex + 4, ey, 2, 1, 'e');
    f.set(ex + 4, ey, 'k');
    // Brows meeting low over the nose: the scowl.
    f.line(ex, ey - 2, ex + 1, ey - 1, 'k');
    f.line(ex + 5, ey - 2, ex + 4, ey - 1, 'k');
    f.line(head.x - 4, head.y + 3, head.x + 1, head.y + 3, 'k');
    f.set(static_cast<int>(head.x - 3), static_cast<int>(head.y + 4), 't');
    f.set(static_cast<int>(head.x), static_cast<int>(head.y + 2), 't');
}

// A cave man's head: a bald dome with a shock of hair at the back, a heavy brow and a
// bulbous nose, and a great red beard down over the chest whose tip swings as he breathes.
void caveManHead(Figure& f, Point head, const Pose& pose) {
    f.ellipse(head.x + 3, head.y + 0.5, 3, 4, 'h');
    f.ellipse(head.x - 0.5, head.y - 0.5, 5, 4.5, 'a');
    f.polygon({{head.x - 6, head.y + 1.5},
               {head.x + 4, head.y + 1},
               {head.x + 4, head.y + 5},
               {head.x + 1, head.y + 10},
               {head.x - 1.5, head.y + 13 + (pose.sway ? 1 : 0)},
               {head.x - 4, head.y + 9},
               {head.x - 6.5, head.y + 5}},
              'h');
    for (double sx : {-3.5, -1.0, 1.5}) f.line(head.x + sx, head.y + 5, head.x + sx + 0.5, head.y + 9, 'H');
    int ex = static_cast<int>(head.x - 4), ey = static_cast<int>(head.y - 1);
    f.rect(ex - 1, ey - 1, 5, 1, 'H');
    f.set(ex, ey, 'e');
    f.set(ex + 1, ey, 'k');
    f.ellipse(head.x - 5.5, head.y + 1.5, 1.8, 1.7, 'a');
    f.line(head.x - 5, head.y + 3.5, head.x - 2, head.y + 3.5, 'm');
}

// A newt's head: broad and flat with a wide smiling mouth, a round eye bulging on top with a
// slit pupil, feathery pink gills fanned out behind that wave, and a glint on the wet skin.
void newtHead(Figure& f, Point head, const Pose& pose) {
    for (int i = 0; i < 3; ++i) {
        double wave = ((i + (pose.sway ? 1 : 0)) % 2) ? 1 : 0;
        f.limb(head.x + 2, head.y - 1 + i * 1.5, head.x + 7, head.y - 4 + i * 3 + wave, 1.5, 'r');
    }
    f.ellipse(head.x - 0.5, head.y + 0.5, 5.5, 3.2, 'a');
    f.ellipse(head.x - 2, head.y - 2, 2.4, 2.2, 'a');
    int ex = static_cast<int>(head.x - 3.5), ey = static_cast<int>(head.y - 3);
    bool blink = pose.sway && pose.act == 0;
    f.rect(ex, ey, 2, 2, blink ? 'a' : 'e');
    f.set(ex, ey + (blink ? 1 : 0), 'k');
    if (!blink) f.set(ex, ey + 1, 'k');
    f.line(head.x - 5, head.y + 1.5, head.x + 1, head.y + 2, 'k');
    f.set(static_cast<int>(head.x), static_cast<int>(head.y - 1), 'l');
}
}  // namespace

Canvas drawAngryGoblin(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double ground = height - 3.0;
    Body b = stance(width / 2.0 + 1, ground, 9, 8, 5, pose);
    // Bandy bare shins under the loincloth.
    legs(f, b.hip, ground, pose, 2.5, 2.2, 'a', 'A');
    hangingArm(f, {b.shoulder.x + 4, b.shoulder.y + 1}, 7, 1 + pose.windup(), 2, 'A');
    // A wiry bare body, a ragged leather vest hanging open over it, a belted loincloth.
    torso(f, b.shoulder, b.hip, 4.5, 2.8, 3.2, 'g');
    f.polygon({{b.shoulder.x - 1, b.shoulder.y - 1},
               {b.shoulder.x + 4, b.shoulder.y - 1},
               {b.shoulder.x + 5, b.shoulder.y + 2},
               {b.hip.x + 3.5, b.hip.y - 1},
               {b.hip.x, b.hip.y - 1}},
              'v');
    f.polygon({{b.shoulder.x - 4.5, b.shoulder.y},
               {b.shoulder.x - 2.5, b.shoulder.y - 1},
               {b.hip.x - 3, b.hip.y - 2},
               {b.hip.x - 3.5, b.hip.y - 1}},
              'v');
    kilt(f, {b.hip.x, b.hip.y - 1}, 3.5, 4.5, 5, 3, 'b');
    f.line(b.hip.x - 3, b.hip.y - 1, b.hip.x + 3, b.hip.y - 1, 'c');
    f.set(static_cast<int>(b.hip.x - 1), static_cast<int>(b.hip.y - 1), 'y');
    goblinHead(f, b.head, pose, 'a', 'A');
    Point shoulder{b.shoulder.x - 3, b.shoulder.y + 1};
    double angle = swingAngle(pose, ARM_REST, ARM_RAISED, ARM_STRUCK);
    Point elbow = along(shoulder, angle + 15, 3.5);
    Point hand = along(elbow, angle - 10, 3.5);
    sword(f, hand, angle, 9, 's', 'h');
    f.limb(shoulder.x, shoulder.y, elbow.x, elbow.y, 2.4, 'a');
    f.limb(elbow.x, elbow.y, hand.x, hand.y, 2.1, 'a');
    Palette palette = fighterPalette();
    palette.shaded('a', pixel::opaque(0x6AA040))
        .shaded('A', pixel::opaque(0x4E7A30))
        .shaded('g', pixel::opaque(0x86B652))
        .shaded('b', pixel::opaque(0x8A5A30))
        .shaded('v', pixel::opaque(0x6A4630))
        .flat('c', pixel::opaque(0x3A2418))
        .flat('y', pixel::opaque(0xC8A040))
        .flat('p', pixel::opaque(0x8A5A4A))
        .shaded('s', pixel::opaque(0xC8CCD8))
        .flat('h', pixel::opaque(0x6A4A2A))
        .flat('e', pixel::opaque(0xFFD020));
    Canvas canvas = f.render(palette);
    if (pose.peak) slashArc(canvas, shoulder.x, shoulder.y, 14, -110, -205, SLASH);
    return canvas;
}

// A goblin veteran kitted out from the dead: a blackened horned helm with a bronze band and a
// nasal, a layered pauldron with a spike over the arm that swings, a breastplate banded at the
// belly over mail, a red tabard torn at the hem, a skull hung at the belt, greaves, and a
// painted round shield of planks in an iron rim. The cleaver is the brightest thing on him.
Canvas drawWarGoblin(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double ground = height - 3.0;
    Body b = stance(width / 2.0 + 1, ground, 10, 9, 5, pose);
    legs(f, b.hip, ground, pose, 2.5, 2.4, 'd', 'n');
    // Greaves over the shins, the boots below them left in leather.
    int shins = static_cast<int>(ground) - 6;
    f.recolor(0, shins, width, 4, 'd', 's');
    f.recolor(0, shins, width, 4, 'n', 'f');
    f.recolor(0, shins, width, 1, 's', 'y');
    // The round shield on the far arm, held up as it winds up: planks in an iron rim round an
    // iron boss, three claw marks daubed across it.
    Point shieldAt{b.shoulder.x + 7 - 2 * pose.strike(), b.shoulder.y + 5 - 2 * pose.windup()};
    f.ellipse(shieldAt.x, shieldAt.y, 5, 6.5, 'f');
    f.ellipse(shieldAt.x, shieldAt.y, 3.8, 5.3, 'c');
    for (int plank : {-1, 2}) f.recolor(static_cast<int>(shieldAt.x) + plank, static_cast<int>(shieldAt.y - 6), 1, 13, 'c', 'C');
    for (int claw = 0; claw < 3; ++claw)
        f.line(shieldAt.x - 0.5 + claw * 2, shieldAt.y - 4 + claw * 0.5, shieldAt.x + 0.5 + claw * 2,
               shieldAt.y - 1.5 + claw * 0.5, 'x');
    f.ellipse(shieldAt.x, shieldAt.y + 1.5, 1.6, 1.6, 'f');
    f.set(static_cast<int>(shieldAt.x - 1), static_cast<int>(shieldAt.y + 1), 'y');
    // Mail to the knee, the links picked out in a checker.
    kilt(f, {b.hip.x, b.hip.y - 1}, 4, 5, 4, 3, 'm');
    for (int y = static_cast<int>(b.hip.y); y < static_cast<int>(b.hip.y + 4); ++y)
        for (int x = 0; x < width; ++x)
            if ((x + y) % 2 == 0 && f.at(x, y) == 'm') f.set(x, y, 'M');
    // The breastplate, banded at the belly and ridged down the middle, over the mail.
    torso(f, b.shoulder, b.hip, 5, 3.5, 4, 's');
    for (int band : {2, 4}) f.line(b.hip.x - 3.5, b.hip.y - band, b.hip.x + 3.5, b.hip.y - band, 'S');
    f.line(b.shoulder.x - 1, b.shoulder.y + 1, b.hip.x - 1, b.hip.y - 5, 'L');
    // The tabard: a red panel hanging from the belt over the mail, torn into points.
    f.polygon({{b.hip.x - 2.5, b.hip.y - 1},
               {b.hip.x + 1.5, b.hip.y - 1},
               {b.hip.x + 2, b.hip.y + 4},
               {b.hip.x + 0.5, b.hip.y + 3},
               {b.hip.x - 0.5, b.hip.y + 5},
               {b.hip.x - 1.5, b.hip.y + 3.5},
               {b.hip.x - 3, b.hip.y + 4.5}},
              'r');
    // The baldric across the chest, a bronze stud on it, and the belt with its buckle.
    f.limb(b.shoulder.x - 3, b.shoulder.y + 1, b.hip.x + 3, b.hip.y - 2, 1.6, 'R');
    f.set(static_cast<int>(lerp(b.shoulder.x - 3, b.hip.x + 3, 0.45)),
          static_cast<int>(lerp(b.shoulder.y + 1, b.hip.y - 2, 0.45)), 'y');
    f.line(b.hip.x - 4, b.hip.y - 1, b.hip.x + 4, b.hip.y - 1, 'h');
    f.rect(static_cast<int>(b.hip.x - 1), static_cast<int>(b.hip.y - 1), 2, 1, 'y');
    // A trophy at the hip: a small skull on a thong.
    int skullX = static_cast<int>(b.hip.x + 3), skullY = static_cast<int>(b.hip.y);
    f.rect(skullX, skullY, 3, 2, 'o');
    f.set(skullX + 1, skullY + 2, 'o');
    f.set(skullX, skullY, 'k');
    f.set(skullX + 2, skullY, 'k');
    goblinHead(f, b.head, pose, 'a', 'A');
    // A horned iron helm down to the brow: a bronze band round its rim, a nasal down between
    // the glaring eyes, the horns ringed where they leave the iron.
    f.ellipse(b.head.x + 0.5, b.head.y - 4, 5, 3, 's');
    f.rect(static_cast<int>(b.head.x - 5), static_cast<int>(b.head.y - 2), 11, 1, 'y');
    f.rect(static_cast<int>(b.head.x - 1), static_cast<int>(b.head.y - 2), 1, 3, 's');
    f.polygon({{b.head.x + 3, b.head.y - 5},
               {b.head.x + 6.5, b.head.y - 6},
               {b.head.x + 9, b.head.y - 7.5},
               {b.head.x + 8, b.head.y - 5},
               {b.head.x + 5, b.head.y - 2.5}},
              'o');
    f.polygon({{b.head.x - 2, b.head.y - 5},
               {b.head.x - 4.5, b.head.y - 6},
               {b.head.x - 7, b.head.y - 7.5},
               {b.head.x - 6, b.head.y - 5},
               {b.head.x - 3.5, b.head.y - 2.5}},
              'o');
    f.line(b.head.x + 5, b.head.y - 5.5, b.head.x + 5, b.head.y - 3.5, 'O');
    f.line(b.head.x - 4, b.head.y - 5.5, b.head.x - 4, b.head.y - 3.5, 'O');
    // A pale scar down the near cheek.
    f.set(static_cast<int>(b.head.x - 3), static_cast<int>(b.head.y + 1), 'q');
    f.set(static_cast<int>(b.head.x - 4), static_cast<int>(b.head.y + 2), 'q');
    Point shoulder{b.shoulder.x - 2, b.shoulder.y + 1};
    double angle = swingAngle(pose, ARM_REST + 10, ARM_RAISED, ARM_STRUCK);
    Point elbow = along(shoulder, angle + 12, 3.2), hand = along(elbow, angle - 8, 3.2);
    // A heavy cleaver: a square-ended blade with a straight spine, its edge honed bright and
    // notched.
    auto onBlade = [&](double at, double side) { return along(along(hand, angle, at), angle - 90, side); };
    f.polygon({onBlade(1, 0.7), onBlade(10, 0.9), onBlade(10, -2.3), onBlade(3, -1.9), onBlade(1, -1)}, 'w');
    for (double at = 3; at <= 9.5; at += 0.5) {
        Point edge = onBlade(at, -1.6 - 0.05 * (at - 3));
        f.set(static_cast<int>(edge.x), static_cast<int>(edge.y), 'E');
    }
    Point notch = onBlade(6.5, -1.6);
    f.set(static_cast<int>(notch.x), static_cast<int>(notch.y), 'k');
    Point pommel = along(hand, angle + 180, 2.5);
    f.limb(pommel.x, pommel.y, hand.x, hand.y, 1.5, 'h');
    f.limb(shoulder.x, shoulder.y, elbow.x, elbow.y, 2.8, 'a');
    f.limb(elbow.x, elbow.y, hand.x, hand.y, 2.6, 'h');
    f.set(static_cast<int>(lerp(elbow.x, hand.x, 0.5)), static_cast<int>(lerp(elbow.y, hand.y, 0.5)), 'y');
    // The pauldron: two iron lames over the shoulder, bronze-edged, a spike standing from it.
    f.polygon({{shoulder.x - 1.5, shoulder.y - 5.5}, {shoulder.x + 0.5, shoulder.y - 2}, {shoulder.x - 2.5, shoulder.y - 2}},
              'P');
    f.ellipse(shoulder.x, shoulder.y - 0.5, 3.5, 2.5, 'P');
    f.ellipse(shoulder.x - 0.5, shoulder.y + 2, 3, 1.6, 'P');
    f.line(shoulder.x - 3, shoulder.y + 1, shoulder.x + 2.5, shoulder.y + 1, 'S');
    f.line(shoulder.x - 3, shoulder.y + 3, shoulder.x + 2, shoulder.y + 3, 'y');
    f.set(static_cast<int>(shoulder.x - 1), static_cast<int>(shoulder.y - 1), 'y');
    shadeAway(f, 's', 'S', 1, "sSLyk");
    Palette palette = fighterPalette();
    pixel::Ramp iron{.light = pixel::opaque(0x9AA0B8), .mid = pixel::opaque(0x5A6074), .dark = pixel::opaque(0x383C4C)};
    palette.shaded('a', pixel::opaque(0x5A8A3A))
        .shaded('A', pixel::opaque(0x42682C))
        .shaded('s', iron)
        .shaded('P',
                pixel::Ramp{.light = pixel::opaque(0xB4BACC), .mid = pixel::opaque(0x767C90), .dark = pixel::opaque(0x464A5C)})
        .flat('S', iron.dark)
        .flat('L', iron.light)
        .shaded('f', pixel::opaque(0x444858))
        .shaded('m', pixel::opaque(0x747888))
        .flat('M', pixel::opaque(0x4A4E5C))
        .shaded('c', pixel::opaque(0x7A5230))
        .flat('C', pixel::opaque(0x5A3A20))
        .shaded('r', pixel::opaque(0xB0302A))
        .flat('R', pixel::opaque(0x8A2420))
        .flat('x', pixel::opaque(0xD83A2A))
        .flat('y', pixel::opaque(0xD0A04A))
        .shaded('o', pixel::opaque(0xE8E0C8))
        .flat('O', pixel::opaque(0x9A8A6A))
        .shaded('d', pixel::opaque(0x4A3A30))
        .shaded('n', pixel::opaque(0x322822))
        .shaded('w',
                pixel::Ramp{.light = pixel::opaque(0xD8DCE8), .mid = pixel::opaque(0x8C92A6), .dark = pixel::opaque(0x5E6476)})
        .flat('E', pixel::opaque(0xF8FAFF))
        .flat('h', pixel::opaque(0x4A3020))
        .flat('q', pixel::opaque(0x9AB878))
        .flat('p', pixel::opaque(0x6A4A3A))
        .flat('e', pixel::opaque(0xFF5020));
    Canvas canvas = f.render(palette);
    if (pose.peak) slashArc(canvas, shoulder.x, shoulder.y, 16, -100, -205, SLASH);
    return canvas;
}

Canvas drawDwarvenCaveMan(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double ground = height - 5.0;
    Body b = stance(width / 2.0 + 2, ground, 9, 11, 6, pose, 4);
    // Short bare legs, thick as posts, with fur bound round the shins.
    legs(f, b.hip, ground, pose, 3, 3.8, 'a', 'A');
    int shins = static_cast<int>(ground) - 4;
    f.recolor(0, shins, width, 3, 'a', 'b');
    f.recolor(0, shins, width, 3, 'A', 'B');
    hangingArm(f, {b.shoulder.x + 6, b.shoulder.y + 1}, 9, 1 + pose.windup(), 3.4, 'A');
    // A barrel chest on broad shoulders, a spotted pelt slung from the far shoulder across to
    // the near hip, and a fur loincloth on a rope belt.
    torso(f, b.shoulder, b.hip, 7, 5, 6, 'a');
    f.line(b.shoulder.x - 4, b.shoulder.y + 5, b.shoulder.x - 1, b.shoulder.y + 6, 'q');
    f.polygon({{b.shoulder.x + 1, b.shoulder.y - 2},
               {b.shoulder.x + 7, b.shoulder.y - 1},
               {b.shoulder.x + 7, b.shoulder.y + 4},
               {b.hip.x - 1, b.hip.y},
               {b.hip.x - 6, b.hip.y - 1},
               {b.hip.x - 5, b.hip.y - 4}},
              'b');
    for (auto [sx, sy] : {std::pair{4.0, 1.0}, {1.0, 5.0}, {-3.0, 8.0}})
        f.ellipse(b.shoulder.x + sx, b.shoulder.y + sy, 1.1, 0.9, 'c');
    kilt(f, {b.hip.x, b.hip.y - 1}, 6, 7, 6, 4, 'b');
    f.line(b.hip.x - 6, b.hip.y - 1, b.hip.x + 6, b.hip.y - 1, 'r');
    f.set(static_cast<int>(b.hip.x - 3), static_cast<int>(b.hip.y), 'r');
    // The near arm swings a knotted club over its shoulder and down in front.
    Point shoulder{b.shoulder.x - 4, b.shoulder.y + 1};
    double angle = swingAngle(pose, 118, -70, -215);
    Point elbow = along(shoulder, angle + 15, 4);
    Point hand = along(elbow, angle - 10, 4);
    club(f, hand, angle, 14, 5.5, 'w');
    for (double at : {9.0, 12.5}) {
        Point knot = along(hand, angle, at), knob = along(knot, angle + (at < 10 ? 90 : -90), 2.6);
        f.ellipse(knob.x, knob.y, 1.4, 1.4, 'w');
        f.set(static_cast<int>(knot.x), static_cast<int>(knot.y), 'm');
    }
    f.ellipse(shoulder.x + 0.5, shoulder.y, 2.6, 2.4, 'a');
    f.limb(shoulder.x, shoulder.y, elbow.x, elbow.y, 4, 'a');
    f.limb(elbow.x, elbow.y, hand.x, hand.y, 3.6, 'a');
    f.ellipse(hand.x, hand.y, 2.2, 2.2, 'a');
    // The head last, so the beard falls over the arm.
    caveManHead(f, b.head, pose);
    Palette palette = fighterPalette();
    palette.shaded('a', pixel::opaque(0xE0A078))
        .shaded('A', pixel::opaque(0xB07858))
        .shaded('b', pixel::opaque(0x6E6050))
        .shaded('B', pixel::opaque(0x524638))
        .flat('c', pixel::opaque(0x3A3028))
        .flat('q', pixel::opaque(0xB87858))
        .shaded('h', pixel::opaque(0xD86028))
        .flat('H', pixel::opaque(0x8A3418))
        .shaded('w', pixel::opaque(0x8A5A30))
        .flat('r', pixel::opaque(0xC8A870))
        .flat('m', pixel::opaque(0x4A2414));
    Canvas canvas = f.render(palette);
    if (pose.peak) {
        Point end = along(hand, angle, 14);
        impactStar(canvas, static_cast<int>(end.x), static_cast<int>(end.y), 4, THUD);
        specks(canvas, end.x, ground - 1, 5, 8, 0xE0A030, 5);
    }
    return canvas;
}

Canvas drawYoungNinja(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double ground = height - 3.0;
    Body b = stance(width / 2.0 + 1, ground, 10 - 2 * pose.windup(), 8, 5, pose, 4);
    legs(f, b.hip, ground, pose, 3, 2.4, 'b', 'n');
    // Headband tails streaming behind.
    double flow = pose.sway ? 1 : 0;
    f.limb(b.head.x + 3, b.head.y - 1, b.head.x + 9, b.head.y + 1 - flow + 2 * pose.windup(), 1.5, 'r');
    f.limb(b.head.x + 3, b.head.y, b.head.x + 8, b.head.y + 3 - flow, 1.5, 'r');
    hangingArm(f, {b.shoulder.x + 3, b.shoulder.y + 1}, 7, -1, 2.2, 'n');
    // A lean fighter's build: square shoulders, a narrow sashed waist.
    torso(f, b.shoulder, {b.hip.x, b.hip.y + 1}, 4.5, 2.5, 3.5, 'b');
    f.line(b.shoulder.x - 3, b.shoulder.y, b.hip.x + 2, b.hip.y - 1, 'c');
    f.rect(static_cast<int>(b.hip.x - 4), static_cast<int>(b.hip.y - 2), 8, 1, 'r');
    // Hooded head: only a band of skin and the eyes show.
    f.ellipse(b.head.x, b.head.y, 4.5, 4.5, 'b');
    f.rect(static_cast<int>(b.head.x - 4), static_cast<int>(b.head.y - 1), 5, 2, 'a');
    f.set(static_cast<int>(b.head.x - 3), static_cast<int>(b.head.y - 1), 'k');
    f.set(static_cast<int>(b.head.x - 1), static_cast<int>(b.head.y - 1), 'k');
    f.rect(static_cast<int>(b.head.x - 4), static_cast<int>(b.head.y - 3), 8, 1, 'r');
    Point shoulder{b.shoulder.x - 1, b.shoulder.y + 1};
    double angle = swingAngle(pose, 140, -40, -205);
    Point hand = along(shoulder, angle, 6);
    Point tip = along(hand, angle, 13);
    f.limb(hand.x, hand.y, tip.x, tip.y, 1.6, 's');
    f.line(hand.x, hand.y, along(hand, angle + 180, 3).x, along(hand, angle + 180, 3).y, 'h');
    f.limb(shoulder.x, shoulder.y, hand.x, hand.y, 2.2, 'b');
    Palette palette = fighterPalette();
    palette.shaded('a', pixel::opaque(0xE0B088))
        .shaded('b', pixel::opaque(0x30344E))
        .shaded('n', pixel::opaque(0x20223A))
        .flat('c', pixel::opaque(0x4A4E70))
        .shaded('r', pixel::opaque(0xC83030))
        .shaded('s', pixel::opaque(0xE0E4F0))
        .flat('h', pixel::opaque(0x2A1A14));
    Canvas canvas = f.render(palette);
    if (pose.peak) slashArc(canvas, shoulder.x, shoulder.y, 18, -70, -205, SLASH);
    return canvas;
}

Canvas drawWaterNewt(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double ground = height - 3.0;
    Body b = stance(width / 2.0 + 2, ground, 8, 9, 4, pose, 3);
    double wave = pose.sway ? 1 : 0;
    // A thick tail tapering along the ground, its tip lifting; in a narrow cell it curls up.
    double tailEnd = std::min(width - 1.5, b.hip.x + 15);
    Point tailMid{b.hip.x + 8, ground - 2.5};
    Point tailTip{tailEnd, ground - 5 - 2 * wave};
    hangingArm(f, {b.shoulder.x + 3, b.shoulder.y + 1}, 6, -0.5, 2, 'A');
    // The crest: a scalloped fin standing out of the back from behind the head, down the back
    // and along the top of the tail, its points rippling as it breathes.
    std::vector<Point> spine = {{b.head.x + 2.5, b.head.y + 1},
                                {b.shoulder.x + 4.5, b.shoulder.y + 0.5},
                                {b.hip.x + 4, b.hip.y - 1},
                                {tailMid.x, tailMid.y - 1.5},
                                tailTip};
    for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
        Point a = spine[i], c = spine[i + 1];
        double dx = c.x - a.x, dy = c.y - a.y, length = std::max(1.0, std::hypot(dx, dy));
        int points = std::max(1, static_cast<int>(length / 3.5));
        for (int k = 0; k < points; ++k) {
            double t0 = static_cast<double>(k) / points, t1 = static_cast<double>(k + 1) / points;
            double rise = (k + i + static_cast<int>(wave)) % 2 ? 2.2 : 3.2;
            Point from{lerp(a.x, c.x, t0), lerp(a.y, c.y, t0)}, to{lerp(a.x, c.x, t1), lerp(a.y, c.y, t1)};
            Point top{lerp(from.x, to.x, 0.35) + dy / length * rise, lerp(from.y, to.y, 0.35) - dx / length * rise};
            f.polygon({{from.x - dy / length, from.y + dx / length}, top, {to.x - dy / length, to.y + dx / length}}, 'f');
        }
    }
    f.limb(b.hip.x + 2, b.hip.y, tailMid.x, tailMid.y, 4, 'a');
    f.limb(tailMid.x, tailMid.y, tailTip.x, tailTip.y, 2, 'a');
    legs(f, b.hip, ground, pose, 2.5, 2.8, 'a', 'A');
    // A slick, soft body: sloping shoulders over a full belly, dark spots down the back and
    // wet glints where the light catches it.
    torso(f, b.shoulder, b.hip, 5, 4, 5, 'a');
    f.ellipse(b.shoulder.x - 1.5, lerp(b.shoulder.y, b.hip.y, 0.55), 2.8, 4.5, 'c');
    for (auto [sx, sy] : {std::pair{2.5, 2.0}, {3.0, 6.0}, {1.5, 4.0}})
        f.set(static_cast<int>(b.shoulder.x + sx), static_cast<int>(b.shoulder.y + sy), 'd');
    f.set(static_cast<int>(b.shoulder.x - 2), static_cast<int>(b.shoulder.y), 'l');
    f.set(static_cast<int>(tailMid.x - 1), static_cast<int>(tailMid.y - 1), 'l');
    newtHead(f, b.head, pose);
    // A shell club: a conch on a driftwood haft.
    Point shoulder{b.shoulder.x - 3, b.shoulder.y + 1};
    double angle = swingAngle(pose, ARM_REST, ARM_RAISED, -210);
    Point elbow = along(shoulder, angle + 15, 3), hand = along(elbow, angle - 10, 3);
    Point haft = along(hand, angle, 7);
    f.limb(along(hand, angle + 180, 2).x, along(hand, angle + 180, 2).y, haft.x, haft.y, 2, 'w');
    Point conch = along(hand, angle, 10);
    f.ellipse(conch.x, conch.y, 3.5, 3.5, 'o');
    Point spiral = along(conch, angle, 1);
    f.line(conch.x - 1, conch.y, spiral.x, spiral.y, 'p');
    f.limb(shoulder.x, shoulder.y, elbow.x, elbow.y, 2.4, 'a');
    f.limb(elbow.x, elbow.y, hand.x, hand.y, 2.2, 'a');
    Palette palette = fighterPalette();
    palette.shaded('a', pixel::opaque(0x3A8AA0))
        .shaded('A', pixel::opaque(0x2A6878))
        .shaded('c', pixel::opaque(0xF0A83A))
        .shaded('f', pixel::opaque(0xD85A3A))
        .shaded('r', pixel::opaque(0xE87898))
        .flat('d', pixel::opaque(0x1E4A58))
        .flat('l', pixel::opaque(0xC8F4FF))
        .shaded('w', pixel::opaque(0x8A7050))
        .shaded('o', pixel::opaque(0xE8D8C0))
        .flat('p', pixel::opaque(0xD08878))
        .flat('e', pixel::opaque(0xF0E060));
    Canvas canvas = f.render(palette);
    if (pose.peak) {
        impactStar(canvas, static_cast<int>(conch.x), static_cast<int>(conch.y), 4, THUD);
        specks(canvas, conch.x, conch.y, 5, 6, 0x80D0F0, 9);
    }
    return canvas;
}

}  // namespace assets::monsters
