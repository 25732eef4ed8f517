#pragma once
#include <string>

#include "assets/pixel/Canvas.h"
#include "platform/BitmapData.h"

// The title screen's pictures: the title picture, its picture buttons, the band behind the
// artifacts list and the 28 medal icons.
namespace assets::title {

inline constexpr int MEDAL_SIZE = 35;

// The icon of medal 1..28, 35 by 35.
Ptr<pf::BitmapData> drawMedal(int id);
// Its emblem alone on a clear ground, which tells the emblem's pixels from its medal's.
Ptr<pf::BitmapData> drawMedalEmblem(int id);

Ptr<pf::BitmapData> drawTitlePicture();
inline constexpr int TITLE_WIDTH = 1600;
inline constexpr int TITLE_HEIGHT = 400;
// The night sky that goes on above the picture and the ground that goes on below it, each a
// tile as wide as the picture, laid edge to edge (flipped in turn, so no repeat shows) over
// screens taller than the stage.
Ptr<pf::BitmapData> drawTitleSkyTile();
Ptr<pf::BitmapData> drawTitleGroundTile();
inline constexpr int TITLE_TILE_HEIGHT = 160;

// A picture button's face with its label; pressed, it sits a unit lower and darker.
Ptr<pf::BitmapData> drawTitleButton(const std::string& label, int width, int height, bool pressed);
Ptr<pf::BitmapData> drawCrowdfundButton(bool pressed);
Ptr<pf::BitmapData> drawArtifactBand();

// Capital letters and digits in a blocky 5 by 7 face, drawn `scale` units to a pixel in one
// colour at (x, y); returns the width drawn. Unknown characters leave a gap.
int drawLetters(pixel::Canvas& canvas, const std::string& text, int x, int y, int scale, pixel::Argb color);
int lettersWidth(const std::string& text, int scale);
inline constexpr int LETTER_HEIGHT = 7;

}  // namespace assets::title
