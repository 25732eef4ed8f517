#include "assets/dungeon/AreaArt.h"

#include <algorithm>

namespace assets::dungeon {

namespace {

constexpr int FAR = 1000;

}  // namespace

Argb AreaArt::rimAt(Rim rim, int depth, int) const {
    WallTones tones = wallTones();
    switch (rim) {
        case Rim::Front: return depth == rimWidth(rim) ? tones.light : tones.shade;
        case Rim::Back:
        case Rim::Left: return tones.light;
        case Rim::Right: return depth == 1 ? tones.shade : tones.mid;
    }
    return tones.mid;
}

Canvas AreaArt::wallTop(int sides) const {
    Canvas canvas(CELL, CELL);
    int shift = (sides & SIDE_ABOVE) ? 0 : TOP_SHIFT;
    WallTones tones = wallTones();
    int last = CELL - 1;
    for (int y = 0; y < CELL; ++y) {
        int t = y + shift;
        if (!(sides & SIDE_BELOW) && t > last) break;
        for (int x = 0; x < CELL; ++x) {
            // Distance to each edge this piece shows, in the order ties are settled.
            const Rim rims[] = {Rim::Front, Rim::Back, Rim::Left, Rim::Right};
            const int depths[] = {(sides & SIDE_BELOW) ? FAR : last - t, (sides & SIDE_ABOVE) ? FAR : y,
                                  (sides & SIDE_LEFT) ? FAR : x, (sides & SIDE_RIGHT) ? FAR : last - x};
            const int alongs[] = {x, x, t, t};
            // Corners where two shown edges meet are cut, so outlines round off.
            bool frontOrBack = depths[0] == 0 || depths[1] == 0, side = depths[2] == 0 || depths[3] == 0;
            if (frontOrBack && side) continue;
            int best = 0;
            for (int i = 1; i < 4; ++i)
                if (depths[i] < depths[best]) best = i;
            int depth = depths[best];
            Argb ink;
            if (depth == 0)
                ink = tones.line;
            else if (depth <= rimWidth(rims[best]))
                ink = rimAt(rims[best], depth, alongs[best]);
            else
                ink = topAt(x, t);
            canvas.set(x, y, ink);
        }
    }
    finishTop(canvas, sides, shift);
    return canvas;
}

Canvas AreaArt::wallFace(int code) const {
    Canvas canvas(CELL, CELL);
    WallTones tones = wallTones();
    // Under the lip: only seen through the rounded corners of the top, as its shadow.
    canvas.fillRect(0, 0, CELL, FACE_TOP, tones.line);
    for (int y = FACE_TOP; y < CELL; ++y)
        for (int x = 0; x < CELL; ++x) canvas.set(x, y, faceAt(x, y));
    finishFace(canvas, code);
    // The ends and the foot go last so that no texture or decoration spills over them.
    if (faceEndsLeft(code))
        for (int y = FACE_TOP; y < CELL; ++y) {
            canvas.set(0, y, tones.line);
            canvas.set(1, y, tones.light);
        }
    if (faceEndsRight(code))
        for (int y = FACE_TOP; y < CELL; ++y) {
            canvas.set(CELL - 1, y, tones.line);
            canvas.set(CELL - 2, y, tones.shade);
        }
    canvas.fillRect(0, CELL - 1, CELL, 1, tones.line);
    return canvas;
}

const AreaArt& areaArt(Area area) {
    switch (area) {
        case Area::Temple: return templeArt();
        case Area::EarthCave: return earthCaveArt();
        case Area::Swamp: return swampArt();
        case Area::Catacombs: return catacombArt();
        case Area::Volcano: return volcanoArt();
    }
    return templeArt();
}

}  // namespace assets::dungeon
