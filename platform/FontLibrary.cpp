#include "platform/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "platform/Services.h"

namespace pf {

namespace {

// Sizes are kept in quarter pixels: the face opens at four times the size at a quarter of
// the usual 72 dpi, which gives the same pixel em with fractional sizes available.
constexpr int SIZE_STEPS = 4;
constexpr int FACE_DPI = 72 / SIZE_STEPS;

int sizeKey(double size) {
    const long steps = std::lround(size * SIZE_STEPS);
    return steps < 1 ? 1 : static_cast<int>(steps);
}

// The pixel face reserves far more room above its glyphs than they use, which pushes its
// digits well below a line's top; the game's layouts expect them close under it.
bool tightensLineTop(const std::string& fontName) { return fontName == "fixed"; }

struct GlyphRange {
    Uint32 first;
    Uint32 last;
};

// What a line's box must hold: digits and Latin letters, accented capitals included.
constexpr GlyphRange LINE_GLYPHS[] = {
    {.first = '0', .last = '9'},
    {.first = 'A', .last = 'Z'},
    {.first = 'a', .last = 'z'},
    {.first = 0xC0, .last = 0xFF},
};
// What a line's letters stand on and rise to, without accents, symbols or descenders.
constexpr GlyphRange CAPITAL_GLYPHS[] = {
    {.first = '0', .last = '9'},
    {.first = 'A', .last = 'Z'},
};
// Everything printable in Latin-1: symbols may rise a little above the letters.
constexpr GlyphRange INK_GLYPHS[] = {
    {.first = 0x21, .last = 0x7E},
    {.first = 0xA1, .last = 0xFF},
};

// Height of the tallest ink above the baseline among the glyphs the face provides in the
// ranges; 0 when it provides none of them.
template <std::size_t N>
int tallestTop(TTF_Font* font, const GlyphRange (&ranges)[N]) {
    int top = 0;
    for (const GlyphRange& range : ranges) {
        for (Uint32 ch = range.first; ch <= range.last; ++ch) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (TTF_GlyphIsProvided32(font, ch) && TTF_GlyphMetrics32(font, ch, &minX, &maxX, &minY, &maxY, &advance) == 0) {
                top = std::max(top, maxY);
            }
        }
    }
    return top;
}

}  // namespace

std::string fontPath(const std::string& fontName) {
    if (fontName == "averia") return HD_FONT_AVERIA;
    if (fontName == "fixed") return HD_FONT_FIXED;
    return HD_FONT_ARIAL;
}

// An open face and how its lines are cut from what SDL_ttf renders. A line's top sits
// `trim` rows below the top of SDL's line; the line's image keeps `overhang` of those rows,
// where a symbol rises above the letters, so it is drawn above the line's top, not lost.
struct OpenFace {
    TTF_Font* font = nullptr;
    int trim = 0;
    int overhang = 0;
};

// A tight line top comes down to the tallest letter or digit, accents included, at the size
// the face opened at (hinting rounds glyphs differently at each size).
OpenFace tightened(TTF_Font* font) {
    const int ascent = TTF_FontAscent(font);
    const int lineTop = tallestTop(font, LINE_GLYPHS);
    if (lineTop <= 0 || lineTop >= ascent) return {.font = font, .trim = 0, .overhang = 0};
    const int inkTop = std::min(ascent, std::max(lineTop, tallestTop(font, INK_GLYPHS)));
    return {.font = font, .trim = ascent - lineTop, .overhang = inkTop - lineTop};
}

struct FontLibrary::Impl {
    using Key = std::tuple<std::string, int, bool, bool>;
    std::map<Key, OpenFace> fonts;
    bool ownsTtf = false;

    // The open face for a name, size and weight; a null font (reported once) when it cannot open.
    const OpenFace& face(const std::string& fontName, double size, bool bold) {
        const std::string path = fontPath(fontName);
        const bool tight = tightensLineTop(fontName);
        const Key key{path, sizeKey(size), bold, tight};
        auto found = fonts.find(key);
        if (found != fonts.end()) return found->second;
        OpenFace opened{.font = TTF_OpenFontDPI(path.c_str(), std::get<1>(key), FACE_DPI, FACE_DPI)};
        if (!opened.font) {
            logMessage("Cannot open the font " + path + " at size " + std::to_string(size) + ": " + TTF_GetError());
        } else {
            // Bold widens and may raise the glyphs, so the style comes before measuring them.
            if (bold) TTF_SetFontStyle(opened.font, TTF_STYLE_BOLD);
            if (tight) opened = tightened(opened.font);
        }
        return fonts.emplace(key, opened).first->second;
    }

    TTF_Font* font(const std::string& fontName, double size, bool bold) { return face(fontName, size, bold).font; }
};

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "hundred-deep: cannot start the font engine: %s\n", TTF_GetError());
        } else {
            impl_->ownsTtf = true;
        }
    }
}

FontLibrary::~FontLibrary() {
    for (auto& entry : impl_->fonts) {
        if (entry.second.font) TTF_CloseFont(entry.second.font);
    }
    if (impl_->ownsTtf) TTF_Quit();
}

double FontLibrary::lineWidth(const std::string& fontName, double size, bool bold, const std::string& text) {
    if (text.empty()) return 0;
    TTF_Font* font = impl_->font(fontName, size, bold);
    int w = 0;
    int h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

double FontLibrary::lineHeight(const std::string& fontName, double size, bool bold) {
    const OpenFace& face = impl_->face(fontName, size, bold);
    return face.font ? TTF_FontHeight(face.font) - face.trim : 0;
}

double FontLibrary::ascent(const std::string& fontName, double size, bool bold) {
    const OpenFace& face = impl_->face(fontName, size, bold);
    return face.font ? TTF_FontAscent(face.font) - face.trim : 0;
}

double FontLibrary::capitalTop(const std::string& fontName, double size, bool bold) {
    const OpenFace& face = impl_->face(fontName, size, bold);
    if (!face.font) return 0;
    const int top = tallestTop(face.font, CAPITAL_GLYPHS);
    return std::max(0, TTF_FontAscent(face.font) - face.trim - top);
}

int FontLibrary::lineOverhang(const std::string& fontName, double size, bool bold) {
    return impl_->face(fontName, size, bold).overhang;
}

Ptr<BitmapData> FontLibrary::renderLine(const std::string& fontName, double size, bool bold, std::uint32_t rgb,
                                        const std::string& text) {
    if (text.empty()) return nullptr;
    const OpenFace& face = impl_->face(fontName, size, bold);
    TTF_Font* font = face.font;
    if (!font) return nullptr;
    const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), color);
    if (!rendered) return nullptr;
    // Blended output is ARGB8888, which is the bitmap's own layout; convert anything else.
    SDL_Surface* surface = rendered;
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!surface) return nullptr;
    }
    // Rows above the kept overhang are empty room of the face: the line's image starts below them.
    const int skipped = std::clamp(face.trim - face.overhang, 0, surface->h - 1);
    const int height = surface->h - skipped;
    auto image = std::make_shared<BitmapData>(surface->w, height, true, 0);
    SDL_LockSurface(surface);
    for (int row = 0; row < height; ++row) {
        const auto* src = static_cast<const std::uint8_t*>(surface->pixels) + (row + skipped) * surface->pitch;
        std::memcpy(image->pixels() + static_cast<std::size_t>(row) * surface->w, src, static_cast<std::size_t>(surface->w) * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    image->markChanged();
    return image;
}

}  // namespace pf
