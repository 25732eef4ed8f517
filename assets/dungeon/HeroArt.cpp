#include <cstdlib>
#include <tuple>

#include "assets/dungeon/DungeonPictures.h"
#include "assets/dungeon/HeroLook.h"
#include "assets/pixel/MapSprite.h"
#include "assets/pixel/SheetBuilder.h"

namespace assets::dungeon {

namespace {

using pixel::Argb;
using pixel::Canvas;
using pixel::Ramp;

// The sprite is 14 units wide, its left edge here, its head's top at `top` (1, or 2 while a
// stride lowers him); the feet always rest on row 32, the outline taking rows 0 and 33.
constexpr int LEFT = 3;
constexpr int FEET = 32;

enum class Pose { Stand, StrideFirst, PassFirst, StrideSecond, PassSecond };
constexpr Pose POSES[] = {Pose::Stand, Pose::StrideFirst, Pose::PassFirst, Pose::StrideSecond, Pose::PassSecond};

const pixel::Sprite HEAD_FRONT = {
    "....hhhhhh....", "..hhhhhhhhhh..", ".hhhhhhhhhhhh.", "hhhhhhhhhhhhhh", "hhhsshhhhsshhh", "hhsssssssssshh",
    "hsssessssesssh", "hsssessssesssh", ".ssssssssssss.", ".ssssssssssss.", "..ssssssssss..",
};
const pixel::Sprite HEAD_BACK = {
    "....hhhhhh....", "..hhhhhhhhhh..", ".hhhhhhhhhhhh.", "hhhhhhhhhhhhhh", "hhhhhhhhhhhhhh", "hhhhhhhhhhhhhh",
    "shhhhhhhhhhhhs", "shhhhhhhhhhhhs", ".hhhhhhhhhhhh.", ".hhhhhhhhhhhh.", "..hhhhhhhhhh..",
};
// A block of one material, lit on its left column and in shade on its right.
void block(Canvas& canvas, int x, int y, int w, int h, const Ramp& ramp) {
    canvas.fillRect(x, y, w, h, ramp.mid);
    canvas.fillRect(x, y, 1, h, ramp.light);
    if (w > 1) canvas.fillRect(x + w - 1, y, 1, h, ramp.dark);
}

struct Spot {
    int x;
    int y;
};

// A leg from the hip through the knee to the foot, three units wide, the boot on its last three
// rows; in profile the toe points the way he walks. The far leg is a step darker.
void leg(Canvas& canvas, Spot hip, Spot knee, Spot foot, int toe, bool far) {
    const Ramp& pants = far ? Ramp{.light = PANTS.mid, .mid = PANTS.dark, .dark = PANTS.dark} : PANTS;
    const Ramp& boots = far ? Ramp{.light = BOOTS.mid, .mid = BOOTS.dark, .dark = BOOTS.dark} : BOOTS;
    auto between = [](Spot a, Spot b, int y) { return b.y > a.y ? a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y) : b.x; };
    for (int y = hip.y; y <= foot.y; ++y) {
        int x = y <= knee.y ? between(hip, knee, y) : between(knee, foot, y);
        bool boot = y > foot.y - 3;
        block(canvas, x, y, 3, 1, boot ? boots : pants);
        if (boot && y == foot.y && toe != 0) canvas.set(toe > 0 ? x + 3 : x - 1, y, boots.mid);
    }
}

// A straight leg: the knee halfway down.
void leg(Canvas& canvas, Spot hip, Spot foot, int toe, bool far) {
    leg(canvas, hip, {(hip.x + foot.x) / 2, (hip.y + foot.y) / 2}, foot, toe, far);
}

bool striding(Pose pose) { return pose == Pose::StrideFirst || pose == Pose::StrideSecond; }
// Which way the arms swing: on the first stride the near (or left) arm comes forward and the
// other leg leads, on the second the other way round.
int swing(Pose pose) { return pose == Pose::StrideFirst ? 1 : pose == Pose::StrideSecond ? -1 : 0; }
// The body sinks a unit as the legs open on a stride and stands tall as they pass.
int headTop(Pose pose) { return striding(pose) ? 2 : 1; }

// Facing down or up: the legs side by side, the leading one swung up with its knee bent out
// and its sole showing, the arms swinging against them, the one swung back shorter as it goes
// behind him.
void frontOrBack(Canvas& canvas, Pose pose, bool back) {
    int top = headTop(pose);
    int hip = top + 22;
    int s = swing(pose);
    // On a stride the leading foot is well off the ground; passing, the other one comes through
    // a little lower.
    bool leftUp = s > 0 || pose == Pose::PassSecond, rightUp = s < 0 || pose == Pose::PassFirst;
    auto lift = [&](bool up) { return up ? (striding(pose) ? 4 : 1) : 0; };
    for (auto [x, up, outward] : {std::tuple{LEFT + 3, leftUp, -1}, {LEFT + 8, rightUp, 1}}) {
        int foot = FEET - lift(up);
        const bool swung = up && striding(pose);
        // The swung leg bends: its knee out to the side, the foot swinging in under him.
        leg(canvas, {x, hip}, {x + (swung ? outward : 0), hip + (swung ? 2 : 4)}, {x - (swung ? outward : 0), foot}, 0, false);
        if (swung) canvas.fillRect(x, foot, 3, 1, BELT);
    }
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
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? LEFT + 1 : LEFT + 11;
        int swung = side == 0 ? s : -s;
        // Swung back the arm rises out of sight behind him; swung forward the hand drops a unit.
        int shorter = swung > 0 ? 2 : swung < 0 ? -1 : 0;
        int out = swung < 0 ? (side == 0 ? -1 : 1) : 0;
        block(canvas, x, body + 2, 2, 6 - shorter, TUNIC);
        block(canvas, x + out, body + 8 - shorter, 2, 2, SKIN);
    }
    canvas.drawSprite(back ? HEAD_BACK : HEAD_FRONT, heroPalette(), LEFT, top);
}

// One arm in profile from the shoulder, its hand `reach` units ahead of (or behind) it.
void profileArm(Canvas& canvas, int body, int reach, const Ramp& sleeve) {
    const int shoulderX = LEFT + 6;
    int rise = reach == 0 ? 0 : 1;
    for (int y = body + 2; y < body + 8 - rise; ++y)
        block(canvas, shoulderX + (reach * (y - body - 2)) / (6 - rise), y, 2, 1, sleeve);
    block(canvas, shoulderX + reach, body + 8 - rise, 2, 2, SKIN);
}

// Facing right, in profile: the legs scissor wide on a stride, and as they pass one carries
// him while the other swings through with its knee bent; the arms swing against the legs.
void profile(Canvas& canvas, Pose pose) {
    int top = headTop(pose);
    int hip = top + 22;
    int s = swing(pose);
    const int mid = LEFT + 5;
    const Spot farHip{mid, hip}, nearHip{mid + 1, hip};
    const int reach = 4;
    if (striding(pose)) {
        // The leg on the arm's side trails, the other leads, heel down.
        bool nearLeads = s < 0;
        leg(canvas, farHip, {mid + (nearLeads ? -reach : reach), FEET}, 1, true);
        leg(canvas, nearHip, {mid + 1 + (nearLeads ? reach : -reach), FEET}, 1, false);
    } else if (pose == Pose::Stand) {
        leg(canvas, farHip, {mid, FEET}, 1, true);
        leg(canvas, nearHip, {mid + 1, FEET}, 1, false);
    } else {
        // Passing: the leg that trailed comes through, lifted, knee forward.
        bool nearSwings = pose == Pose::PassFirst;
        Spot knee{mid + 2, hip + 4}, lifted{mid - 1, FEET - 2};
        if (nearSwings) {
            leg(canvas, farHip, {mid + 1, FEET}, 1, true);
            leg(canvas, nearHip, knee, lifted, 1, false);
        } else {
            leg(canvas, farHip, {knee.x - 1, knee.y}, {lifted.x - 1, lifted.y}, 1, true);
            leg(canvas, nearHip, {mid + 1, FEET}, 1, false);
        }
    }
    int body = top + 11;
    const Ramp farSleeve{.light = TUNIC.dark, .mid = TUNIC.dark, .dark = TUNIC.dark};
    // The far arm only shows where it swings out ahead of the body.
    profileArm(canvas, body, -3 * s, farSleeve);
    // The cape streams out behind him.
    block(canvas, LEFT + 2, body + 1, 3, 10, CAPE);
    canvas.fillRect(LEFT + 1, body + 6, 1, 5, CAPE.dark);
    block(canvas, LEFT + 4, body + 1, 6, 10, TUNIC);
    canvas.fillRect(LEFT + 4, body + 7, 6, 1, BELT);
    canvas.set(LEFT + 9, body + 7, BUCKLE);
    canvas.fillRect(LEFT + 6, body, 3, 1, SKIN.mid);
    profileArm(canvas, body, 3 * s, Ramp{.light = TUNIC.light, .mid = TUNIC.dark, .dark = TUNIC.dark});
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
    pixel::finishForMap(canvas, false);
    return canvas;
}

}  // namespace

Canvas drawHeroWalkSheet() {
    pixel::SheetBuilder sheet(HERO_WIDTH, HERO_HEIGHT, HERO_COLUMNS, static_cast<int>(std::size(HERO_ROWS)));
    for (int row = 0; row < static_cast<int>(std::size(HERO_ROWS)); ++row)
        for (int column = 0; column < HERO_COLUMNS; ++column)
            sheet.place(column, row, *heroFrame(HERO_ROWS[row], POSES[column]).data());
    return Canvas(sheet.sheet());
}

}  // namespace assets::dungeon
