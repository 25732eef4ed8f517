/*
 * Registers the title screen's pictures, with fixed names written out and the buttons and medals
 * taken from tables. A button row yields two bitmaps that differ only in the pressed flag, and a
 * medal's place in its table gives the id passed to the draw function. Reordering the medal names
 * therefore changes which picture each name shows.
 */
#include "assets/AssetLibrary.h"
#include "assets/title/TitlePictures.h"

namespace assets {

namespace {

// The medal icons by symbol, in medal id order.
const char* const MEDAL_SYMBOLS[] = {
    "hpeyemedal",       "goldeyemedal",   "attackeyemedal", "defenseeyemedal",  "inteleyemedal",    "agilityeyemedal",
    "fireeyemedal",     "watereyemedal",  "aireyemedal",    "eartheyemedal",    "damagemedalone",   "damagemedaltwo",
    "damagemedalthree", "stairsmedalone", "stairsmedaltwo", "stairsmedalthree", "stairsmedalfour",  "stairsmedalfive",
    "goldmedalone",     "goldmedaltwo",   "goldmedalthree", "explorermedalone", "explorermedaltwo", "explorermedalthree",
    "assassinmedal",    "escapemedalone", "escapemedaltwo", "dtmmedal",
};

// One row describes both faces of a button: up and down are registered names, while label is the
// text handed to the draw function. Both faces share the width and height, so they are requested
// at the same size.
struct ButtonArt {
    const char* up;
    const char* down;
    const char* label;
    int width;
    int height;
};

// clang-format off
const ButtonArt BUTTONS[] = {
    {.up = "enterUp",     .down = "enterDown",     .label = "ENTER",    .width = 150, .height = 50},
    {.up = "continueUp",  .down = "continueDown",  .label = "CONTINUE", .width = 150, .height = 50},
    {.up = "artifactsUp", .down = "artifactsDown", .label = "ARTIFACTS", .width = 120, .height = 36},
    {.up = "medalsUp",    .down = "medalsDown",    .label = "MEDALS",   .width = 120, .height = 36},
    {.up = "deleteUp",    .down = "deleteDown",    .label = "DELETE",   .width = 100, .height = 36},
};
// clang-format on

}  // namespace

// The title screen: its picture, its buttons, the artifacts band and the medal icons.
void registerTitleArt(AssetLibrary& library) {
    library.registerBitmap("titlescreen", [] { return title::drawTitlePicture(); });
    library.registerBitmap("titlesky", [] { return title::drawTitleSkyTile(); });
    library.registerBitmap("titleground", [] { return title::drawTitleGroundTile(); });
    for (const ButtonArt& button : BUTTONS) {
        // The lambdas capture this copy by value. The pointers inside it refer to string literals,
        // which live as long as the program.
        const ButtonArt art = button;
        library.registerBitmap(art.up, [art] { return title::drawTitleButton(art.label, art.width, art.height, false); });
        library.registerBitmap(art.down, [art] { return title::drawTitleButton(art.label, art.width, art.height, true); });
    }
    library.registerBitmap("crowdfundUp", [] { return title::drawCrowdfundButton(false); });
    library.registerBitmap("crowdfundDown", [] { return title::drawCrowdfundButton(true); });
    library.registerBitmap("artifactband", [] { return title::drawArtifactBand(); });
    // Ids start at 1 and the array at 0, so id 1 takes "hpeyemedal" at index 0 and id 28 takes
    // "dtmmedal" at index 27. The bound is the length of MEDAL_SYMBOLS, and the two must change
    // together.
    for (int id = 1; id <= 28; ++id) library.registerBitmap(MEDAL_SYMBOLS[id - 1], [id] { return title::drawMedal(id); });
}

}  // namespace assets
