#include <cstdlib>

#include "assets/dungeon/DungeonPictures.h"
#include "assets/pixel/SheetBuilder.h"

namespace assets::dungeon {

namespace {

using pixel::Argb;
using pixel::Canvas;
using pixel::Ramp;

// A young adventurer in a blue tunic and a red cape: blue and red stand out on every area's
// ground, from sandstone to basalt.
const Ramp SKIN = Ramp::fromRgb(0xF0C090);
const Ramp HAIR = Ramp::fromRgb(0x8A4A20);
const Ramp TUNIC = Ramp::fromRgb(0x3A70C0);
const Ramp CAPE = Ramp::fromRgb(0xB83030);
const Ramp PANTS = Ramp::fromRgb(0x6A5040);
const Ramp BOOTS = Ramp::fromRgb(0x5A3418);
constexpr Argb BELT = 0xFF3A2410;
constexpr Argb BUCKLE = 0xFFE8C040;
constexpr Argb EYE = 0xFF201818;

// The sprite is 14 units wide, its left edge here, its head's top at `top` (1, or 2 while a
// stride lowers him); the feet always rest on row 32, the outline taking rows 0 and 33.
constexpr int LEFT = 3;
constexpr int FEET = 32;

enum class Pose { Stand, StrideFirst, PassFirst, StrideSecond, PassSecond };
constexpr Pose POSES[] = {Pose::Stand, Pose::StrideFirst, Pose::PassFirst, Pose::StrideSecond, Pose::PassSecond};

const pixel::Sprite HEAD_FRONT = {
    "....hhhhhh....",
    "..hhhhhhhhhh..",
    ".hhhhhhhhhhhh.",
    "hhhhhhhhhhhhhh",
    "hhhsshhhhsshhh",
    "hhsssssssssshh",
    "hsssessssesssh",
    "hsssessssesssh",
    ".ssssssssssss.",
    ".ssssssssssss.",
    "..ssssssssss..",
};
const pixel::Sprite HEAD_BACK = {
    "....hhhhhh....",
    "..hhhhhhhhhh..",
    ".hhhhhhhhhhhh.",
    "hhhhhhhhhhhhhh",
    "hhhhhhhhhhhhhh",
    "hhhhhhhhhhhhhh",
    "shhhhhhhhhhhhs",
    "shhhhhhhhhhhhs",
    ".hhhhhhhhhhhh.",
    ".hhhhhhhhhhhh.",
    "..hhhhhhhhhh..",
};
// Facing right: the hair at the back of the head, the face and nose to the right.
const pixel::Sprite HEAD_SIDE = {
    "....hhhhhh....",
    "..hhhhhhhhhh..",
    ".hhhhhhhhhhhh.",
    "hhhhhhhhhhhhh.",
    "hhhhhhhhsssss.",
    "hhhhhhhssssss.",
    "hhhhhhssssess.",
    "hhhhhhssssesss",
    ".hhhhhsssssss.",
    "..hhhsssssss..",
    "....ssssssss..",
};

pixel::Palette heroPalette() {
    pixel::Palette palette;
    palette.shaded('h', HAIR).shaded('s', SKIN).flat('e', EYE);
    return palette;
}

// A block of one material, lit on its left column and in shade on its right.
void block(Canvas& canvas, int x, int y, int w, int h, const Ramp& ramp) {
    canvas.fillRect(x, y, w, h, ramp.mid);
    canvas.fillRect(x, y, 1, h, ramp.light);
    if (w > 1) canvas.fillRect(x + w - 1, y, 1, h, ramp.dark);
}

// A leg from the hip to the foot, three units wide, the boot on its last three rows; in profile
// the toe points the way he walks.
void leg(Canvas& canvas, int hipX, int hipY, int footX, int footY, int toe, bool far) {
    const Ramp& pants = far ? Ramp{.light = PANTS.mid, .mid = PANTS.dark, .dark = PANTS.dark} : PANTS;
    const Ramp& boots = far ? Ramp{.light = BOOTS.mid, .mid = BOOTS.dark, .dark = BOOTS.dark} : BOOTS;
    int span = std::max(1, footY - hipY);
    for (int y = hipY; y <= footY; ++y) {
        int x = hipX + (footX - hipX) * (y - hipY) / span;
        bool boot = y > footY - 3;
        block(canvas, x, y, 3, 1, boot ? boots : pants);
        if (boot && y == footY && toe != 0) canvas.set(toe > 0 ? x + 3 : x - 1, y, boots.mid);
    }
}

bool striding(Pose pose) { return pose == Pose::StrideFirst || pose == Pose::StrideSecond; }
// Which way the arms swing: the arm opposite the leading leg comes forward.
int swing(Pose pose) { return pose == Pose::StrideFirst ? 1 : pose == Pose::StrideSecond ? -1 : 0; }

// Facing down or up: the legs side by side, the lifted one a unit shorter.
void frontOrBack(Canvas& canvas, Pose pose, bool back) {
    int top = striding(pose) ? 2 : 1;
    int hip = top + 22;
    int s = swing(pose);
    // On a stride the leading foot is off the ground; passing, the other one comes through.
    bool leftUp = s > 0 || pose == Pose::PassSecond, rightUp = s < 0 || pose == Pose::PassFirst;
    leg(canvas, LEFT + 3, hip, LEFT + 3, FEET - (leftUp ? 1 : 0), 0, false);
    leg(canvas, LEFT + 8, hip, LEFT + 8, FEET - (rightUp ? 1 : 0), 0, false);
    int body = top + 11;
    // The cape behind: a glimpse at the shoulders from the front, all of it from the back.
    if (back) {
        block(canvas, LEFT + 2, body + 1, 10, 11, CAPE);
        canvas.fillRect(LEFT + 3, body + 11, 8, 1, CAPE.dark);
    } else {
        block(canvas, LEFT, body + 2, 1, 8, CAPE);
        canvas.fillRect(LEFT + 13, body + 2, 1, 8, CAPE.dark);
        block(canvas, LEFT + 3, body + 1, 8, 10, TUNIC);
        canvas.fillRect(LEFT + 3, body + 7, 8, 1, BELT);
        canvas.fillRect(LEFT + 6, body + 7, 2, 1, BUCKLE);
    }
    canvas.fillRect(LEFT + 5, body, 4, 1, SKIN.mid);
    block(canvas, LEFT + 2, body + 1, 10, 1, back ? CAPE : TUNIC);
    // Arms at the sides, the hands a unit higher or lower as they swing.
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? LEFT + 1 : LEFT + 11;
        int lift = (side == 0 ? s : -s);
        block(canvas, x, body + 2, 2, 6 - lift, TUNIC);
        block(canvas, x, body + 8 - lift, 2, 2, SKIN);
    }
    canvas.drawSprite(back ? HEAD_BACK : HEAD_FRONT, heroPalette(), LEFT, top);
}

// Facing right, in profile: the legs scissor on a stride and come together as they pass.
void profile(Canvas& canvas, Pose pose) {
    int top = striding(pose) ? 2 : 1;
    int hip = top + 22;
    int s = swing(pose);
    const int mid = LEFT + 5;
    if (striding(pose)) {
        leg(canvas, mid, hip, mid - 3, FEET, 1, true);
        leg(canvas, mid + 1, hip, mid + 4, FEET, 1, false);
    } else {
        // Passing: one leg carries him, the other lifts past it, knee bent.
        bool first = pose == Pose::PassFirst;
        leg(canvas, mid, hip, mid - (pose == Pose::Stand ? 0 : 1), FEET - (pose == Pose::Stand ? 0 : 2), 1, true);
        leg(canvas, mid + 1, hip, mid + (first ? 2 : 1), FEET, 1, false);
    }
    int body = top + 11;
    // The cape streams out behind him.
    block(canvas, LEFT + 2, body + 1, 3, 10, CAPE);
    canvas.fillRect(LEFT + 1, body + 6, 1, 5, CAPE.dark);
    block(canvas, LEFT + 4, body + 1, 6, 10, TUNIC);
    canvas.fillRect(LEFT + 4, body + 7, 6, 1, BELT);
    canvas.set(LEFT + 9, body + 7, BUCKLE);
    canvas.fillRect(LEFT + 6, body, 3, 1, SKIN.mid);
    // The near arm swings with the stride.
    int armX = LEFT + 6 + s * 2;
    for (int y = body + 2; y < body + 8; ++y) block(canvas, LEFT + 6 + (s * 2 * (y - body - 2)) / 6, y, 2, 1, Ramp{.light = TUNIC.light, .mid = TUNIC.dark, .dark = TUNIC.dark});
    block(canvas, armX, body + 8, 2, 2, SKIN);
    canvas.drawSprite(HEAD_SIDE, heroPalette(), LEFT, top);
}

Canvas heroFrame(Facing facing, Pose pose) {
    Canvas canvas(HERO_WIDTH, HERO_HEIGHT);
    if (facing == Facing::Down || facing == Facing::Up)
        frontOrBack(canvas, pose, facing == Facing::Up);
    else
        profile(canvas, pose);
    canvas.outline(2);
    if (facing == Facing::Left) canvas.mirror();
    return canvas;
}

}  // namespace

Canvas drawHeroWalkSheet() {
    pixel::SheetBuilder sheet(HERO_WIDTH, HERO_HEIGHT, HERO_COLUMNS, static_cast<int>(std::size(HERO_ROWS)));
    for (int row = 0; row < static_cast<int>(std::size(HERO_ROWS)); ++row)
        for (int column = 0; column < HERO_COLUMNS; ++column) sheet.place(column, row, *heroFrame(HERO_ROWS[row], POSES[column]).data());
    return Canvas(sheet.sheet());
}

}  // namespace assets::dungeon
