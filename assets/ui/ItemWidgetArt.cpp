/*
 * Paints the small widgets of the item screens pixel by pixel on canvases: the list arrow, the two
 * selection frames and the inventory tabs. The arrow and tab makers paint both states of their
 * widget and hand them to one helper, which wraps them as the two frames of a clip, so the order
 * of the two pictures decides what each frame number shows. The selection frames share one painter
 * and differ only in colour. A tab is built from its wooden frame inwards, and its symbol, looked
 * up by name, is laid on last.
 */
#include <cmath>

#include "assets/items/ItemPictures.h"
#include "assets/ui/ItemScreenPictures.h"
#include "assets/ui/UiPictures.h"
#include "platform/Bitmap.h"

namespace assets::ui {

namespace {

constexpr pixel::Argb RING_BLUE = 0xFF60D0FF;

// A two-frame clip over pictures drawn once each.
Ptr<pf::Clip> twoFrames(const Ptr<pf::BitmapData>& first, const Ptr<pf::BitmapData>& second) {
    // The first picture becomes frame 1, and the clip is stopped there so that it rests on that
    // state until a caller moves it.
    auto clip = std::make_shared<pf::Clip>();
    clip->addFrame({std::make_shared<pf::Bitmap>(first)});
    clip->addFrame({std::make_shared<pf::Bitmap>(second)});
    clip->gotoAndStop(1);
    return clip;
}

Ptr<pf::BitmapData> drawArrow(bool pressed) {
    pixel::Canvas canvas(ARROW_WIDTH, ARROW_HEIGHT);
    // The wedge is one row shorter than the canvas, so the pressed arrow can sit a unit lower
    // without losing its last row.
    const int top = pressed ? 1 : 0;
    const int rows = ARROW_HEIGHT - 1;
    const pixel::Argb fill = pressed ? pixel::mix(PARCHMENT, RIM, 0.6) : PARCHMENT;
    // With 19 rows the half height is 9.5: row 0 reaches column 0, rows 9 and 10 reach column 9
    // (10 * 0.947, rounded), and row 18 reaches column 1. Rows 0 to 8 take the plain fill, the
    // rest the darker mix.
    for (int y = 0; y < rows; ++y) {
        // A wedge from the full height at the left to its point at the middle of the right edge.
        const int reach = static_cast<int>(std::lround((ARROW_WIDTH - 1) * (1.0 - std::abs(y - rows / 2.0) / (rows / 2.0))));
        for (int x = 0; x <= reach; ++x) canvas.set(x, top + y, y < rows / 2 ? fill : pixel::mix(fill, RIM, 0.5));
    }
    canvas.outline(FRAME_EDGE);
    canvas.highlightTopLeft(1);
    return canvas.data();
}

// A soft frame one unit outside a 28-unit icon and two inside it.
Ptr<pf::BitmapData> drawGlow(pixel::Argb color) {
    pixel::Canvas canvas(SLOT_GLOW, SLOT_GLOW);
    const std::uint32_t alphas[] = {0x90, 0xFF, 0x70, 0x30};
    // The four nested squares are 30, 28, 26 and 24 units wide. The second is the lighter, fully
    // opaque line; the others fade away from it on both sides.
    for (int ring = 0; ring < 4; ++ring) {
        const pixel::Argb ink = pixel::withAlpha(ring == 1 ? pixel::lighter(color) : color, alphas[ring]);
        canvas.strokeRect(ring, ring, SLOT_GLOW - 2 * ring, SLOT_GLOW - 2 * ring, ink);
    }
    // Clearing the four corner pixels after the strokes rounds the frame off.
    for (int x : {0, SLOT_GLOW - 1})
        for (int y : {0, SLOT_GLOW - 1}) canvas.set(x, y, pixel::TRANSPARENT_INK);
    return canvas.data();
}

// The bag of the ALL tab.
pixel::Canvas drawBag() {
    // clang-format off
    static const pixel::Sprite BAG{
        "......oooooo......",
        ".....oLLLLLLo.....",
        "......oLLLLo......",
        ".......oggo.......",
        ".....ooLLLLoo.....",
        "...ooLLLLLLLLoo...",
        "..oLLLLLLLLLLLLo..",
        ".oLLLLLLLLLLLLLLo.",
        ".oLLLLLLLLLLLLLlo.",
        "oLLLLLLLLLLLLLLllo",
        "oLLLLLLLLLLLLLlllo",
        "oLLLLLLLLLLLLlllllo",
        "oLLLLLLLLLLLlllllo",
        ".oLLLLLLLLllllllo.",
        "..oollllllllllo...",
        "....oooooooooo....",
    };
    // clang-format on
    pixel::Palette palette;
    palette.flat('o', 0xFF4A2A14).flat('L', 0xFFB07840).flat('l', 0xFF8A5A2A).flat('g', GOLD);
    pixel::Canvas canvas(24, 24);
    canvas.drawSprite(BAG, palette, 3, 4);
    canvas.highlightTopLeft(1);
    return canvas;
}

// The star of the ARTIFACTS tab.
pixel::Canvas drawStar() {
    pixel::Canvas canvas(24, 24);
    const double cx = 11.5, cy = 12.5;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const double dx = x - cx, dy = y - cy;
            // The cosine's size repeats every fifth of a turn and peaks at -90 degrees, which is
            // straight up because y grows downward, so one point stands upright. There the reach
            // is 5 + 5.5 = 10.5, and between points it falls to 5. The absolute value is also
            // needed because pow gives NaN for a negative base with the exponent 2.2.
            const double angle = std::atan2(dy, dx), radius = std::hypot(dx, dy);
            // Five points: the edge swings between the inner and outer radius.
            const double reach = 5 + 5.5 * std::pow(std::abs(std::cos(2.5 * (angle + M_PI / 2))), 2.2);
            if (radius <= reach) canvas.set(x, y, radius < reach - 3 ? pixel::lighter(GOLD) : GOLD);
        }
    canvas.outline(1);
    canvas.glow(pixel::withAlpha(0xFFFFE080, 0x80), 1);
    return canvas;
}

// An unknown name yields a blank picture, so its tab still appears, only without a symbol.
pixel::Canvas tabSymbol(const std::string& symbol) {
    struct Picture {
        const char* symbol;
        int type;
        int id;
    };
    // clang-format off
    static const Picture PICTURES[] = {
        {.symbol = "itemsTab", .type = 0, .id = 1},
        {.symbol = "weaponsTab", .type = 1, .id = 5},
        {.symbol = "offHandTab", .type = 6, .id = 1},
        {.symbol = "headTab", .type = 2, .id = 1},
        {.symbol = "bodyTab", .type = 3, .id = 1},
        {.symbol = "handsTab", .type = 5, .id = 1},
        {.symbol = "legsTab", .type = 4, .id = 1},
        {.symbol = "bootsTab", .type = 7, .id = 1},
        {.symbol = "ringsTab", .type = 8, .id = 1},
        {.symbol = "charmTab", .type = 9, .id = 1},
    };
    // clang-format on
    if (symbol == "allTab") return drawBag();
    if (symbol == "artifactsTab") return drawStar();
    for (const Picture& picture : PICTURES)
        if (symbol == picture.symbol) return items::drawItem(picture.type, picture.id);
    return pixel::Canvas(24, 24);
}

Ptr<pf::BitmapData> drawTab(const std::string& symbol, bool active) {
    pixel::Canvas canvas(TAB_WIDTH, TAB_HEIGHT);
    const pixel::Argb fill = active ? PARCHMENT : pixel::mix(PARCHMENT, RIM, 0.6);
    // Wood all round, parchment inside; the active tab runs its parchment off the bottom edge
    // so that it joins the panel it stands in front of.
    canvas.fillRect(0, 2, TAB_WIDTH, TAB_HEIGHT - 2, FRAME_EDGE);
    // Row 0 starts two units in and row 1 one unit in, which steps the top corners round.
    canvas.fillRect(2, 0, TAB_WIDTH - 4, 2, FRAME_EDGE);
    canvas.fillRect(1, 1, TAB_WIDTH - 2, 1, FRAME_EDGE);
    // Each rectangle from here on covers the middle of the one before, so the order matters: what
    // stays visible of each is a thin border. They all run to the bottom row, leaving the tab open
    // below.
    canvas.fillRect(1, 2, TAB_WIDTH - 2, TAB_HEIGHT - 2, FRAME);
    canvas.fillRect(2, 2, TAB_WIDTH - 4, 1, pixel::lighter(FRAME));
    canvas.fillRect(1, 3, 1, TAB_HEIGHT - 3, pixel::lighter(FRAME));
    canvas.fillRect(3, 3, TAB_WIDTH - 6, TAB_HEIGHT - 3, RIM);
    canvas.fillRect(4, 4, TAB_WIDTH - 8, TAB_HEIGHT - 4, fill);
    // Only the inactive tab is closed off at the bottom, painted last over the wood and parchment.
    if (!active) canvas.fillRect(0, TAB_HEIGHT - 1, TAB_WIDTH, 1, FRAME_EDGE);
    pixel::Canvas picture = tabSymbol(symbol);
    if (!active)
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const pixel::Argb c = picture.get(x, y);
                // The symbol is dulled toward the rim's tan, and each pixel gets its own alpha
                // back so that soft edges stay soft.
                if (pixel::alphaOf(c) != 0) picture.set(x, y, pixel::withAlpha(pixel::mix(c, RIM, 0.35), pixel::alphaOf(c)));
            }
    // Centred by the picture's own width: 24 units wide lands at column 17.
    canvas.drawCanvas(picture, (TAB_WIDTH - picture.width()) / 2, active ? 8 : 10);
    return canvas.data();
}

}  // namespace

Ptr<pf::Clip> makeScrollerArrow() { return twoFrames(drawArrow(false), drawArrow(true)); }

Ptr<pf::BitmapData> drawSlotGlow() { return drawGlow(GOLD); }
Ptr<pf::BitmapData> drawRingGlow() { return drawGlow(RING_BLUE); }

Ptr<pf::Clip> makeInventoryTab(const std::string& symbol) { return twoFrames(drawTab(symbol, true), drawTab(symbol, false)); }

}  // namespace assets::ui
