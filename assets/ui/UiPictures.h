#pragma once
#include <string>

#include "assets/pixel/Accents.h"
#include "assets/pixel/Canvas.h"
#include "platform/BitmapData.h"
#include "platform/Clip.h"

// The window layer's pictures: parchment panels and buttons, the HUD, the quick buttons and
// the heal and wings animation sheets.
namespace assets::ui {

// Parchment and wood, shared by every panel and button so they read as one set.
inline constexpr pixel::Argb PARCHMENT = pixel::PARCHMENT;
inline constexpr pixel::Argb RIM = pixel::PARCHMENT_RIM;
inline constexpr pixel::Argb FRAME = pixel::PARCHMENT_FRAME;
inline constexpr pixel::Argb FRAME_EDGE = 0xFF4A3018;  // the outline, a step darker than the frame
inline constexpr pixel::Argb GOLD = pixel::GOLD_LEAF;

// The sources of the stretchable pictures and how far in their corners reach.
struct FrameInsets {
    int left;
    int top;
    int right;
    int bottom;
};
inline constexpr FrameInsets WINDOW_INSETS{.left = 8, .top = 8, .right = 8, .bottom = 8};
inline constexpr FrameInsets BUTTON_INSETS{.left = 6, .top = 8, .right = 6, .bottom = 8};
inline constexpr int BUTTON_HEIGHT = 30;

Ptr<pf::BitmapData> drawWindowFrame();
Ptr<pf::BitmapData> drawButton(bool pressed);

// A face of a quick button (options, inventory, zoom) of any size, with the same frame as
// the toolkit buttons; the pressed face sits one unit lower and darker.
pixel::Canvas drawButtonFace(int width, int height, bool pressed);
// The same picture drained of colour, for a button that has reached its limit.
void greyOut(pixel::Canvas& canvas);

Ptr<pf::BitmapData> drawHudFrame();
Ptr<pf::BitmapData> drawBarFill(pixel::Argb mid);
Ptr<pf::BitmapData> drawGoldIcon();

Ptr<pf::Clip> makeMenuButton();
Ptr<pf::Clip> makeInventoryButton();
Ptr<pf::Clip> makeZoomButton(bool zoomIn);
// The pickers' toggles, 32 units square: frame 1 closed, frame 2 open.
Ptr<pf::Clip> makePotionToggle();
Ptr<pf::Clip> makeMagicToggle();

// Sheets of 45 by 45 cells, five to a row.
inline constexpr int EFFECT_CELL = 45;
inline constexpr int EFFECT_COLUMNS = 5;
inline constexpr int HEAL_CELLS = 41;
inline constexpr int WINGS_CELLS = 30;
Ptr<pf::BitmapData> drawHealSheet();
Ptr<pf::BitmapData> drawWingsSheet();

// The picture of a stretchable symbol ("windowMC", "buttonImg", "buttonImgDown") at a size:
// corners as drawn, edges and middle repeated. Each size is made once and kept.
Ptr<pf::BitmapData> stretchedFrame(const std::string& symbol, int width, int height);

}  // namespace assets::ui
