#include <cmath>
#include <cstdlib>

#include "assets/dungeon/AreaArt.h"
#include "assets/dungeon/Stairwell.h"
#include "assets/dungeon/TileNoise.h"
#include "assets/pixel/Accents.h"

namespace assets::dungeon {

namespace {

// Grey cracked tiles, walls of brick with bones stacked in them, candles and rust.
constexpr Argb TILE_LIGHT = 0xFF8A8A90;
constexpr Argb TILE = 0xFF6A6A72;
constexpr Argb TILE_DARK = 0xFF484850;
constexpr Argb BRICK_BRIGHT = 0xFFC8C4B8;
constexpr Argb BRICK_LIGHT = 0xFFB0ACA0;
constexpr Argb BRICK = 0xFF787468;
constexpr Argb BRICK_DARK = 0xFF403C38;
constexpr Argb LINE = 0xFF28262A;
constexpr Argb BONE = pixel::BONE;
constexpr Argb CANDLE = pixel::CANDLE;
constexpr Argb FLAME = 0xFFFFF0B0;
constexpr Argb RUST = pixel::RUST;

const TileNoise NOISE{61};

// A lit candle: wax, a flame with a bright heart, and a soft halo of light around it.
void candle(Canvas& canvas, int x, int baseY, int height) {
    canvas.fillRect(x, baseY - height, 2, height, BONE);
    canvas.set(x + 1, baseY - height + 1, BRICK_LIGHT);
    canvas.fillRect(x - 1, baseY, 4, 1, BRICK_DARK);
    canvas.set(x, baseY - height - 1, CANDLE);
    canvas.set(x + 1, baseY - height - 1, CANDLE);
    canvas.set(x, baseY - height - 2, FLAME);
    canvas.set(x + 1, baseY - height - 3, CANDLE);
    for (int dy = -6; dy <= 2; ++dy)
        for (int dx = -4; dx <= 5; ++dx) {
            int px = x + dx, py = baseY - height - 2 + dy;
            double d = std::hypot(dx - 0.5, dy);
            if (d < 5 && canvas.clear(px, py))
                canvas.set(px, py, pixel::withAlpha(CANDLE, static_cast<std::uint32_t>(70 - d * 12)));
        }
}

void skull(Canvas& canvas, int x, int y) {
    canvas.fillEllipse(x, y, 8, 7, BONE);
    canvas.fillRect(x + 2, y + 6, 4, 2, BONE);
    canvas.fillRect(x + 1, y + 3, 2, 2, LINE);
    canvas.fillRect(x + 5, y + 3, 2, 2, LINE);
    canvas.set(x + 4, y + 5, BRICK_DARK);
    canvas.set(x + 3, y + 7, BRICK);
    canvas.set(x + 5, y + 7, BRICK);
    canvas.set(x + 6, y + 1, BRICK_LIGHT);
}

void bone(Canvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.line(x0, y0, x1, y1, BONE);
    for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
        canvas.set(x - 1, y, BONE);
        canvas.set(x, y - 1, BONE);
        canvas.set(x + 1, y + 1, BRICK_LIGHT);
    }
}

class CatacombArt : public AreaArt {
public:
    Canvas floor(int variant) const override {
        Canvas canvas(CELL, CELL);
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) canvas.set(x, y, tileAt(x, y));
        if (variant == 1) {
            bone(canvas, 6, 20, 16, 24);
            bone(canvas, 19, 9, 24, 17);
            bone(canvas, 22, 26, 29, 25);
            canvas.outline(LINE);
        } else if (variant == 2) {
            skull(canvas, 13, 13);
            bone(canvas, 8, 26, 15, 23);
            canvas.outline(LINE);
        } else if (variant == 3) {
            // Tiles broken through to the dark, rust bled into the grout around them.
            for (int y = 9; y < 26; ++y)
                for (int x = 10; x < 27; ++x) {
                    double d = std::hypot((x - 18) / 1.2, y - 17);
                    if (d < 5 + NOISE.at(x, y) * 2)
                        canvas.set(x, y, d < 4 ? LINE : TILE_DARK);
                    else if (d < 9 && NOISE.at(x + 5, y) > 0.6)
                        canvas.set(x, y, RUST);
                }
        }
        return canvas;
    }

    Canvas wallDetail(int number) const override {
        Canvas canvas(CELL, CELL);
        switch (number) {
            case 1:  // a skull resting in a niche
                canvas.fillRect(11, 14, 13, 13, LINE);
                canvas.fillEllipse(11, 10, 13, 9, LINE);
                canvas.fillRect(10, 27, 15, 1, BRICK_BRIGHT);
                skull(canvas, 14, 17);
                break;
            case 2:  // a candle on a bracket
                canvas.fillRect(12, 24, 11, 2, BRICK_DARK);
                canvas.fillRect(12, 24, 11, 1, BRICK_LIGHT);
                candle(canvas, 16, 23, 6);
                break;
            case 3:  // crossed bones pinned to the brick
                bone(canvas, 10, 13, 24, 29);
                bone(canvas, 24, 13, 10, 29);
                break;
            case 4: {  // a rusted shackle: bolted to the brick, a chain of links, an open cuff
                // The bolt plate and its rivet, rust bleeding down the brick beneath it.
                canvas.fillRect(15, 10, 5, 4, TILE_DARK);
                canvas.fillRect(15, 10, 5, 1, TILE_LIGHT);
                canvas.set(17, 11, TILE_LIGHT);
                for (int y = 14; y < 19; ++y) canvas.set(19, y, RUST);
                // Links, alternately seen edge on and face on.
                for (int i = 0; i < 4; ++i) {
                    const int y = 14 + i * 3;
                    if (i % 2 == 0) {
                        canvas.strokeRect(16, y, 3, 4, TILE);
                        canvas.set(16, y, TILE_LIGHT);
                    } else {
                        canvas.fillRect(17, y, 1, 4, TILE_LIGHT);
                    }
                }
                // The cuff: a thick open ring, lit on its top left, rust on its lower side.
                canvas.fillEllipse(12, 25, 12, 8, TILE);
                canvas.fillEllipse(14, 27, 8, 4, 0);
                canvas.fillRect(17, 25, 2, 3, 0);  // its hinge gap at the top, where the chain holds
                canvas.set(17, 26, TILE_LIGHT);
                for (int x = 13; x < 17; ++x) canvas.set(x, 26, TILE_LIGHT);
                for (int x = 14; x < 22; x += 2) canvas.set(x, 31, RUST);
                canvas.set(22, 29, RUST);
                canvas.outline(LINE);
                break;
            }
            case 5:  // a crack through the courses
                for (int y = FACE_TOP + 2, x = 14; y < CELL - 1; ++y) {
                    canvas.set(x, y, LINE);
                    if (NOISE.at(y, 7) > 0.55)
                        canvas.set(++x, y, LINE);
                    else if (NOISE.at(y, 8) > 0.7)
                        canvas.set(--x, y, LINE);
                }
                break;
            default:  // cobwebs in the corner under the lip
                for (int i = 0; i < 12; ++i) {
                    canvas.set(i, FACE_TOP + 1 + i / 2, TILE_LIGHT);
                    canvas.set(i / 2, FACE_TOP + 1 + i, TILE_LIGHT);
                    canvas.set(i, FACE_TOP + 1 + i, TILE_LIGHT);
                }
                for (int i = 2; i < 10; i += 3) canvas.line(i, FACE_TOP + 1 + i, i + i / 2 + 1, FACE_TOP + 1 + i / 2, TILE_LIGHT);
                break;
        }
        return canvas;
    }

    Canvas stairs() const override {
        Canvas canvas = Stairwell::draw({.rimLight = BRICK_LIGHT,
                                         .rim = BRICK,
                                         .rimShade = BRICK_DARK,
                                         .line = LINE,
                                         .steps = {TILE_LIGHT, TILE, TILE_DARK, BRICK_DARK, LINE}});
        candle(canvas, Stairwell::LEFT, Stairwell::TOP + 4, 5);
        candle(canvas, Stairwell::LEFT + Stairwell::WIDTH - 2, Stairwell::TOP + 4, 4);
        return canvas;
    }

protected:
    WallTones wallTones() const override { return {.light = BRICK_BRIGHT, .mid = BRICK_LIGHT, .shade = BRICK, .line = LINE}; }

    // Brick laid flat on the top, here and there the round end of a bone set among it.
    Argb topAt(int x, int t) const override {
        int row = t % 7, course = t % CELL / 7;
        int joint = (x + course * 5) % 9;
        if (row == 0 || joint == 0) return BRICK;
        double n = NOISE.at(x / 3 + course * 11, course);
        if (n > 0.86 && row >= 2 && row <= 4 && joint >= 3 && joint <= 6) return row == 2 ? BRICK_BRIGHT : BONE;
        if (row == 1 || joint == 1) return BRICK_BRIGHT;
        return BRICK_LIGHT;
    }

    // Courses of brick, and through the middle a band of bones stacked end-on.
    Argb faceAt(int x, int y) const override {
        if (y == FACE_TOP) return BRICK_DARK;
        if (y >= 17 && y <= 23) {
            int knob = x % 5, row = y - 17;
            if (row == 0 || row == 6) return BRICK_DARK;
            bool end = (knob >= 1 && knob <= 3) && row >= 1 && row <= 5 && !(row == 1 && knob != 2) && !(row == 5 && knob != 2);
            if (!end) return knob == 0 || knob == 4 ? LINE : BRICK_DARK;
            return knob == 1 || row <= 2 ? BONE : BRICK_LIGHT;
        }
        int row = (y - FACE_TOP - 1) % 5, course = (y - FACE_TOP - 1) / 5;
        int joint = (x + course * 4) % 8;
        if (row == 4 || joint == 0) return BRICK_DARK;
        if (row == 0 || joint == 1) return BRICK_LIGHT;
        return NOISE.at(x, y) > 0.93 ? TILE : BRICK;
    }

private:
    // Four square tiles a cell; some cracked corner to corner, some stained.
    Argb tileAt(int x, int y) const {
        int tx = x < 17 ? 0 : 1, ty = y < 17 ? 0 : 1;
        int lx = x - tx * 17, ly = y - ty * 17;
        if (lx == 0 || ly == 0) return TILE_DARK;
        if (lx == 1 || ly == 1) return TILE_LIGHT;
        int which = ty * 2 + tx;
        if (which == 1 && std::abs(lx - ly) <= 0 && lx > 3) return TILE_DARK;
        if (which == 2 && lx + ly == 14 && lx > 2 && lx < 12) return TILE_DARK;
        if (which == 2 && lx + ly == 15 && lx > 2 && lx < 12) return TILE_LIGHT;
        double s = NOISE.smooth(x, y, 7);
        if (s > 0.68 && (x + y) % 2) return TILE_DARK;
        return NOISE.at(x, y) > 0.95 ? TILE_LIGHT : TILE;
    }
};

}  // namespace

const AreaArt& catacombArt() {
    static const CatacombArt art;
    return art;
}

}  // namespace assets::dungeon
