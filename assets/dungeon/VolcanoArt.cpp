#include <cmath>

#include "assets/dungeon/AreaArt.h"
#include "assets/dungeon/TileNoise.h"
#include "assets/pixel/Accents.h"

namespace assets::dungeon {

namespace {

// Black basalt split by glowing cracks, obsidian ridges for walls, lava, embers and ash.
constexpr Argb BASALT = 0xFF3A3034;
constexpr Argb BASALT_DARK = 0xFF282024;
constexpr Argb BASALT_DEEP = 0xFF181014;
constexpr Argb SHEEN = 0xFF8A7888;
constexpr Argb OBSIDIAN_LIGHT = 0xFF584850;
constexpr Argb OBSIDIAN = 0xFF382830;
constexpr Argb OBSIDIAN_DARK = 0xFF201418;
constexpr Argb LINE = 0xFF100808;
constexpr Argb LAVA_DARK = 0xFFA03818;
constexpr Argb LAVA = pixel::LAVA;
constexpr Argb EMBER = pixel::EMBER;
constexpr Argb ASH = pixel::ASH;
constexpr Argb ASH_DARK = 0xFF605058;

const TileNoise NOISE{83};

class VolcanoArt : public AreaArt {
public:
    Canvas floor(int variant) const override {
        Canvas canvas = basalt(0);
        if (variant == 1) {
            // A pool of lava, crusted dark at its rim, white-hot in its heart.
            canvas.fillEllipse(7, 10, 22, 15, BASALT_DEEP);
            canvas.fillEllipse(8, 11, 20, 13, LAVA_DARK);
            canvas.fillEllipse(9, 12, 17, 10, LAVA);
            canvas.fillEllipse(13, 14, 8, 5, EMBER);
            canvas.set(22, 15, BASALT_DARK);
            canvas.set(23, 15, BASALT_DARK);
            canvas.set(11, 19, LAVA_DARK);
        } else if (variant == 2) {
            // A drift of ash, lit on its upper left.
            canvas.fillEllipse(6, 14, 24, 13, ASH_DARK);
            canvas.fillEllipse(7, 13, 20, 11, ASH);
            canvas.dither(18, 20, 9, 4, ASH_DARK);
            canvas.set(12, 15, SHEEN);
        } else if (variant == 3) {
            // A wide fissure glowing from below.
            for (int y = 2; y < CELL - 2; ++y) {
                int x = 17 + static_cast<int>(std::lround(4 * std::sin(y / 4.0)));
                canvas.fillRect(x - 2, y, 5, 1, LAVA_DARK);
                canvas.fillRect(x - 1, y, 3, 1, LAVA);
                canvas.set(x, y, EMBER);
                canvas.set(x - 3, y, BASALT_DEEP);
            }
        }
        return canvas;
    }

    // The same plates, the heat under them glowing through other cracks: one piece repeated
    // over a floor would show its glow on a grid.
    Canvas plainFloor(int drawing) const override { return basalt(drawing); }

    Canvas wallDetail(int number) const override {
        Canvas canvas(CELL, CELL);
        if (number == 1) {
            // Lava welling from a crack and running down the face.
            for (int y = 12; y < CELL - 1; ++y) {
                int x = 15 + (y > 20 ? 1 : 0) + (y > 27 ? 1 : 0);
                canvas.fillRect(x - 1, y, 3, 1, LAVA);
                canvas.set(x, y, y % 4 ? EMBER : LAVA);
            }
            canvas.fillRect(12, 11, 8, 2, LAVA_DARK);
            canvas.fillRect(13, CELL - 2, 7, 1, LAVA);
        } else if (number == 2) {
            // Veins of heat spreading through the stone.
            for (int y = FACE_TOP + 1; y < CELL - 1; ++y)
                for (int x = 2; x < CELL - 2; ++x) {
                    auto c = NOISE.cells(x * 2, y * 2 + 9, 7);
                    if (c.second - c.nearest < 0.9 && NOISE.smooth(x, y, 7) > 0.45)
                        canvas.set(x, y, NOISE.at(x, y) > 0.5 ? EMBER : LAVA);
                }
        } else {
            // Ash settled on the ledges and streaking down.
            for (int x = 4; x < 31; ++x) {
                int length = static_cast<int>(NOISE.smooth(x, 40, 5) * 12);
                for (int i = 0; i < length; ++i) canvas.set(x, FACE_TOP + 1 + i, i < 2 ? ASH : ASH_DARK);
            }
        }
        return canvas;
    }

    Canvas stairs() const override {
        // Not a built stairwell but a shaft broken into the rock: a ragged mouth, rough basalt
        // steps going down and away, and far below the glow of molten rock lighting the far
        // wall. Only the steps' lips catch that light, so it never reads as a grate.
        Canvas canvas(CELL, CELL);
        const double cx = 17.5, cy = 20.5, rx = 14, ry = 11.5;
        auto inside = [&](int x, int y, double grow) {
            const double jag = 0.9 * (NOISE.at(x * 3, y * 3 + 50) - 0.5);
            const double u = (x + 0.5 - cx) / (rx + grow), v = (y + 0.5 - cy) / (ry + grow);
            return u * u + v * v < 1.0 + jag * 0.25;
        };
        // The rocky lip around the mouth, lit on the top left.
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                if (!inside(x, y, 2.5) || inside(x, y, 0)) continue;
                const bool lit = x + 0.5 < cx - 2 || y + 0.5 < cy - 4;
                canvas.set(x, y, lit ? ((x + y) % 3 ? OBSIDIAN_LIGHT : SHEEN) : OBSIDIAN);
            }
        // The shaft: the far wall, glowing where the lava below lights it.
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                if (!inside(x, y, 0)) continue;
                const double depth = (y + 0.5 - (cy - ry)) / (2 * ry);  // 0 far edge, 1 near edge
                Argb ink = BASALT_DEEP;
                if (depth < 0.24)
                    ink = OBSIDIAN_DARK;
                else if (depth < 0.36)
                    ink = LAVA_DARK;
                canvas.set(x, y, ink);
            }
        // Molten rock at the bottom, seen past the last step.
        canvas.fillEllipse(11, 15, 13, 4, LAVA_DARK);
        canvas.fillEllipse(13, 16, 9, 2, LAVA);
        canvas.set(16, 16, EMBER);
        canvas.set(19, 17, EMBER);
        // Three rough steps from the near edge down toward the glow, each narrower and darker.
        const int treads[][3] = {{27, 8, 27}, {23, 10, 25}, {19, 12, 23}};  // y, left, right
        const Argb tops[] = {BASALT, BASALT_DARK, BASALT_DARK};
        const Argb lips[] = {ASH_DARK, OBSIDIAN_LIGHT, LAVA_DARK};
        for (int i = 0; i < 3; ++i) {
            const int y = treads[i][0], left = treads[i][1], right = treads[i][2];
            for (int x = left; x <= right; ++x) {
                if (!inside(x, y, 0)) continue;
                canvas.set(x, y, (x * 7 + i * 3) % 5 == 0 ? BASALT_DARK : lips[i]);  // a worn lip, the deepest lit from below
                canvas.set(x, y + 1, tops[i]);
                canvas.set(x, y + 2, tops[i]);
                if (i < 2) canvas.set(x, y + 3, BASALT_DEEP);  // the riser down to the next
            }
        }
        canvas.outline(LINE);
        return canvas;
    }

protected:
    WallTones wallTones() const override { return {.light = SHEEN, .mid = OBSIDIAN_LIGHT, .shade = OBSIDIAN, .line = LINE}; }

    Argb rimAt(Rim rim, int depth, int along) const override {
        if (rim == Rim::Front)
            return depth == 4 ? SHEEN : depth == 1 ? OBSIDIAN_DARK : (along % 9 == 4 && depth == 2) ? LAVA_DARK : OBSIDIAN;
        return AreaArt::rimAt(rim, depth, along);
    }

    // Shards of volcanic glass, each cut into four facets like a low pyramid: the facets toward
    // the light shine, the crest glints, the others fall into shadow.
    Argb topAt(int x, int t) const override {
        auto c = NOISE.cells(x, t, 7);
        if (c.second - c.nearest < 1.0) return OBSIDIAN_DARK;
        if (std::abs(c.dx) < 0.8 && std::abs(c.dy) < 0.8) return SHEEN;
        bool sideways = std::abs(c.dx) > std::abs(c.dy);
        if (sideways) return c.dx < 0 ? OBSIDIAN_LIGHT : OBSIDIAN;
        return c.dy < 0 ? (std::abs(c.dx) < 1.5 ? SHEEN : OBSIDIAN_LIGHT) : OBSIDIAN;
    }

    // Columns of obsidian, lit on their left; heat glows in the joints near the foot.
    Argb faceAt(int x, int y) const override {
        int column = x / 5, lx = x % 5;
        int joint = (column * 7) % 9 + 12;
        if (y == FACE_TOP) return LINE;
        if (y == joint || (column % 2 && y == joint + 10)) return lx == 2 && y > 24 ? LAVA : OBSIDIAN_DARK;
        if (lx == 0) return OBSIDIAN_LIGHT;
        if (lx == 4) return OBSIDIAN_DARK;
        if (lx == 1 && (y + column) % 6 == 0) return SHEEN;
        return OBSIDIAN;
    }

    void finishFace(Canvas& canvas, int) const override {
        for (int x = 0; x < CELL; ++x) canvas.set(x, CELL - 2, NOISE.at(x, 5) > 0.55 ? LAVA_DARK : OBSIDIAN_DARK);
    }

private:
    Canvas basalt(int drawing) const {
        Canvas canvas(CELL, CELL);
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) canvas.set(x, y, basaltAt(x, y, drawing));
        return canvas;
    }

    // Plates of basalt with cracks between them; where the heat is near the cracks glow.
    Argb basaltAt(int x, int y, int drawing) const {
        auto c = NOISE.cells(x, y, 7);
        double gap = c.second - c.nearest;
        if (gap < 1.0) {
            double heat = NOISE.smoothWithin(x, y, 5, drawing);
            if (heat > 0.76) return gap < 0.45 ? EMBER : LAVA;
            if (heat > 0.68) return LAVA_DARK;
            return BASALT_DEEP;
        }
        if (c.dx + c.dy < -3) return BASALT;
        return (c.id % 3 == 0 && (x + y) % 2) ? BASALT : BASALT_DARK;
    }
};

}  // namespace

const AreaArt& volcanoArt() {
    static const VolcanoArt art;
    return art;
}

}  // namespace assets::dungeon
