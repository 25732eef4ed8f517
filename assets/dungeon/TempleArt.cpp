#include <cstdlib>

#include "assets/dungeon/AreaArt.h"
#include "assets/dungeon/Stairwell.h"
#include "assets/dungeon/TileNoise.h"
#include "assets/pixel/Accents.h"

namespace assets::dungeon {

namespace {

// Warm sandstone: flags underfoot, dressed ashlar walls with carved rims, moss and gold leaf.
constexpr Argb SAND_LIGHT = 0xFFC8A878;
constexpr Argb SAND = 0xFFA88858;
constexpr Argb SAND_DARK = 0xFF786040;
constexpr Argb STONE_LIGHT = 0xFFD8C098;
constexpr Argb STONE = 0xFF98784C;
constexpr Argb STONE_DARK = 0xFF584028;
constexpr Argb LINE = 0xFF3A2818;
constexpr Argb BRIGHT = 0xFFECDCB8;
constexpr Argb MOSS = pixel::MOSS_GREEN;
constexpr Argb MOSS_DARK = 0xFF4A6A2A;
constexpr Argb GOLD = pixel::GOLD_LEAF;
constexpr Argb GOLD_DARK = 0xFFA88020;

// Where a course of blocks has its joints: two blocks a cell, every other course shifted.
bool blockJoint(int x, int shift) {
    return (((x - shift) % CELL) + CELL) % CELL % 17 == 0 && (((x - shift) % CELL) + CELL) % CELL != 34;
}

class TempleArt : public AreaArt {
public:
    Canvas floor(int) const override {
        Canvas canvas(CELL, CELL);
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) canvas.set(x, y, floorAt(x, y));
        return canvas;
    }

    Canvas wallDetail(int number) const override {
        Canvas canvas(CELL, CELL);
        if (number == 1) {
            // Moss creeping down from under the frieze.
            for (int y = 12; y < 30; ++y)
                for (int x = 5; x < 20; ++x) {
                    double reach = 18 - (y - 12) * 0.6 + speck_.smooth(x, y, 5) * 6 - 3;
                    if (y - 12 < reach - std::abs(x - 12) * 1.4) canvas.set(x, y, speck_.at(x, y) > 0.7 ? MOSS_DARK : MOSS);
                }
            canvas.set(9, 30, MOSS);
            canvas.set(14, 28, MOSS);
        } else if (number == 2) {
            // A sun carved into the stone and laid with gold leaf: a round boss, lit on its
            // upper left, and eight solid rays, each cut in with its shadow on the lower right
            // so the whole reads as worked into the wall, not as scattered specks.
            const int cx = 23, cy = 21;
            for (int y = cy - 7; y <= cy + 7; ++y)
                for (int x = cx - 7; x <= cx + 7; ++x) {
                    const int dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
                    const bool axis = dx == 0 || dy == 0, diagonal = std::abs(dx) == std::abs(dy);
                    const bool ray = d2 >= 16 && ((axis && d2 <= 42) || (diagonal && d2 <= 26));
                    if (d2 <= 10 || ray)
                        canvas.set(x, y, d2 <= 10 && dx + dy < -2 ? BRIGHT : (d2 <= 10 && dx + dy > 2) ? GOLD_DARK : GOLD);
                }
            // The cut: a shadow one unit down and right of every gilded unit, where stone shows.
            for (int y = cy + 7; y >= cy - 7; --y)
                for (int x = cx + 7; x >= cx - 7; --x)
                    if (canvas.get(x, y) == 0 && (canvas.get(x - 1, y - 1) >> 24) && canvas.get(x - 1, y - 1) != STONE_DARK)
                        canvas.set(x, y, STONE_DARK);
        } else {
            // An old crack with moss rooted in it.
            int x = 19;
            for (int y = 12; y < 34; ++y) {
                canvas.set(x, y, LINE);
                canvas.set(x + 1, y, STONE_DARK);
                if (speck_.at(y, 3) > 0.5) x += (y % 4 < 2) ? -1 : 1;
            }
            for (int y = 28; y < 34; ++y)
                for (int dx = -2; dx <= 2; ++dx)
                    if (speck_.at(dx + 40, y) > 0.35) canvas.set(x + dx, y, MOSS);
        }
        return canvas;
    }

    Canvas stairs() const override {
        Canvas canvas = Stairwell::draw({.rimLight = BRIGHT,
                                         .rim = STONE_LIGHT,
                                         .rimShade = STONE,
                                         .line = LINE,
                                         .steps = {SAND_LIGHT, SAND, SAND_DARK, STONE_DARK, LINE}});
        // Gold leaf studs on the rim's corners.
        const int l = Stairwell::LEFT + 1, t = Stairwell::TOP + 1;
        const int r = Stairwell::LEFT + Stairwell::WIDTH - 2, b = Stairwell::TOP + Stairwell::HEIGHT - 2;
        for (auto [x, y] : {std::pair{l, t}, std::pair{r, t}, std::pair{l, b}, std::pair{r, b}}) {
            canvas.set(x, y, GOLD);
            canvas.set(x + (x == l ? 1 : -1), y, GOLD_DARK);
        }
        return canvas;
    }

protected:
    WallTones wallTones() const override { return {.light = BRIGHT, .mid = STONE_LIGHT, .shade = STONE, .line = LINE}; }

    int rimWidth(Rim rim) const override { return rim == Rim::Front ? 5 : 3; }

    Argb rimAt(Rim rim, int depth, int along) const override {
        switch (rim) {
            case Rim::Front:
                // The slab's front edge: a lit arris, then a carved band with a gold-leaf line.
                if (depth == 5) return BRIGHT;
                if (depth == 3) return along % 6 < 3 ? GOLD : GOLD_DARK;
                return depth == 1 ? STONE_DARK : STONE;
            case Rim::Back:
            case Rim::Left: return depth == 1 ? BRIGHT : depth == 2 ? STONE_LIGHT : STONE;
            case Rim::Right: return depth == 1 ? STONE : depth == 2 ? STONE_LIGHT : STONE;
        }
        return STONE_LIGHT;
    }

    // Dressed blocks laid in two courses a cell, the joints of one course over the middle of the
    // other, the way ashlar is laid.
    Argb topAt(int x, int t) const override {
        int row = t % CELL;
        if (row == 0 || row == 17) return STONE;
        // The blocks' faces in the sand's mid-light, their lit edges a step above: the tops
        // frame the floor without outshining it.
        if (row == 1 || row == 18) return STONE_LIGHT;
        int shift = row < 17 ? 0 : 9;
        if (blockJoint(x, shift)) return STONE;
        if (blockJoint(x - 1, shift)) return STONE_LIGHT;
        double s = speck_.at(x, t);
        return s > 0.95 ? STONE_LIGHT : s < 0.05 ? SAND : SAND_LIGHT;
    }

    // Under the lip a carved frieze of chevrons, below it three courses of ashlar.
    Argb faceAt(int x, int y) const override {
        if (y == FACE_TOP) return STONE_DARK;
        if (y <= 10) return (x + y) % 4 == 0 || (x - y + 40) % 4 == 0 ? SAND_DARK : SAND;
        if (y == 11) return STONE_DARK;
        int course = (y - 12) / 8, row = (y - 12) % 8;
        if (row == 0) return SAND_DARK;
        int shift = course % 2 ? 9 : 0;
        if (blockJoint(x, shift)) return SAND_DARK;
        if (row == 1 || blockJoint(x - 1, shift)) return SAND;
        if (row == 7 || blockJoint(x + 1, shift)) return STONE_DARK;
        return speck_.at(x + 50, y) > 0.96 ? SAND_DARK : STONE;
    }

    // Moss grows where the wall meets the floor.
    void finishFace(Canvas& canvas, int) const override {
        for (int x = 0; x < CELL; ++x) {
            double growth = speck_.smooth(x, 0, 7);
            int height = growth > 0.7 ? 3 : growth > 0.55 ? 2 : growth > 0.45 ? 1 : 0;
            for (int h = 0; h < height; ++h) canvas.set(x, CELL - 2 - h, h == 0 ? MOSS_DARK : MOSS);
        }
    }

private:
    // Big flags in two rows, their joints staggered; worn smooth in places.
    Argb floorAt(int x, int y) const {
        int row = y < 17 ? 0 : 1, top = row ? 17 : 0;
        int jointA = row ? 10 : 0, jointB = row ? 27 : 20;
        if (y == top || x == jointA || x == jointB) return SAND_DARK;
        if (y == top + 1 || x == jointA + 1 || x == jointB + 1) return SAND_LIGHT;
        double s = speck_.at(x, y);
        if (s > 0.94) return SAND_LIGHT;
        if (s < 0.04) return SAND_DARK;
        if (speck_.smooth(x, y, 7) > 0.72 && (x + y) % 2 == 0) return SAND_LIGHT;
        return SAND;
    }

    TileNoise speck_{11};
};

}  // namespace

const AreaArt& templeArt() {
    static const TempleArt art;
    return art;
}

}  // namespace assets::dungeon
