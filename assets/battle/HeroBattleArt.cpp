#include <cmath>

#include "assets/battle/BattlePictures.h"
#include "assets/dungeon/HeroLook.h"
#include "assets/monsters/Effects.h"
#include "assets/pixel/SheetBuilder.h"

namespace assets::battle {

namespace {

using namespace assets::dungeon;
using pixel::Argb;
using pixel::Canvas;
using pixel::Ramp;

constexpr double DEGREES = 3.14159265358979323846 / 180.0;
constexpr int HIP_X = 17;  // the hips' centre; the foe stands to the right
constexpr int FEET = 33;   // the soles, the outline taking row 34
constexpr int TORSO = 11;  // rows from the shoulders to the hips
constexpr int BLADE = 15;

const Ramp HILT = Ramp::fromRgb(0x7A4A22);
constexpr Argb GUARD = 0xFFE8C040;

// What each element does to the blade: its steel, the light around it and its slash.
struct BladeLook {
    Argb steel;
    Argb edge;
    Argb glow;  // 0 for plain steel, which does not glow
    Argb slash;
};
// clang-format off
constexpr BladeLook BLADES[] = {
    {.steel = 0xFFB8C4D0, .edge = 0xFFF0F4F8, .glow = 0, .slash = 0xFFFFFFFF},           // plain
    {.steel = 0xFFD8F4FF, .edge = 0xFFFFFFFF, .glow = 0xFFC8F0FF, .slash = 0xFFE8FCFF},  // air
    {.steel = 0xFFC89048, .edge = 0xFFF0C878, .glow = 0xFFE0A030, .slash = 0xFFD8B060},  // earth
    {.steel = 0xFFFF9040, .edge = 0xFFFFE080, .glow = 0xFFFF6020, .slash = 0xFFFFB040},  // fire
    {.steel = 0xFF6898F0, .edge = 0xFFC8E0FF, .glow = 0xFF3A80E0, .slash = 0xFF90C0FF},  // water
};
// clang-format on

// One moment of the hero's body.
struct Stance {
    double lean = 0;     // the shoulders' shift ahead of the hips
    int crouch = 0;      // rows the body sinks
    int front = 3;       // the leading foot's place from the hips
    int back = -4;       // the trailing foot's
    double sword = -50;  // the blade's direction: 0 ahead, -90 straight up
    bool kneel = false;  // the trailing knee on the ground
};

// clang-format off
// The swing, cell by cell: a guard, the blade drawn back over the head, the cut landing on
// cell 11 ahead and low, the follow-through and back to the guard.
constexpr Stance SWING[SWING_CELLS] = {
    {.sword = -50},
    {.lean = -0.5, .sword = -68},
    {.lean = -1, .sword = -88},
    {.lean = -1, .crouch = 1, .sword = -108},
    {.lean = -1.5, .crouch = 1, .sword = -126},
    {.lean = -2, .crouch = 1, .sword = -140},
    {.lean = -2, .crouch = 1, .sword = -150},
    {.lean = -2, .crouch = 1, .sword = -155},
    {.lean = -1, .crouch = 1, .front = 4, .sword = -118},
    {.lean = 0.5, .crouch = 1, .front = 5, .sword = -68},
    {.lean = 2, .crouch = 2, .front = 6, .back = -5, .sword = -18},
    {.lean = 3, .crouch = 2, .front = 6, .back = -5, .sword = 22},
    {.lean = 3, .crouch = 2, .front = 6, .back = -5, .sword = 36},
    {.lean = 2.5, .crouch = 2, .front = 6, .back = -5, .sword = 40},
    {.lean = 2, .crouch = 1, .front = 5, .sword = 32},
    {.lean = 1, .crouch = 1, .front = 4, .sword = 12},
    {.lean = 0.5, .crouch = 1, .sword = -10},
    {.lean = 0, .sword = -28},
    {.sword = -42},
    {.sword = -50},
};
// clang-format on
constexpr int HIT_CELL = 11;

struct Spot {
    double x;
    double y;
};

int px(double v) { return static_cast<int>(std::floor(v + 0.5)); }

void block(Canvas& canvas, int x, int y, int w, int h, const Ramp& ramp) {
    canvas.fillRect(x, y, w, h, ramp.mid);
    canvas.fillRect(x, y, 1, h, ramp.light);
    if (w > 1) canvas.fillRect(x + w - 1, y, 1, h, ramp.dark);
}

Ramp shadowed(const Ramp& ramp) { return Ramp{.light = ramp.mid, .mid = ramp.dark, .dark = ramp.dark}; }

// A leg three units wide from the hip through the knee to the foot, the boot on its last rows.
void leg(Canvas& canvas, Spot hip, Spot knee, Spot foot, bool far) {
    const Ramp pants = far ? shadowed(PANTS) : PANTS;
    const Ramp boots = far ? shadowed(BOOTS) : BOOTS;
    auto along = [](Spot a, Spot b, int y) { return b.y > a.y ? a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y) : b.x; };
    for (int y = px(hip.y); y <= px(foot.y); ++y) {
        const double x = y <= knee.y ? along(hip, knee, y) : along(knee, foot, y);
        const bool boot = y > foot.y - 3;
        block(canvas, px(x) - 1, y, 3, 1, boot ? boots : pants);
    }
    canvas.set(px(foot.x) + 2, px(foot.y), boots.mid);  // the toe points at the foe
}

// A thick stroke between two points, two units across.
void stroke(Canvas& canvas, Spot a, Spot b, Argb color) {
    for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}})
        canvas.line(px(a.x) + dx, px(a.y) + dy, px(b.x) + dx, px(b.y) + dy, color);
}

Spot toward(Spot from, double degrees, double length) {
    return {from.x + std::cos(degrees * DEGREES) * length, from.y + std::sin(degrees * DEGREES) * length};
}

// The sword in the hand: the grip behind the hand, the guard across, the blade ahead.
void sword(Canvas& canvas, Spot hand, double degrees, const BladeLook& look) {
    canvas.line(px(hand.x), px(hand.y), px(toward(hand, degrees + 180, 3).x), px(toward(hand, degrees + 180, 3).y), HILT.mid);
    const Spot guardA = toward(hand, degrees + 90, 2.5), guardB = toward(hand, degrees - 90, 2.5);
    canvas.line(px(guardA.x), px(guardA.y), px(guardB.x), px(guardB.y), GUARD);
    const Spot root = toward(hand, degrees, 1.5), tip = toward(hand, degrees, BLADE);
    stroke(canvas, root, tip, look.steel);
    canvas.line(px(root.x), px(root.y), px(tip.x), px(tip.y), look.edge);
}

struct Figure {
    Spot shoulder;
    Spot hand;
    Spot tip;
};

// The hero in profile, facing the foe, in a stance, with the sword held as it says.
Figure drawBody(Canvas& canvas, const Stance& s, const BladeLook& look) {
    const int hip = FEET - 9 + s.crouch;
    const int shoulderY = hip - TORSO;
    const Spot farHip{HIP_X - 0.5, static_cast<double>(hip)}, nearHip{HIP_X + 0.5, static_cast<double>(hip)};

    // The cape streams out behind, longer as he leans into the cut.
    for (int y = shoulderY + 1; y < hip + 1; ++y) {
        const double shift = s.lean * (hip - y) / TORSO;
        const int flare = (y - shoulderY) / 4 + (s.lean > 1 ? 1 : 0);
        block(canvas, px(HIP_X - 3 + shift) - flare, y, 3 + flare, 1, CAPE);
    }

    const double bend = 1 + s.crouch * 0.8;
    if (s.kneel) {
        leg(canvas, farHip, {HIP_X - 3.0, FEET - 1.0}, {HIP_X - 8.0, FEET - 0.0}, true);
    } else {
        const Spot farFoot{HIP_X + s.back - 0.0, FEET};
        leg(canvas, farHip, {(farHip.x + farFoot.x) / 2 - bend * 0.5, (hip + FEET) / 2.0}, farFoot, true);
    }
    const Spot nearFoot{HIP_X + 1.0 + s.front, FEET};
    leg(canvas, nearHip, {(nearHip.x + nearFoot.x) / 2 + bend, (hip + FEET) / 2.0}, nearFoot, false);

    for (int y = shoulderY; y < hip; ++y) {
        const double shift = s.lean * (hip - y) / TORSO;
        block(canvas, px(HIP_X - 1 + shift), y, 6, 1, TUNIC);
    }
    const int beltShift = px(s.lean * 4 / TORSO);
    canvas.fillRect(HIP_X - 1 + beltShift, hip - 4, 6, 1, BELT);
    canvas.set(HIP_X + 4 + beltShift, hip - 4, BUCKLE);
    canvas.drawSprite(HEAD_SIDE, heroPalette(), px(HIP_X - 5 + s.lean), shoulderY - 11);

    Figure figure;
    figure.shoulder = {HIP_X + 2 + s.lean, shoulderY + 2.0};
    // The arm follows the blade, a little behind it, so a raised sword lifts the hand overhead.
    figure.hand = toward(figure.shoulder, s.sword + 25, 5.5);
    stroke(canvas, figure.shoulder, figure.hand, TUNIC.dark);
    figure.tip = toward(figure.hand, s.sword, BLADE);
    sword(canvas, figure.hand, s.sword, look);
    canvas.fillRect(px(figure.hand.x), px(figure.hand.y), 2, 2, SKIN.mid);
    return figure;
}

// Light that clings to an elemental blade: clear pixels near it take the element's colour.
void bladeGlow(Canvas& canvas, Spot hand, double degrees, Argb color) {
    for (int i = 2; i <= BLADE; ++i) {
        const Spot p = toward(hand, degrees, i);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = px(p.x) + dx, y = px(p.y) + dy;
                if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height() || !canvas.clear(x, y)) continue;
                const double d = std::hypot(dx, dy);
                if (d <= 2.2) canvas.blend(x, y, pixel::withAlpha(color, static_cast<std::uint32_t>(110 - 40 * d)));
            }
    }
}

Canvas swingCell(int cell, int element) {
    const BladeLook& look = BLADES[element];
    const Stance& stance = SWING[cell];
    Canvas canvas(HERO_CELL_WIDTH, HERO_CELL_HEIGHT);
    const Figure figure = drawBody(canvas, stance, look);
    canvas.outline(2);
    if (look.glow != 0) bladeGlow(canvas, figure.hand, stance.sword, look.glow);
    // The cut sweeps from the top of the wind-up down through the foe.
    if (cell >= 9 && cell <= 12) {
        const double from = cell == 9 ? -150 : cell == 12 ? -20 : -150 + (cell - 9) * 30;
        monsters::slashArc(canvas, figure.shoulder.x, figure.shoulder.y, BLADE + 5, from, stance.sword, look.slash);
        if (look.glow != 0)
            monsters::slashArc(canvas, figure.shoulder.x, figure.shoulder.y, BLADE + 3, from + 20, stance.sword, look.glow);
    }
    if (cell == HIT_CELL || cell == HIT_CELL + 1) {
        const int size = cell == HIT_CELL ? 4 : 2;
        monsters::impactStar(canvas, px(figure.tip.x), px(figure.tip.y), size, look.slash);
        if (element != 0)
            monsters::specks(canvas, figure.tip.x, figure.tip.y, 6 + cell - HIT_CELL, 7, look.glow, 11 * element + cell);
    }
    return canvas;
}

// clang-format off
// The fall, cell by cell: struck back, the sword droops, the knees go, he kneels, topples
// forward and lies still with the sword beside him.
constexpr Stance FALL[] = {
    {.lean = -2, .sword = -30},
    {.lean = -3, .crouch = 1, .sword = 5},
    {.lean = -1, .crouch = 3, .front = 4, .sword = 45},
    {.lean = 1, .crouch = 5, .front = 5, .sword = 72, .kneel = true},
    {.lean = 3, .crouch = 6, .front = 5, .sword = 85, .kneel = true},
    {.lean = 5, .crouch = 7, .front = 5, .sword = 90, .kneel = true},
};
// clang-format on

// Lying face down along the ground, head toward the foe; `lift` raises the shoulders a little
// as the body settles.
Canvas lyingCell(int lift) {
    Canvas canvas(HERO_CELL_WIDTH, HERO_CELL_HEIGHT);
    const int ground = FEET;
    // The sword dropped ahead of him, flat on the ground.
    canvas.line(34, ground, 50, ground, BLADES[0].steel);
    canvas.line(34, ground - 1, 49, ground - 1, BLADES[0].edge);
    canvas.line(32, ground - 2, 32, ground, GUARD);
    canvas.line(29, ground, 31, ground, HILT.mid);
    block(canvas, 6, ground - 2, 3, 3, BOOTS);
    block(canvas, 9, ground - 3, 8, 3, PANTS);
    for (int x = 17; x < 28; ++x) {
        const int rise = (x - 17) * lift / 11;
        block(canvas, x, ground - 4 - rise, 1, 4, TUNIC);
    }
    canvas.fillRect(20, ground - 4, 1, 3, BELT);
    // The cape thrown over his back.
    for (int x = 13; x < 27; ++x) {
        const int rise = x > 17 ? (x - 17) * lift / 11 : 0;
        block(canvas, x, ground - 5 - rise - (x % 4 == 0 ? 1 : 0), 1, 2, CAPE);
    }
    block(canvas, 24, ground - 1, 4, 1, SKIN);  // a hand reaching for the sword
    // The head, turned to the ground: the hair and an ear's worth of face.
    canvas.fillShadedEllipse(27, ground - 7 - lift, 7, 7, HAIR);
    canvas.fillRect(31, ground - 3 - lift, 2, 2, SKIN.mid);
    canvas.outline(2);
    return canvas;
}

}  // namespace

Canvas drawHeroSwingSheet(int element) {
    if (element < 0 || element >= static_cast<int>(std::size(BLADES))) element = 0;
    const int rows = (SWING_CELLS + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    pixel::SheetBuilder sheet(HERO_CELL_WIDTH, HERO_CELL_HEIGHT, SHEET_COLUMNS, rows);
    for (int cell = 0; cell < SWING_CELLS; ++cell)
        sheet.place(cell % SHEET_COLUMNS, cell / SHEET_COLUMNS, *swingCell(cell, element).data());
    return Canvas(sheet.sheet());
}

Canvas drawHeroDeathSheet() {
    const int rows = (DEATH_CELLS + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    pixel::SheetBuilder sheet(HERO_CELL_WIDTH, HERO_CELL_HEIGHT, SHEET_COLUMNS, rows);
    for (int cell = 0; cell < DEATH_CELLS; ++cell) {
        Canvas canvas(HERO_CELL_WIDTH, HERO_CELL_HEIGHT);
        if (cell < static_cast<int>(std::size(FALL))) {
            drawBody(canvas, FALL[cell], BLADES[0]);
            canvas.outline(2);
        } else {
            // Down: the shoulders settle from a last lift onto the ground.
            static constexpr int LIFTS[] = {4, 1, 0};
            canvas = lyingCell(LIFTS[cell - std::size(FALL)]);
        }
        sheet.place(cell % SHEET_COLUMNS, cell / SHEET_COLUMNS, *canvas.data());
    }
    return Canvas(sheet.sheet());
}

}  // namespace assets::battle
