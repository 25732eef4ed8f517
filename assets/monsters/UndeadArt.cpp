#include <cmath>

#include "assets/monsters/Effects.h"
#include "assets/monsters/Figure.h"
#include "assets/monsters/Kinds.h"
#include "assets/monsters/Parts.h"

namespace assets::monsters {

namespace {

using pixel::Canvas;
using pixel::Palette;

constexpr pixel::Argb SLASH = 0xFFF8F8FF;
constexpr pixel::Argb THUD = 0xFFFFF0C0;

struct BonesLook {
    std::uint32_t bone;
    std::uint32_t eyes;
    std::uint32_t blade;
    double scale;      // 1 for a plain skeleton, more for a bigger, heavier one
    bool armoured;     // pauldrons, horns and a great jagged blade
};

// A skull facing forward: dome, dark sockets with a spark in each, teeth along the jaw.
void skull(Figure& f, Point head, double r, bool horned, bool jawDrop) {
    if (horned) {
        f.polygon({{head.x + 1, head.y - r + 1}, {head.x + r + 4, head.y - r - 5}, {head.x + r * 0.7, head.y - r + 3}}, 'h');
        f.polygon({{head.x - r + 1, head.y - r + 2}, {head.x - r - 2, head.y - r - 5}, {head.x - 1, head.y - r + 1}}, 'h');
    }
    f.ellipse(head.x, head.y, r, r * 0.9, 'a');
    f.rect(static_cast<int>(head.x - r * 0.7), static_cast<int>(head.y + r * 0.5), static_cast<int>(r * 1.2), static_cast<int>(jawDrop ? 3 : 2), 'a');
    int sy = static_cast<int>(head.y - 1);
    f.rect(static_cast<int>(head.x - r * 0.8), sy, 2, 2, 'k');
    f.rect(static_cast<int>(head.x - r * 0.8) + 3, sy, 2, 2, 'k');
    f.set(static_cast<int>(head.x - r * 0.8), sy, 'e');
    f.set(static_cast<int>(head.x - r * 0.8) + 3, sy, 'e');
    int jawY = static_cast<int>(head.y + r * 0.5) + (jawDrop ? 1 : 0);
    for (int x = static_cast<int>(head.x - r * 0.7); x < static_cast<int>(head.x + r * 0.4); x += 2) f.set(x, jawY, 'k');
}

// Ribs, spine, pelvis and bone limbs, with a blade in the swinging hand.
Canvas drawBones(int width, int height, const Pose& pose, const BonesLook& look) {
    Figure f(width, height);
    double s = look.scale, ground = height - 5.0;
    Body b = stance(width / 2.0 + 1, ground, 13 * s, 11 * s, 6 * s, pose, 3);
    double limbWidth = look.armoured ? 2.2 : 1.6;
    legs(f, b.hip, ground, pose, 3, limbWidth, 'a', 'b');
    // The far arm hangs, fingers spread.
    f.limb(b.shoulder.x + 4, b.shoulder.y + 1, b.shoulder.x + 5 + pose.windup() + (pose.sway ? 1.5 : 0), b.shoulder.y + 10 * s, limbWidth, 'b');
    f.rect(static_cast<int>(b.hip.x - 4), static_cast<int>(b.hip.y - 1), 8, 3, 'a');  // pelvis
    f.limb(b.hip.x, b.hip.y, b.shoulder.x, b.shoulder.y, 2, 'a');                   // spine
    for (int i = 0; i < 4; ++i) {
        double t = 0.25 + i * 0.17, y = lerp(b.shoulder.y, b.hip.y, t);
        double half = 4.5 * s - i * 0.5;
        f.limb(b.shoulder.x - half + t * 2, y, b.shoulder.x + half + t * 2, y, 1.4, 'a');
    }
    if (look.armoured) {
        // A dark iron plate on the far shoulder and a spiked one on the near.
        f.ellipse(b.shoulder.x + 4, b.shoulder.y, 3.5, 2.5, 's');
        f.polygon({{b.shoulder.x - 5, b.shoulder.y - 1}, {b.shoulder.x - 4, b.shoulder.y - 5}, {b.shoulder.x - 2, b.shoulder.y - 1}}, 'h');
        f.rect(static_cast<int>(b.hip.x - 5), static_cast<int>(b.hip.y), 10, 4, 's');
    } else {
        // A rag of a loincloth.
        f.polygon({{b.hip.x - 4, b.hip.y + 1}, {b.hip.x + 4, b.hip.y + 1}, {b.hip.x + 2, b.hip.y + 6}, {b.hip.x - 1, b.hip.y + 4}, {b.hip.x - 3, b.hip.y + 6}}, 'c');
    }
    skull(f, b.head, 4.5 * s, look.armoured, pose.strike() > 0.5);
    Point shoulder{b.shoulder.x - 3, b.shoulder.y + 1};
    double angle = swingAngle(pose, 105, -70, -205);
    Point hand = along(shoulder, angle, 7 * s);
    if (look.armoured) {
        // A long jagged blade.
        Point tip = along(hand, angle, 17);
        f.limb(hand.x, hand.y, tip.x, tip.y, 3.2, 's');
        for (int i = 1; i <= 3; ++i) {
            Point tooth = along(hand, angle, 4.0 * i + 1);
            Point out = along(tooth, angle - 60, 2.5);
            f.line(tooth.x, tooth.y, out.x, out.y, 's');
        }
        f.limb(hand.x, hand.y, tip.x, tip.y, 1, 'l');
        Point guardA = along(hand, angle + 90, 3), guardB = along(hand, angle - 90, 3);
        f.limb(guardA.x, guardA.y, guardB.x, guardB.y, 1.6, 'h');
    } else {
        sword(f, hand, angle, 12, 's', 'c');
    }
    f.limb(shoulder.x, shoulder.y, hand.x, hand.y, limbWidth, 'a');
    Palette palette;
    palette.shaded('a', pixel::opaque(look.bone))
        .shaded('b', pixel::darker(pixel::opaque(look.bone)))
        .shaded('c', pixel::opaque(0x6A5A48))
        .shaded('s', pixel::opaque(look.blade))
        .shaded('h', pixel::opaque(look.armoured ? 0x2A2026 : 0x6A4A2A))
        .flat('l', pixel::opaque(0xFF7030))
        .flat('k', pixel::opaque(0x181010))
        .flat('e', pixel::opaque(look.eyes));
    Canvas canvas = f.render(palette);
    if (look.armoured) {
        specks(canvas, b.head.x, b.head.y - 2, 6, 2, 0xFFB040, pose.cell + 20);
        if (pose.windup() > 0.4) canvas.glow(pixel::withAlpha(0xF04020, 0x50), 1);
    }
    if (pose.peak) slashArc(canvas, shoulder.x, shoulder.y, look.armoured ? 21 : 17, -100, -205, look.armoured ? 0xFFFFB060 : SLASH);
    return canvas;
}

struct CorpseLook {
    std::uint32_t flesh;
    std::uint32_t cloth;
    double girth;   // the belly's half width
    bool club;      // swings a bone club; otherwise smashes with both fists
    bool rotting = false;  // rags for a shirt, the ribs showing through, rot on the skin
};

// A shambling body, hunched forward, arms reaching for the hero.
Canvas drawCorpse(int width, int height, const Pose& pose, const CorpseLook& look) {
    Figure f(width, height);
    double ground = height - 3.0;
    Body b = stance(width / 2.0 + 2, ground, 10, 9, 4, pose, 3);
    b.shoulder.x -= 2;  // the hunch
    b.head.x -= 3;
    b.head.y += 1;
    legs(f, b.hip, ground, pose, 2.5, 2.6, 'd', 'n');
    // The far arm reaches forward too, a step behind the near one.
    // Fists go up by way of the front and come down on the hero; a club goes back over the shoulder.
    double angle = look.club ? swingAngle(pose, 110, -80, -215) : swingAngle(pose, 170, 265, 150);
    Point farShoulder{b.shoulder.x + 3, b.shoulder.y};
    Point farHand = along(farShoulder, angle + (look.club ? -60 : 8) + (pose.sway ? 4 : 0), 9);
    f.limb(farShoulder.x, farShoulder.y, farHand.x, farHand.y, 2.2, 'A');
    Point belly{lerp(b.hip.x, b.shoulder.x, 0.4), lerp(b.hip.y, b.shoulder.y, 0.45)};
    if (look.rotting) {
        // A gaunt trunk in rags: the shirt hangs in strips, and where it has rotted away the
        // ribs show over a dark hollow.
        torso(f, b.shoulder, b.hip, 4.5, 3.5, 4, 'a');
        const double hem = b.hip.y + 2;
        f.polygon({{b.shoulder.x - 4.5, b.shoulder.y - 1}, {b.shoulder.x + 4.5, b.shoulder.y - 1}, {b.hip.x + 5, hem}, {b.hip.x + 3, hem - 2},
                   {b.hip.x + 1.5, hem + 1}, {b.hip.x - 0.5, hem - 3}, {b.hip.x - 2.5, hem + 2}, {b.hip.x - 4.5, hem - 1}},
                  'b');
        f.limb(b.hip.x + 3.5, hem - 1, b.hip.x + 4 + (pose.sway ? 1 : 0), hem + 4, 1.2, 'b');  // a strip swinging loose
        const double cx = belly.x - 1.5, cy = belly.y - 1.5;
        f.ellipse(cx, cy, 3.2, 3.6, 'v');
        for (int i = 0; i < 3; ++i) f.line(cx - 3, cy - 2.5 + i * 2, cx + 2, cy - 1.5 + i * 2, 'o');
        f.line(cx + 2, cy - 3, cx + 2, cy + 2, 'o');  // the breastbone's stub
        f.set(static_cast<int>(b.hip.x - 1), static_cast<int>(hem - 5), 'a');  // holes in the rag
        f.set(static_cast<int>(b.hip.x + 2), static_cast<int>(hem - 3), 'a');
    } else {
        // Torn shirt over a sagging body.
        f.ellipse(belly.x, belly.y, look.girth, 6, 'b');
        f.polygon({{belly.x - look.girth, belly.y + 2}, {belly.x - look.girth + 2, belly.y + 7}, {belly.x - 1, belly.y + 4}, {belly.x + 2, belly.y + 7}, {belly.x + look.girth, belly.y + 3}}, 'b');
        f.ellipse(belly.x - 1, belly.y + 2, look.girth * 0.45, 2.5, 'a');  // skin through a tear
        f.line(belly.x - 1, belly.y + 1, belly.x + 1, belly.y + 3, 'k');
    }
    // Lolling head, one eye dull and one staring.
    Point head = b.head;
    f.ellipse(head.x, head.y, 4.5, 4.5, 'a');
    f.rect(static_cast<int>(head.x - 3), static_cast<int>(head.y - 1), 2, 2, 'e');
    f.set(static_cast<int>(head.x - 3), static_cast<int>(head.y), 'k');
    f.set(static_cast<int>(head.x), static_cast<int>(head.y - 1), 'k');
    f.rect(static_cast<int>(head.x - 3), static_cast<int>(head.y + 2), 3, pose.strike() > 0.3 ? 2 : 1, 'k');
    f.line(head.x - 1, head.y - 4, head.x + 3, head.y - 3, 'h');  // lank hair
    f.line(head.x + 2, head.y - 4, head.x + 4, head.y - 1, 'h');
    if (look.rotting) {
        // Rot: a sunken patch on the skull, the cheek gone to the teeth.
        f.rect(static_cast<int>(head.x + 1), static_cast<int>(head.y - 2), 2, 2, 'r');
        f.set(static_cast<int>(head.x + 2), static_cast<int>(head.y + 1), 'r');
        f.rect(static_cast<int>(head.x - 3), static_cast<int>(head.y + 2), 3, 1, 'o');
    }
    Point shoulder{b.shoulder.x - 1, b.shoulder.y + 1};
    Point hand = along(shoulder, angle, 8);
    if (look.club) {
        // A thigh bone for a club.
        Point end = along(hand, angle, 11);
        f.limb(hand.x, hand.y, end.x, end.y, 2, 'o');
        f.ellipse(end.x, end.y, 2.5, 2.5, 'o');
    }
    f.limb(shoulder.x, shoulder.y, hand.x, hand.y, 2.6, 'a');
    f.ellipse(hand.x, hand.y, 1.6, 1.6, 'a');
    if (look.rotting) {
        const Point sore = along(shoulder, angle, 4);
        f.set(static_cast<int>(sore.x), static_cast<int>(sore.y), 'r');
    }
    Palette palette;
    palette.shaded('a', pixel::opaque(look.flesh))
        .shaded('A', pixel::darker(pixel::opaque(look.flesh)))
        .shaded('b', pixel::opaque(look.cloth))
        .shaded('d', pixel::opaque(0x4A4440))
        .shaded('n', pixel::opaque(0x32302E))
        .shaded('o', pixel::opaque(0xE8E0C8))
        .flat('h', pixel::opaque(0x3A3428))
        .flat('k', pixel::opaque(0x1A1010))
        .flat('e', pixel::opaque(0xE8E8B0))
        .flat('r', pixel::opaque(0x4E5A26))
        .flat('v', pixel::opaque(0x2A1A18));
    Canvas canvas = f.render(palette);
    if (look.club) specks(canvas, head.x + 2, head.y - 6, 4, 3, 0x202020, pose.cell);  // flies
    if (pose.peak) {
        Point at = look.club ? along(hand, angle, 11) : hand;
        impactStar(canvas, static_cast<int>(at.x), static_cast<int>(at.y), 4, THUD);
    }
    return canvas;
}

}  // namespace

Canvas drawSkeleton(int width, int height, const Pose& pose) {
    return drawBones(width, height, pose, {.bone = 0xE8E0C8, .eyes = 0x60C0FF, .blade = 0x9A8070, .scale = 1.0, .armoured = false});
}

Canvas drawBloodBones(int width, int height, const Pose& pose) {
    return drawBones(width, height, pose, {.bone = 0xC8403A, .eyes = 0xFFD040, .blade = 0x3A3038, .scale = 1.15, .armoured = true});
}

Canvas drawZombie(int width, int height, const Pose& pose) {
    return drawCorpse(width, height, pose, {.flesh = 0x8AA070, .cloth = 0x4A5A7A, .girth = 4.5, .club = false});
}

Canvas drawRottingCorpse(int width, int height, const Pose& pose) {
    return drawCorpse(width, height, pose, {.flesh = 0x9AA860, .cloth = 0x6A5E48, .girth = 6.5, .club = true, .rotting = true});
}

}  // namespace assets::monsters
