#pragma once
#include <functional>
#include <map>

#include "assets/pixel/Color.h"
#include "assets/pixel/Palette.h"
#include "assets/pixel/Sprite.h"
#include "platform/BitmapData.h"

namespace assets::pixel {

// Drawing at logical resolution, one pixel per unit, into a bitmap of its own. Every routine
// clips to the canvas, so art may run off an edge without care.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(Ptr<pf::BitmapData> data);

    int width() const { return data_->width(); }
    int height() const { return data_->height(); }
    const Ptr<pf::BitmapData>& data() const { return data_; }

    Argb get(int x, int y) const { return data_->getPixel32(x, y); }
    void set(int x, int y, Argb color) { data_->setPixel32(x, y, color); }
    // Draws over what is there with the colour's alpha.
    void blend(int x, int y, Argb color);
    // Solid enough to count as part of the picture (glows and shadows are not).
    bool solid(int x, int y) const { return alphaOf(get(x, y)) >= SOLID_ALPHA; }
    bool clear(int x, int y) const { return alphaOf(get(x, y)) == 0; }

    void fillRect(int x, int y, int w, int h, Argb color);
    void strokeRect(int x, int y, int w, int h, Argb color);
    void line(int x0, int y0, int x1, int y1, Argb color);
    // An ellipse filling the box, pixel centres tested against the curve.
    void fillEllipse(int x, int y, int w, int h, Argb color);
    // The same ellipse in three tones, lit from the top left like a ball.
    void fillShadedEllipse(int x, int y, int w, int h, const Ramp& ramp);
    // Every other pixel of the box in a checkerboard.
    void dither(int x, int y, int w, int h, Argb color);
    // A vertical blend from top to bottom in two colours through an ordered 4x4 dither.
    void ditherGradient(int x, int y, int w, int h, Argb top, Argb bottom);

    // A sprite at (x, y). Shaded inks take their lit tone where the material's top or left
    // edge is, their shadow where its bottom or right edge is; a key the palette lacks shows
    // magenta so that the mistake is seen.
    void drawSprite(const Sprite& sprite, const Palette& palette, int x, int y);
    // Another canvas over this one at (x, y).
    void drawCanvas(const Canvas& other, int x, int y);

    // A 1-unit outline around the solid pixels: each outline pixel a number of steps darker
    // than the darkest solid pixel beside it, so every material gets its own rim.
    void outline(int steps = 1, bool diagonals = false);
    // The same outline in one given colour.
    void outline(Argb color, bool diagonals = false);
    // Solid pixels on the top or left edge of the picture lightened by a number of steps.
    void highlightTopLeft(int steps = 1);
    // A soft halo: clear pixels within `radius` of the picture take the colour, fading out.
    void glow(Argb color, int radius = 1);

    // Left and right swapped.
    void mirror();
    // The left half copied, mirrored, onto the right half.
    void mirrorLeftHalf();
    // Every pixel of a listed colour turned into its mapped colour.
    void recolor(const std::map<Argb, Argb>& mapping);

private:
    static constexpr std::uint32_t SOLID_ALPHA = 128;
    void outlineWith(bool diagonals, const std::function<Argb(Argb darkestNeighbour)>& inkFor);
    Ptr<pf::BitmapData> data_;
};

}  // namespace assets::pixel
