#include "assets/ui/UiPictures.h"

#include <algorithm>
#include <utility>

namespace assets::ui {

namespace {

// Rings from the outside in: outline, two of wood, the rim, then parchment.
pixel::Argb windowRing(int ring, bool litSide) {
    switch (ring) {
        case 0: return FRAME_EDGE;
        case 1: return litSide ? pixel::lighter(FRAME) : FRAME;
        case 2: return litSide ? FRAME : pixel::darker(FRAME);
        case 3: return litSide ? pixel::lighter(RIM) : RIM;
        case 4: return pixel::darker(RIM);
        default: return PARCHMENT;
    }
}

void cutCorners(pixel::Canvas& canvas) {
    const int w = canvas.width() - 1, h = canvas.height() - 1;
    for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) canvas.set(x, y, pixel::TRANSPARENT_INK);
}

}  // namespace

Ptr<pf::BitmapData> drawWindowFrame() {
    constexpr int SIZE = 24;
    pixel::Canvas canvas(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            int ring = std::min(std::min(x, y), std::min(SIZE - 1 - x, SIZE - 1 - y));
            // Light from the top left: the top and left runs of each ring are the lit ones.
            bool lit = (y == ring && x < SIZE - 1 - ring) || (x == ring && y < SIZE - 1 - ring);
            canvas.set(x, y, windowRing(ring, lit));
        }
    cutCorners(canvas);
    // Gold studs on the wood at each corner.
    for (auto [x, y] : {std::pair{1, 1}, {SIZE - 3, 1}, {1, SIZE - 3}, {SIZE - 3, SIZE - 3}}) {
        canvas.fillRect(x, y, 2, 2, pixel::darker(GOLD));
        canvas.set(x, y, GOLD);
    }
    return canvas.data();
}

pixel::Canvas drawButtonFace(int width, int height, bool pressed) {
    pixel::Canvas canvas(width, height);
    canvas.fillRect(0, 0, width, height, FRAME_EDGE);
    canvas.strokeRect(1, 1, width - 2, height - 2, FRAME);
    // Shading stays warm: the parchment leans toward the rim's tan, never toward grey.
    const pixel::Argb face = pressed ? pixel::mix(PARCHMENT, RIM, 0.55) : PARCHMENT;
    const pixel::Argb lower = pixel::mix(face, RIM, 0.4);
    const pixel::Argb lip = pressed ? pixel::darker(RIM) : RIM;
    const int inner = height - 4;                                          // rows between the frames
    const int lipRows = pressed ? 1 : 3;                                   // pressed, the face sinks onto its lip
    const int top = pressed ? 3 : 2;                                       // and sits a unit lower
    if (pressed) canvas.fillRect(2, 2, width - 4, 1, pixel::darker(RIM));  // the shadow over a sunk face
    const int faceRows = inner - lipRows - (top - 2);
    canvas.fillRect(2, top, width - 4, faceRows / 2, face);
    canvas.fillRect(2, top + faceRows / 2, width - 4, faceRows - faceRows / 2, lower);
    if (!pressed) canvas.fillRect(2, top, width - 4, 1, pixel::lighter(face));
    canvas.fillRect(2, top + faceRows, width - 4, lipRows, lip);
    canvas.fillRect(2, height - 3, width - 4, 1, pixel::darker(lip));
    cutCorners(canvas);
    return canvas;
}

Ptr<pf::BitmapData> drawButton(bool pressed) { return drawButtonFace(20, BUTTON_HEIGHT, pressed).data(); }

void greyOut(pixel::Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            pixel::Argb c = canvas.get(x, y);
            if (pixel::alphaOf(c) == 0) continue;
            std::uint32_t l = static_cast<std::uint32_t>(pixel::luminance(c));
            pixel::Argb grey = 0xFF000000u | (l << 16) | (l << 8) | l;
            canvas.set(x, y, pixel::withAlpha(pixel::mix(grey, 0xFF8A8478, 0.35), pixel::alphaOf(c)));
        }
}

}  // namespace assets::ui
