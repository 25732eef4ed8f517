#include <cmath>

#include "assets/monsters/Effects.h"
#include "assets/monsters/Figure.h"
#include "assets/monsters/Kinds.h"
#include "assets/monsters/Parts.h"

namespace assets::monsters {

namespace {

using pixel::Canvas;
using pixel::Palette;

// The body lifts as the wings push down.
constexpr int WING_LIFT[4] = {1, 0, -1, 0};

struct BatLook {
    std::uint32_t fur;
    std::uint32_t belly;
    std::uint32_t membrane;
    std::uint32_t eyes;
    double span;
    double earHeight;
};

// A bat seen from the front, its face turned toward the hero: 'a' fur, 'c' the belly,
// 'd' the wing membrane, 'g' the finger bones, 'e' eyes, 't' fangs, 'm' the open mouth.
Canvas drawBat(int width, int height, const Pose& pose, const BatLook& look) {
    Figure f(width, height);
    double wind = pose.windup(), hit = pose.strike();
    double bx = width / 2.0 + 3 * wind - 6 * hit, by = height * 0.46 + WING_LIFT[pose.wing] - 3 * wind + 3 * hit;
    // Wound up, the wings are thrown high whatever the beat.
    int beat = wind > 0.5 ? 0 : pose.wing;
    batWing(f, {bx + 2, by - 2}, 1, beat, look.span, 'd', 'g');
    batWing(f, {bx - 2, by - 2}, -1, beat, look.span, 'd', 'g');
    f.ellipse(bx, by + 1, 4.5, 5.5, 'a');
    f.ellipse(bx - 0.5, by + 2, 2.5, 3.5, 'c');
    // Head with two ears leaning back.
    double hx = bx - 1, hy = by - 5;
    f.polygon({{hx - 4, hy - 1}, {hx - 3.5, hy - 2 - look.earHeight}, {hx - 0.5, hy - 2}}, 'a');
    f.polygon({{hx + 1, hy - 2}, {hx + 3.5, hy - 2 - look.earHeight}, {hx + 4.5, hy}}, 'a');
    f.ellipse(hx, hy, 4.5, 3.5, 'a');
    int ex = static_cast<int>(hx - 3), ey = static_cast<int>(hy - 1);
    f.rect(ex, ey, 2, 1, 'e');
    f.rect(ex + 4, ey, 2, 1, 'e');
    int mouthY = static_cast<int>(hy + 2);
    if (hit > 0.3) {
        f.rect(ex + 1, mouthY - 1, 4, 2, 'm');
        f.set(ex + 1, mouthY + 1, 't');
        f.set(ex + 4, mouthY + 1, 't');
    } else {
        f.set(ex + 1, mouthY, 't');
        f.set(ex + 4, mouthY, 't');
    }
    // Feet tucked under, claws out when it strikes.
    f.line(bx - 2, by + 6, bx - 3 - 2 * hit, by + 8 + hit, 'g');
    f.line(bx + 2, by + 6, bx + 2 - 2 * hit, by + 8 + hit, 'g');
    Palette palette;
    palette.shaded('a', pixel::opaque(look.fur))
        .shaded('c', pixel::opaque(look.belly))
        .shaded('d', pixel::opaque(look.membrane))
        .flat('g', pixel::darker(pixel::opaque(look.membrane)))
        .flat('e', pixel::opaque(look.eyes))
        .flat('t', pixel::opaque(0xF8F0E0))
        .flat('m', pixel::opaque(0x400810));
    Canvas canvas = f.render(palette);
    if (pose.peak) impactStar(canvas, ex - 2, mouthY + 1, 3, pixel::opaque(0xFFF0E0));
    return canvas;
}

// Flames licking up from a burning thing: three tongues that change with every cell.
void flameTongues(Figure& f, double x, double top, double width, int cell, char key) {
    for (int i = 0; i < 3; ++i) {
        double fx = x - width / 2 + width * (i + 0.5) / 3;
        double tall = 4 + ((cell + i * 2) % 3) * 2;
        double tipX = fx + 2 + ((cell + i) % 2);
        f.polygon({{fx - 2.5, top + 3}, {tipX, top - tall}, {fx + 2.5, top + 3}}, key);
    }
}

}  // namespace

Canvas drawMadBat(int width, int height, const Pose& pose) {
    return drawBat(width, height, pose,
                   {.fur = 0x8A5A36, .belly = 0xB08458, .membrane = 0x6A4430, .eyes = 0xF0D040, .span = 13, .earHeight = 3});
}

Canvas drawVampireBat(int width, int height, const Pose& pose) {
    return drawBat(width, height, pose,
                   {.fur = 0x4E2C5E, .belly = 0x8A6A9A, .membrane = 0x3A2048, .eyes = 0xFF3030, .span = 16, .earHeight = 6});
}

Canvas drawSparky(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double wind = pose.windup(), hit = pose.strike();
    double bx = width / 2.0 + 3 * wind - 6 * hit, by = height * 0.52 + WING_LIFT[pose.wing] - 2 * wind + 2 * hit;
    batWing(f, {bx + 3, by - 1}, 1, pose.wing, 9, 'd', 'g');
    batWing(f, {bx - 3, by - 1}, -1, pose.wing, 9, 'd', 'g');
    // The flame streams back, away from where it flies.
    flameTongues(f, bx + 1, by - 6, 9, pose.cell, 'b');
    f.ellipse(bx, by, 6 + hit, 5.5 + wind, 'b');
    f.ellipse(bx - 0.5, by + 0.5, 4, 3.5, 'c');
    // A grinning face in the hot core.
    int ex = static_cast<int>(bx - 3), ey = static_cast<int>(by - 2);
    f.rect(ex, ey, 1, 2, 'k');
    f.rect(ex + 3, ey, 1, 2, 'k');
    if (hit > 0.3) {
        f.rect(ex, ey + 3, 4, 2, 'k');
    } else {
        f.line(ex, ey + 3, ex + 3, ey + 3, 'k');
        f.set(ex - 1, ey + 2, 'k');
    }
    Palette palette;
    palette.shaded('b', pixel::opaque(0xF06A20))
        .shaded('c',
                pixel::Ramp{.light = pixel::opaque(0xFFF8C0), .mid = pixel::opaque(0xFFD860), .dark = pixel::opaque(0xF8A830)})
        .shaded('d', pixel::opaque(0xA8302A))
        .flat('g', pixel::opaque(0x601818))
        .flat('k', pixel::opaque(0x5A1408));
    Canvas canvas = f.render(palette);
    canvas.glow(pixel::withAlpha(0xFFB040, 0x70), 1);
    specks(canvas, bx + 4, by - 6, 7, 3, 0xFFE070, pose.cell + 3);
    if (pose.peak) {
        specks(canvas, bx - 8, by + 1, 6, 10, 0xFFD040, 11);
        impactStar(canvas, static_cast<int>(bx - 8), static_cast<int>(by + 1), 4, pixel::opaque(0xFFE080));
    }
    return canvas;
}

// A falcon rather than a pigeon: a dark hooded head with the moustache stripe, a hooked
// beak over a yellow cere, barred wings whose long primaries cross over the tail, a finely
// barred chest and black talons gripping the ground.
Canvas drawCaveFalcon(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double wind = pose.windup(), hit = pose.strike();
    double ground = height - 3.0;
    double bx = width / 2.0 + 2 + 2 * wind - 5 * hit, by = ground - 11 + pose.bob() - 3 * wind + hit;
    // Legs and talons: yellow feet, black hooks curling over the ground.
    f.limb(bx - 1, by + 5, bx - 2, ground - 1, 1.8, 'y');
    f.limb(bx + 2, by + 5, bx + 2, ground - 1, 1.8, 'y');
    for (int foot = 0; foot < 2; ++foot) {
        const int fx = static_cast<int>(bx) - 4 + foot * 4, fy = static_cast<int>(ground) - 1;
        f.rect(fx, fy, 4, 1, 'y');
        f.set(fx - 1, fy, 't');
        f.set(fx - 1, fy + 1, 't');
        f.set(fx + 1, fy + 1, 't');
        f.set(fx + 4, fy + 1, 't');
    }
    // Tail feathers fanning down behind, barred.
    f.polygon({{bx + 3, by + 2}, {bx + 11, by + 10 - 2 * wind}, {bx + 8, by + 11}, {bx + 1, by + 5}}, 'b');
    for (int i = 0; i < 2; ++i) f.line(bx + 4 + i * 2, by + 6 + i * 2, bx + 8 + i * 1.5, by + 6.5 + i * 2 - 2 * wind, 'p');
    // The far wing, raised and spread as it rears, thrown forward as it strikes.
    double open = std::max(wind, hit);
    if (open > 0.1) {
        Point shoulder{bx + 1, by - 3};
        double reachAngle = lerp(-20, -110, wind) + 60 * hit;
        Point tip = along(shoulder, reachAngle, 13 * open + 4);
        f.polygon({shoulder, tip, {tip.x + 5, tip.y + 3}, {bx + 6, by + 3}}, 'B');
        for (int i = 1; i <= 3; ++i) {
            Point a = along(shoulder, reachAngle, (13 * open + 4) * i / 4.0);
            f.line(a.x, a.y, a.x + 3, a.y + 2, 'p');
        }
    }
    // Body leaning forward, the pale chest finely barred.
    f.ellipse(bx, by, 5.5, 6.5, 'a');
    f.ellipse(bx - 2, by + 1, 3, 5, 'c');
    for (int i = 0; i < 4; ++i) {
        const int row = static_cast<int>(by) - 2 + i * 2;
        for (int x = static_cast<int>(bx) - 4 + (i & 1); x <= static_cast<int>(bx); x += 2) f.set(x, row, 'g');
    }
    // The near wing folded along the side, its bars pale, the dark primaries crossing the tail.
    f.polygon({{bx - 1, by - 4}, {bx + 6, by - 2}, {bx + 11, by + 8}, {bx + 8, by + 8}, {bx + 2, by + 4}}, 'b');
    for (int i = 0; i < 3; ++i) f.line(bx + 1 + i * 2, by - 2 + i * 2.5, bx + 4 + i * 2, by - 1 + i * 2.5, 'p');
    f.line(bx + 7, by + 5, bx + 10, by + 8, 'g');
    // The hooded head, the moustache stripe running down from the eye.
    double reach = 3 * hit;
    double hx = bx - 3 - reach, hy = by - 7 + hit;
    f.ellipse(hx, hy, 4, 3.5, 'h');
    f.ellipse(hx - 0.5, hy + 2, 2.5, 1.6, 'c');  // pale cheek
    f.line(hx - 1, hy, hx - 1, hy + 3, 'g');
    // The beak: a yellow cere, then the dark upper bill curving down over the lower.
    const int kx = static_cast<int>(hx - 4), ky = static_cast<int>(hy - 1);
    f.rect(kx + 1, ky, 1, 2, 'y');
    f.rect(kx - 1, ky, 2, 1, 'q');
    f.set(kx - 2, ky + 1, 'q');
    f.set(kx - 2, ky + 2, 'q');
    f.set(kx - 1, ky + 1, 'q');
    if (hit > 0.3) f.line(kx - 1, ky + 3, kx, ky + 2, 'q');  // the lower bill dropped open
    f.rect(static_cast<int>(hx - 2), static_cast<int>(hy - 1), 2, 1, 'e');
    f.set(static_cast<int>(hx - 2), static_cast<int>(hy - 1), pose.sway && pose.act == 0 ? 'h' : 'k');
    Palette palette;
    palette.shaded('a', pixel::opaque(0x6A5A4E))
        .shaded('b', pixel::opaque(0x54443A))
        .shaded('B', pixel::opaque(0x4A3C34))
        .shaded('h', pixel::opaque(0x3E3432))
        .shaded('c', pixel::opaque(0xE8DCC0))
        .shaded('y', pixel::opaque(0xE8B830))
        .flat('q', pixel::opaque(0x2E2A30))
        .flat('t', pixel::opaque(0x141012))
        .flat('p', pixel::opaque(0xA89480))
        .flat('g', pixel::opaque(0x3A3034))
        .flat('e', pixel::opaque(0xF0A020))
        .flat('k', pixel::opaque(0x181010));
    Canvas canvas = f.render(palette);
    if (pose.peak) impactStar(canvas, static_cast<int>(hx - 8), static_cast<int>(hy + 1), 3, pixel::opaque(0xFFF0D0));
    return canvas;
}

Canvas drawMutantMosquito(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double wind = pose.windup(), hit = pose.strike();
    // It hovers: the body bobs with the breath and the wings buzz every cell.
    double bx = width / 2.0 + 1 + 4 * wind - 5 * hit, by = height * 0.45 + pose.bob() - 3 * wind + 3 * hit;
    bool buzzUp = (pose.cell % 2) == 0;
    // Dangling legs.
    for (int i = 0; i < 3; ++i) {
        double lx = bx - 2 + i * 3;
        double sway = pose.sway ? 1 : 0;
        f.line(lx, by + 2, lx - 2 + i, by + 8, 'g');
        f.line(lx - 2 + i, by + 8, lx - 3 + i * 2 + sway, by + 13 - i, 'g');
    }
    // The swollen abdomen, full of what it drank, hanging back and down.
    f.ellipse(bx + 8, by + 3 + wind, 6.5, 4.5, 'c');
    for (int i = 0; i < 3; ++i) f.line(bx + 5 + i * 3, by, bx + 4 + i * 3, by + 7, 'r');
    f.ellipse(bx + 1, by, 4, 3.5, 'a');
    // Head, compound eye and the long proboscis, stabbing forward and down.
    double hx = bx - 4, hy = by - 1;
    f.ellipse(hx, hy, 3, 3, 'a');
    f.ellipse(hx - 0.5, hy - 0.5, 2, 2, 'e');
    f.set(static_cast<int>(hx - 1), static_cast<int>(hy - 1), 'w');
    double lengthen = 6 + 5 * hit - 2 * wind;
    Point tip = along({hx - 2, hy + 2}, 150 - 15 * hit, lengthen);
    f.line(hx - 2, hy + 2, tip.x, tip.y, 'g');
    // Feelers.
    f.line(hx - 1, hy - 3, hx - 4, hy - 6, 'g');
    Palette palette;
    palette.shaded('a', pixel::opaque(0x5A5A4A))
        .shaded('c', pixel::opaque(0xB83040))
        .flat('r', pixel::opaque(0x80202E))
        .flat('e', pixel::opaque(0xE04030))
        .flat('w', pixel::opaque(0xFFC0A0))
        .flat('g', pixel::opaque(0x2A2A22));
    Canvas canvas = f.render(palette);
    // Two long glassy wings rooted at the back of the thorax and swept back over the abdomen,
    // the far one raised higher; they beat between raised and level every cell. Each is a
    // narrow leaf of membrane with a dark rim and a vein down its middle.
    pixel::Argb wing = pixel::withAlpha(0xD8ECF8, 0xA0), vein = pixel::withAlpha(0x6A8098, 0xE8);
    const Point root{bx + 2, by - 2.5};
    for (int w = 0; w < 2; ++w) {
        const double degrees = (buzzUp ? 38 : 14) + (w == 0 ? 14 : 0);  // above the horizontal, sweeping back
        const double radians = degrees * 3.14159265358979 / 180.0, along = 12 - 2 * w, across = 2.4;
        const double ux = std::cos(radians), uy = -std::sin(radians);
        const Point middle{root.x + ux * along / 2, root.y + uy * along / 2};
        for (int y = static_cast<int>(middle.y - along); y <= static_cast<int>(middle.y + along); ++y)
            for (int x = static_cast<int>(middle.x - along); x <= static_cast<int>(middle.x + along); ++x) {
                const double px = x + 0.5 - middle.x, py = y + 0.5 - middle.y;
                const double a = (px * ux + py * uy) / (along / 2), c = (-px * uy + py * ux) / across;
                const double d = a * a + c * c;
                if (d > 1.0) continue;
                canvas.blend(x, y, d > 0.55 || std::abs(c) < 0.22 ? vein : wing);
            }
    }
    canvas.set(static_cast<int>(root.x), static_cast<int>(root.y), pixel::opaque(0x3A3A30));
    if (pose.peak) impactStar(canvas, static_cast<int>(tip.x), static_cast<int>(tip.y), 3, pixel::opaque(0xFFE0E0));
    return canvas;
}

}  // namespace assets::monsters
