#include <cmath>

#include "assets/monsters/Effects.h"
#include "assets/monsters/Figure.h"
#include "assets/monsters/Kinds.h"
#include "assets/monsters/Parts.h"

namespace assets::monsters {

namespace {

using pixel::Canvas;
using pixel::Palette;

// Keys: 'a' the jelly (shaded: its rim), 'h' the jelly where the light falls on it, 'd' where
// it turns away, 'b' the darker core seen through it, 'e' eye whites, 'k' pupils and brows,
// 'm' the inside of the mouth, 't' teeth, 'w' the wet shine.
Palette slimePalette(std::uint32_t jelly, std::uint32_t core) {
    const pixel::Argb mid = pixel::opaque(jelly);
    Palette palette;
    palette.shaded('a', mid)
        .flat('h', pixel::mix(mid, pixel::lighter(mid, 2), 0.6))
        .flat('d', pixel::mix(mid, pixel::darker(mid), 0.55))
        .flat('b', pixel::opaque(core))
        .flat('e', pixel::opaque(0xF8F4E0))
        .flat('k', pixel::opaque(0x1A1410))
        .flat('m', pixel::opaque(0x3A0A14))
        .flat('t', pixel::opaque(0xF4ECD8))
        .flat('w', pixel::opaque(0xF8FFF0));
    return palette;
}

// Where a slime's body sits in a pose: it squashes and leans back to wind up, then throws
// itself forward and tall with its mouth open.
struct SlimeBody {
    double x;   // centre
    double rx;  // half width
    double ry;  // height above the ground, halved
    double ground;
    double mouth;  // 0 shut, 1 wide open
};

SlimeBody slimeBody(int width, int height, const Pose& pose, double rx, double ry) {
    double wind = pose.windup(), hit = pose.strike();
    return {.x = width / 2.0 + 3 * wind - 4 * hit,
            .rx = rx + 2 * wind + hit - (pose.rise ? 1 : 0),
            .ry = ry - 3 * wind + 1.5 * hit + (pose.rise ? 1 : 0),
            .ground = height - 3.0,
            .mouth = std::max(0.0, pose.act > 0 ? hit : wind * 0.3)};
}

// Rounds a lump of jelly already laid in 'a': a light cap toward the top left, a shaded
// crescent toward the bottom right, each fading in over a dithered band, and the core as a
// soft dark cloud low in the middle, so it reads as depth rather than a printed shape.
void shadeJelly(Figure& f, double cx, double cy, double rx, double ry, double coreX, double coreY, double coreR) {
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            if (f.at(x, y) != 'a') continue;
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double light = -(0.55 * u + 0.85 * v);
            const bool odd = ((x + y) & 1) != 0;
            const double cu = (x + 0.5 - coreX) / (coreR * 1.4), cv = (y + 0.5 - coreY) / coreR;
            const double core = cu * cu + cv * cv;
            if (core < 0.55 || (core < 1.0 && odd))
                f.set(x, y, 'b');
            else if (light > 0.62 || (light > 0.45 && odd))
                f.set(x, y, 'h');
            else if (light < -0.55 || (light < -0.4 && odd))
                f.set(x, y, 'd');
        }
}

// The dome of jelly: a flat base spreading on the ground, the rounding, and the wet shine.
void slimeDome(Figure& f, const SlimeBody& b) {
    f.ellipse(b.x, b.ground - b.ry, b.rx, b.ry, 'a');
    f.ellipse(b.x, b.ground - 2, b.rx + 1, 2.5, 'a');
    shadeJelly(f, b.x, b.ground - b.ry, b.rx + 1, b.ry + 1, b.x + b.rx * 0.15, b.ground - b.ry * 0.55, b.ry * 0.42);
    // The shine: a curved streak on the lit shoulder and a glint beside it.
    int sx = static_cast<int>(b.x - b.rx * 0.6), sy = static_cast<int>(b.ground - b.ry * 1.55);
    f.rect(sx + 1, sy, 3, 1, 'w');
    f.set(sx, sy + 1, 'w');
    f.set(sx, sy + 2, 'w');
    f.set(sx + 5, sy - 1, 'w');
}

// A wide mouth low on the front of the body, teeth along its top.
void slimeMouth(Figure& f, const SlimeBody& b, double size) {
    if (b.mouth < 0.15) {
        f.line(b.x - b.rx * 0.7, b.ground - b.ry * 0.7, b.x - b.rx * 0.2, b.ground - b.ry * 0.6, 'k');
        return;
    }
    double mx = b.x - b.rx * 0.5, my = b.ground - b.ry * 0.75;
    f.ellipse(mx, my, size * (0.5 + 0.5 * b.mouth), 0.8 + size * 0.6 * b.mouth, 'm');
    int top = static_cast<int>(my - size * 0.6 * b.mouth);
    teeth(f, static_cast<int>(mx - size * 0.5), static_cast<int>(mx + size * 0.4), top, 't');
}

}  // namespace

Canvas drawGreenGoo(int width, int height, const Pose& pose) {
    Figure f(width, height);
    SlimeBody b = slimeBody(width, height, pose, 10, 8);
    slimeDome(f, b);
    // A drip running down the back.
    f.limb(b.x + b.rx * 0.75, b.ground - b.ry, b.x + b.rx * 0.85, b.ground - (pose.sway ? 3 : 4), 2, 'd');
    int ex = static_cast<int>(b.x - b.rx * 0.5) - (pose.sway ? 1 : 0), ey = static_cast<int>(b.ground - b.ry * 1.35);
    eye(f, ex - 3, ey, 'e', 'k', false, 3);
    eye(f, ex + 2, ey, 'e', 'k', false, 3);
    slimeMouth(f, b, 4);
    Canvas canvas = f.render(slimePalette(0x58B83A, 0x3A8A2C));
    if (pose.peak)
        impactStar(canvas, static_cast<int>(b.x - b.rx - 1), static_cast<int>(b.ground - b.ry * 0.8), 3, pixel::opaque(0xF0FFD0));
    return canvas;
}

Canvas drawRedGoo(int width, int height, const Pose& pose) {
    Figure f(width, height);
    SlimeBody b = slimeBody(width, height, pose, 9, 9);
    // A teardrop: the jelly gathers into a peak that leans back and flicks while it waits.
    double peakX = b.x + 3 + (pose.sway ? 1 : 0) + 3 * pose.windup() - 2 * pose.strike();
    f.polygon(
        {{b.x - b.rx * 0.75, b.ground - b.ry * 1.3}, {peakX, b.ground - b.ry * 2 - 6}, {b.x + b.rx * 0.8, b.ground - b.ry * 1.2}},
        'a');
    slimeDome(f, b);
    int ex = static_cast<int>(b.x - b.rx * 0.45), ey = static_cast<int>(b.ground - b.ry * 1.25);
    eye(f, ex - 3, ey, 'e', 'k', false, 3);
    eye(f, ex + 2, ey, 'e', 'k', false, 3);
    // Angry brows slanting down to the middle.
    f.line(ex - 4, ey - 2, ex - 1, ey - 1, 'k');
    f.line(ex + 5, ey - 2, ex + 2, ey - 1, 'k');
    slimeMouth(f, b, 4.5);
    Canvas canvas = f.render(slimePalette(0xD03A2E, 0x8A1E1E));
    if (pose.peak)
        impactStar(canvas, static_cast<int>(b.x - b.rx - 1), static_cast<int>(b.ground - b.ry * 0.8), 3, pixel::opaque(0xFFE0C0));
    return canvas;
}

// A beast of sludge rather than a big goo: a heavy hunched mass on two stubby forelimbs, a
// brow ridge over small burning eyes, a wide maw of fangs, moss and slime running off its back.
Canvas drawSludgeBeast(int width, int height, const Pose& pose) {
    Figure f(width, height);
    SlimeBody b = slimeBody(width, height, pose, 14, 10);
    const double wind = pose.windup(), hit = pose.strike();
    // It rears before it falls on its prey, then throws its whole mass forward and lands
    // spread flat on it.
    b.ry += 2 * wind - 3 * hit;
    b.rx += hit;
    b.x -= 3 * hit;
    // The hump sits high at the back, the head low and forward.
    f.ellipse(b.x + 3, b.ground - b.ry * 1.25, b.rx * 0.8, b.ry * 1.05, 'a');
    slimeDome(f, b);
    f.ellipse(b.x - b.rx * 0.45, b.ground - b.ry * 0.95, b.rx * 0.55, b.ry * 0.75, 'a');
    shadeJelly(f, b.x + 1, b.ground - b.ry * 1.1, b.rx + 2, b.ry * 1.3, b.x + 4, b.ground - b.ry * 0.8, b.ry * 0.5);
    // Forelimbs: thick pads with claws, reaching out as it lunges.
    const double reach = 4 * hit - 2 * wind;
    for (int side = 1; side >= 0; --side) {
        const double px = b.x - b.rx * 0.8 + side * 10 - reach * (side == 0 ? 1.0 : 0.5);
        f.limb(px + 5, b.ground - 7, px, b.ground - 1.5, 4.5, side == 0 ? 'l' : 'n');
        for (int c = 0; c < 3; ++c) f.set(static_cast<int>(px) - 2 + c * 2, static_cast<int>(b.ground) + 1, 't');
    }
    // Moss on the hump with slime dripping from it: short runs ending in a drop.
    f.ellipse(b.x + 5, b.ground - b.ry * 2.1, 6, 2.5, 'c');
    f.ellipse(b.x - 1, b.ground - b.ry * 1.95, 4, 2, 'c');
    for (int i = 0; i < 3; ++i) {
        const int dx = static_cast<int>(b.x) - 3 + i * 5;
        const int top = static_cast<int>(b.ground - b.ry * 1.9) + (i == 1 ? 1 : 0);
        const int len = 2 + ((i + (pose.sway ? 1 : 0)) % 3);
        f.rect(dx, top, 1, len, 'g');
        f.rect(dx, top + len, 2, 1, 'g');
    }
    // The head: a heavy brow ridge, two small eyes burning under it.
    const int hx = static_cast<int>(b.x - b.rx * 0.55), hy = static_cast<int>(b.ground - b.ry * 1.35);
    f.rect(hx - 5, hy - 2, 12, 2, 'r');
    f.rect(hx - 4, hy, 3, 2, 'e');
    f.rect(hx + 2, hy, 3, 2, 'e');
    f.set(hx - 4, hy, 'k');
    f.set(hx + 2, hy, 'k');
    if (pose.sway && pose.act == 0) {
        f.rect(hx - 4, hy, 3, 1, 'r');  // a slow blink
        f.rect(hx + 2, hy, 3, 1, 'r');
    }
    // The maw splits the front from side to side and opens to the ground as it bites.
    const double mx = b.x - b.rx * 0.5, my = b.ground - b.ry * 0.7;
    const double open = pose.act > 0 ? 0.3 + 0.7 * hit : 0.3 + 0.2 * wind;
    f.ellipse(mx, my, 6 + 2 * open, 1 + 4 * open, 'm');
    teeth(f, static_cast<int>(mx - 6), static_cast<int>(mx + 5), static_cast<int>(my - 1 - 4 * open), 't');
    teeth(f, static_cast<int>(mx - 5), static_cast<int>(mx + 4), static_cast<int>(my + 4 * open), 't', true);
    // A bubble rising through the mass.
    f.set(static_cast<int>(b.x + 8), static_cast<int>(b.ground - b.ry) + (pose.rise ? -1 : 1), 'w');
    Palette palette = slimePalette(0x6E5E2C, 0x4A3E1E);
    palette.shaded('l', pixel::opaque(0x7A6A34)).shaded('n', pixel::opaque(0x5A4C24));
    palette.shaded('c', pixel::opaque(0x7E9A34))
        .flat('g', pixel::opaque(0x9AB83E))
        .flat('r', pixel::opaque(0x3A3016))
        .flat('e', pixel::opaque(0xF8D040))
        .flat('k', pixel::opaque(0xC03010));
    Canvas canvas = f.render(palette);
    if (pose.peak) impactStar(canvas, static_cast<int>(b.x - b.rx - 1), static_cast<int>(my), 4, pixel::opaque(0xE8F0A0));
    return canvas;
}

}  // namespace assets::monsters
