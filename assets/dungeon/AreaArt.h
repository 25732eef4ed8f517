#pragma once
#include "assets/dungeon/DungeonSymbols.h"
#include "assets/pixel/Canvas.h"

namespace assets::dungeon {

using pixel::Argb;
using pixel::Canvas;

// The pictures of one area of the cave. The shapes that make walls join (where a top covers,
// where its rims and lip run, where the face begins) live here once, so every area's walls fit
// together the same way; each area gives its materials, floors, details and stairs.
//
// How the pieces meet, in the floor's units with G the top of a wall's ground cell:
// - the top of a wall with a wall above is drawn from G - 28, otherwise from G - 17;
// - a top's surface ends in its front lip at G + 7 when no wall lies below, so the face on the
//   ground piece shows from ground row 7 to its foot at row 34;
// - stacked tops repeat every 35 rows of one texture, the upper piece of a run starting 11 rows
//   into it, so a run of tops reads as one slab whatever its length.
class AreaArt {
public:
    virtual ~AreaArt() = default;

    // The wall top for the walls among the four neighbours (a mask of SIDE_ bits).
    Canvas wallTop(int sides) const;
    // The ground piece of a wall: its face as seen from below, ended by the wall code.
    Canvas wallFace(int code) const;
    // The floor: 0 plain, 1 and on the floors with a detail.
    virtual Canvas floor(int variant) const = 0;
    // Another drawing of the plain floor, from 1, its edges the plain floor's own.
    virtual Canvas plainFloor(int drawing) const {
        (void)drawing;
        return floor(0);
    }
    // A wall detail, from 1, laid over a face.
    virtual Canvas wallDetail(int number) const = 0;
    virtual Canvas stairs() const = 0;

    // Ground rows above the face, covered by the top's front lip.
    static constexpr int FACE_TOP = 7;
    // How much lower a top is drawn when nothing lies above it.
    static constexpr int TOP_SHIFT = 11;

protected:
    enum class Rim { Front, Back, Left, Right };

    struct WallTones {
        Argb light;
        Argb mid;
        Argb shade;
        Argb line;
    };
    virtual WallTones wallTones() const = 0;
    // The top's body at a column and a row t of its 35-row repeat.
    virtual Argb topAt(int x, int t) const = 0;
    // A rim of the top, `depth` units in from its edge (1 the first inside the outline), at a
    // point `along` it (x for front and back, t for the sides).
    virtual Argb rimAt(Rim rim, int depth, int along) const;
    virtual int rimWidth(Rim rim) const { return rim == Rim::Front ? 4 : 2; }
    // The face's body at a point of the ground piece (rows FACE_TOP to 34).
    virtual Argb faceAt(int x, int y) const = 0;
    // Last touches drawn over a finished top or face (moss on a lip, a frieze under it...).
    virtual void finishTop(Canvas&, int /*sides*/, int /*shift*/) const {}
    virtual void finishFace(Canvas&, int /*code*/) const {}

    // Helpers for the areas' own drawing.
    static bool faceEndsLeft(int code) { return code == WALL_LEFT || code == WALL_END; }
    static bool faceEndsRight(int code) { return code == WALL_RIGHT || code == WALL_END; }
};

const AreaArt& areaArt(Area area);
const AreaArt& templeArt();
const AreaArt& earthCaveArt();
const AreaArt& swampArt();
const AreaArt& catacombArt();
const AreaArt& volcanoArt();

}  // namespace assets::dungeon
