#include <cmath>

#include "assets/monsters/Effects.h"
#include "assets/monsters/Figure.h"
#include "assets/monsters/Kinds.h"
#include "assets/monsters/Parts.h"

namespace assets::monsters {

namespace {

using pixel::Canvas;
using pixel::Palette;

// Keys: 'a' the jelly, 'b' its darker core, 'e' eye whites, 'k' pupils and brows, 'm' the
// inside of the mouth, 't' teeth, 'w' the wet shine.
Palette slimePalette(std::uint32_t jelly, std::uint32_t core) {
    Palette palette;
    palette.shaded('a', pixel::opaque(jelly))
        .shaded('b', pixel::opaque(core))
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

// The dome of jelly with its core, flat base and shine.
void slimeDome(Figure& f, const SlimeBody& b) {
    f.ellipse(b.x, b.ground - b.ry, b.rx, b.ry, 'a');
    f.ellipse(b.x, b.ground - 2, b.rx + 1, 2.5, 'a');
    f.ellipse(b.x + b.rx * 0.35, b.ground - b.ry * 0.7, b.rx * 0.3, b.ry * 0.3, 'b');
    int sx = static_cast<int>(b.x - b.rx * 0.55), sy = static_cast<int>(b.ground - b.ry * 1.6);
    f.rect(sx, sy, 2, 1, 'w');
    f.set(sx - 1, sy + 1, 'w');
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
    f.limb(b.x + b.rx * 0.7, b.ground - b.ry, b.x + b.rx * 0.8, b.ground - (pose.sway ? 3 : 4), 2, 'a');
    int ex = static_cast<int>(b.x - b.rx * 0.5) - (pose.sway ? 1 : 0), ey = static_cast<int>(b.ground - b.ry * 1.35);
    eye(f, ex - 3, ey, 'e', 'k', false, 3);
    eye(f, ex + 2, ey, 'e', 'k', false, 3);
    slimeMouth(f, b, 4);
    Canvas canvas = f.render(slimePalette(0x58B83A, 0x3A8A2C));
    if (pose.peak) impactStar(canvas, static_cast<int>(b.x - b.rx - 1), static_cast<int>(b.ground - b.ry * 0.8), 3, pixel::opaque(0xF0FFD0));
    return canvas;
}

Canvas drawRedGoo(int width, int height, const Pose& pose) {
    Figure f(width, height);
    SlimeBody b = slimeBody(width, height, pose, 9, 9);
    // A teardrop: the jelly gathers into a peak that leans back and flicks while it waits.
    double peakX = b.x + 3 + (pose.sway ? 1 : 0) + 3 * pose.windup() - 2 * pose.strike();
    f.polygon({{b.x - b.rx * 0.75, b.ground - b.ry * 1.3}, {peakX, b.ground - b.ry * 2 - 6}, {b.x + b.rx * 0.8, b.ground - b.ry * 1.2}}, 'a');
    slimeDome(f, b);
    int ex = static_cast<int>(b.x - b.rx * 0.45), ey = static_cast<int>(b.ground - b.ry * 1.25);
    eye(f, ex - 3, ey, 'e', 'k', false, 3);
    eye(f, ex + 2, ey, 'e', 'k', false, 3);
    // Angry brows slanting down to the middle.
    f.line(ex - 4, ey - 2, ex - 1, ey - 1, 'k');
    f.line(ex + 5, ey - 2, ex + 2, ey - 1, 'k');
    slimeMouth(f, b, 4.5);
    Canvas canvas = f.render(slimePalette(0xD03A2E, 0x8A1E1E));
    if (pose.peak) impactStar(canvas, static_cast<int>(b.x - b.rx - 1), static_cast<int>(b.ground - b.ry * 0.8), 3, pixel::opaque(0xFFE0C0));
    return canvas;
}

Canvas drawSludgeBeast(int width, int height, const Pose& pose) {
    Figure f(width, height);
    SlimeBody b = slimeBody(width, height, pose, 14, 10);
    b.ry += 2 * pose.windup();  // it rears before it falls on its prey
    slimeDome(f, b);
    // Lumps and a crest of green slime running off the brown mass.
    f.ellipse(b.x + 6, b.ground - b.ry * 1.7, 5, 3.5, 'a');
    f.ellipse(b.x - 3, b.ground - b.ry * 1.85, 5, 3, 'c');
    f.ellipse(b.x + 4, b.ground - b.ry * 1.95 + (pose.sway ? 1 : 0), 4, 2.5, 'c');
    for (int i = 0; i < 3; ++i) {
        double dx = b.x - 6 + i * 6;
        double len = 3 + ((i + (pose.sway ? 1 : 0)) % 3) * 2;
        f.limb(dx, b.ground - b.ry * 1.75, dx + 0.5, b.ground - b.ry * 1.75 + len, 2, 'c');
    }
    // One great eye and two small ones, all looking at the prey.
    int ex = static_cast<int>(b.x - b.rx * 0.35), ey = static_cast<int>(b.ground - b.ry * 1.45);
    f.ellipse(ex + 0.5, ey + 1.5, 2.5, 2.5, 'e');
    f.rect(ex - 1, ey + 1, 2, 2, 'k');
    eye(f, ex - 6, ey + 2, 'e', 'k', pose.sway && pose.act == 0);
    eye(f, ex + 5, ey - 1, 'e', 'k');
    // Bubbles rising through the mass.
    f.set(static_cast<int>(b.x + 7), static_cast<int>(b.ground - b.ry) + (pose.rise ? -1 : 1), 'w');
    f.set(static_cast<int>(b.x + 9), static_cast<int>(b.ground - b.ry * 0.6), 'w');
    // The maw: a jagged split across the front, opening to the ground.
    double mx = b.x - b.rx * 0.45, my = b.ground - b.ry * 0.65;
    double open = pose.act > 0 ? pose.strike() : 0.2 * pose.windup();
    f.ellipse(mx, my, 5 + 2 * open, 1 + 4 * open, 'm');
    teeth(f, static_cast<int>(mx - 5), static_cast<int>(mx + 4), static_cast<int>(my - 1 - 4 * open), 't');
    if (open > 0.3) teeth(f, static_cast<int>(mx - 4), static_cast<int>(mx + 4), static_cast<int>(my + 4 * open), 't', true);
    Palette palette = slimePalette(0x6E5E2C, 0x4A3E1E);
    palette.shaded('c', pixel::opaque(0x8EA83A)).flat('e', pixel::opaque(0xF0E040));
    Canvas canvas = f.render(palette);
    if (pose.peak) impactStar(canvas, static_cast<int>(b.x - b.rx - 1), static_cast<int>(my), 4, pixel::opaque(0xE8F0A0));
    return canvas;
}

}  // namespace assets::monsters
