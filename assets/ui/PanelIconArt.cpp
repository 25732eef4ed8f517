// The small pictures of the in-quest panels: the status panel's HP meter, the options menu's
// audio symbols and the spells' icons. Each is drawn as a sprite map, outlined
// a step darker than its darkest ink and lit from the top left like the rest of the game.
#include "assets/AssetLibrary.h"
#include "assets/pixel/Canvas.h"
#include "assets/pixel/Palette.h"
#include "assets/pixel/Sprite.h"
#include "assets/ui/UiPictures.h"

namespace assets::ui {

namespace {

using pixel::Argb;
using pixel::Canvas;
using pixel::Palette;
using pixel::Sprite;

// The inks every icon shares: steel, wood, leather, gold, and one colour per element.
Palette iconPalette() {
    Palette p;
    p.shaded('s', 0xFFB8C0C8);  // steel
    p.shaded('w', 0xFF8A5A30);  // wood and leather
    p.shaded('g', GOLD);
    p.shaded('r', 0xFFE04818);  // fire
    p.shaded('y', 0xFFFFC040);  // flame's heart
    p.shaded('b', 0xFF3078D8);  // water
    p.shaded('c', 0xFFA8E0F0);  // air
    p.shaded('e', 0xFF8A6A3A);  // earth
    p.shaded('m', 0xFF5A9A3A);  // moss on the earth rock
    p.shaded('p', 0xFF9060D0);  // the mind's violet
    p.shaded('h', 0xFF38B050);  // healing green
    p.flat('W', 0xFFFFFFFF);
    p.flat('k', 0xFF3A2410);  // dark ink for marks
    p.flat('R', 0xFFD02020);  // the mute mark
    return p;
}

// ---- The status panel's HP meter: a heart, then a sunken trough under the 100-unit fill ----

Ptr<pf::BitmapData> drawEnemyHpMeter() {
    Canvas canvas(112, 8);
    const Sprite heart = {
        ".rr.rr.", "rrrrrrr", "rrrrrrr", ".rrrrr.", "..rrr..", "...r...",
    };
    canvas.drawSprite(heart, iconPalette(), 1, 1);
    canvas.fillRect(9, 0, 103, 8, FRAME);
    canvas.fillRect(10, 1, 101, 6, 0xFF2A1810);
    canvas.fillRect(10, 1, 101, 1, 0xFF1A0C06);  // the trough's shadowed top lip
    canvas.fillRect(9, 0, 103, 1, FRAME_EDGE);
    return canvas.data();
}

// ---- The options menu's audio symbols, 24 units square before the menu's scale ----

Ptr<pf::BitmapData> drawMusicSymbol() {
    const Sprite note = {
        "......kkkkkkkkk", "......kkkkkkkkk", "......kk.....kk", "......kk.....kk", "......kk.....kk",
        "......kk.....kk", "......kk.....kk", "......kk.....kk", "......kk.....kk", "......kk.....kk",
        "..kkkkkk..kkkkk", ".kkkkkkk.kkkkkk", "kkkkkkkkkkkkkkk", "kkkkkkk.kkkkkk.", ".kkkkk...kkkk..",
    };
    Canvas canvas(24, 24);
    canvas.drawSprite(note, iconPalette(), 4, 4);
    canvas.recolor({{0xFF3A2410, 0xFF5A3418}});
    canvas.highlightTopLeft(2);
    canvas.outline(1);
    return canvas.data();
}

Ptr<pf::BitmapData> drawSoundSymbol() {
    const Sprite speaker = {
        ".....kk..........", "....kkk.......k..", "...kkkk...k....k.", "kkkkkkk....k...k.",
        "kkkkkkk.k..k....k", "kkkkkkk.k...k...k", "kkkkkkk.k...k...k", "kkkkkkk.k..k....k",
        "kkkkkkk....k...k.", "...kkkk...k....k.", "....kkk.......k..", ".....kk..........",
    };

    Canvas canvas(24, 24);
    canvas.drawSprite(speaker, iconPalette(), 4, 6);
    canvas.recolor({{0xFF3A2410, 0xFF5A3418}});
    canvas.highlightTopLeft(2);
    canvas.outline(1);
    return canvas.data();
}

// A red bar from corner to corner, drawn over a symbol while its sound is off.
Ptr<pf::BitmapData> drawMuteSymbol() {
    Canvas canvas(24, 24);
    for (int i = 2; i < 22; ++i) {
        canvas.fillRect(i - 1, i - 1, 3, 3, 0xFFD02020);
        canvas.set(i - 1, i - 1, 0xFFF06050);
    }
    canvas.outline(2);
    return canvas.data();
}

// The M key's sign, 16 units square: the same speaker and red bar, drawn small enough to sit
// at the screen's edge.
Ptr<pf::BitmapData> drawMuteSign() {
    const Sprite speaker = {
        "...kk.......", "..kkk....k..", "kkkkk..k..k.", "kkkkk.k...k.",
        "kkkkk.k...k.", "kkkkk..k..k.", "..kkk....k..", "...kk.......",
    };
    Canvas canvas(16, 16);
    canvas.drawSprite(speaker, iconPalette(), 2, 4);
    canvas.recolor({{0xFF3A2410, 0xFF5A3418}});
    canvas.highlightTopLeft(1);
    canvas.outline(1);
    for (int i = 2; i < 14; ++i) {
        canvas.fillRect(i - 1, i - 1, 2, 2, 0xFFD02020);
        canvas.set(i - 1, i - 1, 0xFFF06050);
    }
    return canvas.data();
}

// ---- Spells: a violet back and a picture per spell ----

Ptr<pf::BitmapData> drawMagicBack() {
    constexpr int SIZE = 28;
    Canvas canvas(SIZE, SIZE);
    canvas.ditherGradient(2, 2, SIZE - 4, SIZE - 4, 0xFF5A4A8A, 0xFF2A2050);
    canvas.fillRect(1, 1, SIZE - 2, 1, 0xFF8A7AC0);
    canvas.fillRect(1, 1, 1, SIZE - 2, 0xFF8A7AC0);
    canvas.fillRect(1, SIZE - 2, SIZE - 2, 1, 0xFF1A1436);
    canvas.fillRect(SIZE - 2, 1, 1, SIZE - 2, 0xFF1A1436);
    canvas.strokeRect(0, 0, SIZE, SIZE, 0xFF140E2A);
    for (auto [x, y] : {std::pair{0, 0}, {SIZE - 1, 0}, {0, SIZE - 1}, {SIZE - 1, SIZE - 1}}) canvas.set(x, y, 0);
    return canvas.data();
}

// Strikes fill their 28-unit icon; the frame of the back still shows around them.
const Sprite AIR_STRIKE = {
    "............................", "............................", "............................",
    "............................", "..........cccccc............", "........cc......cc..........",
    ".......c..........c.........", "......c....cccc....c........", ".....c...cc....cc...c.......",
    ".....c..c........c..c.......", ".....c..c...cc...c..c.......", ".....c..c..c..c..c..c.......",
    ".....c..c..c.WW.c..c..cccc..", ".....c...c..cc..c..c.c......", "......c...c....c..c.c.......",
    ".......c...cccc..c..c.......", "........c.......c..c...cccc.", ".........cc...cc..c..cc.....",
    "...........ccc...c..c.......", "................c..c....ccc.", "...ccccccccccccc..c..ccc....",
    "..................c.........", ".....ccccccccccccc..........", "............................",
};

const Sprite EARTH_STRIKE = {
    "............................", "..........mmmm..............", "........mmeeeemm............",
    ".......eeeeeeeeee...........", "......eeeeekeeeeee..........", ".....eeeeeekeeeeeee.........",
    ".....eeeeekkeeeeeee.........", ".....eeeekeeekkeeee.........", ".....eeeekeeeeekeee.........",
    "......eeeeeeeeeeee..........", ".......eeeeeeeeee...........", ".........eeeeee.............",
    "............................", "...e..........e.......e.....", "..eee........eee.....eee....",
    ".eeeee......eeeee...eeeee...", "eeeeeee....eeeeeee.eeeeeee..", "eeeeeeeeeeeeeeeeeeeeeeeeeee.",
    "wwwwwwwwwwwwwwwwwwwwwwwwwww.", "wwwwwwwwwwwwwwwwwwwwwwwwwww.",
};

const Sprite FIRE_STRIKE = {
    "............................", "...........r................", "..........rr................",
    "..........rrr...............", ".........rrrr.....r.........", ".........rrrrr...rr.........",
    "....r...rrrrrr..rrr.........", "....rr..rrryrrr.rrr.........", "...rrr.rrryyyrrrrrrr........",
    "...rrrrrrryyyyrrrrrr........", "...rrrrrryyyyyyrrrrrr.......", "..rrrrrryyyyyyyyrrrrr.......",
    "..rrrrryyyyWWyyyyrrrrr......", "..rrrrryyyWWWWyyyyrrrr......", "..rrrrryyyWWWWWyyyrrrr......",
    "..rrrrryyyWWWWWyyyrrrr......", "...rrrryyyyWWWyyyyrrr.......", "...rrrrryyyyyyyyyrrrr.......",
    "....rrrrryyyyyyyrrrr........", ".....rrrrrrrrrrrrrr.........", ".......rrrrrrrrrr...........",
};

const Sprite WATER_STRIKE = {
    "............................", "............................", "............b...............",
    "...........bb...............", "..........bbbb..............", ".........bbbbbb.............",
    "........bbWbbbbb............", ".......bbWbbbbbbb...........", ".......bWbbbbbbbb...........",
    "......bbWbbbbbbbbb..........", "......bbbbbbbbbbbb..........", "......bbbbbbbbbbbb..........",
    ".......bbbbbbbbbb...........", "........bbbbbbbb............", "..........bbbb..............",
    "............................", "..bbb.....bbbb.....bbb......", ".bbbbb..bbbbbbbb..bbbbb.....",
    "bbbbbbbbbbbbbbbbbbbbbbbbb...", "bbbbbbbbbbbbbbbbbbbbbbbbbb..",
};

// Heals: a green cross in a soft glow, with more sparkles the stronger the heal.
Ptr<pf::BitmapData> drawHeal(int strength) {
    Canvas canvas(24, 24);
    const int arm = 3 + strength;  // the cross grows with the heal
    const int c = 12;
    const pixel::Ramp green = pixel::Ramp::from(0xFF38B050);
    canvas.fillRect(c - 2, c - arm, 4, 2 * arm, green.mid);
    canvas.fillRect(c - arm, c - 2, 2 * arm, 4, green.mid);
    canvas.fillRect(c - 2, c - arm, 1, 2 * arm, green.light);
    canvas.fillRect(c - arm, c - 2, 2 * arm, 1, green.light);
    canvas.fillRect(c + 1, c - arm, 1, 2 * arm, green.dark);
    canvas.fillRect(c - arm, c + 1, 2 * arm, 1, green.dark);
    canvas.outline(1);
    canvas.glow(0x6080F080, 2);
    const std::pair<int, int> sparkles[] = {{4, 4}, {19, 18}, {19, 4}, {4, 19}, {12, 2}, {2, 12}};
    for (int i = 0; i < 2 * strength; ++i) {
        auto [x, y] = sparkles[i];
        canvas.set(x, y, 0xFFFFFFFF);
        canvas.set(x - 1, y, 0xFFC8F8C8);
        canvas.set(x + 1, y, 0xFFC8F8C8);
        canvas.set(x, y - 1, 0xFFC8F8C8);
        canvas.set(x, y + 1, 0xFFC8F8C8);
    }
    return canvas.data();
}

Ptr<pf::BitmapData> strike(const Sprite& sprite) {
    Canvas canvas(28, 28);
    canvas.drawSprite(sprite, iconPalette(), 0, 3);
    canvas.outline(1);
    return canvas.data();
}

}  // namespace

}  // namespace assets::ui

namespace assets {

using namespace ui;

void registerPanelArt(AssetLibrary& library) {
    library.registerBitmap("enemyhpmeter", [] { return drawEnemyHpMeter(); });
    library.registerBitmap("bgmsymbol", [] { return drawMusicSymbol(); });
    library.registerBitmap("sesymbol", [] { return drawSoundSymbol(); });
    library.registerBitmap("mutesymbol", [] { return drawMuteSymbol(); });
    library.registerBitmap("mutesign", [] { return drawMuteSign(); });
    library.registerBitmap("magic_back_normal", [] { return drawMagicBack(); });
    library.registerBitmap("airstrike", [] { return strike(AIR_STRIKE); });
    library.registerBitmap("earthstrike", [] { return strike(EARTH_STRIKE); });
    library.registerBitmap("firestrike", [] { return strike(FIRE_STRIKE); });
    library.registerBitmap("waterstrike", [] { return strike(WATER_STRIKE); });
    library.registerBitmap("smallheal", [] { return drawHeal(1); });
    library.registerBitmap("medheal", [] { return drawHeal(2); });
    library.registerBitmap("largeheal", [] { return drawHeal(3); });
}

}  // namespace assets
