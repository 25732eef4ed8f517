#include <cmath>

#include "assets/dungeon/AreaArt.h"
#include "assets/dungeon/Stairwell.h"
#include "assets/dungeon/TileNoise.h"
#include "assets/pixel/Accents.h"

namespace assets::dungeon {

namespace {

// Packed brown soil with pebbles, rough rock walls threaded with roots, amber crystals.
constexpr Argb SOIL_LIGHT = 0xFF8A6444;
constexpr Argb SOIL = 0xFF6A4A30;
constexpr Argb SOIL_DARK = 0xFF4A3020;
constexpr Argb ROCK_BRIGHT = 0xFFBC9C78;
constexpr Argb ROCK_LIGHT = 0xFFA08060;
constexpr Argb ROCK = 0xFF705038;
constexpr Argb ROCK_DARK = 0xFF402818;
// The bedded slabs on top are a cooler, greyer stone than the soil they stand in, so the
// walls read as rock from above and not as more ground.
constexpr Argb SLAB = 0xFFA89A88;
constexpr Argb LINE = 0xFF2A180C;
constexpr Argb ROOT = pixel::ROOTS;
constexpr Argb AMBER_LIGHT = 0xFFF8D070;
constexpr Argb AMBER = pixel::AMBER_CRYSTAL;
constexpr Argb AMBER_DARK = 0xFFA06818;

void setWrapped(Canvas& canvas, int x, int y, Argb ink) { canvas.set(((x % CELL) + CELL) % CELL, y, ink); }

// One amber crystal: a pointed prism, its left facet lit and its right in shade.
void crystal(Canvas& canvas, int x, int baseY, int height, int lean) {
    for (int i = 0; i < height; ++i) {
        int y = baseY - i, cx = x + lean * i / height;
        int half = i > height - 3 ? 0 : 1;
        for (int dx = -half; dx <= half + 1; ++dx) canvas.set(cx + dx, y, dx <= 0 ? AMBER_LIGHT : dx == 1 ? AMBER : AMBER_DARK);
    }
}

class EarthCaveArt : public AreaArt {
public:
    Canvas floor(int) const override {
        Canvas canvas(CELL, CELL);
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                double s = soil_.smooth(x, y, 7), grain = soil_.at(x, y);
                Argb ink = s > 0.62 && (x + y) % 2 ? SOIL_LIGHT : s < 0.3 && (x + y) % 2 ? SOIL_DARK : SOIL;
                if (grain > 0.97) ink = SOIL_LIGHT;
                if (grain < 0.025) ink = SOIL_DARK;
                canvas.set(x, y, ink);
            }
        // Pebbles pressed into the soil, each lit on its top left with a shadow under it.
        for (int i = 0; i < 9; ++i) {
            int px = static_cast<int>(soil_.at(i, 90) * CELL), py = 2 + static_cast<int>(soil_.at(i, 91) * 30);
            int w = 2 + (i % 2);
            for (int dx = 0; dx < w; ++dx) {
                setWrapped(canvas, px + dx, py, dx == 0 ? ROCK_BRIGHT : ROCK_LIGHT);
                setWrapped(canvas, px + dx, py + 1, dx == 0 ? ROCK_LIGHT : ROCK);
                setWrapped(canvas, px + dx + 1, py + 2, SOIL_DARK);
            }
        }
        return canvas;
    }

    Canvas wallDetail(int number) const override {
        Canvas canvas(CELL, CELL);
        if (number == 1) {
            // A cluster of amber crystals growing out of the rock.
            crystal(canvas, 13, 31, 11, -3);
            crystal(canvas, 17, 32, 15, 0);
            crystal(canvas, 22, 31, 9, 3);
            canvas.outline(1);
            canvas.set(17, 19, AMBER_LIGHT);
        } else {
            // Thick roots broken through the wall, winding down to the floor.
            for (int strand = 0; strand < 3; ++strand) {
                double phase = strand * 2.1;
                int startX = 9 + strand * 7;
                for (int y = FACE_TOP + 1; y < CELL - 1; ++y) {
                    int x = startX + static_cast<int>(std::lround(2.5 * std::sin(y / 3.5 + phase)));
                    canvas.set(x, y, ROOT);
                    canvas.set(x + 1, y, strand == 1 ? ROOT : ROCK_DARK);
                    if (y % 7 == strand) canvas.set(x - 1, y, ROOT);
                }
            }
            canvas.outline(LINE);
        }
        return canvas;
    }

    Canvas stairs() const override {
        Canvas canvas = Stairwell::draw({.rimLight = ROCK_LIGHT,
                                         .rim = ROCK,
                                         .rimShade = ROCK_DARK,
                                         .line = LINE,
                                         .steps = {SOIL_LIGHT, SOIL, SOIL_DARK, ROCK_DARK, LINE}});
        // Roots trail over the rim into the dark, and a crystal glints at the corner.
        for (int y = Stairwell::TOP; y < Stairwell::TOP + 12; ++y) canvas.set(Stairwell::LEFT + 6 + (y / 3) % 2, y, ROOT);
        for (int y = Stairwell::TOP; y < Stairwell::TOP + 8; ++y) canvas.set(Stairwell::LEFT + 20 - (y / 4) % 2, y, ROOT);
        crystal(canvas, Stairwell::LEFT + Stairwell::WIDTH - 4, Stairwell::TOP + Stairwell::HEIGHT - 2, 6, 1);
        return canvas;
    }

protected:
    WallTones wallTones() const override { return {.light = ROCK_BRIGHT, .mid = ROCK_LIGHT, .shade = ROCK, .line = LINE}; }

    int rimWidth(Rim rim) const override { return rim == Rim::Front ? 3 : 2; }

    Argb rimAt(Rim rim, int depth, int along) const override {
        // A broken edge: the rock's rim wanders a unit in and out.
        bool notch = rock_.at(along, 70 + static_cast<int>(rim)) > 0.75;
        switch (rim) {
            case Rim::Front: return depth == 3 ? (notch ? ROCK_LIGHT : ROCK_BRIGHT) : depth == 2 ? ROCK : ROCK_DARK;
            case Rim::Back:
            case Rim::Left: return depth == 1 && !notch ? ROCK_BRIGHT : SLAB;
            case Rim::Right: return depth == 1 ? ROCK : (notch ? ROCK_LIGHT : SLAB);
        }
        return SLAB;
    }

    // Flat slabs of bedded rock rather than cobbles: wide, low plates split by dark clefts,
    // each plate its own shade, lit along its upper edge, flecked with grit.
    Argb topAt(int x, int t) const override {
        auto c = rock_.cells(x, t * 2, 7);
        if (c.second - c.nearest < 0.7) return ROCK_DARK;
        if (c.second - c.nearest < 1.2) return ROCK;
        if (c.dy < -0.8) return ROCK_BRIGHT;
        const double grit = rock_.at(x, t + 40);
        if (grit > 0.95) return ROCK;
        switch (c.id % 3) {
            case 0: return SLAB;
            case 1: return (x + t) % 5 == 0 ? ROCK_BRIGHT : SLAB;
            default: return c.dy > 3.0 ? ROCK_LIGHT : SLAB;
        }
    }

    Argb faceAt(int x, int y) const override {
        // Broad lumps squashed into strata, seen from the side and in the top's shadow.
        auto c = rock_.cells(x, y * 2, 7);
        if (c.second - c.nearest < 1.4) return ROCK_DARK;
        if (c.dx + c.dy < -3) return ROCK_LIGHT;
        if (c.dx + c.dy > 4) return (x + y) % 2 ? ROCK_DARK : ROCK;
        return ROCK;
    }

    // Fine roots hang from under the lip; the clefts near the foot are choked with soil.
    void finishFace(Canvas& canvas, int) const override {
        const int roots[][2] = {{4, 9}, {15, 6}, {24, 12}, {31, 5}};
        for (const auto& root : roots)
            for (int i = 0; i < root[1]; ++i) canvas.set(root[0] + (i / 4) % 2, FACE_TOP + 1 + i, ROOT);
        for (int x = 0; x < CELL; ++x)
            if (rock_.at(x, 99) > 0.5) canvas.set(x, CELL - 2, SOIL_DARK);
    }

private:
    TileNoise soil_{23};
    TileNoise rock_{29};
};

}  // namespace

const AreaArt& earthCaveArt() {
    static const EarthCaveArt art;
    return art;
}

}  // namespace assets::dungeon
