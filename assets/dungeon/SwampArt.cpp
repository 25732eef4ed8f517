#include <cmath>

#include "assets/dungeon/AreaArt.h"
#include "assets/dungeon/DungeonPictures.h"
#include "assets/dungeon/Stairwell.h"
#include "assets/dungeon/TileNoise.h"
#include "assets/pixel/Accents.h"

namespace assets::dungeon {

namespace {

// Mud and reed grass underfoot, mossy stone walls streaked with algae, bog water and lilies.
constexpr Argb REED_BRIGHT = 0xFF7A8A48;
constexpr Argb GRASS = 0xFF5A6A3A;
constexpr Argb MUD = 0xFF3A4A28;
constexpr Argb MUD_DARK = 0xFF2A3020;
constexpr Argb STONE_BRIGHT = 0xFF8A9A6A;
constexpr Argb STONE_LIGHT = 0xFF6A7A5A;
constexpr Argb STONE = 0xFF4A5A3A;
constexpr Argb STONE_DARK = 0xFF283020;
constexpr Argb LINE = 0xFF181C14;
constexpr Argb WATER_LIGHT = 0xFF5A8A80;
constexpr Argb WATER = pixel::BOG_WATER;
constexpr Argb WATER_DARK = 0xFF2A4A4A;
constexpr Argb LILY = pixel::LILY;

const TileNoise NOISE{41};

// One blade of reed grass from its root upwards, leaning a little.
void blade(Canvas& canvas, int x, int rootY, int height, int lean) {
    for (int i = 0; i < height; ++i) {
        int bx = x + (lean * i) / std::max(1, height);
        canvas.set(bx, rootY - i, i == 0 ? MUD_DARK : i >= height - 2 ? REED_BRIGHT : GRASS);
    }
}

// A tuft of blades spread over a span, rooted along one row.
void tuft(Canvas& canvas, int x0, int x1, int rootY, int tallest, int seed) {
    for (int x = x0; x <= x1; ++x) {
        double n = NOISE.at(x * 3 + seed, seed);
        if (n < 0.2) continue;
        blade(canvas, x, rootY + (n > 0.8 ? 1 : 0), 2 + static_cast<int>(n * (tallest - 2)), n > 0.6 ? 1 : n < 0.45 ? -1 : 0);
    }
}

// A clump in a corner next to a wall diagonally beyond it, tallest at the corner.
void cornerClump(Canvas& canvas, int cornerX, int direction, int rootY) {
    for (int i = 0; i < 6; ++i) {
        int x = cornerX + direction * i;
        blade(canvas, x, rootY - (i % 2), 7 - i, -direction * (i % 3 == 0 ? 1 : 0));
        if (i < 3) blade(canvas, x, rootY + 1, 3, 0);
    }
}

// A tuft along a column, for grass against a wall at the side: blades lean away from the wall.
void sideTuft(Canvas& canvas, int edgeX, int direction, int y0, int y1, int seed) {
    for (int y = y0; y <= y1; y += 2) {
        double n = NOISE.at(seed, y * 5);
        int length = 2 + static_cast<int>(n * 5);
        for (int i = 0; i < length; ++i)
            canvas.set(edgeX + direction * i, y - i / 2, i == 0 ? MUD_DARK : i >= length - 1 ? REED_BRIGHT : GRASS);
    }
}

void puddle(Canvas& canvas, int x, int y, int w, int h) {
    canvas.fillEllipse(x - 1, y - 1, w + 2, h + 2, MUD_DARK);
    canvas.fillEllipse(x, y, w, h, WATER);
    canvas.fillEllipse(x + 1, y + h / 2, w - 2, h - h / 2, WATER_DARK);
    canvas.fillRect(x + w / 4, y + 2, w / 3, 1, WATER_LIGHT);
    canvas.fillRect(x + w / 2, y + 4, 2, 1, WATER_LIGHT);
}

void lilyPad(Canvas& canvas, int x, int y, bool flower) {
    canvas.fillEllipse(x, y, 7, 5, GRASS);
    canvas.fillRect(x, y + 1, 7, 1, REED_BRIGHT);
    canvas.set(x + 3, y + 2, WATER);
    canvas.set(x + 4, y + 2, WATER);
    if (flower) {
        canvas.set(x + 2, y, LILY);
        canvas.set(x + 3, y - 1, LILY);
        canvas.set(x + 4, y, LILY);
        canvas.set(x + 3, y, STONE_BRIGHT);
    }
}

class SwampArt : public AreaArt {
public:
    Canvas floor(int variant) const override {
        Canvas canvas(CELL, CELL);
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) {
                double wet = NOISE.smooth(x, y, 7), grain = NOISE.at(x + 3, y + 8);
                // Mostly the dark wet mud, so the mossy stone of the walls stands well above it.
                Argb ink = wet < 0.5 ? MUD_DARK : wet < 0.56 && (x + y) % 2 ? MUD_DARK : MUD;
                if (grain > 0.96) ink = GRASS;
                canvas.set(x, y, ink);
            }
        tuft(canvas, 3, 7, 12, 5, 1);
        tuft(canvas, 21, 25, 28, 5, 2);
        if (variant == 1) {
            puddle(canvas, 8, 14, 18, 10);
        } else if (variant == 2) {
            puddle(canvas, 5, 11, 24, 14);
            lilyPad(canvas, 9, 15, true);
            lilyPad(canvas, 18, 19, false);
        } else if (variant == 3) {
            // A clump of tall reeds with their brown heads.
            for (int i = 0; i < 7; ++i) {
                int x = 12 + i * 2, h = 12 + static_cast<int>(NOISE.at(i, 60) * 9);
                blade(canvas, x, 29, h, i % 3 - 1);
                if (i % 2 == 0) canvas.fillRect(x + (i % 3 - 1), 29 - h, 1, 3, MUD_DARK);
            }
        }
        return canvas;
    }

    Canvas wallDetail(int number) const override {
        Canvas canvas(CELL, CELL);
        switch (number) {
            case 1:  // a curtain of algae down the stones
                for (int x = 6; x < 28; ++x) {
                    int length = 6 + static_cast<int>(NOISE.smooth(x, 5, 5) * 16);
                    for (int y = FACE_TOP + 1; y < FACE_TOP + 1 + length; ++y)
                        canvas.set(x, y, (x + y) % 5 == 0 ? STONE_LIGHT : y > FACE_TOP + length - 2 ? REED_BRIGHT : GRASS);
                }
                break;
            case 2:  // a vine hanging from the lip with a lily in flower
                for (int y = FACE_TOP + 1; y < 30; ++y) {
                    int x = 17 + static_cast<int>(std::lround(2 * std::sin(y / 3.0)));
                    canvas.set(x, y, GRASS);
                    if (y % 4 == 0) canvas.set(x + 1, y, REED_BRIGHT);
                    if (y % 4 == 2) canvas.set(x - 1, y, REED_BRIGHT);
                }
                canvas.fillRect(15, 29, 5, 2, LILY);
                canvas.set(17, 28, LILY);
                canvas.set(17, 29, STONE_BRIGHT);
                break;
            case 3:  // water seeping from a crack: a wet stain spreading down, trickles, a pool
                // The crack, and the stone darkened where the water runs, widest at the foot.
                for (int y = 12; y < 31; ++y) {
                    const int half = 1 + (y - 12) / 5;
                    const int centre = 18 + static_cast<int>(std::lround(std::sin(y / 4.0)));
                    for (int x = centre - half; x <= centre + half; ++x)
                        if (y < 16 || (x + y) % 2 == 0 || std::abs(x - centre) < half) canvas.set(x, y, STONE_DARK);
                    if (y < 20) canvas.set(centre, y, LINE);
                }
                // Two trickles catching the light, and a drop about to fall.
                for (int y = 15; y < 31; ++y) {
                    const int centre = 18 + static_cast<int>(std::lround(std::sin(y / 4.0)));
                    if (y % 4 != 0) canvas.set(centre - 1, y, WATER_LIGHT);
                    if (y > 21 && y % 3 != 1) canvas.set(centre + 2, y, WATER);
                }
                canvas.set(21, 32, WATER_LIGHT);
                // The pool at the foot: dark water, a rim of light on its near edge, moss beside it.
                canvas.fillEllipse(12, 30, 14, 5, WATER_DARK);
                canvas.fillEllipse(13, 31, 12, 3, WATER);
                canvas.fillRect(15, 31, 4, 1, WATER_LIGHT);
                canvas.fillRect(10, 32, 3, 2, GRASS);
                canvas.fillRect(25, 31, 3, 2, REED_BRIGHT);
                break;
            default:  // shelf fungus in a row up the stone
                for (int i = 0; i < 3; ++i) {
                    int x = 9 + i * 7, y = 26 - i * 6;
                    canvas.fillEllipse(x, y, 8, 4, LILY);
                    canvas.fillRect(x + 1, y + 2, 6, 1, STONE_BRIGHT);
                    canvas.fillRect(x + 1, y + 3, 6, 1, STONE);
                }
                canvas.outline(STONE_DARK);
                break;
        }
        return canvas;
    }

    Canvas stairs() const override {
        Canvas canvas = Stairwell::draw({.rimLight = STONE_BRIGHT,
                                         .rim = STONE_LIGHT,
                                         .rimShade = STONE,
                                         .line = LINE,
                                         .steps = {STONE_LIGHT, STONE, STONE_DARK, WATER_DARK, LINE}});
        // Moss draped over the rim and reeds at its corner.
        for (int x = Stairwell::LEFT + 2; x < Stairwell::LEFT + 14; ++x)
            if (NOISE.at(x, 80) > 0.4) canvas.set(x, Stairwell::TOP + 3 + (NOISE.at(x, 81) > 0.6 ? 1 : 0), GRASS);
        tuft(canvas, Stairwell::LEFT + Stairwell::WIDTH - 4, Stairwell::LEFT + Stairwell::WIDTH,
             Stairwell::TOP + Stairwell::HEIGHT, 7, 9);
        return canvas;
    }

    Canvas grassEdge(GrassEdge edge) const {
        Canvas canvas(CELL, CELL);
        // A wall below covers this cell's lower half with its top, so that grass stands just
        // above where the top begins; a wall above ends at this cell's top edge.
        constexpr int BEHIND_WALL_BELOW = 19;
        switch (edge) {
            case GrassEdge::Bottom: tuft(canvas, 0, CELL - 1, BEHIND_WALL_BELOW, 8, 11); break;
            case GrassEdge::Top: tuft(canvas, 0, CELL - 1, 5, 6, 12); break;
            case GrassEdge::Right: sideTuft(canvas, CELL - 1, -1, 4, CELL - 1, 13); break;
            case GrassEdge::Left: sideTuft(canvas, 0, 1, 4, CELL - 1, 14); break;
            case GrassEdge::BottomRight: cornerClump(canvas, CELL - 1, -1, BEHIND_WALL_BELOW); break;
            case GrassEdge::TopRight: cornerClump(canvas, CELL - 1, -1, 6); break;
            case GrassEdge::BottomLeft: cornerClump(canvas, 0, 1, BEHIND_WALL_BELOW); break;
            case GrassEdge::TopLeft: cornerClump(canvas, 0, 1, 6); break;
        }
        return canvas;
    }

protected:
    WallTones wallTones() const override { return {.light = STONE_BRIGHT, .mid = STONE_LIGHT, .shade = STONE, .line = LINE}; }

    Argb rimAt(Rim rim, int depth, int along) const override {
        if (rim == Rim::Front)
            return depth == 4 ? STONE_BRIGHT : depth == 1 ? STONE_DARK : (along + depth) % 7 == 0 ? GRASS : STONE;
        return AreaArt::rimAt(rim, depth, along);
    }

    // Round stones, moss spreading over them from the damp.
    // Round stones lit from the top left with moss in sparse cushions: kept light, so the walls
    // read clearly above the dark mud.
    Argb topAt(int x, int t) const override {
        if (NOISE.smooth(x + 9, t, 7) > 0.68) return (x * 3 + t) % 5 == 0 ? GRASS : REED_BRIGHT;
        auto c = NOISE.cells(x, t, 7);
        if (c.second - c.nearest < 1.2) return STONE;
        return c.dx + c.dy < -1.5 ? STONE_BRIGHT : STONE_LIGHT;
    }

    Argb faceAt(int x, int y) const override {
        // Uneven courses of stone, wet and dark toward the foot.
        int course = (y - FACE_TOP) / 7, row = (y - FACE_TOP) % 7;
        int shift = course * 13 % CELL, joint = ((x + shift) % CELL) % 12;
        if (row == 0 || joint == 0) return STONE_DARK;
        if (row == 1 || joint == 1) return STONE_LIGHT;
        if (y > 29 && (x + y) % 2) return WATER_DARK;
        return STONE;
    }

    // Algae runs down from the lip in streaks of its own length.
    void finishFace(Canvas& canvas, int) const override {
        for (int x = 0; x < CELL; ++x) {
            int length = static_cast<int>(NOISE.smooth(x, 30, 5) * 9) - 2;
            for (int i = 0; i < length; ++i) canvas.set(x, FACE_TOP + 1 + i, i == length - 1 ? REED_BRIGHT : GRASS);
        }
    }
};

const SwampArt& swamp() {
    static const SwampArt art;
    return art;
}

}  // namespace

const AreaArt& swampArt() { return swamp(); }

Canvas drawGrassEdge(GrassEdge edge) { return swamp().grassEdge(edge); }

}  // namespace assets::dungeon
