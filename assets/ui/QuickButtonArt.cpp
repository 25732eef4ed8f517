/*
 * Draws the quick buttons of the window layer and wraps them in clips whose frames are the
 * button's states. Each make function names a symbol and hands clipOf one picture maker per frame;
 * that maker paints an icon on its own canvas, outlines it and lays it over a button face. Pixels
 * come from the asset library under a key of symbol and frame number, so a symbol must stand for a
 * single look.
 */
#include "assets/ui/UiPictures.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/AssetLibrary.h"
#include "platform/Bitmap.h"

namespace assets::ui {

namespace {

// Sides of the square faces. paintBag and paintLens use fixed coordinates laid out for 85 and 60,
// so a new size needs new numbers there.
constexpr int MENU_SIZE = 50;
constexpr int INVENTORY_SIZE = 85;
constexpr int ZOOM_SIZE = 60;
constexpr int TOGGLE_SIZE = 32;
constexpr pixel::Argb LEATHER = 0xFF9A6A3A;
constexpr pixel::Argb GLASS = 0xFFCFE8F0;

using IconPainter = std::function<void(pixel::Canvas& icon)>;

void darken(pixel::Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            pixel::Argb c = canvas.get(x, y);
            // Empty pixels are skipped, and the old alpha is put back so that the darkening
            // touches colour only.
            if (pixel::alphaOf(c) != 0) canvas.set(x, y, pixel::withAlpha(pixel::darker(c), pixel::alphaOf(c)));
        }
}

// A face with its icon; pressed, the icon sinks with the face and darkens with it.
Ptr<pf::BitmapData> quickButton(int size, bool pressed, const IconPainter& paint) {
    pixel::Canvas face = drawButtonFace(size, size, pressed);
    pixel::Canvas icon(size, size);
    paint(icon);
    // Outlined before the merge, so the line follows the icon's shape, and before darkening, so
    // the line darkens too.
    icon.outline(1);
    if (pressed) darken(icon);
    face.drawCanvas(icon, 0, pressed ? 1 : -1);
    return face.data();
}

using PictureMaker = std::function<Ptr<pf::BitmapData>()>;

// Every call hands out a fresh clip, but its frames' pixels are drawn once per symbol.
Ptr<pf::Clip> clipOf(const std::string& symbol, const std::vector<PictureMaker>& frames) {
    auto clip = std::make_shared<pf::Clip>();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Keys count from 1 like the clip's frames: zoomIn gives zoomIn#1, zoomIn#2 and zoomIn#3.
        // Size and painter are not part of the key.
        const std::string key = symbol + "#" + std::to_string(i + 1);
        clip->addFrame({std::make_shared<pf::Bitmap>(AssetLibrary::instance().derivedPicture(key, frames[i]))});
    }
    clip->gotoAndStop(1);
    return clip;
}

void paintCog(pixel::Canvas& icon) {
    const double c = MENU_SIZE / 2.0;
    const pixel::Ramp wood = pixel::Ramp::from(FRAME);
    // Eight teeth at 45 degree steps, 12 units from the centre; 2.5 is half a tooth. For tooth 0,
    // c is 25, so tx is lround(34.5) = 35 and ty is lround(22.5) = 23.
    for (int tooth = 0; tooth < 8; ++tooth) {
        double a = tooth * M_PI / 4;
        int tx = static_cast<int>(std::lround(c + std::cos(a) * 12 - 2.5));
        int ty = static_cast<int>(std::lround(c + std::sin(a) * 12 - 2.5));
        icon.fillRect(tx, ty, 5, 5, wood.mid);
    }
    // Drawn after the teeth to cover their inner ends: the body spans 14 to 35, so tooth 0, at 35
    // to 39, sticks out by four.
    icon.fillShadedEllipse(static_cast<int>(c) - 11, static_cast<int>(c) - 11, 22, 22, wood);
    icon.fillEllipse(static_cast<int>(c) - 4, static_cast<int>(c) - 4, 8, 8, pixel::TRANSPARENT_INK);
}

void paintBag(pixel::Canvas& icon) {
    const pixel::Ramp leather = pixel::Ramp::from(LEATHER);
    icon.fillShadedEllipse(18, 28, 49, 42, leather);                                    // the body
    icon.fillRect(33, 20, 19, 10, leather.mid);                                         // the gathered neck
    icon.fillRect(31, 18, 23, 4, leather.dark);                                         // the tie
    icon.fillShadedEllipse(22, 30, 41, 18, pixel::Ramp::from(pixel::darker(LEATHER)));  // the flap
    icon.fillRect(39, 42, 8, 8, GOLD);                                                  // the buckle
    icon.fillRect(41, 44, 4, 4, pixel::darker(GOLD));
    icon.set(39, 42, pixel::lighter(GOLD));
}

// The handle comes first so that the rim covers its upper end. The level bar is drawn in both
// cases; plus adds an upright over the same centre.
void paintLens(pixel::Canvas& icon, bool plus) {
    const pixel::Ramp wood = pixel::Ramp::from(FRAME);
    for (int i = 0; i < 14; ++i) icon.fillRect(35 + i, 35 + i, 6, 6, i < 2 ? wood.light : wood.mid);  // the handle
    icon.fillShadedEllipse(9, 9, 34, 34, wood);
    icon.fillEllipse(14, 14, 24, 24, GLASS);
    icon.fillRect(18, 18, 3, 3, 0xFFFFFFFF);  // a glint on the glass
    icon.fillRect(18, 25, 16, 3, FRAME_EDGE);
    if (plus) icon.fillRect(25, 18, 3, 16, FRAME_EDGE);
}

Ptr<pf::BitmapData> atLimit(bool zoomIn) {
    pixel::Canvas face = drawButtonFace(ZOOM_SIZE, ZOOM_SIZE, false);
    pixel::Canvas icon(ZOOM_SIZE, ZOOM_SIZE);
    paintLens(icon, zoomIn);
    icon.outline(1);
    face.drawCanvas(icon, 0, -1);
    // Greyed after the merge, so that face and icon lose their colour together.
    greyOut(face);
    return face.data();
}

enum class Pointing { Up, Down, Left, Right };

// A solid wooden arrowhead in the middle of a toggle, pointing where the panel will move.
void paintArrow(pixel::Canvas& icon, Pointing way) {
    const pixel::Ramp wood = pixel::Ramp::from(FRAME);
    const int c = TOGGLE_SIZE / 2;
    // Row 0 is the tip and row 7 the base, each row two units wider than the last. For Up, with c
    // at 16, the tip covers x 15 to 16 at y 11 and the base x 8 to 23 at y 18.
    for (int row = 0; row < 8; ++row) {
        const int half = row + 1;
        const pixel::Argb ink = row == 0 ? wood.light : wood.mid;
        switch (way) {
            case Pointing::Up: icon.fillRect(c - half, c - 5 + row, 2 * half, 1, ink); break;
            case Pointing::Down: icon.fillRect(c - half, c + 3 - row, 2 * half, 1, ink); break;
            case Pointing::Left: icon.fillRect(c - 5 + row, c - half, 1, 2 * half, ink); break;
            case Pointing::Right: icon.fillRect(c + 3 - row, c - half, 1, 2 * half, ink); break;
        }
    }
}

// Frame 1 closed, frame 2 open: each shows the way the panel goes on the next tap.
Ptr<pf::Clip> toggle(const std::string& symbol, Pointing opens, Pointing closes) {
    auto face = [](Pointing way) {
        // The direction is captured by value because the returned maker runs after face has
        // returned.
        return [way] { return quickButton(TOGGLE_SIZE, false, [way](pixel::Canvas& icon) { paintArrow(icon, way); }); };
    };
    return clipOf(symbol, {face(opens), face(closes)});
}

// Frame 1 up, frame 2 pressed.
Ptr<pf::Clip> upAndDown(const std::string& symbol, int size, const IconPainter& paint) {
    return clipOf(symbol, {[=] { return quickButton(size, false, paint); }, [=] { return quickButton(size, true, paint); }});
}

}  // namespace

Ptr<pf::Clip> makeMenuButton() { return upAndDown("menuButton", MENU_SIZE, paintCog); }

Ptr<pf::Clip> makeInventoryButton() { return upAndDown("invButton", INVENTORY_SIZE, paintBag); }

Ptr<pf::Clip> makeZoomButton(bool zoomIn) {
    auto lens = [zoomIn](pixel::Canvas& icon) { paintLens(icon, zoomIn); };
    return clipOf(zoomIn ? "zoomIn" : "zoomOut",
                  {[=] { return quickButton(ZOOM_SIZE, false, lens); }, [=] { return quickButton(ZOOM_SIZE, true, lens); },
                   [=] { return atLimit(zoomIn); }});
}

Ptr<pf::Clip> makePotionToggle() { return toggle("potionButton", Pointing::Up, Pointing::Down); }

Ptr<pf::Clip> makeMagicToggle() { return toggle("magicButton", Pointing::Left, Pointing::Right); }

}  // namespace assets::ui
