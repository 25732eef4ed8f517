#pragma once
#include <vector>

#include "assets/pixel/Canvas.h"
#include "assets/pixel/Palette.h"
#include "assets/pixel/Sprite.h"

namespace assets::monsters {

struct Point {
    double x = 0;
    double y = 0;
};

// A monster picture laid out as a map of material keys, back to front, before any colour:
// every shape overwrites what lies under it. The finished map is shaded per material (lit on
// its top-left edges, shadowed on its bottom-right) and outlined in one pass, so limbs drawn
// at any angle take the same light. Coordinates are in units with pixel centres at +0.5;
// everything clips to the figure.
class Figure {
public:
    static constexpr char CLEAR = '.';

    Figure(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    char at(int x, int y) const;
    void set(int x, int y, char key);

    void rect(int x, int y, int w, int h, char key);
    // An ellipse by its centre and radii.
    void ellipse(double cx, double cy, double rx, double ry, char key);
    void line(double x0, double y0, double x1, double y1, char key);
    // A rounded stroke of a given thickness: arms, legs, tails, blades.
    void limb(double x0, double y0, double x1, double y1, double thickness, char key);
    void polygon(const std::vector<Point>& points, char key);
    // A sprite's opaque keys copied in with its top-left at (x, y); mirrored faces the other way.
    void stamp(const pixel::Sprite& sprite, int x, int y, bool mirrored = false);
    // Every `from` key inside the box turned into `to`, for markings painted on a shape.
    void recolor(int x, int y, int w, int h, char from, char to);

    // Shaded, flat-inked and outlined, each outline pixel a step darker than the shadow of
    // the darkest material beside it.
    pixel::Canvas render(const pixel::Palette& palette) const;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int width_;
    int height_;
    std::vector<char> keys_;
};

}  // namespace assets::monsters
