#include <algorithm>
#include <cmath>
#include <string>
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

constexpr pixel::Argb THUD = 0xFFFFF0C0;
constexpr std::uint32_t EMBER = 0xFFB040;
constexpr std::uint32_t ASH = 0x908080;

// The stones: chest and near leg, the far side in shadow, the near arm a shade lighter.
constexpr std::uint32_t STONE = 0x6E6270;
constexpr std::uint32_t FAR_STONE = 0x4C4048;
constexpr std::uint32_t ARM_STONE = 0x80747C;

// A squared stone block laid along a line, `half` units either side of it.
void slab(Figure& f, Point from, Point to, double half, char key) {
    double dx = to.x - from.x, dy = to.y - from.y, length = std::max(1e-6, std::hypot(dx, dy));
    double nx = -dy / length * half, ny = dx / length * half;
    f.polygon({{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}}, key);
}

// A golem's arm along `degrees` from the shoulder: an upper arm, a forearm and a great square
// fist, three blocks over the fire that shows in the joints and in a crack across the forearm.
void stoneArm(Figure& f, Point shoulder, double degrees, char key) {
    Point fist = along(shoulder, degrees, 13);
    f.limb(shoulder.x, shoulder.y, fist.x, fist.y, 3, 'l');
    slab(f, along(shoulder, degrees, -1), along(shoulder, degrees, 5), 2.6, key);
    slab(f, along(shoulder, degrees, 6), along(shoulder, degrees, 10), 2.8, key);
    slab(f, along(shoulder, degrees, 11), along(shoulder, degrees, 15.5), 3.3, key);
    Point crackFrom = along(along(shoulder, degrees, 7), degrees + 90, 2),
          crackTo = along(along(shoulder, degrees, 9), degrees - 90, 1);
    f.line(crackFrom.x, crackFrom.y, crackTo.x, crackTo.y, 'j');
    Point knuckles = along(shoulder, degrees, 12);
    Point across = along(knuckles, degrees + 90, 2.5), back = along(knuckles, degrees - 90, 2.5);
    f.line(back.x, back.y, across.x, across.y, 'g');
}

// A shard of obsidian grown out of the stone: a dark glass spike with a bright streak down
// its lit face.
void shard(Figure& f, Point base, double degrees, double length, double half) {
    Point tip = along(base, degrees, length);
    Point left = along(base, degrees - 90, half), right = along(base, degrees + 90, half);
    f.polygon({left, tip, right}, 'o');
    Point glint = along(base, degrees, length * 0.6);
    f.line(along(base, degrees - 90, half * 0.3).x, along(base, degrees - 90, half * 0.3).y, glint.x, glint.y, 'O');
}

// A soft glow of fire round every pixel of a colour: eyes, the heart, the seams at full heat.
void emberHalo(Canvas& canvas, pixel::Argb hot, std::uint32_t alpha) {
    std::vector<std::pair<int, int>> around;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.get(x, y) != hot) continue;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}})
                if (pixel::alphaOf(canvas.get(x + dx, y + dy)) < 0xFF) around.emplace_back(x + dx, y + dy);
        }
    for (auto [x, y] : around) canvas.blend(x, y, pixel::withAlpha(EMBER, alpha));
}

// Stone round a crack takes its heat: every stone pixel beside a crack or the white-hot heart
// and eyes turns to the warmer tone of its stone, so the fire seems to glow through it. The
// seams between blocks stay crisp.
void heatBesideFire(Figure& f, const std::string& stones, const std::string& heated) {
    const Figure before = f;
    auto fire = [&](int x, int y) {
        char k = before.at(x, y);
        return k == 'j' || k == 'L';
    };
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            auto which = stones.find(before.at(x, y));
            if (which == std::string::npos) continue;
            if (fire(x - 1, y) || fire(x + 1, y) || fire(x, y - 1) || fire(x, y + 1)) f.set(x, y, heated[which]);
        }
}

}  // namespace

// The deepest of the fighters and built like it: hewn blocks of dark stone, each bevelled to
// the light and pitted, laid over a fire that glows in every seam and through a molten heart
// in the chest; obsidian shards grown from the shoulder boulders, embers lifting off them. It
// stands top-heavy on a narrow waist, long arms hanging to the knees, and brings both fists
// down together, the seams flaring white-hot as it gathers itself.
Canvas drawGolem(int width, int height, const Pose& pose) {
    Figure f(width, height);
    double ground = height - 3.0;
    double wind = pose.windup(), hit = pose.strike();
    double cx = width / 2.0 + 1 + wind - 6 * hit;
    double shoulderY = ground - 22 + pose.bob() + 2 * hit;
    int x = static_cast<int>(cx), hip = static_cast<int>(ground) - 9, sy = static_cast<int>(shoulderY);
    // Long arms hanging clear of the body, fists by the knees; both go up together and come
    // down in front. The far arm is behind the body.
    double angle = swingAngle(pose, 112, 265, 120);
    Point farShoulder{cx + 8, shoulderY + 1}, nearShoulder{cx - 8, shoulderY + 2};
    stoneArm(f, farShoulder, swingAngle(pose, 72, 273, 128), 'b');
    // Legs of a thigh block over a shin block on a broad foot, fire at the knee.
    for (auto [legX, key] : {std::pair{x + 2, 'b'}, {x - 6, 'a'}}) {
        int foot = static_cast<int>(ground) - 2;
        f.rect(legX, hip, 4, static_cast<int>(ground) - hip, 'l');
        f.rect(legX, hip + 1, 4, 3, key);
        f.rect(legX - 1, hip + 5, 5, foot - hip - 5, key);
        f.rect(legX - 2, foot, 6, 2, key);
        f.set(legX + 1, hip + 7, 'j');
    }
    // A narrow waist stone and a chest of two slabs much wider than the hips.
    f.polygon({{cx - 9.5, shoulderY + 0.5}, {cx + 8.5, shoulderY - 0.5}, {cx + 7, hip - 4.0}, {cx - 6.5, hip - 4.0}}, 'l');
    f.rect(x - 4, hip - 3, 9, 3, 'a');
    f.polygon({{cx - 10, shoulderY}, {cx - 0.5, shoulderY}, {cx, hip - 4.5}, {cx - 7, hip - 4.5}}, 'a');
    f.polygon({{cx + 0.5, shoulderY - 0.5}, {cx + 9, shoulderY - 1}, {cx + 7.5, hip - 4.5}, {cx + 1, hip - 4.5}}, 'a');
    // The molten heart behind a split in the near slab, cracks running out from it; a rune
    // cut in the far slab glows with the same fire.
    Point heart{cx - 4, shoulderY + 5.5};
    f.polygon({{heart.x, heart.y - 3}, {heart.x + 2, heart.y}, {heart.x, heart.y + 3}, {heart.x - 2, heart.y}}, 'j');
    f.ellipse(heart.x, heart.y, 0.9, 1.6, 'L');
    f.line(heart.x - 2, heart.y, cx - 8, shoulderY + 2, 'j');
    f.line(heart.x + 1, heart.y + 2, heart.x + 2, hip - 5.0, 'j');
    int rx = static_cast<int>(cx + 4), ry = sy + 3;
    f.rect(rx, ry, 1, 5, 'j');
    f.set(rx + 1, ry + 1, 'j');
    f.set(rx - 1, ry + 3, 'j');
    f.set(rx + 1, ry + 4, 'j');
    // A small square head sunk between the shoulders: a ledge of brow jutting over two
    // burning slits, and the fire showing through a slot of a mouth.
    f.rect(x - 4, sy - 6, 7, 7, 'l');
    f.rect(x - 4, sy - 6, 7, 2, 'a');
    f.rect(x - 5, sy - 4, 8, 1, 'a');
    f.rect(x - 4, sy - 3, 7, 4, 'a');
    bool blink = pose.sway && pose.act == 0;
    f.rect(x - 3, sy - 3, 2, 1, 'L');
    f.rect(x, sy - 3, 2, 1, blink ? 'a' : 'L');
    f.rect(x - 3, sy - 1, 4, 1, 'j');
    // A boulder on each shoulder, standing higher than the head, obsidian grown out of them.
    f.polygon({{cx + 4, shoulderY - 3}, {cx + 9, shoulderY - 4}, {cx + 11, shoulderY + 1}, {cx + 5, shoulderY + 1}}, 'b');
    shard(f, {cx + 7.5, shoulderY - 3}, -75, 5, 2);
    // The stone is worked before the near arm goes over it, so the arm keeps its own bevel.
    shadeAway(f, 'a', 'A', 2, "aAj1L", '1');
    shadeAway(f, 'b', 'B', 1, "bBj");
    weather(f, 'a', 'A', '1', 13, 5);
    weather(f, 'b', 'B', 'B', 11, 6);
    stoneArm(f, nearShoulder, angle, 'c');
    f.polygon({{cx - 12, shoulderY - 2}, {cx - 6, shoulderY - 4}, {cx - 4, shoulderY + 2}, {cx - 11, shoulderY + 3}}, 'c');
    shard(f, {cx - 9, shoulderY - 2.5}, -100, 6, 2.2);
    shard(f, {cx - 5.5, shoulderY - 3.5}, -70, 3, 1.3);
    shadeAway(f, 'c', 'C', 2, "cCjg3", '3');
    weather(f, 'c', 'C', '3', 12, 7);
    heatBesideFire(f, "aA1cC3bB", "44455566");
    // The fire flares through every seam as it gathers itself to strike.
    const bool flare = wind > 0.5 || pose.peak;
    if (flare) {
        f.recolor(0, 0, width, height, 'l', 'L');
        f.recolor(0, 0, width, height, 'j', 'l');
    }
    Palette palette;
    pixel::Ramp stone = softRamp(STONE), arm = softRamp(ARM_STONE), far = softRamp(FAR_STONE);
    palette.shaded('a', stone).flat('A', stone.dark).flat('1', stone.light);
    palette.shaded('c', arm).flat('C', arm.dark).flat('3', arm.light);
    palette.shaded('b', far).flat('B', far.dark);
    // The heated stone of each: its own tone pulled toward the fire.
    palette.flat('4', pixel::mix(stone.mid, pixel::opaque(0xE05020), 0.35))
        .flat('5', pixel::mix(arm.mid, pixel::opaque(0xE05020), 0.35))
        .flat('6', pixel::mix(far.mid, pixel::opaque(0xE05020), 0.35));
    palette
        .shaded('o',
                pixel::Ramp{.light = pixel::opaque(0x5E4E6E), .mid = pixel::opaque(0x3A2C42), .dark = pixel::opaque(0x241A2A)})
        .flat('O', pixel::opaque(0xB0A0CC))
        .flat('g', pixel::opaque(0x302830))
        .flat('l', pixel::opaque(0xF06020))
        .flat('j', pixel::opaque(0xE05020))
        .flat('L', pixel::opaque(0xFFC050));
    Canvas canvas = f.render(palette);
    emberHalo(canvas, pixel::opaque(0xFFC050), flare ? 80 : 70);
    // Embers lift off the shards and drift; at full heat the heart throws sparks.
    specks(canvas, cx - 8, shoulderY - 9 - (pose.cell % 4), 3, 2, EMBER, pose.cell * 7 + 1);
    specks(canvas, cx + 9, shoulderY - 8 - ((pose.cell + 2) % 4), 2, 1, EMBER, pose.cell * 5 + 3);
    Point nearFist = along(nearShoulder, angle, 13);
    if (flare) {
        glowOrb(canvas, heart.x, heart.y, 1.5, EMBER);
        specks(canvas, cx, shoulderY + 5, 7, 3, EMBER, pose.cell);
    }
    if (pose.peak) {
        impactStar(canvas, static_cast<int>(nearFist.x), static_cast<int>(nearFist.y), 5, THUD);
        specks(canvas, nearFist.x, ground - 1, 6, 8, ASH, 7);
    }
    return canvas;
}

}  // namespace assets::monsters
