// The 28 medal icons. Each family has its own outline, so even the dark silhouettes of
// unearned medals tell the families apart: eyes on round medallions, damage on shields,
// depth on stone tablets, gold on scalloped rosettes, floors explored on compass stars, the
// assassin on a diamond, the escapes on winged discs and the champion under a crown. Within a
// family the metal (bronze, silver, gold) or the area's stone tells the tier.
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "assets/pixel/Sprite.h"
#include "assets/title/TitlePictures.h"

namespace assets::title {

namespace {

using pixel::Argb;
using pixel::Canvas;
using pixel::Ramp;

constexpr Argb BRONZE = 0xFFB0703A;
constexpr Argb SILVER = 0xFFB8C0C8;
constexpr Argb GOLD = 0xFFE8C040;
constexpr Argb STEEL = 0xFF50586A;
constexpr Argb IVORY = 0xFFF4ECD8;
constexpr Argb INK = 0xFF2A1A14;

// Body selects the outline tested in onBody, Emblem the routine called from drawEmblem. A new
// value needs a case in the matching switch.
enum class Body { Disc, Shield, Tablet, Rosette, Star, Diamond, Winged, Crowned };
enum class Emblem { Eye, Sword, CrossedSwords, Overkill, Stairs, Coin, CoinStack, CoinHoard, Compass, Dagger, Wings, Crown };

// One row of the medal table. The drawing routines take their colours and variants from here, so
// two medals of a family can differ by data alone.
struct MedalLook {
    int id;
    Body body;
    Argb metal;
    Argb ribbon;
    Emblem emblem;
    // Also colours the burst, the hoard's gem, the winged medals' gems, the blood and the crown's
    // jewels. It is 0 in rows whose emblem does not read it: the plain swords, the single coin and
    // the coin stack.
    Argb accent;                  // the eye's iris, the stairs' area, the compass needle
    std::string_view label = {};  // the floor a depth medal stands for
    // Read by drawCompass as a number of pips and by drawGems as a choice between one large gem
    // and three small ones.
    int marks = 0;                // tier pips or gems
};

// clang-format off
constexpr std::array<MedalLook, 28> LOOKS = {{
    {.id = 1,  .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFFD83434},
    {.id = 2,  .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFFF0C020},
    {.id = 3,  .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFFE07020},
    {.id = 4,  .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFF6A84A4},
    {.id = 5,  .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFF8A50D8},
    {.id = 6,  .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFF48B048},
    {.id = 7,  .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFFF04818},
    {.id = 8,  .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFF2C6CD8},
    {.id = 9,  .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFF8CD4F4},
    {.id = 10, .body = Body::Disc,    .metal = GOLD,       .ribbon = 0xFF6A3A8A, .emblem = Emblem::Eye,           .accent = 0xFF8A6040},
    {.id = 11, .body = Body::Shield,  .metal = BRONZE,     .ribbon = 0xFFB82828, .emblem = Emblem::Sword,         .accent = 0},
    {.id = 12, .body = Body::Shield,  .metal = SILVER,     .ribbon = 0xFFB82828, .emblem = Emblem::CrossedSwords, .accent = 0},
    {.id = 13, .body = Body::Shield,  .metal = GOLD,       .ribbon = 0xFFB82828, .emblem = Emblem::Overkill,      .accent = 0xFFF06020},
    {.id = 14, .body = Body::Tablet,  .metal = 0xFFA08060, .ribbon = 0xFFE0A030, .emblem = Emblem::Stairs,        .accent = 0xFFE0A030, .label = "20"},
    {.id = 15, .body = Body::Tablet,  .metal = 0xFF7A8A5A, .ribbon = 0xFFC8D870, .emblem = Emblem::Stairs,        .accent = 0xFF3A6A6A, .label = "40"},
    {.id = 16, .body = Body::Tablet,  .metal = 0xFFB0ACA0, .ribbon = 0xFF8A3A2A, .emblem = Emblem::Stairs,        .accent = 0xFFF0C060, .label = "60"},
    {.id = 17, .body = Body::Tablet,  .metal = 0xFF685860, .ribbon = 0xFFF06020, .emblem = Emblem::Stairs,        .accent = 0xFFFFB040, .label = "80"},
    {.id = 18, .body = Body::Tablet,  .metal = GOLD,       .ribbon = 0xFF8A1A2A, .emblem = Emblem::Stairs,        .accent = 0xFFFFFFFF, .label = "100"},
    {.id = 19, .body = Body::Rosette, .metal = BRONZE,     .ribbon = 0xFF3A8A3A, .emblem = Emblem::Coin,          .accent = 0},
    {.id = 20, .body = Body::Rosette, .metal = SILVER,     .ribbon = 0xFF3A8A3A, .emblem = Emblem::CoinStack,     .accent = 0},
    {.id = 21, .body = Body::Rosette, .metal = GOLD,       .ribbon = 0xFF3A8A3A, .emblem = Emblem::CoinHoard,     .accent = 0xFFD83434},
    {.id = 22, .body = Body::Star,    .metal = BRONZE,     .ribbon = 0xFF3A5AA8, .emblem = Emblem::Compass,       .accent = 0xFFC83030, .marks = 1},
    {.id = 23, .body = Body::Star,    .metal = SILVER,     .ribbon = 0xFF3A5AA8, .emblem = Emblem::Compass,       .accent = 0xFFC83030, .marks = 2},
    {.id = 24, .body = Body::Star,    .metal = GOLD,       .ribbon = 0xFF3A5AA8, .emblem = Emblem::Compass,       .accent = 0xFFC83030, .marks = 3},
    {.id = 25, .body = Body::Diamond, .metal = STEEL,      .ribbon = 0xFF303038, .emblem = Emblem::Dagger,        .accent = 0xFFC02020},
    {.id = 26, .body = Body::Winged,  .metal = SILVER,     .ribbon = 0xFF58A8D8, .emblem = Emblem::Wings,         .accent = 0xFF40C8E0, .marks = 1},
    {.id = 27, .body = Body::Winged,  .metal = GOLD,       .ribbon = 0xFF58A8D8, .emblem = Emblem::Wings,         .accent = 0xFFE04080, .marks = 3},
    {.id = 28, .body = Body::Crowned, .metal = GOLD,       .ribbon = 0xFF8A1A2A, .emblem = Emblem::Crown,         .accent = 0xFFD82040},
}};
// clang-format on

constexpr double CX = 17;
// onBody measures from pixel centres, so 21.5 is the middle of row 21, while 17 is the seam
// between columns 16 and 17. Emblem code casts both to int and works from pixel (17, 21).
constexpr double CY = 21.5;

// Whether a pixel centre lies on the medal's body.
bool onBody(Body body, double x, double y) {
    // The half moves from the pixel's corner to its centre. Columns 16 and 17 get -0.5 and 0.5,
    // which makes the outlines symmetric from left to right.
    const double dx = x + 0.5 - CX;
    const double dy = y + 0.5 - CY;
    const double angle = std::atan2(dy, dx);
    const double radius = std::hypot(dx, dy);
    switch (body) {
        case Body::Disc: return radius <= 12.5;
        case Body::Shield:
            // The shield is a straight-sided block 12 units either side of the middle, from 12
            // above the centre to 1 below it. Under that it narrows as half an ellipse.
            if (dy < -12 || std::abs(dx) > 12) return false;
            // At dy 7 the half width is 12 * sqrt(1 - 0.25), about 10.4, and it reaches 0 at dy
            // 13. Below that the max keeps the square root's argument from going negative, and
            // since dx is at least half a unit off zero, no pixel passes.
            return dy <= 1 || std::abs(dx) <= 12 * std::sqrt(std::max(0.0, 1 - std::pow((dy - 1) / 12.0, 2)));
        // The sum limit cuts the slab's corners: the outermost columns, at 11.5, stay in only
        // while dy is within 9.5 of the centre.
        case Body::Tablet: return std::abs(dx) <= 11.5 && std::abs(dy) <= 12.5 && std::abs(dx) + std::abs(dy) <= 21;
        // The cosine peaks ten times round the circle, giving ten scallops whose edge swings
        // between 9.7 and 12.9.
        case Body::Rosette: return radius <= 11.3 + 1.6 * std::cos(10 * angle);
        // The absolute cosine peaks at each multiple of 45 degrees, giving eight points that reach
        // 13. The fourth power makes them narrow, and between them the edge falls back to 7.5.
        case Body::Star: return radius <= 7.5 + 5.5 * std::pow(std::abs(std::cos(4 * angle + M_PI / 2 * 0)), 4);
        case Body::Diamond: return std::abs(dx) / 12.5 + std::abs(dy) / 13.5 <= 1;
        case Body::Winged: return radius <= 10;
        // The disc's centre lies 1.5 units lower than the other bodies', and drawCrown lowers its
        // red field to go with it.
        case Body::Crowned: return std::hypot(dx, dy - 1.5) <= 11.5;
    }
    // Reached only by a value outside the enum, since the cases above return for each named body.
    return false;
}

// The body in its metal, lit from the top left, with a pressed-in field inside its rim.
void drawBody(Canvas& canvas, const MedalLook& look) {
    const Ramp metal = Ramp::from(look.metal);
    // The outline is asked of every pixel and of its neighbours' neighbours, so it is worked
    // out once per pixel, over the medal and the margin the questions reach into.
    constexpr int MARGIN = 3;
    // The margin of 3 is one step to a neighbour plus the two that inField looks beyond it. At x =
    // 0, inField(x - 1, y) reads column -3, stored at index 0. A wider rim or a longer step needs
    // a larger margin, or the index leaves the array.
    constexpr int SPAN = MEDAL_SIZE + 2 * MARGIN;
    std::array<bool, SPAN * SPAN> body{};
    for (int y = -MARGIN; y < MEDAL_SIZE + MARGIN; ++y)
        for (int x = -MARGIN; x < MEDAL_SIZE + MARGIN; ++x)
            body[static_cast<std::size_t>((y + MARGIN) * SPAN + x + MARGIN)] = onBody(look.body, x, y);
    const auto inside = [&](int x, int y) { return body[static_cast<std::size_t>((y + MARGIN) * SPAN + x + MARGIN)]; };
    // A pixel is in the field when the 13 pixels within two steps of it, counted along rows and
    // columns, lie on the body. What fails this but is on the body forms the rim, two pixels thick
    // along straight edges.
    const auto inField = [&](int x, int y) {
        for (int oy = -2; oy <= 2; ++oy)
            for (int ox = -2; ox <= 2; ++ox)
                if (std::abs(ox) + std::abs(oy) <= 2 && !inside(x + ox, y + oy)) return false;
        return true;
    };
    for (int y = 0; y < MEDAL_SIZE; ++y)
        for (int x = 0; x < MEDAL_SIZE; ++x) {
            // Pixels off the body are left alone, so the ribbon and wings painted earlier still
            // show around it.
            if (!inside(x, y)) continue;
            Argb tone = metal.mid;
            // The top-left test comes first, so a field pixel that borders the rim on opposite
            // sides turns dark, not light.
            if (inField(x, y)) {
                // The field sinks: shadow under its top-left rim, light on its bottom-right.
                if (!inField(x - 1, y) || !inField(x, y - 1))
                    tone = metal.dark;
                else if (!inField(x + 1, y) || !inField(x, y + 1))
                    tone = metal.light;
                else
                    tone = pixel::mix(metal.mid, metal.light, 0.25);
            } else {
                // The rim is lit the other way round from the field, which makes it look raised.
                // Rim pixels that touch neither edge keep the middle tone.
                if (!inside(x - 1, y) || !inside(x, y - 1))
                    tone = metal.light;
                else if (!inside(x + 1, y) || !inside(x, y + 1))
                    tone = metal.dark;
            }
            canvas.set(x, y, tone);
        }
}

// A hanging ribbon: two darker edges and a light stripe down its middle.
void drawRibbon(Canvas& canvas, Argb colour, int bottom) {
    // The strap covers columns 11 to 23, centred on 17. The full-width fill goes down first, then
    // the two-pixel edges and the three-pixel stripe are painted over it; the row given by bottom
    // is not drawn.
    const Ramp cloth = Ramp::from(colour);
    for (int y = 0; y < bottom; ++y) {
        canvas.fillRect(11, y, 13, 1, cloth.mid);
        canvas.fillRect(11, y, 2, 1, cloth.dark);
        canvas.fillRect(22, y, 2, 1, cloth.dark);
        canvas.fillRect(16, y, 3, 1, cloth.light);
    }
}

// Integer halves decide where even sizes land: a 12-wide sprite centred on 17 covers columns 11 to
// 22, one more to the left of the centre than to the right, while a 13-wide one covers 11 to 23
// evenly.
void drawSprite(Canvas& canvas, const pixel::Sprite& sprite, const pixel::Palette& palette, int centreX, int centreY) {
    canvas.drawSprite(sprite, palette, centreX - sprite.width() / 2, centreY - sprite.height() / 2);
}

// The sprite is built once and shared between calls, while the palette is made anew because the
// iris colour changes from medal to medal.
void drawEye(Canvas& canvas, Argb iris) {
    static const pixel::Sprite eye{
        "....#####....", "..##wwwww##..", ".#wwwiiiwww#.", "#wwwiippiiww#",
        "#wwwiippiiww#", ".#wwwiiiiww#.", "..##wwwww##..", "....#####....",
    };
    pixel::Palette palette;
    palette.flat('#', INK).flat('w', IVORY).flat('i', iris).flat('p', 0xFF140C0C);
    drawSprite(canvas, eye, palette, static_cast<int>(CX), static_cast<int>(CY));
    // The eye starts at column 11, row 17, so this replaces the iris pixel at its column 7, row 2,
    // just above the right half of the pupil. It has to follow the sprite, which would paint over
    // it.
    canvas.set(static_cast<int>(CX) + 1, static_cast<int>(CY) - 2, 0xFFFFFFFF);  // the glint
}

// The static is created on the first call and lasts until the program ends, so the returned
// reference stays valid. The blade points to the top right; drawSwords mirrors it for the crossing
// one.
const pixel::Sprite& swordSprite() {
    static const pixel::Sprite sword{
        "..........lL", ".........lLd", "........lLd.", ".......lLd..", "......lLd...", ".g...lLd....",
        "..g.lLd.....", "...gLd......", "...hgg......", "..hh..g.....", ".hh.........", "oh..........",
    };
    return sword;
}

// Shared by the sword and the dagger, so a key changed here recolours both, and both sprites may
// use only these six keys besides the clear one.
pixel::Palette swordPalette() {
    pixel::Palette palette;
    palette.flat('l', 0xFFF4F8FF)
        .flat('L', 0xFFC8D0DC)
        .flat('d', 0xFF7A8294)
        .flat('g', 0xFFD8A020)
        .flat('h', 0xFF6A3A1A)
        .flat('o', 0xFFE8C040);
    return palette;
}

void drawSwords(Canvas& canvas, int count) {
    const pixel::Palette palette = swordPalette();
    const int cx = static_cast<int>(CX);
    const int cy = static_cast<int>(CY);
    drawSprite(canvas, swordSprite(), palette, cx, cy);
    // The first sword covers columns 11 to 22 and the mirrored one 12 to 23, so the shift by one
    // centres the pair on column 17. The mirrored sword is drawn second and lies on top where they
    // cross.
    if (count > 1) drawSprite(canvas, swordSprite().mirrored(), palette, cx + 1, cy);
}

void drawBurst(Canvas& canvas, Argb colour) {
    const int cx = static_cast<int>(CX);
    const int cy = static_cast<int>(CY);
    for (int ray = 0; ray < 8; ++ray) {
        // Starting at 22.5 degrees keeps the rays off the diagonals, where the crossed swords lie.
        // The first ray ends at an offset of (9, 4), rounded from (9.24, 3.83).
        const double a = ray * M_PI / 4 + M_PI / 8;
        canvas.line(cx, cy, cx + static_cast<int>(std::lround(std::cos(a) * 10)),
                    cy + static_cast<int>(std::lround(std::sin(a) * 10)), colour);
    }
    // The 9 by 9 core is painted after the rays and hides the point where they meet.
    canvas.fillEllipse(cx - 4, cy - 4, 9, 9, pixel::lighter(colour));
}

// A stairwell sunk into the tablet: four stone steps going down from its top left into the
// dark, the light of the floor below glowing at their foot, inside an ink frame, and the
// floor's number under it.
void drawStairs(Canvas& canvas, const MedalLook& look) {
    // The well covers columns 9 to 25 and rows 11 to 19, centred on column 17. Four steps of three
    // columns fill 9 to 20 and leave five columns for the glow.
    constexpr int LEFT = 9, TOP = 11, WIDTH = 17, HEIGHT = 9;
    constexpr int STEPS = 4, STEP_WIDTH = 3, STEP_DROP = 2;
    const Ramp stone = Ramp::from(pixel::mix(look.metal, IVORY, 0.6));
    const Argb well = pixel::mix(INK, look.accent, 0.12);
    canvas.fillRect(LEFT - 1, TOP - 1, WIDTH + 2, HEIGHT + 2, INK);
    canvas.fillRect(LEFT, TOP, WIDTH, HEIGHT, well);
    // Inking the top two corners rounds the opening. The first step begins one row lower, at row
    // 12, so it does not paint over this one.
    canvas.set(LEFT, TOP, INK);
    canvas.set(LEFT + WIDTH - 1, TOP, INK);
    // The glow at the foot, brightest on the floor.
    for (int row = 0; row < 3; ++row) {
        // Counts upwards from the well's bottom row: row 19 is the pure accent, row 18 has 65
        // percent of it and row 17 has 30 percent.
        const int y = TOP + HEIGHT - 1 - row;
        canvas.fillRect(LEFT + STEPS * STEP_WIDTH, y, WIDTH - STEPS * STEP_WIDTH, 1,
                        pixel::mix(well, look.accent, 1 - row * 0.35));
    }
    for (int step = 0; step < STEPS; ++step) {
        const int x = LEFT + step * STEP_WIDTH;
        // The tops fall at rows 12, 14, 16 and 18, and each step is filled down to row 19. The
        // last is two rows high, so its tread and shadow cover it and no middle tone shows.
        const int top = TOP + 1 + step * STEP_DROP;
        canvas.fillRect(x, top, STEP_WIDTH, TOP + HEIGHT - top, stone.mid);
        canvas.fillRect(x, top, STEP_WIDTH, 1, stone.light);     // the tread, lit from above
        canvas.fillRect(x, top + 1, STEP_WIDTH, 1, stone.dark);  // the shadow under its nose
    }
    const std::string label(look.label);
    // The measured width centres the number: "20" is 5 + 1 + 5 = 11 wide and starts at column 12,
    // while "100" is 15 wide, its 1 being narrower, and starts at column 10.
    const int width = lettersWidth(label, 1);
    drawLetters(canvas, label, static_cast<int>(CX) - width / 2, 23, 1, INK);
}

// Draws one of three arrangements, chosen by the emblem. The gem colour matters to the hoard
// alone.
void drawCoins(Canvas& canvas, Emblem emblem, Argb gem) {
    const int cx = static_cast<int>(CX);
    const int cy = static_cast<int>(CY);
    if (emblem == Emblem::Coin) {
        // One big gold coin: a raised rim round a struck face with a crown-like mark.
        canvas.fillEllipse(cx - 7, cy - 7, 15, 15, 0xFF8A5A10);
        canvas.fillShadedEllipse(cx - 6, cy - 6, 13, 13, Ramp::from(0xFFF0C838));
        canvas.fillEllipse(cx - 4, cy - 4, 9, 9, 0xFFD8A020);
        // A bar five wide and three high, with single pixels above its ends and middle, forms the
        // mark's three points.
        canvas.fillRect(cx - 2, cy - 1, 5, 3, 0xFFFFF0A0);
        canvas.set(cx - 2, cy - 2, 0xFFFFF0A0);
        canvas.set(cx, cy - 2, 0xFFFFF0A0);
        canvas.set(cx + 2, cy - 2, 0xFFFFF0A0);
        return;
    }
    // Edge-on coins stacked; the hoard adds a second stack and a gem.
    const auto stack = [&](int x, int baseY, int coins) {
        for (int i = 0; i < coins; ++i) {
            // Coins are three rows high and three rows apart, so they touch without overlapping.
            // The light top row painted next is what separates one from the next.
            canvas.fillRect(x, baseY - 3 * i - 1, 9, 3, 0xFFC8901C);
            canvas.fillRect(x, baseY - 3 * i - 1, 9, 1, 0xFFF4D860);
        }
    };
    if (emblem == Emblem::CoinStack) {
        // Five coins from base row 27 fill rows 14 to 28.
        stack(cx - 4, cy + 6, 5);
    } else {
        stack(cx - 8, cy + 7, 4);
        stack(cx + 1, cy + 7, 5);
        // The gem covers rows 11 to 16 and the right stack starts at row 15, so drawing the gem
        // last lets it rest in front of that stack.
        canvas.fillShadedEllipse(cx - 3, cy - 10, 6, 6, Ramp::from(gem));
    }
}

// The rose is built in layers over an ivory dial. Pips start at row 29, below the dial, and their
// offset depends on how many there are: three start at columns 13, 16 and 19.
void drawCompass(Canvas& canvas, const MedalLook& look) {
    const int cx = static_cast<int>(CX);
    const int cy = static_cast<int>(CY);
    canvas.fillEllipse(cx - 5, cy - 5, 11, 11, IVORY);
    for (int i = 0; i <= 4; ++i) {
        // Going down from the dial's top, the widths are 5, 3, 3, 1 and 1. Setting the lowest bit
        // makes an even width odd, so the row stays centred on cx: at i = 2 the width 2 becomes 3,
        // starting at column 16.
        canvas.fillRect(cx - (4 - i) / 2, cy - 5 + i, 4 - i > 0 ? (4 - i) | 1 : 1, 1, look.accent);  // north
    }
    canvas.line(cx, cy - 5, cx, cy, look.accent);
    canvas.line(cx, cy, cx, cy + 5, 0xFF404858);
    canvas.line(cx - 5, cy, cx + 5, cy, 0xFF808890);
    // The hub goes on last because the three lines above all pass through this pixel.
    canvas.set(cx, cy, INK);
    // Tier pips under the rose.
    for (int mark = 0; mark < look.marks; ++mark)
        canvas.fillRect(cx - 3 * (look.marks - 1) / 2 * 1 + 3 * mark - (look.marks - 1) / 2, cy + 8, 2, 2, INK);
}

void drawDagger(Canvas& canvas, Argb blood) {
    static const pixel::Sprite dagger{
        "...l...", "..lLd..", "..lLd..", "..lLd..", "..lLd..", "..lLd..", "..lLd..", "ggggggg", "...h...", "...h...", "..ooo..",
    };
    pixel::Palette palette = swordPalette();
    // Placed by its top-left corner, not its centre: the seven-wide sprite covers columns 13 to 19
    // and rows 14 to 24, which leaves room at its right for the blood.
    canvas.drawSprite(dagger, palette, static_cast<int>(CX) - 4, 14);
    canvas.fillRect(static_cast<int>(CX) + 4, 17, 2, 2, blood);
    canvas.fillRect(static_cast<int>(CX) + 4, 19, 2, 3, blood);
    // A single pixel over the two-wide body gives the drop its tip; the whole drop spans rows 16
    // to 21.
    canvas.set(static_cast<int>(CX) + 4, 16, blood);
}

// Three feathers a side, fanning out and up from behind the disc, the longest on top.
void drawWings(Canvas& canvas) {
    const Ramp feather = Ramp::from(0xFFE8ECF4);
    struct Feather {
        int x, y, w, h;
    };
    // x plus w is 15 in all three, so the feathers end at the same inner column. The body painted
    // later covers those ends, and only the outer tips show.
    constexpr Feather LEFT[] = {
        {.x = 0, .y = 11, .w = 15, .h = 5}, {.x = 2, .y = 16, .w = 13, .h = 5}, {.x = 5, .y = 21, .w = 10, .h = 4}};
    for (const Feather& f : LEFT) {
        canvas.fillShadedEllipse(f.x, f.y, f.w, f.h, feather);
        // The right wing keeps the same distance from the right edge as the left wing has from the
        // left.
        canvas.fillShadedEllipse(MEDAL_SIZE - f.x - f.w, f.y, f.w, f.h, feather);
    }
}

void drawGems(Canvas& canvas, const MedalLook& look) {
    const int cx = static_cast<int>(CX);
    const int cy = static_cast<int>(CY);
    // One mark gives a single 7 by 7 gem; another value gives the group of three, whatever the
    // number.
    if (look.marks == 1) {
        canvas.fillShadedEllipse(cx - 3, cy - 3, 7, 7, Ramp::from(look.accent));
        return;
    }
    // The three gems start at columns 10, 15 and 20 and so touch without overlapping. The middle
    // one sits four rows higher, forming a triangle.
    for (int i = -1; i <= 1; ++i)
        canvas.fillShadedEllipse(cx - 2 + 5 * i, cy - 2 + (i == 0 ? -3 : 1), 5, 5, Ramp::from(look.accent));
}

void drawCrown(Canvas& canvas, Argb jewel) {
    static const pixel::Sprite crown{
        "o......o......o", "g.....ggg.....g", "gg...ggggg...gg", "ggg.ggggggg.ggg",
        "ggggggggggggggg", "ggrgggggbgggrgg", "GGGGGGGGGGGGGGG",
    };
    pixel::Palette palette;
    palette.flat('o', 0xFFFFF4C0).flat('g', GOLD).flat('G', 0xFFB08018).flat('r', jewel).flat('b', 0xFF3060D8);
    // The 15-wide crown covers columns 10 to 24 and rows 1 to 7, space that is free because
    // drawMedal hangs no ribbon on this body.
    canvas.drawSprite(crown, palette, 10, 1);
    // A red field with a gold star: the cave's champion.
    const int cx = static_cast<int>(CX);
    // Two rows below the usual emblem centre, to follow the lowered disc in onBody.
    const int cy = static_cast<int>(CY) + 2;
    canvas.fillShadedEllipse(cx - 6, cy - 6, 13, 13, Ramp::from(0xFFC82838));
    static const pixel::Sprite star{
        "....s....", "....s....", "...sss...", "sssssssss", ".sssssss.", "..sssss..", "..ss.ss..", ".s.....s.",
    };
    pixel::Palette starInk;
    starInk.flat('s', 0xFFFFE070);
    drawSprite(canvas, star, starInk, cx, cy);
}

void drawEmblem(Canvas& canvas, const MedalLook& look) {
    switch (look.emblem) {
        case Emblem::Eye: drawEye(canvas, look.accent); break;
        case Emblem::Sword: drawSwords(canvas, 1); break;
        case Emblem::CrossedSwords: drawSwords(canvas, 2); break;
        case Emblem::Overkill:
            // The burst has to come before the swords, or its core would cover the place where
            // they cross.
            drawBurst(canvas, look.accent);
            drawSwords(canvas, 2);
            break;
        case Emblem::Stairs: drawStairs(canvas, look); break;
        case Emblem::Coin:
        case Emblem::CoinStack:
        case Emblem::CoinHoard: drawCoins(canvas, look.emblem, look.accent); break;
        case Emblem::Compass: drawCompass(canvas, look); break;
        case Emblem::Dagger: drawDagger(canvas, look.accent); break;
        case Emblem::Wings: drawGems(canvas, look); break;  // the wings go behind the body
        case Emblem::Crown: drawCrown(canvas, look.accent); break;
    }
}

// Finds the row by position and does not compare the id field, so the table must stay in id order
// without gaps: id 14 reads index 13. Ids below 1 give the first medal and ids above 28 the last.
const MedalLook& lookOf(int id) { return LOOKS[static_cast<std::size_t>(std::clamp(id, 1, 28) - 1)]; }

}  // namespace

// Paints from back to front: ribbon, wings, body, emblem. Each layer covers part of the one
// before, so the order matters.
Ptr<pf::BitmapData> drawMedal(int id) {
    const MedalLook& look = lookOf(id);
    Canvas canvas(MEDAL_SIZE, MEDAL_SIZE);
    // Twelve rows take the ribbon down to row 11. The round medallion starts at row 9 and hides
    // the overlap, so no gap opens between them.
    if (look.body != Body::Crowned) drawRibbon(canvas, look.ribbon, 12);
    if (look.emblem == Emblem::Wings) drawWings(canvas);
    drawBody(canvas, look);
    drawEmblem(canvas, look);
    // Comes last so that it works on the finished picture, with the ribbon and wings included.
    canvas.outline(1);
    return canvas.data();
}

// Draws the emblem alone, at the same place on a canvas of the same size as in drawMedal. For the
// winged medals that means just the gems, because the wings are painted by drawMedal.
Ptr<pf::BitmapData> drawMedalEmblem(int id) {
    Canvas canvas(MEDAL_SIZE, MEDAL_SIZE);
    drawEmblem(canvas, lookOf(id));
    return canvas.data();
}

}  // namespace assets::title
