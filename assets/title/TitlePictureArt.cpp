// The title picture: a temple gate cut into a cliff at dusk, stairs running down into the
// dark, torches either side, and the game's name carved above. 1600 by 400, so that the
// 550-wide stage shows its middle and screens up to four times as wide as high see more of the
// cliff falling away to the hills. Above and below it, on screens taller than the stage, the
// night sky and the ground go on in tiles of their own.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "assets/dungeon/TileNoise.h"
#include "assets/title/TitlePictures.h"

namespace assets::title {

namespace {

using pixel::Argb;
using pixel::Canvas;
using pixel::Ramp;

constexpr int W = TITLE_WIDTH;
constexpr int H = TITLE_HEIGHT;
constexpr int MID = W / 2;  // the stage's x 275
// How far from the middle the cliff's rise, the night on it and the ground's shade are
// measured: the part that the stage and ordinary wide screens show.
constexpr int REACH = 480;

// Temple sandstone and ashlar, the first area's palette.
constexpr Argb ASHLAR_LIGHT = 0xFFD8C098;
constexpr Argb ASHLAR_MID = 0xFF98784C;
constexpr Argb ASHLAR_DARK = 0xFF584028;
constexpr Argb SAND_MID = 0xFFA88858;
constexpr Argb SAND_DARK = 0xFF786040;
constexpr Argb MOSS = 0xFF6A8A3A;
constexpr Argb GOLD_LEAF = 0xFFE8C040;
constexpr Argb SKY_TOP = 0xFF141428;
constexpr Argb SKY_LOW = 0xFF4A2C44;
constexpr Argb FAR_HILLS = 0xFF2A2238;
constexpr Argb CLIFF = 0xFF3E2E26;
constexpr Argb FLAME = 0xFFF06020;
constexpr Argb EMBER = 0xFFFFB040;

// The gate: an opening with a round top inside a block-built facade.
constexpr int GATE_HALF = 92;     // half the opening's width
constexpr int GATE_SPRING = 262;  // where the arch springs from its jambs
constexpr int FACADE_HALF = 150;
constexpr int FACADE_TOP = 168;
constexpr int GROUND = 360;

bool inOpening(int x, int y) {
    const int dx = x - MID;
    if (std::abs(dx) > GATE_HALF || y >= GROUND + 40) return false;
    if (y >= GATE_SPRING) return true;
    const double dy = GATE_SPRING - y;
    return dx * dx + dy * dy <= GATE_HALF * GATE_HALF;
}

// Stars at one density everywhere, one in six bright.
void scatterStars(Canvas& c, std::mt19937& rng, int top, int bottom) {
    constexpr double PER_UNIT = 140.0 / (960 * 171);
    std::uniform_int_distribution<int> sx(0, W - 1), sy(top, bottom), twinkle(0, 5);
    const int count = static_cast<int>(PER_UNIT * W * (bottom - top + 1));
    for (int i = 0; i < count; ++i) {
        const int x = sx(rng), y = sy(rng);
        c.set(x, y, twinkle(rng) == 0 ? 0xFFFFF4D0 : 0xFF9890B8);
    }
}

void drawSky(Canvas& c, std::mt19937& rng) {
    c.ditherGradient(0, 0, W, 230, SKY_TOP, SKY_LOW);
    scatterStars(c, rng, 0, 170);
    // A low moon behind the cliff's shoulder.
    c.fillShadedEllipse(MID + 186, 34, 34, 34, Ramp{.light = 0xFFFFF8E0, .mid = 0xFFE8DCC0, .dark = 0xFFB8AC98});
    c.fillEllipse(MID + 194, 44, 6, 5, 0xFFCFC3A8);
    c.fillEllipse(MID + 205, 54, 4, 4, 0xFFCFC3A8);
}

// A ridge line: for each column the height of the land, from a few summed waves.
int ridge(int x, double base, double a1, double f1, double a2, double f2) {
    return static_cast<int>(base + a1 * std::sin(x * f1) + a2 * std::sin(x * f2 + 1.3));
}

void drawHills(Canvas& c) {
    for (int x = 0; x < W; ++x) {
        const int top = ridge(x, 175, 22, 0.011, 9, 0.047);
        c.fillRect(x, top, 1, H - top, FAR_HILLS);
        c.set(x, top, pixel::lighter(FAR_HILLS));
    }
}

// The cliff the temple is cut into: blocky rock that rises towards the middle, each stone
// lit on its top-left and cracked from its neighbours.
void drawCliff(Canvas& c) {
    const Ramp rock = Ramp::from(CLIFF);
    // The noise repeats every period, so its stones are worked out once for one period.
    constexpr int PERIOD = dungeon::TileNoise::PERIOD;
    const dungeon::TileNoise noise(77);
    enum Tone { PLAIN, PLAIN_LIT, SHADED, SHADED_LIT, CRACK, RIM, TONES };
    std::array<std::uint8_t, PERIOD * PERIOD> stone{};
    for (int y = 0; y < PERIOD; ++y)
        for (int x = 0; x < PERIOD; ++x) {
            const auto cell = noise.cells(x, y, 7);
            int tone = (cell.id % 3 == 0) ? SHADED : PLAIN;
            if (cell.second - cell.nearest < 1.2)
                tone = CRACK;
            else if (cell.dx < -3 && cell.dy < -3)
                tone += PLAIN_LIT - PLAIN;  // lit corner
            stone[static_cast<std::size_t>(y * PERIOD + x)] = static_cast<std::uint8_t>(tone);
        }
    const Argb shaded = pixel::mix(rock.mid, rock.dark, 0.35);
    const std::array<Argb, TONES> tones = {
        rock.mid, pixel::mix(rock.mid, rock.light, 0.6), shaded, pixel::mix(shaded, rock.light, 0.6), rock.dark, rock.light};
    for (int x = 0; x < W; ++x) {
        const double fromMid = std::abs(x - MID) / static_cast<double>(REACH);
        const int top = static_cast<int>(120 + 90 * fromMid * fromMid + 8 * std::sin(x * 0.07) + 5 * std::sin(x * 0.19));
        // Night falls on the rock further from the torches.
        std::array<Argb, TONES> night{};
        for (std::size_t t = 0; t < TONES; ++t) night[t] = pixel::mix(tones[t], 0xFF140C10, 0.25 * std::min(fromMid, 1.6));
        for (int y = top; y < H; ++y) {
            // Each band of stones shifted sideways, so the noise's period does not show as a grid.
            const int band = y / PERIOD;
            const int u = (x + band * 17) % PERIOD;
            const int tone = y - top < 2 ? int{RIM} : stone[static_cast<std::size_t>((y % PERIOD) * PERIOD + u)];
            c.set(x, y, night[tone]);
        }
    }
}

void drawFacade(Canvas& c) {
    const Ramp block = Ramp{.light = ASHLAR_LIGHT, .mid = ASHLAR_MID, .dark = ASHLAR_DARK};
    const int left = MID - FACADE_HALF, right = MID + FACADE_HALF;
    // Courses of dressed blocks, each course offset by half a block.
    for (int y = FACADE_TOP; y < GROUND; ++y) {
        const int course = (y - FACADE_TOP) / 16;
        const int rowInCourse = (y - FACADE_TOP) % 16;
        for (int x = left; x < right; ++x) {
            const int offset = course % 2 == 0 ? 0 : 20;
            const int columnInBlock = (x - left + offset) % 40;
            Argb tone = pixel::mix(block.light, block.mid, 0.45);
            if (rowInCourse == 0 || columnInBlock == 0)
                tone = block.dark;  // mortar
            else if (rowInCourse == 1 || columnInBlock == 1)
                tone = block.light;  // lit edge
            else if (rowInCourse == 15 || columnInBlock == 39)
                tone = block.mid;  // shadowed edge
            c.set(x, y, tone);
        }
    }
    // The cornice along the top, with a gold-leaf band.
    c.fillRect(left - 10, FACADE_TOP - 14, 2 * FACADE_HALF + 20, 14, block.mid);
    c.fillRect(left - 10, FACADE_TOP - 14, 2 * FACADE_HALF + 20, 2, block.light);
    c.fillRect(left - 10, FACADE_TOP - 2, 2 * FACADE_HALF + 20, 2, block.dark);
    c.fillRect(left - 6, FACADE_TOP - 9, 2 * FACADE_HALF + 12, 3, GOLD_LEAF);
    c.fillRect(left - 6, FACADE_TOP - 7, 2 * FACADE_HALF + 12, 1, pixel::darker(GOLD_LEAF));
    // Side pilasters.
    for (int side : {left, right - 16}) {
        c.fillRect(side, FACADE_TOP, 16, GROUND - FACADE_TOP, block.mid);
        c.fillRect(side, FACADE_TOP, 2, GROUND - FACADE_TOP, block.light);
        c.fillRect(side + 14, FACADE_TOP, 2, GROUND - FACADE_TOP, block.dark);
    }
}

void drawGate(Canvas& c) {
    // The opening: black deep inside, a warm brown near its mouth.
    for (int y = 150; y < H; ++y)
        for (int x = MID - GATE_HALF; x <= MID + GATE_HALF; ++x) {
            if (!inOpening(x, y)) continue;
            const double depth = std::min(1.0, (std::abs(x - MID) / static_cast<double>(GATE_HALF)));
            c.set(x, y, pixel::mix(0xFF0C0808, 0xFF2A1C14, depth * depth));
        }
    // Stairs running down into the dark: each lower step wider, lighter and nearer.
    for (int step = 0; step < 9; ++step) {
        const int y = 276 + step * step + step * 6;
        const int half = 26 + step * 8;
        if (y >= H) break;
        const double light = step / 9.0;
        const Argb tread = pixel::mix(0xFF1A1410, SAND_MID, light);
        c.fillRect(MID - half, y, 2 * half, 2, pixel::lighter(tread));
        c.fillRect(MID - half, y + 2, 2 * half, 4 + step, tread);
        c.fillRect(MID - half, y + 5 + step, 2 * half, 1, pixel::darker(tread, 2));
    }
    // The arch's ring of wedge stones, with a gold keystone.
    const Ramp stone = Ramp{.light = ASHLAR_LIGHT, .mid = SAND_MID, .dark = ASHLAR_DARK};
    for (int y = GATE_SPRING - GATE_HALF - 18; y <= GATE_SPRING; ++y)
        for (int x = MID - GATE_HALF - 18; x <= MID + GATE_HALF + 18; ++x) {
            const int ix = x - MID, iy = GATE_SPRING - y;
            // Whole-unit squares tell the pixels well inside or outside the ring at once; only
            // those near it need their distance.
            const int square = ix * ix + iy * iy;
            if (square < GATE_HALF * GATE_HALF || square > (GATE_HALF + 16) * (GATE_HALF + 16)) continue;
            const double dx = ix, dy = iy;
            const double r = std::hypot(dx, dy);
            if (r <= GATE_HALF || r > GATE_HALF + 16) continue;
            const double angle = std::atan2(dy, dx);
            const int wedge = static_cast<int>(std::floor(angle / (M_PI / 11)));
            const double inWedge = angle / (M_PI / 11) - wedge;
            Argb tone = stone.mid;
            if (inWedge < 0.06)
                tone = stone.dark;
            else if (r > GATE_HALF + 14)
                tone = stone.light;
            else if (r < GATE_HALF + 2)
                tone = stone.dark;
            if (wedge == 5 && inWedge >= 0.06) tone = r > GATE_HALF + 14 ? pixel::lighter(GOLD_LEAF) : GOLD_LEAF;
            c.set(x, y, tone);
        }
    // The jambs below the spring.
    for (int side : {MID - GATE_HALF - 16, MID + GATE_HALF + 1}) {
        c.fillRect(side, GATE_SPRING, 16, GROUND - GATE_SPRING, stone.mid);
        c.fillRect(side, GATE_SPRING, 2, GROUND - GATE_SPRING, stone.light);
        c.fillRect(side + 14, GATE_SPRING, 2, GROUND - GATE_SPRING, stone.dark);
        for (int y = GATE_SPRING + 20; y < GROUND; y += 20) c.fillRect(side, y, 16, 1, stone.dark);
    }
}

void drawMoss(Canvas& c, std::mt19937& rng) {
    const Ramp moss = Ramp::from(MOSS);
    std::uniform_int_distribution<int> dx(-4, 4), len(2, 7);
    const int spots[][2] = {{MID - 140, FACADE_TOP}, {MID - 60, FACADE_TOP},        {MID + 96, FACADE_TOP},
                            {MID + 126, FACADE_TOP}, {MID - 108, GATE_SPRING - 40}, {MID + 110, GATE_SPRING - 10}};
    for (const auto& spot : spots) {
        for (int strand = 0; strand < 9; ++strand) {
            const int x = spot[0] + strand * 2 + dx(rng);
            const int length = len(rng);
            c.fillRect(x, spot[1], 2, length, moss.mid);
            c.set(x, spot[1] + length, moss.dark);
            c.set(x, spot[1], moss.light);
        }
    }
}

void drawTorch(Canvas& c, int x, int y) {
    // The light first, so the torch stands in it: stepped rings, not a smooth blur, to keep the
    // pixel look. The rings are the same in each quarter, so one quarter is worked out.
    constexpr int LIGHT = 46;
    static const auto bands = [] {
        std::array<int, (LIGHT + 1) * (LIGHT + 1)> out{};
        for (int dy = 0; dy <= LIGHT; ++dy)
            for (int dx = 0; dx <= LIGHT; ++dx) {
                const double d = std::hypot(dx, dy) / static_cast<double>(LIGHT);
                out[static_cast<std::size_t>(dy * (LIGHT + 1) + dx)] = d >= 1 ? -1 : static_cast<int>((1 - d) * 4);
            }
        return out;
    }();
    for (int py = y - LIGHT; py <= y + LIGHT; ++py)
        for (int px = x - LIGHT; px <= x + LIGHT; ++px) {
            const int band = bands[static_cast<std::size_t>(std::abs(py - y) * (LIGHT + 1) + std::abs(px - x))];
            if (band < 0) continue;
            c.blend(px, py, pixel::withAlpha(EMBER, static_cast<std::uint32_t>(band * 14)));
        }
    c.fillRect(x - 5, y + 10, 10, 3, 0xFF3A3030);  // the iron bracket
    c.fillRect(x - 2, y + 4, 4, 16, 0xFF6A3A1A);   // the haft
    c.fillRect(x - 2, y + 4, 1, 16, 0xFF8A5A2A);
    c.fillEllipse(x - 5, y - 10, 10, 15, FLAME);  // the flame
    c.fillEllipse(x - 3, y - 6, 6, 10, EMBER);
    c.fillEllipse(x - 1, y - 2, 3, 5, 0xFFFFF0C0);
}

const Ramp SAND = Ramp{.light = 0xFFC8A878, .mid = SAND_MID, .dark = SAND_DARK};

// Darker towards the far edges, so the buttons at the stage's edges read on the ground.
Argb edgeShaded(Argb tone, int x) {
    const double edge = std::min(1.0, std::abs(x - MID) / static_cast<double>(REACH));
    return pixel::mix(tone, CLIFF, edge * 0.6);
}

// One unit of sand, `shade` from its mid tone (0) to its dark one (1), with the odd pebble.
Argb sandAt(int x, double shade, std::uniform_int_distribution<int>& pebble, std::mt19937& rng) {
    const Argb tone = pebble(rng) == 0 ? SAND.dark : pixel::mix(SAND.mid, SAND.dark, shade);
    return edgeShaded(tone, x);
}

void drawGround(Canvas& c, std::mt19937& rng) {
    std::uniform_int_distribution<int> pebble(0, 23);
    for (int y = GROUND; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (inOpening(x, y) && y < GROUND + 6) continue;
            const Argb tone = sandAt(x, (y - GROUND) / static_cast<double>(H - GROUND), pebble, rng);
            c.set(x, y, y == GROUND ? edgeShaded(SAND.light, x) : tone);
        }
}

void drawName(Canvas& c) {
    const auto carve = [&c](const std::string& word, int scale, int top) {
        const int width = lettersWidth(word, scale);
        const int left = MID - width / 2;
        Canvas letters(W, LETTER_HEIGHT * scale + 4);
        drawLetters(letters, word, left, 1, scale, GOLD_LEAF);
        // Gold leaf lit from the top: a bright upper third, a deep lower one.
        for (int y = 0; y < letters.height(); ++y)
            for (int x = left; x < left + width; ++x) {
                if (!letters.solid(x, y)) continue;
                const double t = (y - 1) / static_cast<double>(LETTER_HEIGHT * scale);
                Argb tone = t < 0.3 ? 0xFFFFE890 : t < 0.7 ? GOLD_LEAF : 0xFFB07818;
                if (!letters.solid(x, y - 1) || !letters.solid(x - 1, y)) tone = 0xFFFFF8D0;
                letters.set(x, y, tone);
            }
        letters.outline(0xFF3A2010);
        // A shadow two units down and right, for depth against the sky.
        Canvas shadow(W, letters.height());
        for (int y = 0; y < letters.height(); ++y)
            for (int x = 0; x < W; ++x)
                if (letters.solid(x, y)) shadow.set(x, y, 0xC0100810);
        c.drawCanvas(shadow, 3, top + 3);
        c.drawCanvas(letters, 0, top);
    };
    carve("HUNDRED", 6, 22);
    carve("DEEP", 10, 72);
}

}  // namespace

Ptr<pf::BitmapData> drawTitlePicture() {
    Canvas c(W, H);
    std::mt19937 rng(1207);  // fixed: the same picture every time
    drawSky(c, rng);
    drawHills(c);
    drawCliff(c);
    drawFacade(c);
    drawGate(c);
    drawMoss(c, rng);
    drawGround(c, rng);
    drawTorch(c, MID - GATE_HALF - 40, 250);
    drawTorch(c, MID + GATE_HALF + 40, 250);
    drawName(c);
    return c.data();
}

Ptr<pf::BitmapData> drawTitleSkyTile() {
    Canvas c(W, TITLE_TILE_HEIGHT);
    std::mt19937 rng(1208);
    c.fillRect(0, 0, W, TITLE_TILE_HEIGHT, SKY_TOP);
    scatterStars(c, rng, 0, TITLE_TILE_HEIGHT - 1);
    return c.data();
}

Ptr<pf::BitmapData> drawTitleGroundTile() {
    Canvas c(W, TITLE_TILE_HEIGHT);
    std::mt19937 rng(1209);
    std::uniform_int_distribution<int> pebble(0, 23);
    // The tile is the sand's dark end throughout, so each column has only two tones: plain
    // sand and a pebble, worked out once (the die is still cast for every unit).
    std::vector<Argb> plain(W), stone(W);
    for (int x = 0; x < W; ++x) {
        plain[static_cast<std::size_t>(x)] = edgeShaded(pixel::mix(SAND.mid, SAND.dark, 1), x);
        stone[static_cast<std::size_t>(x)] = edgeShaded(SAND.dark, x);
    }
    for (int y = 0; y < TITLE_TILE_HEIGHT; ++y)
        for (int x = 0; x < W; ++x) c.set(x, y, (pebble(rng) == 0 ? stone : plain)[static_cast<std::size_t>(x)]);
    return c.data();
}

}  // namespace assets::title
