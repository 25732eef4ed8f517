// The title's picture buttons and the band behind the artifacts list, in the window layer's
// parchment and wood.
#include "assets/title/TitlePictures.h"
#include "assets/ui/UiPictures.h"

namespace assets::title {

namespace {

constexpr pixel::Argb LABEL = 0xFF3A1808;
constexpr pixel::Argb LABEL_PRESSED = 0xFF220000;

}  // namespace

Ptr<pf::BitmapData> drawTitleButton(const std::string& label, int width, int height, bool pressed) {
    pixel::Canvas face = ui::drawButtonFace(width, height, pressed);
    const int scale = height >= 44 ? 3 : 2;
    const int textWidth = lettersWidth(label, scale);
    const int x = (width - textWidth) / 2;
    const int y = (height - LETTER_HEIGHT * scale) / 2 + (pressed ? 1 : -1);
    // A one-unit light under the letters, as if cut into the wood's face.
    drawLetters(face, label, x, y + 1, scale, pressed ? ui::RIM : 0xFFFFF4D8);
    drawLetters(face, label, x, y, scale, pressed ? LABEL_PRESSED : LABEL);
    return face.data();
}

Ptr<pf::BitmapData> drawCrowdfundButton(bool pressed) {
    constexpr int WIDTH = 92;
    constexpr int HEIGHT = 46;
    pixel::Canvas face = ui::drawButtonFace(WIDTH, HEIGHT, pressed);
    const int sink = pressed ? 1 : -1;
    // A small heart beside the words: help make the next game.
    static const pixel::Sprite heart{
        ".hh.hh.", "hHhhhhh", "hhhhhhh", ".hhhhh.", "..hhh..", "...h...",
    };
    pixel::Palette palette;
    palette.flat('h', 0xFFC82838).flat('H', 0xFFF08080);
    face.drawSprite(heart, palette, 9, 13 + sink);
    const pixel::Argb ink = pressed ? LABEL_PRESSED : LABEL;
    drawLetters(face, "NEXT", 22, 9 + sink, 2, ink);
    drawLetters(face, "GAME", 22, 25 + sink, 2, ink);
    return face.data();
}

Ptr<pf::BitmapData> drawArtifactBand() {
    constexpr int WIDTH = 460;
    constexpr int HEIGHT = 85;
    pixel::Canvas band(WIDTH, HEIGHT);
    const pixel::Ramp wood = pixel::Ramp::from(ui::FRAME);
    band.fillRect(0, 0, WIDTH, HEIGHT, wood.mid);
    band.fillRect(0, 0, WIDTH, 1, wood.light);
    band.fillRect(0, 0, 1, HEIGHT, wood.light);
    band.fillRect(0, HEIGHT - 1, WIDTH, 1, wood.dark);
    band.fillRect(WIDTH - 1, 0, 1, HEIGHT, wood.dark);
    // The inset the icons lie in: darker parchment, shadowed under its top edge.
    const pixel::Argb inset = 0xFF3A2818;  // dark, so the list's light captions read on it
    band.fillRect(3, 3, WIDTH - 6, HEIGHT - 6, inset);
    band.fillRect(3, 3, WIDTH - 6, 1, pixel::darker(inset, 2));
    band.fillRect(3, 3, 1, HEIGHT - 6, pixel::darker(inset, 2));
    return band.data();
}

}  // namespace assets::title
